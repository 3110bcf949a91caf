#include "dev/bench.h"

#include "dev/bench_frames.h"
#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/process_meter.h"
#include "engine/assets/atlas.h"
#include "engine/core/error.h"
#include "engine/core/folders.h"
#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/frame_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/ui/ui.h"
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
#include <functional>
#include <numeric>
#include <valgrind/callgrind.h>

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr double kSecondsPerHour = 3600;
/// Hundreds of newcomers walk from the gate for longer than that, and cost more while they do.
constexpr double kCrowdSettleSeconds = 60;
/// A hundred newcomers, the step within a pair of crowds, have mostly found their places by then.
constexpr double kStepSettleSeconds = 40;
/// Those who stay when the newest go need only a moment.
constexpr double kCrowdLeftSeconds = 5;
/// An actor's cost is measured among few and among many: each as the difference between two crowds.
constexpr std::array kCrowds{100, 200, 900, 1000};
/// How many turns each crowd of a pair is measured in, by turns with the other, so that a load that comes and goes
/// weighs on both crowds alike.
constexpr int kCrowdSteps = 8;
/// A turn's frame is the one that this share of its frames are shorter than. On a busy machine a frame that another
/// process interrupted finds the caches emptied, and among a thousand actors, whose frames read more memory than the
/// caches hold, that lengthens it by up to a half; the frames that ran undisturbed are the steady measure of the
/// frame's own cost; a small crowd's lie within a tenth of its median.
constexpr double kUndisturbedShare = 0.1;
/// The least that each turn is measured for, in seconds of play: the step from 100 to 200 actors moves a frame by a
/// tenth of a millisecond, and a few hundred frames of a busy machine move a median by as much.
constexpr double kCrowdTurnSeconds = 5;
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

/// The parts that a frame is told apart by: the bench's own request of a save, the phases of the game's frame in their
/// order, the cameras' passes, the UI (laid out, gathered when it changed, and drawn into its list) and the painting
/// of pictures for the atlas, and what lies between them: reading the clocks. Headless, the bench draws nothing, so
/// there is no present and no wait for one.
constexpr std::array<std::string_view, 14> kPartNames{"asked",      "input",  "update", "tasks",  "motion",
                                                      "lateUpdate", "camera", "layout", "draw",   "endOfFrame",
                                                      "passes",     "ui",     "paint",  "between"};
enum Part { kAsked, kFirstPhase, kEndOfFrame = kFirstPhase + 8, kPasses, kUi, kPaint, kBetween, kPartCount };
static_assert(kPartCount == kPartNames.size());
/// How many of the longest frames, on the wall clock and in processor time, are told part by part.
constexpr std::size_t kWorstTold = 6;

/// One frame, part by part, and what happened in it that makes a frame long.
struct FrameTold {
    int frame = 0;
    int hour = 0;
    int minute = 0;
    double wallMs = 0;
    double logicMs = 0;
    /// On the wall clock, which is cheap to read; the processor time of a thread is not.
    std::array<double, kPartCount> partsMs{};
    ProcessMeter::Waits waits;
    bool newHour = false;
    int saves = 0;
    bool newStage = false;
    bool uiTreeChanged = false;
    /// What the UI, the atlas and the passes did in it.
    Engine::FrameCounts counts;
};

/// The counts of what was done between `before` and `after`.
Engine::FrameCounts Since(const Engine::FrameCounts& before, const Engine::FrameCounts& after) {
    return {.treesGathered = after.treesGathered - before.treesGathered,
            .itemsGathered = after.itemsGathered - before.itemsGathered,
            .meshesBuilt = after.meshesBuilt - before.meshesBuilt,
            .meshesUpdated = after.meshesUpdated - before.meshesUpdated,
            .graphicsPlaced = after.graphicsPlaced - before.graphicsPlaced,
            .piecesPainted = after.piecesPainted - before.piecesPainted,
            .piecesOnMainThread = after.piecesOnMainThread - before.piecesOnMainThread,
            .pixelsPainted = after.pixelsPainted - before.pixelsPainted,
            .piecesAhead = after.piecesAhead - before.piecesAhead,
            .piecesNotAhead = after.piecesNotAhead - before.piecesNotAhead,
            .renderersSeen = after.renderersSeen - before.renderersSeen,
            .renderersDrawn = after.renderersDrawn - before.renderersDrawn};
}

