// The console's canvas: a frame-rate label, a button, and behind the button a window of tabs.
#pragma once

#include "engine/ui/scroll_view.h"
#include "game/debug/debug_log.h"
#include "game/debug/debug_panel.h"

namespace Gaolwick {

/// Lets a window be dragged by the object that carries this.
class WindowDragBar : public Engine::Component, public Engine::DragHandler {
public:
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Engine::RectTransform> _window;

    FIELDS(_window)
};

class DebugConsole : public Engine::Component {
public:
    const DebugLog& Log() const { return *_log; }

private:
    enum class DebugType { Instruct, Console, System, Screen, Quality, Environment, Category };

    void OnCreate() override;
    void OnUpdate() override;
    void OnGMClick();
    void UpdateReadings();

    void DrawWindow();
    void DrawTabs();
    void DrawCategoryStrip();
    void DrawBody();
    void DrawInstruct();
    void Select(DebugType type);

    Engine::Ref<Engine::Text> _fps;
    Engine::Ref<Engine::SceneObject> _fpsLayer;
    Engine::Ref<Engine::Text> _monitor;
    Engine::Ref<Engine::Button> _gmButton;
    /// The window and the backdrop that dims the game.
    Engine::Ref<Engine::SceneObject> _overlay;
    Engine::Ref<DebugPanel> _tabs;
    Engine::Ref<Engine::ScrollView> _categoryStrip;
    Engine::Ref<Engine::ScrollView> _body;
    Engine::Ref<Engine::ScrollView> _detail;
    Engine::Ref<DebugPanel> _keypad;

    std::optional<DebugLog> _log;
    DebugType _debugType = DebugType::Console;
    std::string _category;
    bool _isShowUI = true;
    double _lastReadingTime = 0;

    FIELDS(_fps, _fpsLayer, _monitor, _gmButton, _overlay, _tabs, _categoryStrip, _body, _detail, _keypad)
};

} // namespace Gaolwick
