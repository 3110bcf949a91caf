#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A run of its own, outside the fixture, whose log capture would hide what is printed.
struct BareRun {
    BareRun() {
        host.assetFolder = BundledAssetFolder();
        host.dataFolder = userFolder.Path();
        runtime.emplace(host, 1);
    }
    TempFolder userFolder;
    HeadlessHost host;
    std::optional<Runtime> runtime;
};

/// What the lines of every level print while the run prints from `from`, and no capture is in force.
std::string Printed(std::optional<Log::Level> from) {
    const BareRun run;
    if (from)
        Log::PrintFrom(*from);
    testing::internal::CaptureStderr();
    Log::Info("the carriage has come");
    Log::Warning("a term is missing");
    Log::Error("the save failed");
    return testing::internal::GetCapturedStderr();
}

TEST(LogTest, PrintsWhatTheRunAsksForAndAlwaysTheErrors) {
    const std::string everything = Printed(std::nullopt);
    EXPECT_THAT(everything, HasSubstr("the carriage has come\n"));
    EXPECT_THAT(everything, HasSubstr("warning: a term is missing\n"));

    const std::string quiet = Printed(Log::Level::Warning);
    EXPECT_THAT(quiet, Not(HasSubstr("carriage")));
    EXPECT_THAT(quiet, HasSubstr("warning: a term is missing\n"));
    EXPECT_THAT(quiet, HasSubstr("error: the save failed\n"));

    EXPECT_THAT(Printed(std::nullopt), HasSubstr("carriage")) << "A new run prints everything again";
}

TEST(LogTest, QuietLinesStillReachCapturesThatEcho) {
    const BareRun run;
    Log::PrintFrom(Log::Level::Error);
    Log::Capture capture;
    capture.EchoFrom(Log::Level::Info);
    testing::internal::CaptureStderr();
    Log::Info("the carriage has come");
    Log::Warning("a term is missing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the carriage has come\nwarning: a term is missing\n");
    EXPECT_EQ(capture.Count(Log::Level::Warning), 1);
}

} // namespace
} // namespace Engine
