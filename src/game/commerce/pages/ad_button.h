// A button that can be pressed only while the network has a video ready. Its owner adds the listener that asks for it.
// Its children "adIcon" and, optionally, "loadingIcon" show which it is.
#pragma once

#include "engine/ui/button.h"

namespace Gaolwick {

class AdButton : public Engine::Button {
public:
    /// While it is off, the button is an ordinary one, without icons.
    bool AdEnabled() const { return _adEnabled; }
    void SetAdEnabled(bool isEnabled);

    void CheckVideoState();
    /// One sweep of light.
    void PlayShiny();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnClick();
    void ShowReadiness(bool isReady);
    void SetShining(bool isShining);

    bool _adEnabled = true;
    Engine::Ref<Engine::Image> _adIcon;
    Engine::MaybeRef<Engine::Image> _loadingIcon;
    bool _isVideoReady = false;
    double _lastCheckTime = 0;

    DERIVED_FIELDS(Engine::Button, _adEnabled, _adIcon, _loadingIcon)
};

} // namespace Gaolwick
