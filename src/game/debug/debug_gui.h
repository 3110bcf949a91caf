// The controls of the debug console. A drawer lays its page out anew each frame, and acts on the presses as it goes:
//
//     const DebugGui::Row row;
//     DebugGui::Label(Engine::Format("厨师：{0}", count));
//     if (DebugGui::Button("招募"))
//         Recruit();
//
// Call them only from a drawer that is registered with GMManager.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace Gaolwick::DebugGui {

void Label(std::string_view text, Engine::Color color = {});
/// A title over a group of lines.
void Header(std::string_view text);
/// True once for each press.
bool Button(std::string_view text);
/// A button that is lit while `isSelected`.
bool Tab(std::string_view text, bool isSelected);
/// A press flips `value`.
void Toggle(std::string_view text, bool& value);
/// A press opens the console's keypad, which edits `value`. What is no integer becomes 0.
void IntField(int& value, int maxLength = 4);
void Space(float height = 10);

/// While it lives, controls stand side by side. Otherwise each has a line of its own.
class Row {
public:
    Row();
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

} // namespace Gaolwick::DebugGui
