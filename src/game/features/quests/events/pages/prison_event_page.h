// The running prison event: its story and its two choices. The prison stands still while the page is open, and closing
// it without a choice leaves the event running.
#pragma once

#include "engine/motion/tween.h"
#include "game/features/quests/events/pages/prison_event_choice_view.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class PrisonEventPage : public UIPage {
public:
    /// What the guide emphasises, and the button that it has the player press.

    /// By no-ads, a ticket or a video that is ready.
    static bool CanGrantVideo();

    void Init(const PrisonEventInfo& info);
    void UpdateUI();
    /// False once a reward is flying.
    bool IsBtnEnable() const { return _isBtnEnable; }

    /// The choice has been paid. Its rewards fly, and then the page closes and ends the event.
    void SelectChoiceReward(bool isA);
    /// Offers an instrument for a video, and runs `action` when that has been granted.
    void ShowVideoPenaltyPanel(Engine::Callback<> action, int penaltyID);
    bool IsPenaltyPanelOpen() const { return _isPenaltyPanelOpen; }
    /// Shows the choices that take a video as ready or not, as the video is now.
    void UpdateADBtn();

private:
    void OnLoad() override;
    void OnCloseBefore() override;

    Engine::Routine WaitForClose();
    void OnCloseBtnPressed();
    void OnVideoPenaltyButtonPressed();
    void OnVideoPenaltyGranted();
    void OnVideoPenaltyCloseButtonPressed();
    void HidePenaltyPanel();

    const PrisonEventInfo* _eventInfo = nullptr;
    bool _isBtnEnable = true;
    bool _isPenaltyPanelOpen = false;
    Engine::Callback<> _penaltyAction;
    Engine::Tween _penaltyPanelFade;

    Engine::Ref<PrisonEventChoiceView> _choiceA;
    Engine::Ref<PrisonEventChoiceView> _choiceB;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _iconImage;

    Engine::Ref<Engine::CanvasGroup> _videoPenaltyPanel;
    Engine::Ref<Engine::Button> _videoPenaltyButton;
    Engine::Ref<Engine::Button> _videoPenaltySkipAdButton;
    Engine::Ref<Engine::Button> _videoPenaltyCloseButton;
    Engine::Ref<Engine::Button> _videoPenaltyCloseButton2;
    Engine::Ref<Engine::Image> _videoPenaltyImage;
    Engine::Ref<Engine::Text> _videoPenaltyName;
    Engine::Sprite _videoNormalSprite;
    Engine::Sprite _videoGreySprite;
    Engine::Ref<UIRefresh> _adRefresh;

    DERIVED_FIELDS(UIPage, _choiceA, _choiceB, _closeButton, _titleText, _iconImage, _videoPenaltyPanel,
                   _videoPenaltyButton, _videoPenaltySkipAdButton, _videoPenaltyCloseButton, _videoPenaltyCloseButton2,
                   _videoPenaltyImage, _videoPenaltyName, _videoNormalSprite, _videoGreySprite, _adRefresh)
};

} // namespace Gaolwick
