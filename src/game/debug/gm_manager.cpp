/*
 * Adds drawers to the events of `DebugRegistry` and removes them there; a page comes into being
 * with the first drawer added under its name.
 */
#include "game/debug/gm_manager.h"

#include "engine/scene/template.h"
#include "game/debug/debug_registry.h"
#include "game/framework/build_config.h"

namespace Gaolwick::GMManager {

void Init() {
    if (BuildConfig::Instance().Debug)
        Engine::Instantiate("UI/GMCanvas");
}

void AddCategoryDebug(std::string_view category, Engine::Callback<> draw) {
    DebugRegistry::Get().categories[std::string(category)].Add(std::move(draw));
}

void RemoveCategoryDebug(std::string_view category, const Engine::Callback<>& draw) {
    // Looks the page up instead of indexing it, so that an unknown name does not create one.
    if (Engine::Event<>* drawers = DebugRegistry::Get().categories.Find(std::string(category)))
        drawers->Remove(draw);
}

Engine::Event<>& OnDrawInstruct() {
    return DebugRegistry::Get().onDrawInstruct;
}

} // namespace Gaolwick::GMManager
