// What the main page, the top bar and the schedule page share.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "game/config/fwd.h"

namespace Gaolwick::Hub {

template <class T>
void SetShown(const Engine::Ref<T>& component, bool isShown) {
    component->Object().SetActive(isShown);
}

/// Calls the listener whenever a room is finished, or a prisoner or a member of staff comes or goes.
void ListenToPopulation(const Engine::Callback<>& listener);

/// Moves the object down if the screen is a long one.
void DropOnLongScreen(Engine::SceneObject& object);

/// Draws the page as large as the hub may be drawn in the present window. Whether it is larger than the other pages,
/// and so wants the hub's wide arrangement.
bool ZoomForWindow(Engine::SceneObject& page);

/// The prison's clock, in seconds since 23:00.
int Now();
/// The running prison's daily routine.
const std::vector<ScheduleStage>& Stages();
/// Null between two prisons.
const ScheduleStage* PrisonersStage();

} // namespace Gaolwick::Hub
