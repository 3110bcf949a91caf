// `gaolwick-dev gallery`: pictures of every page and every model, to be looked at by a person.
#pragma once

#include "dev/touch_driver.h"

namespace Dev {

class Faults;

// Each starts an engine of its own, writes PNGs into a folder that exists, and returns how many.

/// Tours a new game. A text that overflows, a raw term, a missing glyph and a page that the tour misses are faults.
int PicturePages(const std::string& folder, const DriverOptions& options, Faults& faults);
/// Writes contact sheets, folder by folder.
int PictureModels(const std::string& folder, Faults& faults);

} // namespace Dev
