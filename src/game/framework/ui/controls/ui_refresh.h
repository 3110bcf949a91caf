// Calls back at a steady pace of scaled time while its object is active, to keep something on a page up to date.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class UIRefresh : public Engine::Component {
public:
    void SetRefreshTime(float seconds) { _duration = seconds; }
    /// Follows unscaled time instead.
    void SetRealTime(bool isRealTime) { _isRealTime = isRealTime; }
    void SetCallback(Engine::Callback<> callback) { _callback = std::move(callback); }
    void SetRefreshing(bool isRefreshing) { _refreshing = isRefreshing; }

    void OnEnable() override { _timer = 0; }
    void OnUpdate() override;

private:
    float _duration = 3.5f;
    bool _refreshing = true;
    bool _isRealTime = false;
    float _timer = 0;
    Engine::Callback<> _callback;

    FIELDS(_duration, _refreshing)
};

} // namespace Gaolwick
