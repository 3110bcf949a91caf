// `gaolwick-dev view`: writes a picture of models, templates or a scene, for those who make them.
#pragma once

namespace CLI {
class App;
}

namespace Dev {

/// The command runs as the arguments are parsed, and throws when it fails.
void AddViewCommand(CLI::App& app);

} // namespace Dev