/// The counts by name, as the report gives them.
Engine::Json CountsOf(const Engine::FrameCounts& counts) {
    return Engine::Json()
        .Set("treesGathered", counts.treesGathered)
        .Set("itemsGathered", counts.itemsGathered)
        .Set("meshesBuilt", counts.meshesBuilt)
        .Set("meshesUpdated", counts.meshesUpdated)
        .Set("graphicsPlaced", counts.graphicsPlaced)
        .Set("piecesPainted", counts.piecesPainted)
        .Set("piecesOnMainThread", counts.piecesOnMainThread)
        .Set("pixelsPainted", counts.pixelsPainted)
        .Set("piecesAhead", counts.piecesAhead)
        .Set("piecesNotAhead", counts.piecesNotAhead)
        .Set("renderersSeen", counts.renderersSeen)
        .Set("renderersDrawn", counts.renderersDrawn);
}

/// Times each frame's parts and keeps the longest frames. A phase's part ends where a step added now runs, after the
/// steps that the game had added by then; one added later is counted in the next part.
class FrameTeller : public Engine::Referable {
public:
    FrameTeller() {
        for (int part = kFirstPhase; part < kEndOfFrame; ++part)
            Engine::EveryFrame(static_cast<Engine::Phase>(part - kFirstPhase),
                               {this, [this, part] { _marks[part] = ProcessMeter::WallMilliseconds(); }});
        Engine::Rendering& rendering = Engine::Rendering::Get();
        _ui = rendering.UiSource();
        if (_ui)
            rendering.SetUiSource([this](Engine::UiDrawList& list) {
                const double before = ProcessMeter::WallMilliseconds();
                _ui(list);
                _uiMs = ProcessMeter::WallMilliseconds() - before;
            });
    }
    ~FrameTeller() override {
        if (_ui)
            Engine::Rendering::Get().SetUiSource(std::move(_ui));
    }
    FrameTeller(const FrameTeller&) = delete;
    FrameTeller& operator=(const FrameTeller&) = delete;

    /// Before the frame's time is taken.
    void Before() {
        _waits = ProcessMeter::ThreadWaits();
        _hour = SimGameTimer::Instance()->GameHour();
        _saves = RecordManager::Current()->HandedOverCount();
        _stage = PrisonerManager::Current()->CurrentStage();
        _uiTree = Engine::UiTreeVersion();
        _counts = Engine::FrameCounts::Get();
    }
    /// The frame's first moment, and the ends of the bench's own work, the game's frame, the passes and the painting.
    void Mark(Part part) { _marks[part] = ProcessMeter::WallMilliseconds(); }
    void BeginFrame() {
        _marks.fill(0);
        _start = ProcessMeter::WallMilliseconds();
        _uiMs = 0;
    }

