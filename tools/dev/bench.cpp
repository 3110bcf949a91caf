#include "dev/bench.h"

#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/process_meter.h"
#include "engine/assets/atlas.h"
#include "engine/core/error.h"
#include "engine/core/folders.h"
#include "engine/core/format.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/start_game.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/cook/cook_controller.h"
#include "game/prison/actors/doctor/doctor_controller.h"
#include "game/prison/actors/factotum/factotum_controller.h"
#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "platform/desktop/desktop_app.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr int kLargestPrison = 3;
constexpr double kSecondsPerHour = 3600;
/// Long enough for the effects of building to fade and for newcomers to spread out.
constexpr double kSettleSeconds = 20;
/// Hundreds of newcomers walk from the gate for longer than that, and cost more while they do.
constexpr double kCrowdSettleSeconds = 60;
constexpr int kSaveSamples = 21;
/// A save is asked for every third of a second, more often than any player buys.
constexpr int kFramesBetweenSaves = 20;
/// An actor's cost is measured among few and among many: each as the difference between two crowds.
constexpr std::array kCrowds{100, 200, 900, 1000};
/// How many turns each crowd of a pair is measured in.
constexpr int kCrowdSteps = 2;
constexpr int kCrowdHour = 9;
/// The share of the main measurement's length that each crowd is measured for.
constexpr double kCrowdShare = 1.0 / 24;

/// FNV-1a, a word at a time, over what a frame's UI draws, so that two runs of one seed can show that they drew the
/// same.
class DrawHash {
public:
    /// Not inlined, so that a profile can tell its cost from the frame's.
    [[gnu::noinline]] void Add(const Engine::UiDrawList& list) {
        for (const Engine::UiVertex& vertex : list.Vertices()) {
            Add(std::array{vertex.position.x, vertex.position.y, vertex.position.z, vertex.uv.x, vertex.uv.y});
            Add(std::array{
                static_cast<std::uint32_t>(vertex.color.r | vertex.color.g << 8 | vertex.color.b << 16 |
                                           vertex.color.a << 24),
                static_cast<std::uint32_t>(static_cast<int>(vertex.paint) | vertex.grey << 8 | vertex.additive << 16),
                std::bit_cast<std::uint32_t>(vertex.shine)});
        }
        Add(list.Indices());
        // A texture's address differs from run to run, so only whether there is one counts.
        for (const Engine::UiBatch& batch : list.Batches()) {
            const Engine::UiClip clip = batch.state.clip.value_or(Engine::UiClip{-1, -1, -1, -1});
            Add(std::array{clip.xMin, clip.xMax, clip.yMin, clip.yMax});
            Add(std::array{static_cast<std::uint32_t>(batch.state.sprites != nullptr),
                           static_cast<std::uint32_t>(batch.state.space), batch.firstIndex, batch.indexCount});
        }
    }
    std::string Hex() const {
        std::array<char, 17> digits{};
        std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(_value));
        return digits.data();
    }

private:
    /// Four bytes at a time, which is what every field has.
    template <class Numbers>
    void Add(const Numbers& numbers) {
        for (const auto number : numbers)
            _value = (_value ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3ull;
    }

    std::uint64_t _value = 0xCBF29CE484222325ull;
};

