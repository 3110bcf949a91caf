/*
 * Turns a camera's settings and its object's position and rotation into matrices, points and rays.
 * HalfView gives half the extent of the view at a distance, and the projection, the point
 * conversions and the rays build on it, so that they agree on one picture. Enabling adds the
 * camera to Rendering and disabling removes it.
 */
#include "engine/render/camera.h"

#include "engine/core/host.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return Rendering::Get().MainCamera();
}

Vec2 Camera::PixelSize() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : GetHost().ScreenSize();
    // At least one pixel each way, so that Aspect does not divide by zero.
    return glm::max(size, Vec2(1));
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView(1);
    const float depth = farClip - nearClip;
    Mat4 projection(1);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        projection[2][2] = 2 / depth;
        projection[3][2] = -(farClip + nearClip) / depth;
    } else {
        // Clip w becomes the view's z. With near 1 and far 3, z = 1 gives (2 - 3) / 1 = -1 and z =
        // 3 gives (6 - 3) / 3 = 1.
        projection[2] = Vec4(0, 0, (farClip + nearClip) / depth, 1);
        projection[3] = Vec4(0, 0, -2 * farClip * nearClip / depth, 0);
    }
    // Only rotation and position enter the view, so scaling the object does not stretch the
    // picture.
    const Quat toView = glm::conjugate(Object().Rotation());
    return projection * ComposeMatrix(toView * -Object().Position(), toView, Vec3(1));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 view = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    return {Vec2(view) / HalfView(view.z) * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec2 offset = point * 2.0f - 1.0f;
    const Vec3 start(offset * HalfView(nearClip), nearClip);
    const Vec3 direction = orthographic ? kForward : Normalized(Vec3(offset * HalfView(1), 1));
    const Quat rotation = Object().Rotation();
    return {Object().Position() + rotation * start, rotation * direction};
}

void Camera::OnEnable() {
    Rendering::Get().Add(*this);
}

void Camera::OnDisable() {
    Rendering::Get().Remove(*this);
}

Vec2 Camera::HalfView(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {height * Aspect(), height};
}

} // namespace Engine
