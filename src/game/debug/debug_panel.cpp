/*
 * Keeps the objects of a page between frames, so that a drawer can lay the page out anew without
 * building it anew. Draw makes the panel current and resets a cursor of line and cell; NextControl
 * reuses the control at the cursor if its kind fits and replaces it if not. Lines that the pass
 * did not reach are destroyed at its end. A page laid out as in the last frame thus creates
 * nothing.
 */
#include "game/debug/debug_panel.h"

#include "engine/core/run_state.h"
#include "engine/scene/registry.h"

namespace Gaolwick {
namespace {

// The panel is set only while Draw runs its drawer, which is how Current knows a call from
// elsewhere.
struct Pass {
    Engine::Ref<DebugPanel> panel;
};

Engine::Template TemplateOf(DebugPanel::Kind kind, const Engine::Template& button) {
    switch (kind) {
    case DebugPanel::Kind::Label:
        return Engine::Template("debug/DebugLabel");
    case DebugPanel::Kind::Header:
        return Engine::Template("debug/DebugHeader");
    case DebugPanel::Kind::ListItem:
        return Engine::Template("debug/DebugListItem");
    case DebugPanel::Kind::Space:
        return Engine::Template("debug/DebugSpace");
    case DebugPanel::Kind::Button:
        break;
    }
    return button;
}

} // namespace

REGISTER_COMPONENT(DebugControl);
REGISTER_COMPONENT(DebugPanel);

void DebugControl::OnCreate() {
    // A click is remembered until the drawer next asks for it. A control without a Button
    // component never has a press.
    if (const auto button = GetComponent<Engine::Button>())
        button->onClick.Add(this, [this] { _isPressed = true; });
}

void DebugControl::Show(std::string_view text, Engine::Color textColor, Engine::Color faceColor) {
    // Compared first because this runs each frame, and setting the name builds a string.
    if (Object().Name() != text)
        Object().SetName(std::string(text));
    _label->SetText(text);
    _label->SetColor(textColor);
    if (const auto face = GetComponent<Engine::Image>())
        face->SetColor(faceColor);
}

DebugPanel& DebugPanel::Current() {
    const Engine::Ref<DebugPanel> panel = Engine::RunState<Pass>().panel;
    if (!panel)
        throw Engine::Error("Debug controls can only be laid out by a drawer of the console");
    return *panel;
}

void DebugPanel::Draw(const std::function<void()>& drawer) {
    _lineIndex = 0;
    _cellIndex = 0;
    // Passes must not nest: the inner one would leave no current panel for the rest of the outer.
    Engine::RunState<Pass>().panel = this;
    Engine::Guarded("The debug console", drawer);
    Engine::RunState<Pass>().panel = {};

    for (; _lines.size() > _lineIndex; _lines.pop_back())
        _lines.back().object->DestroyNow();
}

DebugControl& DebugPanel::NextControl(Kind kind) {
    if (_lineIndex == _lines.size())
        _lines.push_back({Engine::Instantiate("debug/DebugLine", Object()), {}});
    Line& line = _lines[_lineIndex];
    // New cells are only added at the end, so the cells to the right have to go too. A line of
    // Button and Label that now starts with a Label loses both and gets a new Label.
    if (_cellIndex < line.cells.size() && line.cells[_cellIndex].kind != kind)
        DropCellsFrom(line, _cellIndex);
    if (_cellIndex == line.cells.size())
        line.cells.push_back(
            {kind, Engine::Instantiate(TemplateOf(kind, _button), line.object)->GetComponent<DebugControl>()});

    DebugControl& control = *line.cells[_cellIndex++].control;
    if (_openRows == 0)
        EndLine();
    return control;
}

void DebugPanel::BeginRow() {
    ++_openRows;
}

void DebugPanel::EndRow() {
    // Only the outermost row ends the line, and a row without controls takes up none.
    if (--_openRows == 0 && _cellIndex > 0)
        EndLine();
}

void DebugPanel::EndLine() {
    // Drops the cells left over from a longer line of an earlier pass, and moves the cursor to the
    // start of the next line.
    DropCellsFrom(_lines[_lineIndex++], std::exchange(_cellIndex, 0));
}

void DebugPanel::DropCellsFrom(Line& line, std::size_t index) {
    // The object is destroyed before its cell is popped, as the cell holds the reference to it.
    for (; line.cells.size() > index; line.cells.pop_back())
        line.cells.back().control->Object().DestroyNow();
}

} // namespace Gaolwick
