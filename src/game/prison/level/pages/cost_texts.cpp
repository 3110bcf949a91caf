/*
 * Turns numbers and seconds into the strings that pages display, with units and rank titles looked
 * up in the current language. The functions keep no state; the three time formats split whole
 * seconds through ClockParts and differ in which parts they leave out.
 */
#include "game/prison/level/pages/cost_texts.h"

#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/framework/util/color_extensions.h"

namespace Gaolwick::CostTexts {

using Engine::Format;
using Engine::ToText;

std::string Colored(const Engine::Color& color, std::string_view text) {
    return Format("<color={0}>{1}</color>", ColorExtensions::ToHex(color), text);
}

std::string ShortNumber(float value) {
    return ToText(value, "0.##");
}

std::string Clock(double seconds) {
    // Fractions are cut, not rounded: 59.9 seconds read "00:59".
    const ClockParts time(Engine::TruncateToInt(seconds));
    return (time.hours != 0 ? Format("{0:D2}:", time.hours) : "") + Format("{0:D2}:{1:D2}", time.minutes, time.seconds);
}

std::string Duration(int seconds) {
    // Parts that are zero vanish, so a duration of zero gives an empty string.
    const auto part = [](int count, const char* unit) { return count > 0 ? ToText(count) + Loc::GetText(unit) : ""; };
    const ClockParts time(seconds);
    return part(time.hours, "time_hour") + part(time.minutes, "time_minute") + part(time.seconds, "time_second");
}

std::string Countdown(double seconds) {
    const auto part = [](int count, const char* unit) { return ToText(count, "D2") + Loc::GetText(unit); };
    const ClockParts time(Engine::TruncateToInt(seconds));
    // The remainder drops whole days: 90000 seconds are 25 hours and show as one hour, while
    // exactly 86400 show only zero minutes and seconds.
    const int hours = time.hours % 24;
    return (hours != 0 ? part(hours, "time_hour") : "") + part(time.minutes, "time_minute2") +
           part(time.seconds, "time_second");
}

std::string RankName(int officerLevel) {
    const PrisonOfficerLevelInfo* rank = TableManager::TbPrisonOfficerLevel().GetOrDefault(officerLevel);
    return rank ? Loc::GetText(rank->Name) : ToText(officerLevel);
}

} // namespace Gaolwick::CostTexts
