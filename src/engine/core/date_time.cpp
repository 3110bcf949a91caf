/*
 * Keeps a date-time as one count of ticks from the start of year 1 and converts it to and from
 * calendar fields and text. Make checks the fields for both From, which throws on a bad date, and
 * Parse, which returns nothing. The way back to year, month and day leads through Calendar. A zone
 * at the end of a text is checked for its form but not applied; that is left to the caller.
 */
#include "engine/core/date_time.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last tick of 31 December 9999: all days before year 10000, less one tick.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
// Parse adds this many digits to the ticks as they stand, so the number has to agree with
// kTicksPerSecond and with the "D7" in ToIso.
constexpr std::size_t kFractionDigits = 7;

chrono::year_month_day Calendar(DateTime time) {
    return kFirstDay + chrono::days(time.ticks / TimeSpan::kTicksPerDay);
}

// The -1 that Parse uses for a missing part fails these ranges. They come first because chrono's
// month and day hold only small numbers; ok() then refuses dates such as 30 February.
std::optional<DateTime> Make(int year, int month, int day, int hour, int minute, int second) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return DateTime{(chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay +
                    (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond};
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLimit = static_cast<double>(kLastTick);
    // NaN is caught first, as clamp would let it through. Clamping before rounding keeps llround
    // in range, even for infinity.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (auto time = Make(year, month, day, hour, minute, second))
        return *time;
    throw Error(Format("There is no date-time {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Takes a separator and a fixed number of digits off the front of the text; -1 when they are not there.
    auto take = [&text](std::string_view separators, std::size_t digits) {
        if (!separators.empty()) {
            if (text.empty() || separators.find(text[0]) == text.npos)
                return -1;
            text.remove_prefix(1);
        }
        const auto value = text.size() >= digits ? ParseInteger(text.substr(0, digits)) : std::nullopt;
        text.remove_prefix(std::min(digits, text.size()));
        return static_cast<int>(value.value_or(-1));
    };
    // Declarators run from left to right, so each take goes on where the last one stopped.
    // "2024-05" leaves the day at -1, which Make refuses.
    const int year = take("", 4), month = take("-", 2), day = take("-", 2);
    if (text.empty())
        return Make(year, month, day, 0, 0, 0);
    const int hour = take("T ", 2), minute = take(":", 2), second = take(":", 2);
    std::optional<DateTime> time = Make(year, month, day, hour, minute, second);

    if (time && text.starts_with('.')) {
        std::string fraction(text.substr(1, text.find_first_not_of("0123456789", 1) - 1));
        // Must come before the resize, while the length is still that of the text. ".5" is then
        // padded to "5000000", and digits past the seventh are dropped.
        text.remove_prefix(fraction.size() + 1);
        fraction.resize(kFractionDigits, '0');
        time->ticks += ParseInteger(fraction).value_or(0);
    }
    // Each take removes what it reads, so "+02:00" has to leave nothing behind.
    const bool endsWell = text.empty() || text == "Z" || (take("+-", 2) >= 0 && take(":", 2) >= 0 && text.empty());
    return endsWell ? time : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text = ReplaceAll(pattern, "yyyy", ToText(Year(), "D4"));
    const std::pair<const char*, int> parts[] = {
        {"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()}};
    // Tokens are replaced wherever they occur, even inside a word of the pattern. The digits put
    // in cannot form a later token.
    for (const auto& [token, value] : parts)
        text = ReplaceAll(text, token, ToText(value, "D2"));
    return text;
}

std::string DateTime::ToIso() const {
    // Digit by digit, as the pattern would give them: a save writes dozens of dates.
    if (ticks < 0 || ticks > kLastTick)
        return ToString("yyyy-MM-ddTHH:mm:ss");
    const chrono::year_month_day date = Calendar(*this);
    std::string text = "0000-00-00T00:00:00";
    // Fills in from the right and leaves the template's zeros: put(7, 3) changes only index 6, for
    // "03". A longer value would run over the separator, hence the range test above.
    const auto put = [&text](std::size_t end, int value) {
        for (std::size_t at = end; value > 0; value /= 10)
            text[--at] = static_cast<char>('0' + value % 10);
    };
    put(4, static_cast<int>(date.year()));
    put(7, static_cast<int>(static_cast<unsigned>(date.month())));
    put(10, static_cast<int>(static_cast<unsigned>(date.day())));
    put(13, Hour());
    put(16, Minute());
    put(19, Second());
    if (const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        text += '.' + ToText(fraction, "D7");
        // Turns ".5000000" into ".5". The fraction is not zero here, so a digit stays after the
        // point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

// Stops at either end of the calendar, so a change of zone near the start of year 1 gives tick 0
// and not a negative count.
DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp<std::int64_t>(ticks + span.ticks, 0, kLastTick)};
}

} // namespace Engine
