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

inline constexpr Engine::Color kWhite{1, 1, 1, 1};
inline constexpr Engine::Color kRed{1, 0, 0, 1};
inline constexpr Engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Engine::Color kGreen{0, 1, 0, 1};

void Label(std::string_view text, Engine::Color color = {});
/// A title over a group of lines.
void Header(std::string_view text);
/// True once for each press.
bool Button(std::string_view text);
/// A button that is lit while `isSelected`.
bool Tab(std::string_view text, bool isSelected);
/// A line of a list, which is marked while `isSelected`. True once for each press.
bool ListItem(std::string_view text, Engine::Color color, bool isSelected);
/// A press flips `value`.
void Toggle(std::string_view text, bool& value);
/// A press opens the console's keypad, which edits `value`: a variable that stays where it is. An empty field is 0,
/// which shows as `whenEmpty` when one is given.
void IntField(int& value, int maxLength = 4, std::string_view whenEmpty = {});
void Space(float height = 10);

/// For the console itself: the digits that type into the field that was pressed, if that is still shown.
void Keypad();

/// While it lives, controls stand side by side. Otherwise each has a line of its own.
class Row {
public:
    Row();
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

} // namespace Gaolwick::DebugGui
