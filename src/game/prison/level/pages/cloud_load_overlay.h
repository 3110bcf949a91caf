// The clouds that hide the change from one prison to another.
#pragma once

#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class CloudLoadOverlay : public UIPage {
public:
    /// Calls back once, when the scene of that name has been loaded. If it cannot be loaded, the run ends with the
    /// reason.
    void SetTargetLevel(std::string levelAssetName, Engine::Callback<> onLeveCompletedFun);
    /// Parts the clouds in the next frame. Does nothing without a target.
    void StartClose();

    void OnUpdate() override;

private:
    Engine::Routine CloseNextFrame();

    std::string _levelAssetName;
    Engine::Callback<> _onLeveCompletedFun;
};

} // namespace Gaolwick
