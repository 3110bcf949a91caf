// The fixture of every test that needs a running engine: a headless host, the real asset package, a temporary user
// folder and a manual clock. The test fails if anything logs an error that the test does not take.
#pragma once

#include "engine/core/folders.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"

#include <gmock/gmock.h>

#include <optional>

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// One frame that takes this long.
    void RunLongFrame(double seconds);
    /// Ends the run and begins another on the same user folder.
    void Restart();

    /// The errors or warnings logged so far, one a line. Taken errors do not fail the test.
    std::string TakeErrors();
    std::string TakeWarnings();

    /// Clones a template written in the test.
    Engine::Ref<Engine::SceneObject> Build(const std::string& xml, Engine::Ref<Engine::SceneObject> parent = {});

    Engine::Log::Capture log;
    Engine::TempFolder userFolder;
    Engine::HeadlessHost host;
    std::optional<Engine::Runtime> runtime;

private:
    int _inlineTemplates = 0;
};

/// The text of what `action` throws; empty if it throws nothing.
template <class F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}
