// The ways to double gain, with its time left, and to the allowance, which comes and goes.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class BoostsWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageFrame() override;

private:
    void OnAllowanceRefresh(bool isShown);
    void ShowAllowance(bool isShown);

    Control _doubleGainButton;
    Label _doubleGainButtontext;
    Part _doubleGainTextImage;
    Picture _doubleGainShinyEffect;
    Control _allowanceButton;
    Animation _animAllowanceBtnIn;

    FIELDS(_doubleGainButton, _doubleGainButtontext, _doubleGainTextImage, _doubleGainShinyEffect, _allowanceButton,
           _animAllowanceBtnIn)
};

} // namespace Gaolwick
