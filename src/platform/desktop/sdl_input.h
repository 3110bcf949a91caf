// Turns SDL's mouse and touch events into the engine's touches.
#pragma once

union SDL_Event;

namespace Platform {

class GlWindow;

/// Queues the event with the running engine if it is a touch, a click or a turn of the wheel.
void ForwardInput(const SDL_Event& event, const GlWindow& window);

} // namespace Platform
