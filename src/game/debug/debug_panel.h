// A column in which drawers lay out controls with debug_gui.h.
//
// The controls are ordinary UI objects, kept from frame to frame and known by their place. A press is noted on the
// control, and handed to whichever call asks for that place in the next pass.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class DebugControl : public Engine::Component {
public:
    /// The object takes the text as its name, so that a script can press it.
    void Show(std::string_view text, Engine::Color textColor, Engine::Color faceColor = {});
    bool TakePress() { return std::exchange(_isPressed, false); }

private:
    void OnCreate() override;

    Engine::MaybeRef<Engine::Text> _label;
    bool _isPressed = false;

    FIELDS(_label)
};

class DebugPanel : public Engine::Component {
public:
    enum class Kind { Label, Header, Button, ListItem, Space };

    /// The panel that is being drawn. Throws outside a pass.
    static DebugPanel& Current();

    /// One pass. What `drawer` throws is logged, and what it has not asked for again is removed.
    void Draw(const std::function<void()>& drawer);

    DebugControl& NextControl(Kind kind);
    void BeginRow();
    void EndRow();

private:
    struct Cell {
        Kind kind;
        Engine::Ref<DebugControl> control;
    };
    struct Line {
        Engine::Ref<Engine::SceneObject> object;
        std::vector<Cell> cells;
    };

    void EndLine();
    static void DropCellsFrom(Line& line, std::size_t index);

    Engine::Template _button{"debug/DebugButton"};
    std::vector<Line> _lines;
    std::size_t _lineIndex = 0;
    std::size_t _cellIndex = 0;
    int _openRows = 0;

    FIELDS(_button)
};

} // namespace Gaolwick
