/*
 * Builds a command line of subcommands and prints the results to standard output. The functions
 * that add a command bind its options to variables that are filled while `parse` runs, and leave a
 * callback that `parse` calls afterwards. Those variables outlive the function that adds the
 * command, because the callback holds them by shared pointer. Failures travel as exceptions:
 * whatever a command throws leaves `parse`, and `main` prints its message to standard error and
 * returns 1.
 */
#include "dev/bench.h"
#include "dev/check/check.h"
#include "dev/gallery/gallery.h"
#include "dev/game_driver.h"
#include "dev/scene_bench.h"
#include "dev/script.h"
#include "dev/view_command.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "platform/desktop/huge_pages.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

// Ends with `std::endl` and not a plain newline, so each line is flushed at once and a program
// reading through a pipe sees it while the script still runs.
void PrintLine(const std::string& line) {
    std::cout << line << std::endl;
}

// Keeps references to `options` in the setters, which run during `parse`; the caller must keep the
// object alive until then.
void AddDeviceOptions(CLI::App& command, Dev::DriverOptions& options) {
    const auto setSize = [&options](const std::array<int, 2>& size) { options.size = Engine::Vec2(size[0], size[1]); };
    // The delimiter splits one word into two numbers and the range holds for each: `1080x1920`
    // gives {1080, 1920}, while `8x600` is refused because 8 is below 16.
    command.add_option_function<std::array<int, 2>>("--size", setSize, "WIDTHxHEIGHT in pixels")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    // Only `zh` is rewritten, to `zh-CN`; `en` passes through as it is. Without the option, the
    // default in `DriverOptions` stands.
    const auto setLanguage = [&options](const std::string& name) { options.language = name == "zh" ? "zh-CN" : name; };
    command.add_option_function<std::string>("--language", setLanguage, "The device's language")
        ->check(CLI::IsMember({"en", "zh"}));
    command.add_flag("--greet", options.signInGreets, "Let the sign-in pop up when a prison is entered");
    command.add_flag("--festival", options.festivalOpen, "Open the New Year event, which this build keeps closed");
}

/// Prints the result with the number of faults, and throws if there are any.
void Report(const Dev::Faults& faults, Engine::Json result = {}) {
    // Faults go to standard error, so that standard output holds nothing but the one line of JSON.
    for (const std::string& fault : faults.List())
        std::cerr << fault << '\n';
    // Printed before the throw, so the figures come out even when the command fails.
    PrintLine(result.Set("faults", faults.List().size()).Dump());
    if (!faults.List().empty())
        throw Engine::Error("The content has faults");
}

// What `drive` was told. The time stays text until `Drive` parses it, so a malformed one is
// reported there and not by the option parser.
struct DriveArguments {
    Dev::DriverOptions options;
    std::string now = "2030-01-01T09:00:00";
    std::string script;
    bool isVerbose = false;
};

// Takes its arguments by value, because it writes the parsed time into the options.
void Drive(DriveArguments arguments) {
    const std::optional<Engine::DateTime> now = Engine::DateTime::Parse(arguments.now);
    if (!now)
        throw Engine::Error("--now takes a date-time such as 2030-01-01T09:00:00");
    arguments.options.now = *now;
    // The whole script is read before the game is built, so standard input is read to its end
    // before the first touch.
    const std::string script = Engine::ReadFile(arguments.script == "-" ? "/dev/stdin" : arguments.script);
    if (!arguments.options.guideShots.empty())
        std::filesystem::create_directories(arguments.options.guideShots);

    Dev::GameDriver driver(arguments.options);
    if (arguments.isVerbose)
        driver.Log().EchoFrom(Engine::Log::Level::Info);
    Dev::RunScript(driver, script, PrintLine);
}

void AddDriveCommand(CLI::App& app) {
    // Shared with the callback below, whose copy of the pointer keeps the options alive once this
    // function has returned.
    const auto arguments = std::make_shared<DriveArguments>();
    CLI::App& command = *app.add_subcommand("drive", "Play a script of touches");
    command.add_option("SCRIPT", arguments->script, "The script's file; - reads standard input")->required();
    command.add_option("--data-dir", arguments->options.dataDir,
                       "The saves and preferences; a temporary folder by default");
    command.add_option("--seed", arguments->options.seed, "The seed of the random generator")->capture_default_str();
    command.add_option("--now", arguments->now, "The date and time at the start")->capture_default_str();
    AddDeviceOptions(command, arguments->options);
    command.add_flag("--verbose", arguments->isVerbose, "Print the game's whole log");
    // A script plays what a player gets, guides and all, unless it says otherwise.
    arguments->options.tutorial.reset();
    // The flag arrives as a number, positive for `--tutorial` and not for `--no-tutorial`. With
    // neither, the function isn't called and the optional stays empty.
    command.add_flag_function(
        "--tutorial{true},--no-tutorial{false}", [arguments](std::int64_t on) { arguments->options.tutorial = on > 0; },
        "Guide a new player through the game, or not, whatever the game's configuration says");
    command
        .add_option("--guide-shots", arguments->options.guideShots,
                    "Picture the screen into DIR before each touch that a guide asks for")
        ->type_name("DIR");
    command.callback([arguments] { Drive(*arguments); });
}

