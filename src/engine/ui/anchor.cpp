/*
 * Maps an anchor to the fractions of the parent that it covers, and reads insets from their one,
 * two or four number forms; both throw an `Error` for what they cannot map.
 */
#include "engine/ui/anchor.h"

#include "engine/core/codec.h"

namespace Engine {

Rect AnchorArea(Anchor anchor) {
    // Each span is "from, to" along one axis.
    constexpr Vec2 kLow{0, 0}, kMiddle{0.5f, 0.5f}, kHigh{1, 1}, kAll{0, 1};
    // Turns the two spans into corners: `TopStretch` passes x {0, 1} and y {1, 1}, giving min (0,
    // 1) and max (1, 1), a band without height along the top edge.
    auto area = [](Vec2 x, Vec2 y) { return Rect{{x[0], y[0]}, {x[1], y[1]}}; };
    // clang-format off
    switch (anchor) {
    case Anchor::Center:        return area(kMiddle, kMiddle);
    case Anchor::Left:          return area(kLow, kMiddle);
    case Anchor::Right:         return area(kHigh, kMiddle);
    case Anchor::Top:           return area(kMiddle, kHigh);
    case Anchor::Bottom:        return area(kMiddle, kLow);
    case Anchor::TopLeft:       return area(kLow, kHigh);
    case Anchor::TopRight:      return area(kHigh, kHigh);
    case Anchor::BottomLeft:    return area(kLow, kLow);
    case Anchor::BottomRight:   return area(kHigh, kLow);
    case Anchor::Stretch:       return area(kAll, kAll);
    case Anchor::TopStretch:    return area(kAll, kHigh);
    case Anchor::MiddleStretch: return area(kAll, kMiddle);
    case Anchor::BottomStretch: return area(kAll, kLow);
    case Anchor::LeftStretch:   return area(kLow, kAll);
    case Anchor::CenterStretch: return area(kMiddle, kAll);
    case Anchor::RightStretch:  return area(kHigh, kAll);
    }
    // clang-format on
    throw Error("There is no anchor " + EnumName(anchor));
}

void Insets::ReadFrom(const Json& json, Decoder& decoder) {
    std::vector<float> values;
    if (json.IsString() || json.IsArray())
        decoder.Read(json, values);
    else
        decoder.Read(json, values.emplace_back());

    // The indices wrap round a short list: 10 and 20 are read as 0, 1, 0, 1, so the sides get 10
    // and the ends 20. An empty list has to be refused first, as the remainder by zero is
    // undefined.
    const std::size_t count = values.size();
    if (count != 1 && count != 2 && count != 4)
        throw Error("expected one, two or four numbers");
    *this = {values[0], values[1 % count], values[2 % count], values[3 % count]};
}

} // namespace Engine
