/*
 * Formats whole numbers for labels, and moves a label's shown number to its target frame by frame.
 * SetTarget only stores the goal and OnUpdate does the rolling, with _num holding the fractional
 * position between frames.
 */
#include "game/framework/ui/controls/number_roller.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace Gaolwick {

namespace {
constexpr long long kThousand = 1'000;
constexpr long long kMillion = 1'000'000;
constexpr double kCloseEnough = 0.01;

std::string InUnitsOf(long long unit, const char* suffix, long long value) {
    return Engine::ToText(static_cast<double>(value) / static_cast<double>(unit), "N2") + suffix;
}
} // namespace

REGISTER_COMPONENT(OrlaineNumberRoller);

std::string FormatNumber(long long value, NumberFormat format) {
    switch (format) {
    case NumberFormat::Gold:
        return value < 10 * kMillion ? Engine::ToText(value, "N0") : InUnitsOf(kMillion, "M", value);
    case NumberFormat::Diamond:
        if (value < 10 * kThousand)
            return std::to_string(value);
        return value < kMillion ? InUnitsOf(kThousand, "K", value) : InUnitsOf(kMillion, "M", value);
    case NumberFormat::MoneyNoSymbol:
        return Engine::ToText(value, "N0");
    default:
        return std::to_string(value);
    }
}

void OrlaineNumberRoller::OnBuilt() {
    if (!text)
        text = GetComponent<Engine::Text>();
}

void OrlaineNumberRoller::SetNum(long long value) {
    _target = value;
    // Moves both ends together, so OnUpdate finds nothing left to roll.
    _num = static_cast<double>(value);
    NumToText(value);
}

void OrlaineNumberRoller::OnUpdate() {
    const auto target = static_cast<double>(_target);
    if (_num == target)
        return;
    _num += (target - _num) * add;
    // Rounds towards the target: with add at 0.1, a roll from 0 to 100 passes 10, 19 and 27.1, and
    // shows 10, 19 and 28.
    NumToText(std::llround(_num < target ? std::ceil(_num) : std::floor(_num)));
    // The steps shrink with the distance, so the last hundredth is jumped; from then on OnUpdate
    // returns early.
    if (std::abs(target - _num) < kCloseEnough)
        _num = target;
}

} // namespace Gaolwick