struct Frames {
    /// The main thread's processor time of each frame.
    std::vector<double> milliseconds;
    /// The longest frame on the clock on the wall, which includes waiting for the disk.
    double worstMs = 0;
    std::optional<double> instructions;
    Engine::DrawStats most;
    DrawHash drawn;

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

/// The jailers, cooks, doctors and factotums, and not the court's people or the citizens, who come and go with the
/// hours.
int StaffCount() {
    return static_cast<int>(std::ranges::count_if(ActorController::Actors(), [](const auto& actor) {
        const ActorController* one = actor.Get();
        return dynamic_cast<const JailerController*>(one) || dynamic_cast<const CookController*>(one) ||
               dynamic_cast<const DoctorController*>(one) || dynamic_cast<const FactotumController*>(one);
    }));
}

/// Everything that a frame in a window does, but for the GL calls.
const Engine::DrawList& WholeFrame(GameDriver& game) {
    game.Frame();
    const Engine::DrawList& drawn = Engine::Rendering::Get().BuildFrame();
    Engine::Atlas::Instance().PaintPending();
    return drawn;
}

/// Drawn, as in a window, so that the first frame measured has no more to catch up with than any other.
void Settle(GameDriver& game, double seconds = kSettleSeconds) {
    for (int frame = 0; frame < Engine::RoundToInt(seconds / GameDriver::kFrameSeconds); ++frame)
        WholeFrame(game);
}

/// Runs `count` whole frames, and `beforeFrame(i)` at the start of each, inside its time.
template <class BeforeFrame>
Frames MeasureFrames(GameDriver& game, int count, BeforeFrame beforeFrame) {
    Frames frames;
    frames.milliseconds.resize(count);
    double instructions = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> instructionsBefore = ProcessMeter::ThreadInstructions();
        const double wallBefore = ProcessMeter::WallMilliseconds();
        const double before = ProcessMeter::ThreadMilliseconds();
        beforeFrame(i);
        const Engine::DrawList& list = WholeFrame(game);
        const Engine::DrawStats drawn = list.Stats();
        frames.milliseconds[i] = ProcessMeter::ThreadMilliseconds() - before;
        frames.worstMs = std::max(frames.worstMs, ProcessMeter::WallMilliseconds() - wallBefore);
        if (instructionsBefore)
            instructions += ProcessMeter::ThreadInstructions().value_or(0) - *instructionsBefore;
        // Outside the frame's time.
        frames.drawn.Add(list.ui);
        frames.most.drawCalls = std::max(frames.most.drawCalls, drawn.drawCalls);
        frames.most.triangles = std::max(frames.most.triangles, drawn.triangles);
    }
    if (ProcessMeter::ThreadInstructions())
        frames.instructions = instructions / count;
    return frames;
}

Frames Measure(GameDriver& game, double gameHours) {
    const double seconds = gameHours * kSecondsPerHour / GameConfig::Instance().GameTimeScale;
    const double clockBefore = SimGameTimer::Instance()->PlayedTime();
    const Frames frames =
        MeasureFrames(game, std::max(1, Engine::RoundToInt(seconds / GameDriver::kFrameSeconds)), [](int) {});
    // A pop-up that stopped the prison would make every figure look better than it is.
    if (SimGameTimer::Instance()->PlayedTime() - clockBefore < 0.95 * gameHours * kSecondsPerHour)
        throw Engine::Error("The prison stood still while it was measured");
    return frames;
}

struct Saves {
    /// The median of what the main thread spends on a save.
    double medianMs = 0;
    double worstFrameMs = 0;
};

/// Frames in which a save is asked for, and those between them, while the saves before are still being written.
Saves MeasureSaves(GameDriver& game) {
    std::vector<double> samples;
    const Frames frames = MeasureFrames(game, kSaveSamples * kFramesBetweenSaves, [&samples](int frame) {
        if (frame % kFramesBetweenSaves != 0)
            return;
        const double before = ProcessMeter::ThreadMilliseconds();
        RecordManager::Current()->Save(ETransactionName::GameHourPass, true);
        samples.push_back(ProcessMeter::ThreadMilliseconds() - before);
    });
    return {Percentile(samples, 0.5), frames.worstMs};
}

struct Crowd {
    double ms = 0;
    int actors = 0;
};

/// The newcomers of one crowd.
struct Added {
    int prisoners = 0;
    int staff = 0;
};

/// Lets a changed crowd settle, over the same hours of the day each time, which differ in what the prisoners do.
int Settled(GameDriver& game, int actors) {
    SimGameTimer::Instance()->SetGameTime(kCrowdHour, 0);
    Settle(game, kCrowdSettleSeconds);
    const int there = ActorCount();
    if (there < actors)
        throw Engine::Error(Engine::Format("{0} actors were to be measured, but {1} are there", actors, there));
    return there;
}

/// Brings the prison to at least that many actors, the newcomers making prisoners and staff what `prisonerShare` of
/// the two together says. The court's people come with its hours, so a small crowd may have a few more than asked for.
Added CrowdTo(int actors, double prisonerShare) {
    const int prisoners = PrisonerManager::Current()->PrisonerCount();
    const int staff = StaffCount();
    const int others = ActorCount() - prisoners - staff;
    const int prisonersWanted = Engine::RoundToInt((actors - others) * prisonerShare);
    const Added added{std::max(0, prisonersWanted - prisoners), std::max(0, actors - others - prisonersWanted - staff)};
    AddCrowd(added.prisoners, added.staff);
    return added;
}

/// Two crowds, each measured in turns: the crowd steps from the smaller to the larger and back, `kCrowdSteps` times,
/// so that a load that changes slowly weighs on both alike. Each is measured for `gameHours` in all, and gives the
/// median of its frames over all its turns.
struct Pair {
    Crowd low;
    Crowd high;