    /// After the frame's time is taken. Gives how long of it the thread stood ready while its core did other work.
    double After(int frame, double wallMs, double logicMs) {
        FrameTold told{.frame = frame,
                       .hour = SimGameTimer::Instance()->GameHour(),
                       .minute = SimGameTimer::Instance()->GameMinute(),
                       .wallMs = wallMs,
                       .logicMs = logicMs};
        const ProcessMeter::Waits waits = ProcessMeter::ThreadWaits();
        told.waits = {waits.minorFaults - _waits.minorFaults, waits.majorFaults - _waits.majorFaults,
                      waits.waited - _waits.waited, waits.preempted - _waits.preempted, waits.readyMs - _waits.readyMs};
        told.newHour = told.hour != _hour;
        told.saves = RecordManager::Current()->HandedOverCount() - _saves;
        told.newStage = PrisonerManager::Current()->CurrentStage() != _stage;
        told.uiTreeChanged = Engine::UiTreeVersion() != _uiTree;
        told.counts = Since(_counts, Engine::FrameCounts::Get());
        // A part that did not run in this frame takes no time.
        double previous = _start;
        for (int part = 0; part < kBetween; ++part) {
            if (part == kUi)
                continue;
            if (_marks[part] >= previous) {
                told.partsMs[part] = _marks[part] - previous;
                previous = _marks[part];
            }
        }
        told.partsMs[kUi] = _uiMs;
        told.partsMs[kPasses] -= _uiMs;
        // Reading the clocks, where a thread that has lost its core may get it back.
        told.partsMs[kBetween] = wallMs - (previous - _start);
        Keep(_byWall, told, &FrameTold::wallMs);
        Keep(_byLogic, told, &FrameTold::logicMs);
        return told.waits.readyMs;
    }

    /// The longest frames on either clock, the longest on the wall first.
    std::vector<FrameTold> Worst() const {
        std::vector<FrameTold> worst = _byWall;
        for (const FrameTold& told : _byLogic)
            if (std::ranges::none_of(worst, [&](const FrameTold& one) { return one.frame == told.frame; }))
                worst.push_back(told);
        std::ranges::sort(worst, std::greater{}, &FrameTold::wallMs);
        return worst;
    }

private:
    static void Keep(std::vector<FrameTold>& kept, const FrameTold& told, double FrameTold::*by) {
        if (kept.size() == kWorstTold && kept.back().*by >= told.*by)
            return;
        if (kept.size() == kWorstTold)
            kept.pop_back();
        kept.insert(std::ranges::upper_bound(kept, told.*by, std::greater{}, by), told);
    }

    std::function<void(Engine::UiDrawList&)> _ui;
    std::array<double, kPartCount> _marks{};
    double _start = 0;
    double _uiMs = 0;
    ProcessMeter::Waits _waits;
    int _hour = 0;
    int _saves = 0;
    const ScheduleStage* _stage = nullptr;
    std::uint64_t _uiTree = 0;
    Engine::FrameCounts _counts;
    std::vector<FrameTold> _byWall;
    std::vector<FrameTold> _byLogic;
};

std::string Clock(int hour, int minute) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", hour, minute);
    return text.data();
}

/// The worst frames of a measurement, for the report: what took the time, and what happened in them.
Engine::Json Told(const std::vector<FrameTold>& frames, std::string_view during) {
    Engine::Json list = Engine::Json::Array();
    for (const FrameTold& told : frames) {
        Engine::Json parts;
        for (int part = 0; part < kPartCount; ++part)
            if (told.partsMs[part] >= 0.05)
                parts.Set(kPartNames[part], Rounded(told.partsMs[part]));
        Engine::Json events = Engine::Json::Array();
        if (told.newHour)
            events.Add("hour");
        for (int save = 0; save < told.saves; ++save)
            events.Add("save");
        if (told.newStage)
            events.Add("stage");
        if (told.uiTreeChanged)
            events.Add("uiTree");
        list.Add(Engine::Json()
                     .Set("during", std::string(during))
                     .Set("frame", told.frame)
                     .Set("at", Clock(told.hour, told.minute))
                     .Set("wallMs", Rounded(told.wallMs))
                     .Set("logicMs", Rounded(told.logicMs))
                     .Set("parts", std::move(parts))
                     .Set("events", std::move(events))
                     .Set("counts", CountsOf(told.counts))
                     .Set("faults", told.waits.minorFaults + told.waits.majorFaults)
                     .Set("waited", told.waits.waited)
                     .Set("preempted", told.waits.preempted)
                     .Set("readyMs", Rounded(told.waits.readyMs)));
    }
    return list;
}

