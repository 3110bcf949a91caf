// The ways to the dispatch missions and to the book of collected jailers.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class DispatchWidget : public MainPageWidget {
public:
    void Refresh();
    /// The lock over the missions springs open.
    void PlayUnlockAnimation();

    void SetUp() override;
    void OnPageOpening() override { Refresh(); }

private:
    void OnDispatchClicked();

    Control _dispatchButton;
    Part _dispatchLockLayer;
    Part _dispatchRedPoint;
    Animation _dispatchShakeAnimation;
    Control _holdJaierHandBookButton;

    FIELDS(_dispatchButton, _dispatchLockLayer, _dispatchRedPoint, _dispatchShakeAnimation, _holdJaierHandBookButton)
};

} // namespace Gaolwick
