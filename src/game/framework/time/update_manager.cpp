/*
 * Ticks the stored policies once a frame and answers whether the simulation may run. The two are
 * independent: OnUpdate never asks IsAiSimulation, so a policy that should stand still with the
 * prison has to ask for itself.
 */
#include "game/framework/time/update_manager.h"

#include "engine/scene/registry.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/game_links.h"

namespace Gaolwick {
namespace {

constexpr std::string_view kDebugCategory = "经营";

} // namespace

REGISTER_COMPONENT(UpdateManager);

bool UpdateManager::IsAiSimulation() const {
    return _isAiSimulation && !GameLinks::IsSimulationHeld();
}

// The size is read anew on each turn, so a policy added during the pass is updated in the same
// frame.
void UpdateManager::OnUpdate() {
    // By index, because a policy may ask for another one that does not exist yet.
    for (std::size_t i = 0; i < _updatePolicies.size(); ++i)
        Engine::Guarded("An update policy", [&] { _updatePolicies[i]->Update(); });
}

void UpdateManager::OnCreate() {
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug(kDebugCategory, {this, &UpdateManager::DrawDebug});
}

void UpdateManager::OnDisable() {
    GMManager::RemoveCategoryDebug(kDebugCategory, {this, &UpdateManager::DrawDebug});
}

void UpdateManager::DrawDebug() {
    DebugGui::Toggle("AI模拟", _isAiSimulation);
}

} // namespace Gaolwick
