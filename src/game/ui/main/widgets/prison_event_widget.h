// The button of the prison event on offer, with the time left to answer it.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class PrisonEventWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageOpening() override;
    void OnPageFrame() override;

private:
    void Show();
    void FocusEvent();
    void PlayEventBreath();

    Control _prisonEventButton;
    Picture _prisonEventProgressImage;
    Label _prisonEventTimeText;
    Part _eventWaitTimeUi;
    Animation _animEventBreath;
    Animation _animEventBreathHurry;
    Animation _animEventBrust;
    float _showEventUrgentTipsTime = 10;

    bool _isEventHurryAnimPlaying = false;

    FIELDS(_prisonEventButton, _prisonEventProgressImage, _prisonEventTimeText, _eventWaitTimeUi, _animEventBreath,
           _animEventBreathHurry, _animEventBrust, _showEventUrgentTipsTime)
};

} // namespace Gaolwick
