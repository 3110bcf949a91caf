#include "dev/scene_bench.h"

#include "dev/bench_frames.h"
#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/planted_record.h"
#include "dev/process_meter.h"
#include "engine/assets/atlas.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/official_event_state.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/inmates/prisoner_manager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>

namespace Dev {
namespace {

using namespace Gaolwick;

/// For a scene's fade and its first pictures to pass.
constexpr double kSceneSettleSeconds = 3;
/// Shorter than the shortest mini-game's clock, so that none ends while it is measured.
constexpr double kSceneSeconds = 15;
constexpr double kEnterTimeoutSeconds = 60;
/// The court opens at seven.
constexpr int kCourtOpens = 7;

/// What one scene's frames cost and drew.
struct SceneFrames {
    /// The main thread's processor time of each frame.
    std::vector<double> milliseconds;
    /// The longest frame on the clock on the wall.
    double worstMs = 0;
    Engine::DrawStats most;

    void Add(double logicMs, double wallMs, Engine::DrawStats drawn) {
        milliseconds.push_back(logicMs);
        worstMs = std::max(worstMs, wallMs);
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
    }
};

/// Everything that a frame in a window does but the GL calls, as the main benchmark counts it, timed into `frames`.
void TimedFrame(GameDriver& game, SceneFrames& frames, const std::function<void()>& inFrame = {}) {
    const double wallBefore = ProcessMeter::WallMilliseconds();
    const double before = ProcessMeter::ThreadMilliseconds();
    if (inFrame)
        inFrame();
    const Engine::DrawList& drawn = WholeFrame(game);
    const double logicMs = ProcessMeter::ThreadMilliseconds() - before;
    frames.Add(logicMs, ProcessMeter::WallMilliseconds() - wallBefore, drawn.Stats());
}

SceneFrames RunFor(GameDriver& game, double seconds) {
    SceneFrames frames;
    for (int frame = 0; frame < Engine::RoundToInt(seconds / GameDriver::kFrameSeconds); ++frame)
        TimedFrame(game, frames);
    return frames;
}

/// The way into a scene: its longest frame on the wall clock, the hitch of entering, the longest in the main thread's
/// processor time, which the machine's load moves less, and how many frames it took.
struct Entry {
    double worstMs = 0;
    double worstLogicMs = 0;
    int frames = 0;
};

/// Runs whole frames until `isThere`.
Entry RunUntil(GameDriver& game, std::string_view what, const std::function<bool()>& isThere) {
    SceneFrames frames;
    const int most = Engine::RoundToInt(kEnterTimeoutSeconds / GameDriver::kFrameSeconds);
    int frame = 0;
    for (; !isThere(); ++frame) {
        if (frame == most)
            throw Engine::Error(Engine::Format("Waited {0} s for {1}", kEnterTimeoutSeconds, what));
        TimedFrame(game, frames);
    }
    return {frames.worstMs, frames.milliseconds.empty() ? 0 : std::ranges::max(frames.milliseconds), frame};
}

class SceneBench {
public:
    SceneBench(GameDriver& game, const SceneBenchOptions& options) : _game(game), _options(options) {
        if (!options.shotsFolder.empty())
            std::filesystem::create_directories(options.shotsFolder);
    }

    /// Lets the scene settle, measures it, and pictures it as it was measured.
    void Measure(const std::string& name, std::optional<Entry> entry = std::nullopt) {
        RunFor(_game, kSceneSettleSeconds);
        const SceneFrames frames = RunFor(_game, kSceneSeconds);
        if (!_options.shotsFolder.empty())
            _game.Shot((std::filesystem::path(_options.shotsFolder) / (name + ".png")).string());
        const double mean =
            std::reduce(frames.milliseconds.begin(), frames.milliseconds.end()) / std::ssize(frames.milliseconds);
        Engine::Json scene;
        scene.Set("drawCalls", frames.most.drawCalls)
            .Set("triangles", frames.most.triangles)
            .Set("logicMsMean", Rounded(mean))
            .Set("worstFrameMs", Rounded(frames.worstMs))
            .Set("worstLogicMs", Rounded(std::ranges::max(frames.milliseconds)));
        if (entry)
            scene.Set("enterWorstFrameMs", Rounded(entry->worstMs))
                .Set("enterWorstLogicMs", Rounded(entry->worstLogicMs))
                .Set("enterFrames", entry->frames);
        _scenes.Set(name, std::move(scene));
    }

    /// Each level of each mini-game of official business, as a prison event opens it, and back to the prison.
    void MiniGames() {
        MiniGame(OfficialEventType::WhackMole, TableManager::TbWhackMoleLevel().DataList());
        MiniGame(OfficialEventType::SpotIt, TableManager::TbSpotItLevel().DataList());
        MiniGame(OfficialEventType::PlayCards, TableManager::TbPlayCardsLevel().DataList());
    }

