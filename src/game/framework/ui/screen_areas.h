// Where the open pages show something that the player may need: for a notice, a bubble or a flight that must not
// hide it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/framework/ui/ui_page_id.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Gaolwick::ScreenAreas {

// Searching a page's tree costs more than a frame may spend on it, so these search again only after the UI's tree has
// changed, and give what a search would find now.

/// The active buttons under the page, depth first. Valid until the UI's tree changes.
std::span<const Engine::Ref<Engine::Button>> ButtonsOf(const Engine::SceneObject& page);
/// As `FindDescendant`.
Engine::Ref<Engine::SceneObject> DescendantOf(const Engine::SceneObject& page, std::string_view name);

/// Whether the page's object is active and not faded out.
bool IsShown(const Engine::SceneObject& page);

/// The screen rectangles of the panel of a window or a sheet, of each line's "Pill", and of the texts that say
/// something and of the controls, of every shown page but those of `except`. A control that spans most of the screen,
/// such as a dimmer or a backdrop that closes its page, does not count: it is not something to read or to aim at.
std::vector<Engine::Rect> TakenByPages(std::span<const UIPageID> except = {});

/// The screen rectangles of the words of the texts that say something, of every shown page, but those under the panel
/// of a window or a sheet above them; with `isWholeLabel`, the rectangles of those texts, whatever room they leave
/// round their words.
std::vector<Engine::Rect> WordsOfPages(bool isWholeLabel = false);

/// The screen rectangles of the active controls of every shown page but backdrops, as `TakenByPages` counts them, and
/// but those under the panel of a window or a sheet above them, or under a page whose dimmer or backdrop takes the
/// touches that miss its controls. `spared`, the controls within it and those that hold it are left out.
std::vector<Engine::Rect> ControlsOfPages(const Engine::SceneObject* spared = nullptr);

/// Whether `rect` overlaps none of the areas.
bool IsClear(const Engine::Rect& rect, std::span<const Engine::Rect> areas);

/// The first of the vertical shifts, in pixels and in the order given, that brings `rect` clear of the areas; empty
/// when none does.
std::optional<float> FirstClearShift(const Engine::Rect& rect, std::span<const float> shifts,
                                     std::span<const Engine::Rect> areas);

} // namespace Gaolwick::ScreenAreas
