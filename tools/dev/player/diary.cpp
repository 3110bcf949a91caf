/*
 * Keeps the log of a play session and turns it into the figures of a report. `Note`, `Did` and
 * direct writes to the fields fill separate lists, none of which feeds another, and `ToJson` reads
 * them without changing any. The gap searches walk the lists from front to back, so purchases and
 * deeds must be appended in order of time.
 */
#include "dev/player/diary.h"

#include "engine/core/math.h"

#include <utility>

namespace Dev {

using Engine::Json;
using Engine::RoundToInt;

void Diary::Note(const std::string& what, double at) {
    // Only the first time is kept: noted at 60 and again at 300, a milestone stays at 60 with a
    // count of 2.
    if (!milestones.Contains(what))
        milestones[what] = at;
    ++counts[what];
}

void Diary::Did(const std::string& what, double at) {
    deeds.emplace_back(at, what);
}

// Each deed that counts moves `from` up to its own time, so the return adds the wait still open at
// `to`. From 0 to 100 with deeds at 10 and 70, the gaps are 10, 60 and 30, and the result is 60.
double Diary::LongestIdle(double from, double to, std::string_view besides) const {
    double longest = 0;
    for (const auto& [time, what] : deeds)
        if (time > from && time < to && what != besides)
            longest = std::max(longest, time - std::exchange(from, time));
    return std::max(longest, to - from);
}

double Diary::LongestLull(double from, double to) const {
    double longest = 0;
    for (const double time : purchases)
        if (time > from && time < to)
            longest = std::max(longest, time - std::exchange(from, time));
    // With a first purchase after the half hour, `from` lies past `to`: nothing matches, the
    // difference is negative and the result is 0.
    return std::max(longest, to - from);
}

double Diary::LongestLullEnd() const {
    double longest = 0;
    double end = 0;
    // The earliest of equal lulls wins, and fewer than two purchases give 0.
    for (std::size_t i = 1; i < purchases.size(); ++i)
        if (purchases[i] - purchases[i - 1] > longest) {
            longest = purchases[i] - purchases[i - 1];
            end = purchases[i];
        }
    return end;
}

Json Diary::ToJson() const {
    Json json;
    json.Set("purchases", purchases.size());
    if (!purchases.empty())
        json.Set("firstPurchaseSecond", RoundToInt(purchases.front()))
            .Set("longestLullFirstHalfHourSeconds", RoundToInt(LongestLull(purchases.front(), 30 * 60)))
            .Set("longestLullSeconds", RoundToInt(LongestLull(purchases.front(), purchases.back())))
            .Set("longestLullEndMinute", RoundToInt(LongestLullEnd() / 60));
    if (!deeds.empty()) {
        // The waits of the first hour, from the first deed on: for each wait over two minutes, when it ended and what
        // ended it; and the same with the purchases left out, for saving up is waiting too.
        constexpr double kHour = 3600;
        constexpr double kLongWait = 120;
        const auto waitsBesides = [&](std::string_view besides) {
            Json waits = Json::Array();
            double since = deeds.front().first;
            // A wait is listed only once a deed within the hour ends it, whereas `LongestIdle`
            // also counts the one still open.
            for (std::size_t i = 1; i < deeds.size() && deeds[i].first < kHour; ++i) {
                if (deeds[i].second == besides)
                    continue;
                if (deeds[i].first - since > kLongWait)
                    waits.Add(Json::Array()
                                  .Add(RoundToInt(deeds[i].first / 6) / 10.0)
                                  .Add(RoundToInt(deeds[i].first - since))
                                  .Add(deeds[i].second));
                since = deeds[i].first;
            }
            return waits;
        };
        json.Set("longestIdleFirstHourSeconds", RoundToInt(LongestIdle(deeds.front().first, kHour)))
            .Set("longestIdleButPurchasesFirstHourSeconds",
                 RoundToInt(LongestIdle(deeds.front().first, kHour, "purchase")))
            .Set("firstHourWaits", waitsBesides({}))
            .Set("firstHourWaitsButPurchases", waitsBesides("purchase"));
    }
    json.Set("quests", quests)
        .Set("events", events)
        .Set("releases", releases)
        .Set("cases", cases)
        .Set("rebellions", rebellions);
    json.Set("highestPressurePercent", RoundToInt(highestPressure * 100));
    // Minutes to one decimal: 754 seconds over 6 round to 126, which gives 12.6.
    Json minutes = Json::Object();
    for (const auto& [name, time] : milestones)
        minutes.Set(name, RoundToInt(time / 6) / 10.0);
    json.Set("milestoneMinutes", minutes);
    Json times = Json::Object();
    for (const auto& [name, count] : counts)
        times.Set(name, count);
    return json.Set("counts", times).Set("awayHours", RoundToInt(awaySeconds / 3600));
}

} // namespace Dev
