// Measures the third prison, fully built, staffed and filled. docs/performance.md explains each figure.
#pragma once

#include "engine/core/json.h"

namespace Dev {

struct BenchOptions {
    /// Stops after the day, whose logic is what a change to the frame moves; the report then holds only the day's
    /// figures.
    bool dayOnly = false;
    /// After the day, crowds the prison to this many actors as the growth's crowds are made, lets them settle, and
    /// runs `crowdFrames` frames of them alone under callgrind's collection (`--instr-atstart=no`), so that its cache
    /// simulation counts one crowd's frames and nothing else. 0 leaves it out.
    int crowd = 0;
    int crowdFrames = 100;
};

/// Must be the first thing that the process does, since it reports the time from its start and its peak memory.
Engine::Json RunBench(double gameHours, const BenchOptions& options = {});

/// Starts the real game in a window on fresh saves, and closes it once its first frame is shown. Must likewise be the
/// first thing that the process does.
Engine::Json RunWindowStart();

} // namespace Dev
