// Investigations: small scenes of their own, with their own camera, in which the player looks for clues. The court
// sends the player into one from a case's script and takes him back to the hearing when it is solved or skipped.
//
// `TrialMiniGameController` stands on the root of every investigation's template. It sets the main camera up for the
// scene and puts it back, fades in and out, and offers the skip for a video after a while without progress.
// `TrialMiniGameCollectClue` is the clue hunt.
#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/tasks/routine.h"
#include "game/features/trial/trial_types.h"

namespace Gaolwick {

using Cfg::Gaolwick::TrialMiniGameClue;
using Cfg::Gaolwick::TrialMiniGameData;

class TrialMiniGamePanel;
class MiniGameClueBase;
class TrialMiniGameTapObj;

/// Scene objects besides the tappable ones that must ignore the fingers while a pop-up is up.
class IInteractBlockByUI {
public:
    virtual ~IInteractBlockByUI() = default;
    virtual void SetInteractable(bool bValue) = 0;
};

class TrialMiniGameController : public Engine::Component {
public:
    /// The layers that the main camera draws during an investigation.
    static constexpr const char* kMiniGameLayer = "MiniGame";
    static std::uint32_t MiniGameCullingMask();

    virtual void Init(const TrialMiniGameData& data) { gameData = &data; }
    virtual Engine::Routine OnGameEnter(const TrialMiniGameData& data);
    virtual Engine::Routine OnGameExit();
    /// Solved, or skipped for a video.
    virtual void RunGameResult() = 0;

    int DataID() const { return gameData ? gameData->Id : 0; }
    const TrialMiniGameData* Data() const { return gameData; }

    /// Clears the picture, or veils it, over that many real seconds.
    Engine::Routine FadeCamera(bool isIn, float time);
    void OverrideCameraConfig();
    void ResumeCameraConfig();

    void StartAdsHintCounting();
    void ResetAdsHintCounting();
    void PauseAdsHintCounting() { IsAdsHintCountingPause = true; }
    void ResumeAdsHintCounting() { IsAdsHintCountingPause = false; }
    int AdsHintCounting() const { return _adsHintCounting; }
    bool IsAdsHintShown() const { return _isAdsHintShown; }

    int AdsHintInterval = 30;
    bool IsAdsHintCountingPause = false;

protected:
    void OnBuilt() override;

    const TrialMiniGameData* gameData = nullptr;
    Engine::Ref<Engine::VirtualCamera> gameVCam;
    /// The camera that the template carries for its makers, which goes when the game starts; may be absent.
    Engine::Ref<Engine::SceneObject> needToDelete;
    bool IsCamOrthographic = false;

private:
    Engine::Routine AdsHintCountingRound();
    Engine::Ref<Engine::CameraOverlay> Overlay() const;

    bool IsOriginCamOrthographic = true;
    Engine::Color OriginBGColor{0, 0, 0, 1};
    std::uint32_t originCullingMask = ~0u;
    bool _isCameraOverridden = false;
    int _adsHintCounting = 0;
    bool _isAdsHintCountingRunning = false;
    bool _isAdsHintShown = false;

public:
    FIELDS(gameVCam, needToDelete, IsCamOrthographic, AdsHintInterval)
};

/// The clue hunt: the player looks about the scene and taps what looks wrong; each clue shows what it tells, and the
/// game is solved once every clue of its row is found.
class TrialMiniGameCollectClue final : public TrialMiniGameController {
public:
    void Init(const TrialMiniGameData& data) override;
    Engine::Routine OnGameEnter(const TrialMiniGameData& data) override;
    Engine::Routine OnGameExit() override;
    void RunGameResult() override;

    void SetAllInteractBlockByUI(bool bValue);
    int ClueFinded() const { return clueFinded; }
    const std::vector<Engine::Ref<MiniGameClueBase>>& Clues() const { return clueCache; }
    /// The clue over which the hint stands, when it stands.
    Engine::Ref<MiniGameClueBase> HintedClue() const { return _hintedClue; }

    bool NeedHint = true;
    bool DisableAdsSkip = false;
    bool DisableHintText = false;
    int ClueHintInterval = 5;
    bool IsClueHintCountingPause = false;

    void OnCreate() override;

private:
    void InitClue();
    void InitInteractObj();
    void OnTap(Engine::Vec2 screenPoint);
    void OnClueStartProcess(MiniGameClueBase& clue);
    void OnClueEndProcess(MiniGameClueBase& clue);
    Engine::Routine OnCluePopupClose();
    void StartClueHintCounting();
    void ResetClueHintCounting();
    Engine::Routine ClueHintCountingRound();
    void ShowClueHint();
    void HideClueHint();

    Engine::Ref<TrialMiniGamePanel> gameUI;
    std::vector<Engine::Ref<MiniGameClueBase>> clueCache;
    std::vector<Engine::Ref<TrialMiniGameTapObj>> interactObjCache;
    std::vector<IInteractBlockByUI*> otherThingsBlockByUICache;
    int clueFinded = 0;
    int _clueHintCounting = 0;
    bool _isClueHintCountingRunning = false;
    Engine::Ref<MiniGameClueBase> _hintedClue;

    DERIVED_FIELDS(TrialMiniGameController, NeedHint, DisableAdsSkip, DisableHintText, ClueHintInterval)
};

} // namespace Gaolwick