    /// Each investigation of the court's cases, as the debug console enters one, outside any case.
    void Investigations() {
        TrialManager& trials = *TrialManager::Instance();
        for (const auto& row : TableManager::TbTrialMiniGame().DataList()) {
            trials.Start(trials.EnterMiniGameDebug(row.Id));
            const std::string name = std::filesystem::path(row.ResPath).filename().string();
            Measure(name, UntilPage("TrialMiniGamePanel"));
            trials.Start(trials.ExitMiniGameDebug());
            RunUntil(_game, "the prison", [&trials] { return !trials.IsTrialProcessing(); });
            UntilPage("MainPage");
        }
    }

    /// The court's list of cases, opened by touches as a player opens it, and the first case on the docket, entered
    /// from it, up to its first lines.
    void Hearing() {
        _game.Tap("trialEntry");
        Measure("CaseList", UntilPage("TrialCasePanel"));
        _game.Tap("btnEnter");
        Measure("Hearing", UntilPage("TrialDialogueFlowPanel"));
    }

    Engine::Json TakeScenes() { return std::move(_scenes); }

private:
    /// Until that page is open and takes input.
    Entry UntilPage(std::string_view page) {
        return RunUntil(_game, page, [this, page] { return _game.TakesInput(page); });
    }

    template <class Levels>
    void MiniGame(OfficialEventType type, const Levels& levels) {
        OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
        const std::string kind = Engine::EnumName(type);
        for (const auto& level : levels) {
            const auto any = host.GetRandomEvent(type);
            auto event = OfficialEventState::New(std::nullopt, any->OfficialEventId, level.Id, any->EventTimeout);
            if (!event->IsValid || host.State != OfficialBusinesState::Activation)
                throw Engine::Error(Engine::Format("Level {0} of {1} cannot be played now", level.Id, kind));
            host.StartEnterGame(std::move(event));
            const std::string name = Engine::Format("{0} {1}", kind, level.Id);
            Measure(name, UntilPage("OfficialBusinesLevelPage"));
            host.StartExitGame();
            RunUntil(_game, "the prison", [&host] { return host.State == OfficialBusinesState::Activation; });
            UntilPage("MainPage");
        }
    }

    GameDriver& _game;
    const SceneBenchOptions& _options;
    Engine::Json _scenes;
};

/// The median of what the main thread spends on a save asked for in a frame, as the main benchmark takes it.
double SaveMs(GameDriver& game) {
    std::vector<double> samples;
    SceneFrames frames;
    for (int frame = 0; frame < kSaveSamples * kFramesBetweenSaves; ++frame)
        TimedFrame(game, frames, [&] {
            if (frame % kFramesBetweenSaves != 0)
                return;
            samples.push_back(TimedSave());
        });
    return Percentile(samples, 0.5);
}

void OpenCourt(GameDriver& game) {
    SimGameTimer::Instance()->SetGameTime(kCourtOpens - 1, 59);
    RunUntil(game, "the court to sit",
             [] { return TrialManager::Instance()->TimeState() == TrialTimeState::NormalTrial; });
}

} // namespace

Engine::Json MeasureScenes(GameDriver& game, const SceneBenchOptions& options) {
    SceneBench bench(game, options);
    OpenCourt(game);
    RunFor(game, kSceneSettleSeconds);
    bench.Measure("Prison");
    bench.MiniGames();
    bench.Investigations();
    bench.Hearing();
    return bench.TakeScenes();
}

Engine::Json RunSceneBench(const SceneBenchOptions& options) {
    GameDriver game;
    // As the main benchmark's first frame, so that the two starts are the same figure.
    game.Frame();
    Engine::Rendering::Get().BuildFrame();
    Engine::Atlas::Instance().PaintPending();
    const double startMs = ProcessMeter::AgeMilliseconds();
    const double startCpuMs = ProcessMeter::ProcessMilliseconds();

    FillPrison(game, kLargestPrison);
    LookAtWholePrison(game);
    RunFor(game, kPrisonSettleSeconds);
    const double saveMs = SaveMs(game);
    const std::size_t saveBytes = game.Record().Dump().size();
    Engine::Json scenes = MeasureScenes(game, options);

    // The same prison again, with every feature's fields in its record.
    const int prisoners = PrisonerManager::Current()->PrisonerCount();
    RestartWithEveryFeature(game);
    if (PrisonerManager::Current()->PrisonerCount() != prisoners)
        throw Engine::Error("The prison came back with other prisoners than it held");
    LookAtWholePrison(game);
    RunFor(game, kPrisonSettleSeconds);
    const double fullSaveMs = SaveMs(game);
    const Engine::Json record = game.Record();
    if (const std::vector<std::string> empty = FeatureMembersAtDefault(record); !empty.empty())
        throw Engine::Error("The save lost the planted " + empty.front());

    Engine::Json result;
    result.Set("startMs", Engine::RoundToInt(startMs))
        .Set("startCpuMs", Engine::RoundToInt(startCpuMs))
        .Set("scenes", std::move(scenes))
        .Set("saveMs", Rounded(saveMs))
        .Set("saveBytes", saveBytes)
        .Set("saveMsEveryFeature", Rounded(fullSaveMs))
        .Set("saveBytesEveryFeature", record.Dump().size());
    if (const std::string errors = game.TakeErrors(); !errors.empty())
        throw Engine::Error("The game logged:\n" + errors);
    return result;
}

} // namespace Dev
