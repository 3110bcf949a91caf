// Plays an instrument's cutscene between two fades to black. The prison, its music and its night wait meanwhile.
// Every step runs in real time.
#pragma once

#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/config/fwd.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class PrisonerController;
class TortureInstrumentTimeLine;

class TortureInstrumentWindow final : public UIPage {
public:
    /// `onStartPlayTimeLine` runs once, when the screen has gone black, and `onEnd` once, when the page closes itself.
    void Init(Engine::Ref<PrisonerController> prisoner, int tortureInstrumentId, Engine::Callback<> onStartPlayTimeLine,
              Engine::Callback<> onEnd);
    /// Ends the cutscene. It is ignored while a fade runs.
    void Close();

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;

    void FitRenderTexture();
    Engine::Routine MainSequence();
    Engine::Routine ClosingSequence();
    Engine::Routine OfferSkip();
    Engine::Routine FadeToBlack();
    Engine::Routine FadeBack();
    void StartCutscene();
    void RemoveCutscene();

    /// It catches input exactly while a fade runs.
    Engine::Ref<Engine::Image> Black;
    Engine::Ref<Engine::AnimationSequence> BlackAnim;
    Engine::Ref<Engine::SceneObject> Content;
    Engine::Ref<Engine::RawImage> TimeLineRawImage;
    Engine::Ref<Engine::Image> TiemLineBackground;
    Engine::Ref<Engine::Button> SkipButton;
    Engine::Ref<Engine::Text> _instrumentName;

    const TortureInstrumentInfo* _tortureInstrumentInfo = nullptr;
    std::string _modelKey;
    Engine::Callback<> _onStartPlayTimeLine;
    Engine::Callback<> _onEnd;
    std::shared_ptr<Engine::Texture> _renderTexture;
    Engine::Ref<TortureInstrumentTimeLine> _timeLine;
    AudioManager::Handle _sound;

    DERIVED_FIELDS(UIPage, Black, BlackAnim, Content, TimeLineRawImage, TiemLineBackground, SkipButton, _instrumentName)
};

} // namespace Gaolwick
