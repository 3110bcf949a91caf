// Covers the screen while the store is being asked. It closes itself if no answer comes.
#pragma once

#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class NetWorkWaitingPop : public UIPage {
public:
    /// In real seconds.
    void SetMaxTime(float seconds) { _maxTime = seconds; }

    void OnOpenBefore() override { _timer = 0; }
    void OnCloseAfter() override { _timer = 0; }
    void OnUpdate() override;

private:
    float _maxTime = 20;
    float _timer = 0;

    DERIVED_FIELDS(UIPage, _maxTime)
};

} // namespace Gaolwick
