// Tells the engine what kind of machine this is.
#pragma once

namespace Platform {

class GlWindow;

/// Fills in Engine::DeviceInfo. The window must have the current context, and must outlast the run.
void DescribeDevice(GlWindow& window);

} // namespace Platform
