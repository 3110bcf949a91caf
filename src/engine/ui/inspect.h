// What the player can see and press, for tests and tools. Everything comes in drawing order, after a fresh layout.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Engine::Inspect {

struct SeenText {
    Ref<SceneObject> object;
    /// Without its tags.
    std::string text;
    /// Empty when the text was not set by a term.
    std::string term;
    Rect screenRect;
    /// After shrinking, in design units.
    float fontSize = 0;
    /// Whether it spills out of its rectangle even so.
    bool overflows = false;
};

struct SeenControl {
    Ref<SceneObject> object;
    /// Where a press reaches it: its centre, unless that is covered.
    Vec2 point{0};
};

struct Hit {
    /// What stops the touch; empty when it goes through to the world.
    Ref<SceneObject> object;
    /// What would be pressed; empty when the touch is only swallowed.
    Ref<SceneObject> control;
};

/// The labels that are not empty, transparent, scaled away, clipped away or off the screen. They may be covered.
std::vector<SeenText> VisibleTexts();
std::vector<SeenText> OverflowingTexts();

/// The interactable controls that a touch can reach.
std::vector<SeenControl> PressableControls();

Hit HitTest(Vec2 screenPoint);
/// A screen point at which a touch lands on this object or within it, interactable or not. Empty when it is hidden or
/// covered.
std::optional<Vec2> PressPoint(const SceneObject& object);

} // namespace Engine::Inspect
