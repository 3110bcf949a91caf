// Fingers on the things of an investigation, besides taps: what lies under one.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

/// Whether the first thing of the investigation's layer under that point is, or lies below, `target`.
bool IsUnderFinger(const Engine::SceneObject& target, Engine::Vec2 screenPoint);

} // namespace Gaolwick
