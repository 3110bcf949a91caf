// The base of the widgets that float in the prison. A widget sits on an anchor, and asks its owner to close it when the
// anchor is gone. A hidden widget is only scaled to nothing, so it goes on working, but it follows its anchor only
// when shown, unless it measures itself while hidden.
#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <optional>

namespace Gaolwick {

class WorldUiBase : public Engine::Component {
public:
    using Point = Engine::Ref<Engine::SceneObject>;
    using SecondsSource = std::function<float()>;

    /// Puts it on the anchor and shows it.
    void Init(Point targetPoint, Engine::Callback<> close);

    bool Show() const { return _show; }
    void SetShow(bool isShown);

    /// Follows the anchor and the zoom. Without an anchor it asks to be closed instead, and gives false.
    bool ManualUpdate();
    void ManualDisable();

    void OnCreate() override;
    /// Characters have moved by now, so a widget does not trail a frame behind.
    void OnLateUpdate() override { ManualUpdate(); }
    void OnDisable() override;

protected:
    Point _targetPoint;
    bool _isUpdatePosition = true;
    /// Whether it follows its anchor while hidden too, for a widget whose work measures where it is.
    bool _isFollowedWhileHidden = false;
    /// Keeps nearly one size on the screen, whatever the zoom.
    bool _isUpdateScaleWithCamera = false;

private:
    /// Where the widget was last put on its anchor, and what that place was worked out from.
    struct Followed {
        Engine::Vec3 target;
        const Engine::SceneObject* parent = nullptr;
        std::uint32_t parentVersion = 0;
        Engine::Vec3 local;
    };

    void Follow();
    void ApplyScale();
    float CameraScale() const;

    /// Where its growth with the zoom ends. Farther out it shrinks with the prison, and so does not bury it.
    std::optional<float> _maxCameraScale;
    Engine::Vec3 _defaultScale{1};
    Engine::Callback<> _onDisable;
    std::optional<Followed> _followed;
    bool _show = true;

    FIELDS(_isUpdateScaleWithCamera, _maxCameraScale)
};

} // namespace Gaolwick
