/*
 * Reads the command line into the options of the desktop app, then runs the game and returns the
 * app's result as the exit code.
 */
#include "game/framework/start_game.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/huge_pages.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    Platform::StartWithHugePages(argv);
    Platform::DesktopOptions options{.title = "Gaolwick"};

    CLI::App app("Gaolwick: run a gaol in imperial China.", "gaolwick");
    app.set_version_flag("--version", "Gaolwick " GAOLWICK_VERSION);
    app.add_option("--data-dir", options.userFolder, "Keep the saves in DIR/Save and the preferences in DIR")
        ->type_name("DIR");
    // Returns from main by itself after --help, --version or a bad argument, so no window opens
    // then.
    CLI11_PARSE(app, argc, argv);

    return Platform::RunDesktopApp(options, &Gaolwick::StartGame);
}
