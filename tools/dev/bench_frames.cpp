/*
 * Runs and times single frames and saves for the benchmarks, and condenses their samples into
 * rounded figures and percentiles.
 */
#include "dev/bench_frames.h"

#include "dev/game_driver.h"
#include "dev/process_meter.h"
#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/transaction_name.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Dev {

const Engine::DrawList& WholeFrame(GameDriver& game) {
    game.Frame();
    const Engine::DrawList& drawn = Engine::Rendering::Get().BuildFrame();
    Engine::Atlas::Instance().PaintPending();
    return drawn;
}

double TimedSave() {
    const double before = ProcessMeter::ThreadMilliseconds();
    Gaolwick::RecordManager::Current()->Save(Gaolwick::ETransactionName::GameHourPass, true);
    return ProcessMeter::ThreadMilliseconds() - before;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes the samples by value because the selection reorders them, and needs at least one. The
// position is cut down to a whole index: 21 samples at a share of 0.5 give index 10, the eleventh
// smallest.
double Percentile(std::vector<double> samples, double share) {
    const auto chosen = samples.begin() + static_cast<std::ptrdiff_t>(share * (std::ssize(samples) - 1));
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

} // namespace Dev
