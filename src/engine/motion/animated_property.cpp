/*
 * Moves one property of a scene object to and from a `Vec4`, so that callers can blend any
 * property with the same arithmetic. `GetProperty` and `SetProperty` pick the accessor by
 * enumerator, and `ReadPropertyValue` decodes authored JSON into the same layout. Vectors are
 * padded with zeros, while a single number is repeated in all four places and taken back from `x`.
 * No state is kept here between calls.
 */
#include "engine/motion/animated_property.h"

#include "engine/core/codec.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

template <class T>
T& Part(SceneObject& object, AnimatedProperty property) {
    // `property` serves only the message, to tell what needed the component.
    T* part = object.FindAs<T>();
    if (!part)
        throw Error(Format("\"{0}\" has no {1} to animate", object.Path(), EnumName(property)));
    return *part;
}

// Null when the object's alpha is that of a group.
Graphic* FadingGraphic(SceneObject& object) {
    // Reading and writing both ask here, so that an alpha read from the group is not written to
    // the graphic.
    return object.FindAs<CanvasGroup>() ? nullptr : object.FindAs<Graphic>();
}

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// Angles about zero, so that an object resting at -5 degrees does not swing there from 355.
Vec3 Signed(Vec3 degrees) {
    // `step` gives 1 from 180 up, so 355 becomes -5, 180 becomes -180 and 179 stays.
    return degrees - 360.0f * glm::step(180.0f, degrees);
}

template <class T>
T Read(const Json& json, Decoder& decoder) {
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
    case AnimatedProperty::AnchoredPosition:
        return {Part<RectTransform>(object, property).AnchoredPosition(), 0, 0};
    case AnimatedProperty::Size:
        return {Part<RectTransform>(object, property).SizeDelta(), 0, 0};
    case AnimatedProperty::Alpha:
        if (const Graphic* graphic = FadingGraphic(object))
            return Vec4(graphic->GetColor().a);
        // Reading can change the object: one with neither group nor graphic gains a group here,
        // which later calls then find.
        return Vec4(object.GetOrAddComponent<CanvasGroup>()->Alpha());
    case AnimatedProperty::Color:
        return ToVector(Part<Graphic>(object, property).GetColor());
    case AnimatedProperty::Fill:
        return Vec4(Part<Image>(object, property).FillAmount());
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
    case AnimatedProperty::AnchoredPosition:
        return Part<RectTransform>(object, property).SetAnchoredPosition(Vec2(value));
    case AnimatedProperty::Size:
        return Part<RectTransform>(object, property).SetSizeDelta(Vec2(value));
    case AnimatedProperty::Alpha:
        // The colour's other parts are kept. Clamping holds a value that overshoots within range:
        // 1.1 is stored as 1.
        if (Graphic* graphic = FadingGraphic(object))
            return graphic->SetColor(graphic->GetColor().WithAlpha(Clamp01(value.x)));
        return object.GetOrAddComponent<CanvasGroup>()->SetAlpha(Clamp01(value.x));
    case AnimatedProperty::Color:
        return Part<Graphic>(object, property).SetColor({value.x, value.y, value.z, value.w});
    case AnimatedProperty::Fill:
        return Part<Image>(object, property).SetFillAmount(value.x);
    case AnimatedProperty::Active:
        // A blended flag has to become on or off again: 0.5 switches on, 0.49 off.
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
        // A flag may also be authored as a number, which goes through unrounded: 0.7 stays 0.7
        // here and counts as on in `SetProperty`.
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
