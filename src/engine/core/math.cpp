#include "engine/core/math.h"

#include "engine/core/exact_math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {

float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll turn about one axis; all of it counts as yaw.
    if (level < 1e-4f)
        radians = {radians.x, std::atan2(-right.z, right.x), 0};

    // Rounding noise just below zero must not read back as 359.99997.
    auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    const Vec3 degrees = radians / kDegToRad;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

namespace {

std::optional<Quat> LevelLookRotationAsWritten(const Vec3& direction) {
    const Vec3 level = Normalized({direction.x, 0, direction.z});
    return level == Vec3(0) ? std::nullopt : std::optional(LookRotation(level));
}

} // namespace

// The same operations as normalizing the level vector twice, crossing it with up and the result with it, and casting
// the matrix, with only those left out whose result is known to the bit: a square of +0 added to a square, a product
// with 1, a +0 subtracted, and a zero divided by a positive length. Whatever is not finite, or too short to normalize,
// goes the way it is written.
std::optional<Quat> LevelLookRotation(const Vec3& direction) {
    constexpr float kShortest = 1e-5f;
    const float levelLength = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (!(levelLength > kShortest) || !std::isfinite(levelLength))
        return LevelLookRotationAsWritten(direction);
    const float levelX = direction.x / levelLength;
    const float levelZ = direction.z / levelLength;
    const float forwardLength = std::sqrt(levelX * levelX + levelZ * levelZ);
    if (!(forwardLength > kShortest))
        return LevelLookRotationAsWritten(direction);
    // The level vector's own y is +0, and so is the forward's, +0 divided by a length.
    const Vec3 forward(levelX / forwardLength, 0, levelZ / forwardLength);
    // Up, (+0, 1, +0), crossed with the forward.
    const Vec3 across(forward.z, 0.0f * forward.x - forward.z * 0.0f, 0.0f - forward.x);
    const float acrossLength = std::sqrt(across.x * across.x + across.z * across.z);
    if (!(acrossLength > kShortest) || !std::isfinite(acrossLength))
        return LevelLookRotationAsWritten(direction);
    const Vec3 right(across.x / acrossLength, across.y, across.z / acrossLength);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float AngleBetween(const Quat& a, const Quat& b) {
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) / kDegToRad;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // No rotation, to the bit, gives the unit axes with zeros of positive sign, so only their products with the scale
    // are left to take: the very same products, so that a zero keeps its sign and a NaN or an infinity spreads alike.
    if (std::memcmp(&rotation, &kNoRotation, sizeof(Quat)) == 0)
        return {Vec4(scale.x, 0.0f * scale.x, 0.0f * scale.x, 0), Vec4(0.0f * scale.y, scale.y, 0.0f * scale.y, 0),
                Vec4(0.0f * scale.z, 0.0f * scale.z, scale.z, 0), Vec4(position, 1)};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    const Vec3 extent =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return FromCenterSize(TransformPoint(matrix, Center()), extent);
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
