// The pages of an investigation: the panel over the scene, the offer to skip it for a video, a clue just found, and
// what the investigation has shown.
#pragma once

#include "engine/ui/ui.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/features/trial/minigames/trial_minigame.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// The panel that lies over the investigation's scene. SetData resets the count, the pointer and
// the clue marker, so it comes first for each new investigation.
class TrialMiniGamePanel : public UIPage {
public:
    // Keeps the address of the data, not a copy.
    void SetData(const TrialMiniGameData& data);
    void SetUpSlider(int currGetClueCount);
    void SetAdsSkipActive(bool bValue);
    void SetHintTextActive(bool bValue);
    void SetPointGuideVisible(bool bValue);
    // Puts the marker over a point of the world once; it does not follow a camera that moves
    // later.
    void ShowClueHint(Engine::Vec3 worldPosition);
    void HideClueHint();
    bool IsClueHintShown() const { return _rectClueHint->IsActiveSelf(); }
    bool IsPointGuideShown() const { return _objAdsHint->IsActiveSelf(); }

private:
    void OnLoad() override;

    // Null until SetData; SetUpSlider then counts a total of 0.
    const TrialMiniGameData* _refGameData = nullptr;
    Engine::Ref<Engine::Button> _btnSkip;
    Engine::Ref<Engine::Text> _textTitle;
    Engine::Ref<Engine::Text> _textHint;
    Engine::Ref<Engine::Image> _sliderClueProgress;
    Engine::Ref<Engine::Text> _textClueProgress;
    Engine::Ref<Engine::SceneObject> _objAdsHint;
    Engine::Ref<Engine::SceneObject> _rectClueHint;

    DERIVED_FIELDS(UIPage, _btnSkip, _textTitle, _textHint, _sliderClueProgress, _textClueProgress, _objAdsHint,
                   _rectClueHint)
};

// The offer to skip for a video. Accepting closes the offer before the video is asked for.
class TrialMiniGameAdsPopup : public UIPage {
public:
    void SetData(Engine::Callback<> onVideoReward);

private:
    void OnLoad() override;

    // Handed to the video as its reward; cancelling just closes the page and leaves it uncalled.
    Engine::Callback<> _onVideoReward;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Ref<VideoButtons> _btnAdsConfirm;

    DERIVED_FIELDS(UIPage, _btnCancel, _btnAdsConfirm)
};

// Shows one clue, and reports back only after it has fully closed.
class TrialMiniGameCluePopup : public UIPage {
public:
    void SetData(const std::string& clueText, const std::string& clueIconPath, Engine::Callback<> onClose);

private:
    void OnLoad() override;
    Engine::Routine Confirm();

    // Emptied by Confirm, so one SetData yields one report.
    Engine::Callback<> _onClose;
    Engine::Ref<Engine::SceneObject> _transIConContent;
    Engine::Ref<Engine::Image> _imgClueIcon;
    Engine::Ref<Engine::Text> _textClueDesc;
    Engine::Ref<Engine::Button> _btnClueConfirm;

    DERIVED_FIELDS(UIPage, _transIConContent, _imgClueIcon, _textClueDesc, _btnClueConfirm)
};

// Shows the investigation's outcome; its one button closes it and starts the way back to the
// hearing.
class TrialMiniGameResultPopup : public UIPage {
public:
    void SetData(const std::string& text);

private:
    void OnLoad() override;

    Engine::Ref<Engine::Text> _textResultDesc;
    Engine::Ref<Engine::Button> _btnCloseCase;

    DERIVED_FIELDS(UIPage, _textResultDesc, _btnCloseCase)
};

} // namespace Gaolwick