struct Frames {
    /// The main thread's processor time of each frame.
    std::vector<double> milliseconds;
    /// The longest frame on the clock on the wall, which includes waiting for the disk.
    double worstMs = 0;
    /// The longest on the wall once the time is taken off in which the thread stood ready while its core did other
    /// work: what the game itself made a player wait for.
    double worstOwnMs = 0;
    std::optional<double> instructions;
    Engine::DrawStats most;
    DrawHash drawn;
    std::vector<FrameTold> worst;

    double Mean() const { return std::reduce(milliseconds.begin(), milliseconds.end()) / std::ssize(milliseconds); }
};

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

/// A whole frame (`WholeFrame`), its parts timed.
const Engine::DrawList& WholeFrame(GameDriver& game, FrameTeller& teller) {
    game.Frame();
    teller.Mark(kEndOfFrame);
    const Engine::DrawList& drawn = Engine::Rendering::Get().BuildFrame();
    teller.Mark(kPasses);
    Engine::Atlas::Instance().PaintPending();
    teller.Mark(kPaint);
    return drawn;
}

/// Drawn, as in a window, so that the first frame measured has no more to catch up with than any other.
void Settle(GameDriver& game, double seconds = kPrisonSettleSeconds) {
    for (int frame = 0; frame < Engine::RoundToInt(seconds / GameDriver::kFrameSeconds); ++frame)
        WholeFrame(game);
}

/// Runs `count` whole frames, and `beforeFrame(i)` at the start of each, inside its time.
template <class BeforeFrame>
Frames MeasureFrames(GameDriver& game, int count, BeforeFrame beforeFrame) {
    Frames frames;
    frames.milliseconds.resize(count);
    double instructions = 0;
    FrameTeller teller;
    for (int i = 0; i < count; ++i) {
        teller.Before();
        const std::optional<double> instructionsBefore = ProcessMeter::ThreadInstructions();
        const double wallBefore = ProcessMeter::WallMilliseconds();
        const double before = ProcessMeter::ThreadMilliseconds();
        teller.BeginFrame();
        beforeFrame(i);
        teller.Mark(kAsked);
        const Engine::DrawList& list = WholeFrame(game, teller);
        const Engine::DrawStats drawn = list.Stats();
        frames.milliseconds[i] = ProcessMeter::ThreadMilliseconds() - before;
        const double wallMs = ProcessMeter::WallMilliseconds() - wallBefore;
        frames.worstMs = std::max(frames.worstMs, wallMs);
        frames.worstOwnMs = std::max(frames.worstOwnMs, wallMs - teller.After(i, wallMs, frames.milliseconds[i]));
        if (instructionsBefore)
            instructions += ProcessMeter::ThreadInstructions().value_or(0) - *instructionsBefore;
        // Outside the frame's time.
        frames.drawn.Add(list.ui);
        frames.most.drawCalls = std::max(frames.most.drawCalls, drawn.drawCalls);
        frames.most.triangles = std::max(frames.most.triangles, drawn.triangles);
    }
    if (ProcessMeter::ThreadInstructions())
        frames.instructions = instructions / count;
    frames.worst = teller.Worst();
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
    double worstFrameOwnMs = 0;
    std::vector<FrameTold> worst;
};

