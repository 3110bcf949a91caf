/*
 * Draws the console's built-in pages. A drawer runs again for each frame in which its page is
 * shown: it reads the current values, lays out labels and buttons, and acts on a press on the
 * spot, so a label above the button shows the change only in the next frame. The numbers typed for
 * the commands have to outlast a frame, and they live in the run's state. The commands call
 * straight into the managers of the features.
 */
#include "game/debug/debug_pages.h"

#include "engine/core/device_info.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/debug/debug_gui.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/festival/cai_shen.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/app_config.h"

namespace Gaolwick::DebugPages {
namespace {

// Lives in the run's state and not in the drawer: IntField knows a field by its address and fills
// it over many frames, which a local variable could not serve.
struct CommandFields {
    int officerLevel = 1;
    int prisonEventId = 1;
    int holdJailerId = 1;
    int holdJailerPieceAmount = 1;
};

// The press is stored and not acted on, so that the field is still laid out beside the button.
// IntField then brings `value` up to date with the digits before the caller reads it: with 25
// typed, the command gets 25.
bool CommandWithField(std::string_view label, int& value) {
    const DebugGui::Row row;
    const bool isPressed = DebugGui::Button(label);
    DebugGui::IntField(value);
    return isPressed;
}

// The two must be different variables, or both fields would count as the one being typed into.
bool CommandWithFields(std::string_view label, int& first, int& second) {
    const DebugGui::Row row;
    const bool isPressed = DebugGui::Button(label);
    DebugGui::IntField(first);
    DebugGui::IntField(second);
    return isPressed;
}

std::string SizeText(Engine::Vec2 pixels) {
    return Engine::Format("{0:0}x{1:0}", pixels.x, pixels.y);
}

} // namespace

void DrawCommands() {
    CommandFields& fields = Engine::RunState<CommandFields>();
    if (DebugGui::Button("一键完成当前任务组任务"))
        QuestManager::Instance()->CompleteAllCurrentQuest();
    // The row lives inside the helper, so it has ended by the time the command runs.
    if (CommandWithField("官职升级到", fields.officerLevel))
        AccountManager::Instance()->DebugLevelUp(fields.officerLevel);
    if (DebugGui::Button("立刻尝试执行一个随机事件"))
        PrisonEventManager::Instance()->StartEventDebug();
    // Passes the typed id and a flag, where the button above calls the same method with its
    // defaults.
    if (CommandWithField("立刻强制执行一个特定事件(ID)", fields.prisonEventId))
        PrisonEventManager::Instance()->StartEventDebug(fields.prisonEventId, true);
    if (CommandWithFields("立刻获取特定数量的捕头(ID)", fields.holdJailerId, fields.holdJailerPieceAmount))
        HoldJailerManager::Instance()->AddPieces_Debug(fields.holdJailerId, fields.holdJailerPieceAmount);
    if (DebugGui::Button("立刻增加一个派遣存量"))
        DispatchManager::Instance()->AddDispatchStock_Debug();
    if (DebugGui::Button("一键完成所有进行中的派遣"))
        DispatchManager::Instance()->CompleteDispatch_Debug();
    if (DebugGui::Button("新年五个福字各增加1个"))
        NewYearActivityManager::Instance()->AllFuAddOne_Debug();
    if (DebugGui::Button("新年转盘奖励刷新"))
        NewYearActivityManager::Instance()->RefreshSlotReward_Debug();
    // A prison without the fortune god has no manager of him: then the command does nothing.
    if (DebugGui::Button("新年红包 +1"))
        if (const auto caiShen = CaiShenManager::Current())
            caiShen->AddRedEnvelope_Debug();
}

void DrawSystem() {
    const Engine::DeviceInfo& device = Engine::DeviceInfo::Get();
    DebugGui::Header("System Information");
    DebugGui::Label("操作系统：" + device.operatingSystem);
    DebugGui::Label("语言：" + Engine::GetHost().Language());
    // Joins text only. A figure held as an int must be converted first, as + between a literal and
    // an int moves the pointer and appends nothing.
    DebugGui::Label("系统内存：" + device.memoryMB + "MB");
    DebugGui::Label("处理器：" + device.processor);
    DebugGui::Label("处理器数量：" + device.processorCount);
    DebugGui::Label("显卡：" + device.graphicsDevice);
    DebugGui::Label("显卡类型：" + device.graphicsApi);
    DebugGui::Label("API版本：" + device.graphicsApiVersion);
    DebugGui::Label("显存：" + device.graphicsMemoryMB + "MB");
    DebugGui::Label("显卡标识：" + device.graphicsDeviceId);
    DebugGui::Label("显卡供应商：" + device.graphicsVendor);
    DebugGui::Label("显卡供应商标识码：" + device.graphicsVendorId);
    DebugGui::Label("设备模式：" + device.model);
    DebugGui::Label("设备名称：" + device.name);
    DebugGui::Label("设备类型：" + device.type);
    DebugGui::Label("设备标识：" + SdkAppManager::GetDeviceId());

    const DebugGui::Row row;
    // The exception is thrown inside a Guarded of its own, so the test does not depend on the one
    // around the whole drawer.
    if (DebugGui::Button("测试崩溃报告"))
        Engine::Guarded("Crash report", [] { throw Engine::Error("a test of the error log"); });
    // Calls through an empty Ref on purpose and without a Guarded of its own. The nearest one is
    // in DebugPanel::Draw.
    if (DebugGui::Button("测试崩溃报告(空引用)"))
        Engine::Ref<Engine::SceneObject>()->Destroy();
}

void DrawScreen() {
    const Engine::Rendering& rendering = Engine::Rendering::Get();
    const Engine::Vec2 screen = Engine::GetHost().ScreenSize();
    // Without a main camera, the size of the screen stands in for that of the picture.
    const Engine::Vec2 picture = rendering.MainCamera() ? rendering.MainCamera()->PixelSize() : screen;
    DebugGui::Header("Screen Information");
    DebugGui::Label("DPI：" + Engine::ToText(rendering.ScreenDensity(), "0"));
    DebugGui::Label("渲染分辨率：" + SizeText(picture));
    // At a renderScale of 0.5, a picture of 1920x1080 reads 960x540.
    DebugGui::Label("渲染分辨率(scaled)：" + SizeText(picture * rendering.renderScale));
    DebugGui::Label("分辨率：" + SizeText(screen));
    if (DebugGui::Button("全屏"))
        Engine::DeviceInfo::Get().toggleFullScreen();
}

void DrawQuality() {
    Engine::Rendering& rendering = Engine::Rendering::Get();
    const int level = rendering.QualityLevel();
    // Levels are indices from 0, so with six of them the highest would be 5.
    const int highest = Engine::Rendering::kQualityLevels.size() - 1;
    // The lowest is tested first, so a single level would be marked as the lowest.
    const char* const mark = level == 0 ? " [最低]" : level == highest ? " [最高]" : "";
    DebugGui::Header("Quality Information");
    DebugGui::Label(Engine::Format("图形质量：{0}{1}", Engine::Rendering::kQualityLevels[level], mark));

    const DebugGui::Row row;
    // Both buttons count from the level read at the top and stop at the ends: lowering 0 sets 0
    // again, and raising the highest sets the highest again.
    if (DebugGui::Button("降低一级图形质量"))
        rendering.SetQualityLevel(std::max(level - 1, 0));
    if (DebugGui::Button("提升一级图形质量"))
        rendering.SetQualityLevel(std::min(level + 1, highest));
}

void DrawEnvironment() {
    DebugGui::Header("Environment Information");
    DebugGui::Label("项目名称：" + AppConfig::Instance().AppName);
    DebugGui::Label("项目版本：" + AndroidUtils::GetVersionName());
    // The two literals are joined by the compiler, so GAOLWICK_VERSION must itself be a string
    // literal.
    DebugGui::Label("引擎版本：" GAOLWICK_VERSION);
    DebugGui::Label("公司名称：Orlaine");
    if (DebugGui::Button("退出程序"))
        Engine::RequestQuit();
}

} // namespace Gaolwick::DebugPages
