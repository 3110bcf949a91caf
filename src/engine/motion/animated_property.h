// What of an object an animation can change. Every value travels as four numbers, of which a property uses the first.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

class Decoder;
class Json;
class SceneObject;

/// The first three are local, and `Rotation` is in Euler degrees. `Alpha` is that of the object's group, or of its
/// graphic when it has no group; an object with neither is given a group. `Active` is on from one half up.
DESCRIBED_ENUM(AnimatedProperty, Position, Rotation, Scale, AnchoredPosition, Size, Alpha, Color, Fill, Active);

/// Both throw when the object lacks the component that the property belongs to.
Vec4 GetProperty(SceneObject& object, AnimatedProperty property);
void SetProperty(SceneObject& object, AnimatedProperty property, const Vec4& value);

/// Reads an authored value in the form that suits the property: a number, a vector, a colour or a flag.
Vec4 ReadPropertyValue(AnimatedProperty property, const Json& json, Decoder& decoder);

} // namespace Engine
