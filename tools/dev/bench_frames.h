// What the benchmarks share: the prison they fill, how a frame is run as a window runs it, how a save is asked for
// and timed, and how their samples are summed up.
#pragma once

#include <vector>

namespace Engine {
class DrawList;
}

namespace Dev {

class GameDriver;

inline constexpr int kLargestPrison = 3;
/// Long enough for the effects of building to fade and for newcomers to spread out.
inline constexpr double kPrisonSettleSeconds = 20;
inline constexpr int kSaveSamples = 21;
/// A save is asked for every third of a second, more often than any player buys.
inline constexpr int kFramesBetweenSaves = 20;

/// Everything that a frame in a window does, but for the GL calls.
const Engine::DrawList& WholeFrame(GameDriver& game);

/// Asks for the save that the hour asks for, and gives what it cost the main thread, in milliseconds.
double TimedSave();

/// To a thousandth.
double Rounded(double value);

/// The sample that `share` of the others are at most (0.5, the median).
double Percentile(std::vector<double> samples, double share);

} // namespace Dev
