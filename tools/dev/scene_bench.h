// Measures what the full prison's day does not: the prison in view while the court sits, each mini-game of official
// business, each investigation, the court's list of cases and a hearing, and a save of the full prison with every
// feature's fields filled. docs/performance.md explains each figure.
#pragma once

#include "engine/core/json.h"

#include <string>

namespace Dev {

struct SceneBenchOptions {
    /// Where to write a picture of each scene as it was measured; none when empty.
    std::string shotsFolder;
};

class GameDriver;

/// With the third prison full and in view, opens the court and measures each scene in turn, while the court sits:
/// {"Prison": {"drawCalls", "triangles", "logicMsMean", "worstFrameMs", "worstLogicMs"}, "WhackMole 1": {...,
/// "enterWorstFrameMs", "enterWorstLogicMs", "enterFrames"}, ...}, with every level of each mini-game, every
/// investigation, the court's list of cases and a hearing.
Engine::Json MeasureScenes(GameDriver& game, const SceneBenchOptions& options = {});

/// Must be the first thing that the process does, since it reports the time from its start.
Engine::Json RunSceneBench(const SceneBenchOptions& options);

} // namespace Dev