/// Besides the full prison's figures, the scenes': `bench --scenes`.
void AddSceneOptions(CLI::App& command, bool& scenes, Dev::SceneBenchOptions& options) {
    command.add_flag("--scenes", scenes,
                     "Measure each mini-game, investigation and a hearing while the court sits, and a save with "
                     "every feature's fields filled, in place of the day and the crowds");
    // Read only by the scene bench, so it has no effect without `--scenes`.
    command.add_option("--shots", options.shotsFolder, "With --scenes, picture each scene into DIR as it was measured")
        ->type_name("DIR");
}

void AddBenchCommand(CLI::App& app) {
    const auto gameHours = std::make_shared<double>(24);
    const auto scenes = std::make_shared<bool>(false);
    const auto dayOnly = std::make_shared<bool>(false);
    const auto crowd = std::make_shared<Dev::BenchOptions>();
    const auto sceneOptions = std::make_shared<Dev::SceneBenchOptions>();
    CLI::App& command = *app.add_subcommand("bench", "Measure the third prison, fully built, staffed and filled");
    command.add_option("--hours", *gameHours, "The game hours to measure over")
        ->check(CLI::Range(0.01, 240.0))
        ->capture_default_str();
    command.add_flag("--day-only", *dayOnly,
                     "Measure the day alone, without the saves and the crowds: a quick comparison of the logic");
    command
        .add_option("--crowd", crowd->crowd,
                    "After the day, collect one crowd of this many actors under callgrind (--instr-atstart=no)")
        ->check(CLI::Range(1, 5000));
    command.add_option("--crowd-frames", crowd->crowdFrames, "How many of the crowd's frames callgrind collects")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    AddSceneOptions(command, *scenes, *sceneOptions);
    command.callback([gameHours, scenes, dayOnly, crowd, sceneOptions] {
        // Works on a copy, into which the separately bound `--day-only` flag is merged.
        Dev::BenchOptions options = *crowd;
        options.dayOnly = *dayOnly;
        // With `--scenes` the hours, the day-only flag and the crowd options are ignored, since
        // only `sceneOptions` is passed on.
        PrintLine((*scenes ? Dev::RunSceneBench(*sceneOptions) : Dev::RunBench(*gameHours, options)).Dump());
    });
}

void AddWindowStartCommand(CLI::App& app) {
    CLI::App& command =
        *app.add_subcommand("window-start", "Time the real game's start in a window to its first frame");
    command.callback([] { PrintLine(Dev::RunWindowStart().Dump()); });
}

// Checks the files under a bare engine first, then the prisons in a running game, and gathers both
// into one list, so that one run reports all of them.
void Check() {
    Dev::Faults faults;
    {
        // The inner block ends the bare engine before the game starts, so the two never exist at
        // once.
        Dev::TouchDriver bareEngine;
        Dev::CheckFiles(faults);
        // Errors that were only logged while the files loaded count as faults too. They are taken
        // here because the log goes away with the engine.
        for (std::string& error : bareEngine.Log().Take(Engine::Log::Level::Error))
            faults.Add(std::move(error));
    }
    Dev::GameDriver game;
    Dev::CheckPrisons(faults, game);
    Report(faults);
}

struct GalleryArguments {
    Dev::DriverOptions options;
    std::string folder;
};

// Reports last, so the pictures are already written when faults make the command fail.
void Gallery(const GalleryArguments& arguments) {
    std::filesystem::create_directories(arguments.folder);
    Dev::Faults faults;
    const int pages = Dev::PicturePages(arguments.folder, arguments.options, faults);
    const int modelSheets = Dev::PictureModels(arguments.folder, faults);
    Report(faults, Engine::Json().Set("pages", pages).Set("modelSheets", modelSheets));
}

void AddGalleryCommand(CLI::App& app) {
    const auto arguments = std::make_shared<GalleryArguments>();
    CLI::App& command = *app.add_subcommand("gallery", "Write a PNG of every page and of every model");
    command.add_option("DIR", arguments->folder, "The folder to write to")->required();
    AddDeviceOptions(command, arguments->options);
    command.callback([arguments] { Gallery(*arguments); });
}

} // namespace

int main(int argc, char** argv) {
    Platform::StartWithHugePages(argv);
    CLI::App app("Gaolwick's tools: the real game with no window", "gaolwick-dev");
    // Exactly one subcommand must be given; none is a parse error and not a silent success.
    app.require_subcommand(1);
    app.add_subcommand("check", "Load every asset and verify what the code expects of the content")->callback(Check);
    AddDriveCommand(app);
    AddGalleryCommand(app);
    AddBenchCommand(app);
    AddWindowStartCommand(app);
    Dev::AddViewCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must stand before the `std::exception` handler, which would catch this type as well.
        // `exit` also deals with `--help`, which arrives as a parse error but returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
