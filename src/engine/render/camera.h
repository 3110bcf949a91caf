// What the scene is seen through. A camera looks along its object's +z. Screen points are pixels from the bottom left,
// and viewport points run from 0 to 1 over the same picture.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Texture;

class Camera final : public Component {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    /// The camera that draws the screen: the latest enabled one that has no target texture. Empty when there is none.
    static Ref<Camera> Main();

    bool orthographic = true;
    /// Half the height of the view.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color clearColor{0, 0, 0, 1};
    /// A bit for each layer that it draws.
    std::uint32_t cullingMask = kAllLayers;
    /// With a render target here, it draws into that and not to the screen.
    std::shared_ptr<Texture> targetTexture;
    /// A veil over its picture on the screen, below the UI.
    Color overlay{0, 0, 0, 0};

    /// The size of its picture in pixels.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    /// The result's z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

    void OnEnable() override;
    void OnDisable() override;

    FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, clearColor)

private:
    /// Half the width and height of the view at that distance.
    Vec2 HalfView(float distance) const;
};

} // namespace Engine
