#include "game/framework/start_game.h"

#include "engine/core/frame.h"
#include "engine/scene/scenes.h"

namespace Gaolwick {

void StartGame() {
    try {
        Engine::Scenes::Load("scenes/Boot", Engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        Engine::Fail(error.what());
    }
}

} // namespace Gaolwick