    /// What one more actor costs between the two, in milliseconds. A crowd larger than asked for counts as what it is.
    double Slope() const { return (high.ms - low.ms) / (high.actors - low.actors); }
};

Pair StepBetween(GameDriver& game, int low, int high, double prisonerShare, double gameHours) {
    const double window = gameHours / kCrowdSteps;
    std::vector<double> lows;
    std::vector<double> highs;
    Pair pair;
    CrowdTo(low, prisonerShare);
    Added added;
    for (int step = 0; step < 2 * kCrowdSteps; ++step) {
        const bool up = step % 2 == 1;
        if (up)
            added = CrowdTo(high, prisonerShare);
        else if (step > 0)
            RemoveCrowd(added.prisoners, added.staff);
        const int there = Settled(game, up ? high : low);
        const std::vector<double> frames = Measure(game, window).milliseconds;
        (up ? highs : lows).insert((up ? highs : lows).end(), frames.begin(), frames.end());
        (up ? pair.high : pair.low).actors = there;
    }
    pair.low.ms = Percentile(lows, 0.5);
    pair.high.ms = Percentile(highs, 0.5);
    return pair;
}

} // namespace

Engine::Json RunBench(double gameHours) {
    GameDriver game;
    WholeFrame(game);
    const double startMs = ProcessMeter::AgeMilliseconds();

    FillPrison(game, kLargestPrison);
    LookAtWholePrison(game);
    Settle(game);
    const Frames day = Measure(game, gameHours);
    const Saves saves = MeasureSaves(game);
    const double fullPrisonPeakMiB = ProcessMeter::PeakResidentMiB();
    const int actors = ActorCount();
    const int prisoners = PrisonerManager::Current()->PrisonerCount();
    const double prisonerShare = static_cast<double>(prisoners) / (prisoners + StaffCount());

    Engine::Json result;
    result.Set("startMs", Engine::RoundToInt(startMs))
        .Set("logicMsMean", Rounded(day.Mean()))
        .Set("logicMsP99", Rounded(Percentile(day.milliseconds, 0.99)))
        .Set("worstFrameMs", Rounded(std::max(day.worstMs, saves.worstFrameMs)))
        .Set("worstLogicMs", Rounded(std::ranges::max(day.milliseconds)))
        .Set("instructions", day.instructions ? Engine::Json(std::llround(*day.instructions)) : Engine::Json(nullptr))
        .Set("drawListHash", day.drawn.Hex())
        .Set("actors", actors)
        .Set("drawCalls", day.most.drawCalls)
        .Set("triangles", day.most.triangles)
        .Set("saveMs", Rounded(saves.medianMs))
        .Set("peakRssMiB", Engine::RoundToInt(fullPrisonPeakMiB));

    // An actor's own cost among many over that among few, from the crowds' median frames.
    const Pair few = StepBetween(game, kCrowds[0], kCrowds[1], prisonerShare, gameHours * kCrowdShare);
    const Pair many = StepBetween(game, kCrowds[2], kCrowds[3], prisonerShare, gameHours * kCrowdShare);
    Engine::Json crowds;
    for (const Crowd& crowd : {few.low, few.high, many.low, many.high})
        crowds.Set(std::to_string(crowd.actors), Rounded(crowd.ms));
    result.Set("growth", Rounded(many.Slope() / few.Slope()))
        .Set("logicMsAmong", std::move(crowds))
        .Set("processPeakRssMiB", Engine::RoundToInt(ProcessMeter::PeakResidentMiB()));

    if (const std::string errors = game.TakeErrors(); !errors.empty())
        throw Engine::Error("The game logged:\n" + errors);
    return result;
}

Engine::Json RunWindowStart() {
    const Engine::TempFolder saves;
    std::optional<double> startMs;
    double startCpuMs = 0;
    const Platform::DesktopOptions options{
        .title = "Gaolwick", .userFolder = saves.Path(), .afterPresent = [&startMs, &startCpuMs] {
            startMs = ProcessMeter::AgeMilliseconds();
            startCpuMs = ProcessMeter::ProcessMilliseconds();
            return false;
        }};
    if (Platform::RunDesktopApp(options, &StartGame) != 0 || !startMs)
        throw Engine::Error("The game did not show its first frame");
    return Engine::Json()
        .Set("startMs", Engine::RoundToInt(*startMs))
        .Set("startCpuMs", Engine::RoundToInt(startCpuMs));
}

} // namespace Dev
