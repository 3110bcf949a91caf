/*
 * Offers controls that are called anew each frame, on top of the objects that DebugPanel keeps. A
 * control call takes the next control of its kind from the panel being drawn, sets its text and
 * colours, and returns the press if it can have one. The integer field and the keypad meet only in
 * the Typing state of the run: the field, drawn first, turns the digits into its value, and the
 * keypad, drawn later in the frame, edits the digits.
 */
#include "game/debug/debug_gui.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/debug/debug_panel.h"

namespace Gaolwick::DebugGui {
namespace {

using Kind = DebugPanel::Kind;

constexpr Engine::Color kInk{0.23f, 0.16f, 0.12f, 1};
constexpr Engine::Color kGold{1, 0.88f, 0.54f, 1};
constexpr Engine::Color kHighlightedFace{1, 1, 1, 1};
constexpr Engine::Color kNormalFace{0.8f, 0.8f, 0.8f, 1};
constexpr Engine::Color kDimmedFace{0.62f, 0.62f, 0.62f, 1};
constexpr Engine::Color kSelectedItemFace{1, 1, 1, 0.25f};

/// An int always holds this many digits.
constexpr int kMostDigits = 9;

/// The field that the keypad types into.
struct Typing {
    const int* field = nullptr; ///< Only ever compared.
    // Kept as text, so that an empty field can be told from a typed 0.
    std::string digits;
    int maxLength = 0;
    std::int64_t lastShownFrame = 0;
};

bool Pressable(Kind kind, std::string_view text, Engine::Color textColor, Engine::Color face) {
    DebugControl& control = DebugPanel::Current().NextControl(kind);
    control.Show(text, textColor, face);
    return control.TakePress();
}

void DigitRow(Typing& typing, std::string_view digits) {
    // The button is asked before the length, so a full field still shows its digit keys and
    // ignores their presses.
    for (const char digit : digits)
        if (Button(std::string(1, digit)) && std::ssize(typing.digits) < typing.maxLength)
            typing.digits += digit;
}

} // namespace

void Label(std::string_view text, Engine::Color color) {
    DebugPanel::Current().NextControl(Kind::Label).Show(text, color);
}

void Header(std::string_view text) {
    DebugPanel::Current().NextControl(Kind::Header).Show(text, kGold);
}

bool Button(std::string_view text) {
    return Pressable(Kind::Button, text, kInk, kNormalFace);
}

bool Tab(std::string_view text, bool isSelected) {
    return Pressable(Kind::Button, text, kInk, isSelected ? kHighlightedFace : kDimmedFace);
}

bool ListItem(std::string_view text, Engine::Color color, bool isSelected) {
    return Pressable(Kind::ListItem, text, color, isSelected ? kSelectedItemFace : kSelectedItemFace.WithAlpha(0));
}

void Toggle(std::string_view text, bool& value) {
    if (Tab(text, value))
        value = !value;
}

// The address of `value` tells which field has the keypad. While it is this one, the value is
// rewritten from the digits each frame: "12" gives 12 and shows as "12_", and no digits give 0.
void IntField(int& value, int maxLength, std::string_view whenEmpty) {
    Typing& typing = Engine::RunState<Typing>();
    const bool hasKeypad = typing.field == &value;
    if (hasKeypad) {
        value = static_cast<int>(Engine::ParseInteger(typing.digits).value_or(0));
        typing.lastShownFrame = Engine::Time::Frame();
    }
    const std::string shown = hasKeypad                          ? typing.digits + '_'
                              : value == 0 && !whenEmpty.empty() ? std::string(whenEmpty)
                                                                 : std::to_string(value);
    // Starts with no digits, so typing replaces the old value. The current frame is stamped
    // because Keypad, which runs later in it, would otherwise close at once. A maxLength of 12 is
    // cut to 9.
    if (Pressable(Kind::Button, shown, kInk, hasKeypad ? kGold : kHighlightedFace))
        typing = {&value, {}, std::min(maxLength, kMostDigits), Engine::Time::Frame()};
}

void Keypad() {
    Typing& typing = Engine::RunState<Typing>();
    // The field was not laid out in this frame, for example because its tab was left.
    if (typing.lastShownFrame != Engine::Time::Frame())
        typing.field = nullptr;
    if (!typing.field)
        return;
    // The keypad may have pushed the field itself out of view.
    Header(typing.digits + '_');
    {
        const Row row;
        DigitRow(typing, "12345");
        if (Button("删除") && !typing.digits.empty())
            typing.digits.pop_back();
    }
    const Row row;
    DigitRow(typing, "67890");
    // Only closes the keypad, as IntField has been writing the value all along.
    if (Button("完成"))
        typing.field = nullptr;
}

void Space(float height) {
    DebugPanel::Current().NextControl(Kind::Space).GetComponent<Engine::RectTransform>()->SetSize(Engine::Vec2(height));
}

Row::Row() {
    DebugPanel::Current().BeginRow();
}

// Runs while an exception unwinds the drawer too, so the panel's count of open rows comes back to
// 0.
Row::~Row() {
    DebugPanel::Current().EndRow();
}

} // namespace Gaolwick::DebugGui
