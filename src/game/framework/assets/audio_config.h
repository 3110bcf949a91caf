// Every piece of music and every sound, authored in content/config/AudioConfig.json.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

// Either list can be empty or shorter than a caller expects. The two methods absorb that by
// returning a default-made clip, but code that indexes a list directly has to check the bounds
// itself.
struct AudioConfig : ScriptableObjectSingleton<AudioConfig> {
    // GetRandomMusic draws from this list at each call and keeps no note of the last pick.
    std::vector<Engine::AudioClip> GameBGM;
    Engine::AudioClip LoginBGM;
    Engine::AudioClip RebellionBGM;
    Engine::AudioClip InvestigateBGM;
    Engine::AudioClip LoadingAnimationClip;
    Engine::AudioClip LoadingSuccessClip;
    Engine::AudioClip ClickUI;
    Engine::AudioClip PopupUIClip;
    Engine::AudioClip CloseUI;
    Engine::AudioClip BuildingClip;
    Engine::AudioClip BuildComplete;
    Engine::AudioClip BuildHammerClip;
    Engine::AudioClip LevelUp;
    Engine::AudioClip LevelUpGem;
    Engine::AudioClip GetMoney;
    Engine::AudioClip GetGold;
    Engine::AudioClip GetExp;
    Engine::AudioClip DawnClip;
    // Position matters: GetTortureInstrumentClip counts from 0, so with three clips 0 to 2 are
    // valid and 3 gives none. An entry inserted in the middle shifts those after it.
    std::vector<Engine::AudioClip> TortureInstrumentClips;
    Engine::AudioClip SpeedUp;
    Engine::AudioClip SpeedUpSustain;
    Engine::AudioClip TextShowUp;
    Engine::AudioClip GetMoney2; ///< Cash in the hub's message feed.
    Engine::AudioClip OfflineClip;
    Engine::AudioClip HorceClip;
    Engine::AudioClip SpotItStart;
    Engine::AudioClip SpotItCorrect;
    Engine::AudioClip SpotItCorrectIcon;
    Engine::AudioClip SpotItWrong;

    /// One of GameBGM, or none when there is none.
    Engine::AudioClip GetRandomMusic() const;
    /// None for an index outside the list.
    Engine::AudioClip GetTortureInstrumentClip(int index) const;

    // A new clip has to be named here as well as declared above, since code that visits the fields
    // sees only this list.
    FIELDS(GameBGM, LoginBGM, RebellionBGM, InvestigateBGM, LoadingAnimationClip, LoadingSuccessClip, ClickUI,
           PopupUIClip, CloseUI, BuildingClip, BuildComplete, BuildHammerClip, LevelUp, LevelUpGem, GetMoney, GetGold,
           GetExp, DawnClip, TortureInstrumentClips, SpeedUp, SpeedUpSustain, TextShowUp, GetMoney2, OfflineClip,
           HorceClip, SpotItStart, SpotItCorrect, SpotItCorrectIcon, SpotItWrong)
};

} // namespace Gaolwick