/// Frames in which a save is asked for, and those between them, while the saves before are still being written.
Saves MeasureSaves(GameDriver& game) {
    std::vector<double> samples;
    const Frames frames = MeasureFrames(game, kSaveSamples * kFramesBetweenSaves, [&samples](int frame) {
        if (frame % kFramesBetweenSaves != 0)
            return;
        samples.push_back(TimedSave());
    });
    return {Percentile(samples, 0.5), frames.worstMs, frames.worstOwnMs, frames.worst};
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

/// Lets a changed crowd settle for `seconds`, and ends at the same hour of the day each time, since what the prisoners
/// do differs with the hours.
int Settled(GameDriver& game, int actors, double seconds) {
    const double gameMinutes = (kCrowdSettleSeconds - seconds) * GameConfig::Instance().GameTimeScale / 60;
    SimGameTimer::Instance()->SetGameTime(kCrowdHour, Engine::RoundToInt(gameMinutes));
    Settle(game, seconds);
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

/// Two crowds, measured by turns: the smaller, the larger, the smaller again and so on, `kCrowdSteps` turns of the
/// larger each between two of the smaller. Each turn is measured for `gameHours / kCrowdSteps`, but for at least
/// `kCrowdTurnSeconds`, and gives the frame that `kUndisturbedShare` of its frames' processor times are below; a
/// crowd's frame is the median of its turns'.
struct Pair {
    Crowd low;
    Crowd high;
    /// What one more actor costs, in milliseconds, from each turn of the larger crowd against the mean of the turns
    /// just before and after it, so that a load that drifts over the turns weighs on both sides alike.
    std::vector<double> slopes;

    /// The median of the turns' slopes. A crowd larger than asked for counts as what it is.
    double Slope() const { return Percentile(slopes, 0.5); }
};

/// Frames that callgrind's cache simulation sees first find its caches empty, so this many run simulated before the
/// counts are zeroed.
constexpr int kCrowdWarmFrames = 30;

/// One crowd's frames alone, as callgrind's dump "crowd N": settled as the first turn of a pair is, the prison's
/// proportion kept, and without the hash, which is not a frame's work.
Engine::Json CollectCrowd(GameDriver& game, int actors, int frames, double prisonerShare) {
    CrowdTo(actors, prisonerShare);
    Settle(game, kCrowdSettleSeconds);
    const int there = Settled(game, actors, kCrowdSettleSeconds);
    CALLGRIND_START_INSTRUMENTATION;
    Settle(game, kCrowdWarmFrames * GameDriver::kFrameSeconds);
    CALLGRIND_ZERO_STATS;
    // Timed as the growth's turns are, so that a run outside callgrind compares two builds on one crowd.
    std::vector<double> milliseconds(frames);
    for (double& frame : milliseconds) {
        const double before = ProcessMeter::ThreadMilliseconds();
        WholeFrame(game);
        frame = ProcessMeter::ThreadMilliseconds() - before;
    }
    CALLGRIND_DUMP_STATS_AT(Engine::Format("crowd {0}", there).c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    return Engine::Json()
        .Set("logicMs", Rounded(Percentile(milliseconds, kUndisturbedShare)))
        .Set("logicMsMedian", Rounded(Percentile(milliseconds, 0.5)))
        .Set("actors", there)
        .Set("prisoners", PrisonerManager::Current()->PrisonerCount())
        .Set("staff", StaffCount())
        .Set("frames", frames);
}

/// The longest frames of the day and of the saves, longest first, as `worstFrames`.
void TellWorst(Engine::Json& result, const std::vector<FrameTold>& day, const std::vector<FrameTold>& saves) {
    Engine::Json worst = Told(day, "day");
    Engine::Json ofSaves = Told(saves, "saves");
    for (Engine::Json& one : ofSaves.Items())
        worst.Add(std::move(one));
    result.Set("worstFrames", std::move(worst));
}

Pair StepBetween(GameDriver& game, int low, int high, double prisonerShare, double gameHours) {
    const double window =
        std::max(gameHours / kCrowdSteps, kCrowdTurnSeconds * GameConfig::Instance().GameTimeScale / kSecondsPerHour);
    std::vector<double> lows;
    std::vector<double> highs;
    std::vector<Crowd> turns;
    Pair pair;
    CrowdTo(low, prisonerShare);
    Added added;
    for (int step = 0; step <= 2 * kCrowdSteps; ++step) {
        const bool up = step % 2 == 1;
        if (up)
            added = CrowdTo(high, prisonerShare);
        else if (step > 0)
            RemoveCrowd(added.prisoners, added.staff);
        // Newcomers walk from the gate for a while, and the first turn follows hundreds of them; those who stay
        // when the newest go have long settled.
        if (step == 0)
            Settle(game, kCrowdSettleSeconds);
        const int there = Settled(game, up ? high : low,
                                  up          ? kStepSettleSeconds
                                  : step == 0 ? kCrowdSettleSeconds
                                              : kCrowdLeftSeconds);
        turns.push_back({Percentile(Measure(game, window).milliseconds, kUndisturbedShare), there});
        (up ? highs : lows).push_back(turns.back().ms);
        (up ? pair.high : pair.low).actors = there;
    }
    for (std::size_t turn = 1; turn + 1 < turns.size(); turn += 2) {
        const Crowd& before = turns[turn - 1];
        const Crowd& after = turns[turn + 1];
        pair.slopes.push_back((turns[turn].ms - (before.ms + after.ms) / 2) /
                              (turns[turn].actors - (before.actors + after.actors) / 2.0));
    }
    pair.low.ms = Percentile(lows, 0.5);
    pair.high.ms = Percentile(highs, 0.5);
    return pair;
}

} // namespace

Engine::Json RunBench(double gameHours, const BenchOptions& options) {
    GameDriver game;
    WholeFrame(game);
    const double startMs = ProcessMeter::AgeMilliseconds();

    FillPrison(game, kLargestPrison);
    LookAtWholePrison(game);
    Settle(game);
    const double dayBeganMs = ProcessMeter::WallMilliseconds();
    const Frames day = Measure(game, gameHours);
    if (options.crowd > 0) {
        const int prisoners = PrisonerManager::Current()->PrisonerCount();
        const double prisonerShare = static_cast<double>(prisoners) / (prisoners + StaffCount());
        Engine::Json result = CollectCrowd(game, options.crowd, options.crowdFrames, prisonerShare);
        if (const std::string errors = game.TakeErrors(); !errors.empty())
            throw Engine::Error("The game logged:\n" + errors);
        return result;
    }
    if (options.dayOnly) {
        Engine::Json result;
        result.Set("logicMsMean", Rounded(day.Mean()))
            .Set("logicMsP99", Rounded(Percentile(day.milliseconds, 0.99)))
            .Set("worstFrameMs", Rounded(day.worstMs))
            .Set("worstFrameOwnMs", Rounded(day.worstOwnMs))
            .Set("instructions",
                 day.instructions ? Engine::Json(std::llround(*day.instructions)) : Engine::Json(nullptr))
            .Set("drawListHash", day.drawn.Hex())
            .Set("actors", ActorCount())
            // How long the day took on the wall, hash and all, so that a profile of the run can be cut to it.
            .Set("dayWallMs", Engine::RoundToInt(ProcessMeter::WallMilliseconds() - dayBeganMs));
        if (const std::string errors = game.TakeErrors(); !errors.empty())
            throw Engine::Error("The game logged:\n" + errors);
        return result;
    }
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
        .Set("worstFrameOwnMs", Rounded(std::max(day.worstOwnMs, saves.worstFrameOwnMs)))
        .Set("worstLogicMs", Rounded(std::ranges::max(day.milliseconds)))
        .Set("instructions", day.instructions ? Engine::Json(std::llround(*day.instructions)) : Engine::Json(nullptr))
        .Set("drawListHash", day.drawn.Hex())
        .Set("actors", actors)
        .Set("drawCalls", day.most.drawCalls)
        .Set("triangles", day.most.triangles)
        .Set("saveMs", Rounded(saves.medianMs))
        .Set("peakRssMiB", Engine::RoundToInt(fullPrisonPeakMiB));
    TellWorst(result, day.worst, saves.worst);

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
