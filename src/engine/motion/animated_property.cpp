#include "engine/motion/animated_property.h"

#include "engine/core/codec.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// Angles about zero, so that an object resting at -5 degrees does not swing there from 355.
Vec3 Signed(Vec3 degrees) {
    return degrees - 360.0f * glm::step(180.0f, degrees);
}

template <class T> T Read(const Json& json, Decoder& decoder) {
    T value{};
    decoder.Read(json, value);
    return value;
}

} // namespace

Vec4 GetProperty(SceneObject& object, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Position:
        return {object.LocalPosition(), 0};
    case AnimatedProperty::Rotation:
        return {Signed(object.LocalEulerAngles()), 0};
    case AnimatedProperty::Scale:
        return {object.LocalScale(), 0};
    default:
    case AnimatedProperty::Active:
        break;
    }
    return Vec4(object.IsActiveSelf() ? 1.0f : 0.0f);
}

void SetProperty(SceneObject& object, AnimatedProperty property, const Vec4& value) {
    switch (property) {
    case AnimatedProperty::Position:
        return object.SetLocalPosition(Vec3(value));
    case AnimatedProperty::Rotation:
        return object.SetLocalEulerAngles(Vec3(value));
    case AnimatedProperty::Scale:
        return object.SetLocalScale(Vec3(value));
    default:
        return;
    case AnimatedProperty::Active:
        return object.SetActive(value.x >= 0.5f);
    }
}

Vec4 ReadPropertyValue(AnimatedProperty property, const Json& json, Decoder& decoder) {
    switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Scale:
        return {Read<Vec3>(json, decoder), 0};
    case AnimatedProperty::AnchoredPosition:
    case AnimatedProperty::Size:
        return {Read<Vec2>(json, decoder), 0, 0};
    case AnimatedProperty::Color:
        return ToVector(Read<Color>(json, decoder));
    case AnimatedProperty::Active:
        if (!json.IsNumber())
            return Vec4(Read<bool>(json, decoder) ? 1.0f : 0.0f);
        break;
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Fill:
        break;
    }
    return Vec4(Read<float>(json, decoder));
}

} // namespace Engine
