#include "game/framework/start_game.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/framework/build_config.h"

namespace Gaolwick {

void StartGame() {
    try {
        // A player's terminal hears of warnings and errors only; the debug build tells everything.
        Engine::Log::PrintFrom(BuildConfig::Instance().Debug ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
        Engine::Scenes::Load("scenes/Boot", Engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        Engine::Fail(error.what());
    }
}

} // namespace Gaolwick
