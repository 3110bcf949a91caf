// The loading screen, which starts the whole game.
//
// It starts the framework, plays the intro, loads the main scene and stays up until the first prison is there. Then it
// broadcasts OnLoadingComplete and destroys itself. If any of that fails, the run ends with the reason.
#pragma once

#include "engine/core/huge_pages.h"
#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class SplashCanvas : public Engine::Component {
public:
    /// How far the start-up has come. Each stage lets the bar fill a little further.
    enum class Stage { Boot, Intro, Assets, MainScene, PrisonLoaded, Closed };

    /// Never lowers the stage.
    void SetLoadingProgress(Stage stage) { _stage = std::max(_stage, stage); }

    /// For a platform that needs a connection to start. Nothing in the game itself does.
    void OpenNoNetworkNotice() { Open(_noNetworkObj); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr float kBarSeconds = 3;

    void StartFramework();
    Engine::Routine RunStartUp();
    Engine::Routine PlayIntro();
    void RevealLogo();
    void AdvanceBar();
    void CloseScreen();
    void Abort(const std::string& reason);

    void Open(const Engine::Ref<Engine::CanvasGroup>& notice);
    void Dismiss(const Engine::Ref<Engine::CanvasGroup>& notice);

    Engine::Ref<Engine::Text> _versionNumber;
    Engine::Ref<Engine::Image> _imageLoading;
    Engine::Ref<Engine::Text> _textTips;
    Engine::Ref<Engine::CanvasGroup> _gameLogoTrans;
    Engine::Ref<Engine::Image> _loadingShinningImage;
    Engine::Ref<Engine::AnimationSequence> _maleAni;
    /// The card that covers everything at first, and what fades in on it.
    Engine::Ref<Engine::CanvasGroup> _bootCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _bootCanvasGroup2;
    Engine::Ref<Engine::Button> _ageTipButton;
    Engine::Ref<Engine::CanvasGroup> _ageTipPop;
    Engine::Ref<Engine::Button> _ageTipPopConfirmButton;
    Engine::Ref<Engine::CanvasGroup> _noNetworkObj;
    Engine::Ref<Engine::Button> _noNetworkRetryButton;
    Engine::Ref<Engine::Button> _noNetworkExitButton;

    Stage _stage = Stage::Boot;
    float _secondsLeft = kBarSeconds;
    /// What the start-up takes comes in huge pages; the play after it in small ones.
    std::optional<Engine::HugePageHold> _loadingPages;

    FIELDS(_versionNumber, _imageLoading, _textTips, _gameLogoTrans, _loadingShinningImage, _maleAni, _bootCanvasGroup,
           _bootCanvasGroup2, _ageTipButton, _ageTipPop, _ageTipPopConfirmButton, _noNetworkObj, _noNetworkRetryButton,
           _noNetworkExitButton)
};

} // namespace Gaolwick
