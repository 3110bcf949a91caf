// A short notice that a full-screen video is about to play. The game shows no such videos at present.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class AdsInterVideoTipCanvas : public Engine::Component {
public:
    /// Calls `onShown` after a second, and hides itself half a second later.
    void Show(Engine::Callback<> onShown);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Callback<> _onShown;
    double _openTime = 0;
};

} // namespace Gaolwick
