/*
 * Runs the in-game debug window from one component: each frame it refreshes the readings when they
 * are due and then, while the overlay is open, lays out tabs, category strip, body, log detail and
 * keypad in that order. A press is acted on as its control is laid out, so a tab chosen at the top
 * already decides what the body draws in the same frame. The drawing steps share the chosen tab
 * and category. Pages come from DebugPages, from the log, or from the drawers held in
 * DebugRegistry.
 */
#include "game/debug/debug_console.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/rendering.h"
#include "engine/scene/registry.h"
#include "game/debug/debug_gui.h"
#include "game/debug/debug_pages.h"
#include "game/debug/debug_registry.h"
#include "game/framework/app_util.h"
#include "game/framework/build_config.h"
#include "game/framework/game_links.h"
#include "game/framework/scenes_manager.h"
#include "game/framework/ui/ui_manager.h"

namespace Gaolwick {
namespace {

constexpr double kSecondsBetweenReadings = 1;
constexpr int kPoorFps = 20;
constexpr int kGoodFps = 40;

// The content object of the view must carry a DebugPanel, since the result is dereferenced at
// once.
DebugPanel& PanelOf(const Engine::ScrollView& view) {
    return *view.Content().GetComponent<DebugPanel>();
}

void Flip(Engine::SceneObject& object) {
    object.SetActive(!object.IsActiveSelf());
}

bool IsMainSceneUp() {
    return ScenesManager::MainSceneInfo().Status == SceneLoadStatus::Activated;
}

bool IsPrisonRunning() {
    // The scene is asked first, so IsLevelValid is reached only once the main scene is activated.
    return IsMainSceneUp() && GameLinks::IsLevelValid();
}

} // namespace

REGISTER_COMPONENT(WindowDragBar);
REGISTER_COMPONENT(DebugConsole);

void WindowDragBar::OnDrag(const Engine::PointerEvent& event) {
    // The drag is divided by the screen's scale to get the units of the window's position: at a
    // scale of 2, a drag of 10 moves the window by 5.
    _window->SetAnchoredPosition(_window->AnchoredPosition() + event.delta / Engine::Screen::Scale());
}

void DebugConsole::OnCreate() {
    Object().KeepAcrossScenes();
    // The log starts to listen here, so lines written earlier are not in it. Log() dereferences
    // this optional and must not be called before.
    _log.emplace();
    _overlay->SetActive(false);
    _fpsLayer->SetActive(!BuildConfig::Instance().IsScreenShotMode);
    _gmButton->onClick.Add(this, &DebugConsole::OnGMClick);
}

void DebugConsole::OnGMClick() {
    // Runs on closing as well as on opening, so the window opens on Instruct with the body
    // scrolled back, whatever was chosen before.
    Select(DebugType::Instruct);
    Flip(*_overlay);
}

void DebugConsole::Select(DebugType type) {
    _debugType = type;
    _body->SetPosition(0);
}

void DebugConsole::OnUpdate() {
    if (Engine::Time::Real() - _lastReadingTime > kSecondsBetweenReadings)
        UpdateReadings();
    if (_overlay->IsActiveSelf())
        DrawWindow();
}

void DebugConsole::UpdateReadings() {
    _lastReadingTime = Engine::Time::Real();
    const int fps = AppUtil::FPS();
    _fps->SetText("FPS: " + Engine::ToText(fps, "F1"));
    // 19 is red, 20 to 39 are yellow, and 40 or more is green.
    _fps->SetColor(fps < kPoorFps ? DebugGui::kRed : fps < kGoodFps ? DebugGui::kYellow : DebugGui::kGreen);

    if (_monitor->Object().IsActiveSelf()) {
        const auto cost = Engine::Rendering::Get().BuildFrame().Stats();
        // The time is that of a single frame and not an average: a delta of 0.0166 seconds reads
        // as 16.6 ms.
        _monitor->SetText(Engine::Format("{0:F1} ms  x{1:0.#}  {2:N0} draw calls  {3:N0} triangles",
                                         Engine::Time::UnscaledDelta() * 1000, Engine::Time::Scale(), cost.drawCalls,
                                         cost.triangles));
    }
}

void DebugConsole::DrawWindow() {
    _tabs->Draw([this] { DrawTabs(); });
    _categoryStrip->Object().SetActive(IsPrisonRunning());
    PanelOf(*_categoryStrip).Draw([this] { DrawCategoryStrip(); });
    PanelOf(*_body).Draw([this] { DrawBody(); });
    _detail->Object().SetActive(_debugType == DebugType::Console);
    PanelOf(*_detail).Draw([this] { _log->DrawSelection(); });
    // The keypad must come after the body: IntField stamps the frame in which it is shown, and
    // Keypad closes when the stamp is not of this frame. Drawn earlier, it would see the last
    // frame's stamp and close at once.
    _keypad->Draw(&DebugGui::Keypad);
}

void DebugConsole::DrawTabs() {
    auto tab = [this](std::string_view name, DebugType type) {
        if (DebugGui::Tab(name, _debugType == type))
            Select(type);
    };
    {
        // The braces end this row before the next one begins. Rows that overlap would share one
        // line.
        const DebugGui::Row row;
        tab("Instruct", DebugType::Instruct);
        tab("Console", DebugType::Console);
        tab("System", DebugType::System);
    }
    {
        const DebugGui::Row row;
        tab("Screen", DebugType::Screen);
        tab("Quality", DebugType::Quality);
        tab("Environment", DebugType::Environment);
    }
    if (_debugType == DebugType::Console)
        _log->DrawFilters();
}

void DebugConsole::DrawCategoryStrip() {
    const DebugGui::Row row;
    for (const auto& [name, drawers] : DebugRegistry::Get().categories) {
        // _category keeps its last name when another tab is chosen, so the type has to be compared
        // as well.
        if (DebugGui::Tab(name, _debugType == DebugType::Category && name == _category)) {
            Select(DebugType::Category);
            _category = name;
        }
    }
}

void DebugConsole::DrawBody() {
    switch (_debugType) {
    case DebugType::Instruct:
        return DrawInstruct();
    case DebugType::Console:
        return _log->DrawList();
    case DebugType::System:
        return DebugPages::DrawSystem();
    case DebugType::Screen:
        return DebugPages::DrawScreen();
    case DebugType::Quality:
        return DebugPages::DrawQuality();
    case DebugType::Environment:
        return DebugPages::DrawEnvironment();
    case DebugType::Category:
        // The strip sets _category right after it selects this type, and it is drawn before the
        // body, so the name is in place by now.
        return DebugRegistry::Get().categories.At(_category)();
    }
}

void DebugConsole::DrawInstruct() {
    {
        const DebugGui::Row row;
        if (DebugGui::Button("显示/隐藏 统计Monitor"))
            Flip(_monitor->Object());
        if (DebugGui::Button("显示/隐藏FPS"))
            Flip(*_fpsLayer);
        // The button comes first in the condition: with the scene test in front, it would not be
        // laid out at all while the main scene is down.
        if (DebugGui::Button("显示/隐藏UI") && IsMainSceneUp())
            UIManager::Instance()->ShowHideRoot(_isShowUI = !_isShowUI);
    }
    // The commands act on a prison, and would make managers too early if there were none.
    if (IsPrisonRunning()) {
        DebugRegistry::Get().onDrawInstruct();
        DebugPages::DrawCommands();
    }
}

} // namespace Gaolwick
