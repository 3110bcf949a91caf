/*
 * Starts the framework's services in two phases, `PreInit` and `PostInit`, the second of which
 * ends by setting the flag that `IsInitialized` reports.
 */
#include "game/framework/boot/quillbase_manager.h"

#include "engine/core/run_state.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/config/table_manager.h"
#include "game/debug/gm_manager.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/mlog.h"
#include "game/framework/vibration_manager.h"
#include "game/presentation/performance/performance_manager.h"

namespace Gaolwick::QuillbaseManager {
namespace {

struct State {
    bool isInitialized = false;
};

} // namespace

void PreInit() {
    PerformanceManager::Instance()->Init();
    LanguageManager::Init();
    // Registers with `SimGameTimer` and reads `AudioConfig`, so both must be available by now.
    AudioManager::Init();
    TableManager::Init();
    GMManager::Init();
    VibrationManager::Init();
}

void PostInit() {
    SdkAppManager::Init();
    SdkAdManager::Init();
    SdkAnalyticsManager::Init();
    AppManager::Init();
    AnalyticsUtil::Init();
    // Set last, so that a service that throws above leaves the flag unset.
    Engine::RunState<State>().isInitialized = true;
}

bool IsInitialized() {
    return Engine::RunState<State>().isInitialized;
}

void CheckUMP() {
    MLog::Log("QuillbaseManager", " CheckUMP ");
}

} // namespace Gaolwick::QuillbaseManager
