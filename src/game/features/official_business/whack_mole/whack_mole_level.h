// Whack-a-mole. Prisoners put their heads out of a fixed set of tunnels, stay a while and sink again; a tap on a
// tunnel swings the hammer there, and a prisoner at no hit points is caught and gives his score and, for some, time.
// The game runs until the countdown is out, and is won when the score has reached the target. Moles come faster as
// the game goes on, and a tunnel is chosen more often the longer it has stayed empty.
#pragma once

#include "engine/scene/template.h"
#include "game/features/official_business/official_business_config.h"
#include "game/features/official_business/official_business_game_level.h"
#include "game/features/official_business/whack_mole/mole.h"

namespace Gaolwick {

class OfficialBusinesLevelPage;
class WhackMoleUi;
class WhackMoleWorldUi;

struct HoleState {
    Engine::Vec3 Pos{0};
    float Weight = 0;
    Engine::Ref<Mole> CurrentMole;
    Engine::Ref<Hammer> CurrentHammer;
};

class WhackMoleLevel : public OfficialBusinessGameLevel {
public:
    Engine::Template WhackMoleWorldUiAsset;
    /// Seconds left at which the clock starts to flash.
    float TimeEndFlashRed = 10;
    float WorldUiStartHeight = 1.5f;
    float WorldUiEndHeight = 2.5f;
    float WorldUiDuration = 1;
    float WorldUiStartAlphaPos = 0.5f;
    Engine::Vec3 HpUiOffset{0, 0.28f, 0.774f};
    Engine::Template HammerAsset;
    float HoleClickSize = 1.8f;
    std::vector<Engine::Ref<Engine::SceneObject>> HolePosList;

    void InitLevel(int levelId) override;
    Engine::Routine StartGame() override;
    void SetPause(bool pause) override;

    void WhackMole(int holeIndex);
    HoleState* RandomMoleHole();
    /// The kind and its template; none while every kind rests.
    std::pair<const Cfg::Gaolwick::Mole*, Engine::Template> RandomMole();
    void LoadAsset();
    void ReleaseAsset();
    /// A hammer that went back to its pool belongs to no tunnel any more.
    void OnHammerReturned(const Hammer& hammer);

    int TargetScore() const;
    int Score() const { return _score; }
    float Countdown() const { return _countdown; }
    float MaxCountdown() const { return _levelConfig->Time; }
    bool CanWhackMole() const { return _canWhackMole; }
    const std::vector<HoleState>& Holes() const { return _holeStates; }
    Engine::Ref<WhackMoleWorldUi> WorldUi() const { return _worldUi; }
    Engine::Ref<WhackMoleUi> GameUi() const { return _gameUi; }

    void OnCreate() override;
    void OnQuit() override { _isQuit = true; }
    void OnDestroy() override;

    DERIVED_FIELDS(OfficialBusinessGameLevel, WhackMoleWorldUiAsset, TimeEndFlashRed, WorldUiStartHeight,
                   WorldUiEndHeight, WorldUiDuration, WorldUiStartAlphaPos, HpUiOffset, HammerAsset, HoleClickSize,
                   HolePosList)

private:
    bool FrameBody(float& spawnCountdown);
    void OnTap(Engine::Vec2 screenPoint);

    const OfficialBusinessConfig* _gameConfig = nullptr;
    const Cfg::Gaolwick::WhackMoleLevel* _levelConfig = nullptr;
    std::vector<HoleState> _holeStates;
    std::vector<float> _moleCd;
    std::vector<Engine::Template> _moleAssets;
    int _score = 0;
    float _countdown = 0;
    float _playTime = 0;
    float _speed = 1;
    bool _canWhackMole = false;
    Engine::Ref<OfficialBusinesLevelPage> _page;
    Engine::Ref<WhackMoleUi> _gameUi;
    Engine::Ref<WhackMoleWorldUi> _worldUi;
    bool _isQuit = false;
};

} // namespace Gaolwick
