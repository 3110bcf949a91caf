/*
 * Runs a headless engine for a test, moving its clock only when a frame is asked for. The
 * constructor points the host at its folders before starting the runtime; each frame advances the
 * host's clock and then runs once.
 */
#include "support/engine_test.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tasks/async.h"

#include <cmath>

namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

} // namespace

EngineTest::EngineTest() {
    host.assetFolder = Engine::BundledAssetFolder();
    host.dataFolder = userFolder.Path();
    Restart();
}

EngineTest::~EngineTest() {
    // The runtime ends before the log is read, so errors from its shutdown also fail the test.
    runtime.reset();
    EXPECT_EQ(TakeErrors(), "") << "These errors were logged, and the test did not expect them";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunLongFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives 1.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::RunLongFrame(double seconds) {
    host.Advance(seconds);
    runtime->RunFrame();
}

void EngineTest::Restart() {
    runtime.reset();
    runtime.emplace(host, 1);
    Engine::SetWorkersRepeatable(true);
}

std::string EngineTest::TakeErrors() {
    return Join(log.Take(Engine::Log::Level::Error));
}

std::string EngineTest::TakeWarnings() {
    return Join(log.Take(Engine::Log::Level::Warning));
}

Engine::Ref<Engine::SceneObject> EngineTest::Build(const std::string& xml, Engine::Ref<Engine::SceneObject> parent) {
    // Counts up first, giving "inline1", "inline2" and so on, so no two calls share an address.
    const std::string address = "inline" + std::to_string(++_inlineTemplates);
    Engine::Assets::Provide(address + ".xml", xml);
    return Engine::Instantiate(address, parent);
}
