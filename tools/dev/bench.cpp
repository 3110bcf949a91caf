#include "dev/bench.h"

#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/process_meter.h"
#include "engine/assets/atlas.h"
#include "engine/core/error.h"
#include "engine/core/folders.h"
#include "engine/render/rendering.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/start_game.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "platform/desktop/desktop_app.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr int kLargestPrison = 3;
constexpr double kSecondsPerHour = 3600;
/// Long enough for the effects of building to fade and for newcomers to spread out.
constexpr double kSettleSeconds = 20;
constexpr int kSaveSamples = 21;
constexpr int kFewActors = 100;
constexpr int kManyActors = 1000;
/// The share of the main measurement's length that each crowd is measured for.
constexpr double kCrowdShare = 1.0 / 48;

struct Frames {
    std::vector<double> milliseconds;
    Engine::DrawStats most;

    double Mean() const { return std::reduce(milliseconds.begin(), milliseconds.end()) / std::ssize(milliseconds); }
};

double Percentile(std::vector<double> samples, double share) {
    const auto chosen = samples.begin() + static_cast<std::ptrdiff_t>(share * (std::ssize(samples) - 1));
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

int ActorCount() {
    return static_cast<int>(ActorController::Actors().size());
}

/// Everything that a frame in a window does, but for the GL calls.
Engine::DrawStats WholeFrame(GameDriver& game) {
    game.Frame();
    const Engine::DrawStats stats = Engine::Rendering::Get().BuildFrame().Stats();
    Engine::Atlas::Instance().PaintPending();
    return stats;
}

Frames Measure(GameDriver& game, double gameHours) {
    const double seconds = gameHours * kSecondsPerHour / GameConfig::Instance().GameTimeScale;
    const double clockBefore = SimGameTimer::Instance()->PlayedTime();
    Frames frames;
    frames.milliseconds.resize(std::max(1, Engine::RoundToInt(seconds / GameDriver::kFrameSeconds)));
    for (double& milliseconds : frames.milliseconds) {
        const double before = ProcessMeter::ThreadMilliseconds();
        const Engine::DrawStats drawn = WholeFrame(game);
        milliseconds = ProcessMeter::ThreadMilliseconds() - before;
        frames.most.drawCalls = std::max(frames.most.drawCalls, drawn.drawCalls);
        frames.most.triangles = std::max(frames.most.triangles, drawn.triangles);
    }
    // A pop-up that stopped the prison would make every figure look better than it is.
    if (SimGameTimer::Instance()->PlayedTime() - clockBefore < 0.95 * gameHours * kSecondsPerHour)
        throw Engine::Error("The prison stood still while it was measured");
    return frames;
}

double SaveMilliseconds() {
    std::vector<double> samples(kSaveSamples);
    for (double& milliseconds : samples) {
        const double before = ProcessMeter::ThreadMilliseconds();
        RecordManager::Current()->Save(ETransactionName::GameHourPass, true);
        milliseconds = ProcessMeter::ThreadMilliseconds() - before;
    }
    return Percentile(samples, 0.5);
}

/// Extra jailers make up the number.
double MillisecondsPerActor(GameDriver& game, int actors, double gameHours) {
    for (int missing = actors - ActorCount(); missing > 0; --missing)
        JailerManager::Current()->Spawn();
    game.Wait(kSettleSeconds);
    return Measure(game, gameHours).Mean() / ActorCount();
}

} // namespace

Engine::Json RunBench(double gameHours) {
    GameDriver game;
    WholeFrame(game);
    const double startMs = ProcessMeter::AgeMilliseconds();

    FillPrison(game, kLargestPrison);
    LookAtWholePrison(game);
    game.Wait(kSettleSeconds);
    const Frames day = Measure(game, gameHours);

    Engine::Json result;
    result.Set("startMs", Engine::RoundToInt(startMs))
        .Set("logicMsMean", Rounded(day.Mean()))
        .Set("logicMsP99", Rounded(Percentile(day.milliseconds, 0.99)))
        .Set("actors", ActorCount())
        .Set("drawCalls", day.most.drawCalls)
        .Set("triangles", day.most.triangles)
        .Set("saveMs", Rounded(SaveMilliseconds()))
        .Set("peakRssMiB", Engine::RoundToInt(ProcessMeter::PeakResidentMiB()));

    const double amongFew = MillisecondsPerActor(game, kFewActors, gameHours * kCrowdShare);
    const double amongMany = MillisecondsPerActor(game, kManyActors, gameHours * kCrowdShare);
    result.Set("growth", Rounded(amongMany / amongFew));

    if (const std::string errors = game.TakeErrors(); !errors.empty())
        throw Engine::Error("The game logged:\n" + errors);
    return result;
}

Engine::Json RunWindowStart() {
    const Engine::TempFolder saves;
    std::optional<double> startMs;
    const Platform::DesktopOptions options{.title = "Gaolwick", .userFolder = saves.Path(), .afterPresent = [&startMs] {
                                               startMs = ProcessMeter::AgeMilliseconds();
                                               return false;
                                           }};
    if (Platform::RunDesktopApp(options, &StartGame) != 0 || !startMs)
        throw Engine::Error("The game did not show its first frame");
    return Engine::Json().Set("startMs", Engine::RoundToInt(*startMs));
}

} // namespace Dev
