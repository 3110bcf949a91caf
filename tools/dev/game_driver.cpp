#include "dev/game_driver.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/framework/start_game.h"

namespace Dev {
namespace {

using Engine::Json;
using Engine::SceneObject;

constexpr std::string_view kPagePrefix = "UI_";

void CollectPages(SceneObject& object, std::vector<Engine::Ref<SceneObject>>& pages) {
    if (!object.IsActiveInHierarchy())
        return;
    if (object.Name().starts_with(kPagePrefix))
        return pages.push_back(object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectPages(object.Child(i), pages);
}

std::vector<Engine::Ref<SceneObject>> OpenPages() {
    std::vector<Engine::Ref<SceneObject>> pages;
    for (const Engine::Ref<SceneObject>& root : Engine::Scenes::Roots())
        CollectPages(*root, pages);
    return pages;
}

Engine::Ref<SceneObject> FindPage(std::string_view name) {
    for (const Engine::Ref<SceneObject>& page : OpenPages())
        if (page->Name().substr(kPagePrefix.size()) == name)
            return page;
    return {};
}

Json ToList(const std::vector<std::string>& texts) {
    Json list = Json::Array();
    for (const std::string& text : texts)
        list.Add(text);
    return list;
}

} // namespace

GameDriver::GameDriver(const DriverOptions& options) : TouchDriver(options) {
    Gaolwick::StartGame();
}

void GameDriver::Restart(double awaySeconds) {
    Host().Advance(awaySeconds);
    RestartEngine();
    Gaolwick::StartGame();
}

std::vector<std::string> GameDriver::Pages() const {
    std::vector<std::string> names;
    for (const Engine::Ref<SceneObject>& page : OpenPages())
        names.push_back(page->Name().substr(kPagePrefix.size()));
    return names;
}

bool GameDriver::IsOpen(std::string_view page) const {
    return static_cast<bool>(FindPage(page));
}

void GameDriver::Until(std::string_view name) {
    auto isReady = [name] {
        const Engine::Ref<SceneObject> page = FindPage(name);
        return page && !Engine::Scenes::FindObject("SplashCanvas") &&
               std::ranges::any_of(Engine::Inspect::PressableControls(),
                                   [&](const auto& control) { return control.object->IsChildOf(*page); });
    };
    WaitUntil(isReady, name);
}

void GameDriver::TapRoom(int) {
    throw Engine::Error("WIRE(lead)");
}

Json GameDriver::Ui() const {
    return Json().Set("pages", ToList(Pages())).Set("texts", ToList(Texts())).Set("controls", ToList(Controls()));
}

Json GameDriver::Record() {
    throw Engine::Error("WIRE(lead)");
}

Json GameDriver::Stats() {
    const Engine::DrawStats drawn = Engine::Rendering::Get().BuildFrame().Stats();
    return Json()
        .Set("frames", Engine::Time::Frame())
        .Set("errors", Log().Count(Engine::Log::Level::Error))
        .Set("warnings", Log().Count(Engine::Log::Level::Warning))
        .Set("drawCalls", drawn.drawCalls)
        .Set("triangles", drawn.triangles);
}

} // namespace Dev
