/*
 * Adds two subcommands, one that pictures chosen models and one that writes the
 * spot-the-difference pictures. Parsing fills option objects shared with the callbacks, and each
 * callback then does its work through one helper. That helper sets up a temporary user folder, a
 * host, a renderer and a runtime, hands them to a drawing function, and turns logged errors into a
 * failure of the command.
 */
#include "dev/view_command.h"

#include "dev/model_shot.h"
#include "dev/spot_it_pictures.h"
#include "engine/core/error.h"
#include "engine/core/folders.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/tasks/async.h"
#include "game/framework/language/language_manager.h"
#include "platform/gl/offscreen_renderer.h"
#include "platform/images/sdl_image_decoder.h"

#include <CLI/CLI.hpp>

namespace Dev {
namespace {

struct ViewOptions {
    ModelShot shot;
    std::string file;
    std::string assetFolder;
    // Kept apart from the shot so that empty can mean no aim was given, which leaves the shot's
    // own value alone.
    std::vector<float> aim;
    std::array<int, 2> size{1000, 1000};
};

/// Runs `draw` on an engine with the real renderer and nothing to be seen, and fails when it logged an error.
template <class Draw>
void WithRenderer(const std::string& assetFolder, std::array<int, 2> size, Draw draw) {
    // Declared first so that it also captures what is logged while the engine starts. Locals are
    // destroyed in reverse order, so the runtime goes before the renderer, the host and the user
    // folder that it was set up with.
    Engine::Log::Capture log;
    log.EchoFrom(Engine::Log::Level::Warning);
    const Engine::TempFolder userFolder;
    Engine::HeadlessHost host;
    host.assetFolder = assetFolder.empty() ? Engine::BundledAssetFolder() : assetFolder;
    host.dataFolder = userFolder.Path();
    host.screenSize = Engine::Vec2(size[0], size[1]);

    Platform::OffscreenRenderer renderer;
    Engine::Runtime runtime(host, 1);
    Engine::SetImageDecoder(std::make_shared<Platform::SdlImageDecoder>());
    Gaolwick::LanguageManager::Init();
    Engine::SetWorkersRepeatable(true);
    draw(runtime, host, renderer);
    // Checked only after drawing, so the files stay on disk even though the command fails.
    // Warnings are echoed but do not count.
    if (log.Count(Engine::Log::Level::Error) > 0)
        throw Engine::Error("The pictures were written, but errors were logged");
}

void View(ViewOptions options) {
    // The parser accepts exactly three numbers for the aim, so a list that is not empty has all
    // three.
    if (!options.aim.empty())
        options.shot.aim = Engine::Vec3(options.aim[0], options.aim[1], options.aim[2]);
    WithRenderer(options.assetFolder, options.size, [&](auto& runtime, auto& host, auto& renderer) {
        TakeModelShot(options.shot, runtime, host, renderer).WritePng(options.file);
    });
}

} // namespace

void AddViewCommand(CLI::App& app) {
    // Parsing happens after this function has returned, while the options still write into this
    // object. The callback's copy of the pointer keeps it alive until then.
    const auto options = std::make_shared<ViewOptions>();
    ModelShot& shot = options->shot;
    CLI::App& command = *app.add_subcommand("view", "Write a PNG of models, templates or a scene");
    command.add_option("FILE", options->file, "The picture to write")->required();
    command.add_option("ADDRESS", shot.addresses, "What to show; several are laid out in rows")->required();
    command.add_option("--at", options->aim, "The point to aim at: X,Y,Z")->delimiter(',')->expected(3);
    command.add_option("--zoom", shot.zoom, "Half the height of the view, in metres")->check(CLI::PositiveNumber);
    command.add_option("--pitch", shot.pitch, "Degrees below the horizon")->capture_default_str();
    command.add_option("--yaw", shot.yaw, "Degrees about the vertical")->capture_default_str();
    command.add_option("--hour", shot.hour, "The time of day")->check(CLI::Range(0.0, 24.0));
    command.add_flag_callback(
        "--night", [&shot] { shot.hour = 0; }, "The same as --hour 0");
    command.add_option("--clip", shot.clip, "A clip for the figures to play");
    command.add_option("--time", shot.seconds, "Seconds for clips and effects to run first");
    // An argument of 800x600 is split at the x into a width of 800 and a height of 600; both must
    // be above 0.
    command.add_option("--size", options->size, "WIDTHxHEIGHT in pixels")->delimiter('x')->check(CLI::PositiveNumber);
    command.add_option("--assets", options->assetFolder, "Another asset package");
    command.callback([options] { View(*options); });

    const auto content = std::make_shared<std::string>("content");
    CLI::App& spotIt = *app.add_subcommand("spot-it", "Photograph the sets of spot-the-difference and write their "
                                                      "pictures and templates into the content");
    spotIt.add_option("CONTENT", *content, "The content folder")->capture_default_str();
    spotIt.callback([content] {
        // The empty asset folder selects the bundled assets, and the picture size is fixed here,
        // not offered as an option.
        WithRenderer({}, {1000, 620}, [&](auto& runtime, auto& host, auto& renderer) {
            WriteSpotItPictures(*content, runtime, host, renderer);
        });
    });
}

} // namespace Dev
