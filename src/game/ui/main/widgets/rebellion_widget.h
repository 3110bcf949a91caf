// The alarm of a rebellion: a notice while the prisoners gather, then a bar that runs down, and the music for both.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class RebellionWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageFrame() override;

private:
    enum class Look { None, Gathering, Countdown };

    void Show(Look look);
    void OnGathering();
    void OnCountdown();
    void OnEnd();

    Part _rebellionTipsUi;
    Part _rebellionCountDownUi;
    Part _rebellionFullScreenEffect;
    Picture _rebellionCountDownProgress;

    FIELDS(_rebellionTipsUi, _rebellionCountDownUi, _rebellionFullScreenEffect, _rebellionCountDownProgress)
};

} // namespace Gaolwick
