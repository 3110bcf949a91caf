#include "dev/view_command.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app("Gaolwick's tools: the real game with no window");
    app.require_subcommand(1);
    Dev::AddViewCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
