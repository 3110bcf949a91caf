#include "dev/player/diary.h"

#include "engine/core/math.h"

#include <utility>

namespace Dev {

using Engine::Json;
using Engine::RoundToInt;

void Diary::Note(const std::string& what, double at) {
    if (!milestones.Contains(what))
        milestones[what] = at;
    ++counts[what];
}

double Diary::LongestLull(double from, double to) const {
    double longest = 0;
    for (const double time : purchases)
        if (time > from && time < to)
            longest = std::max(longest, time - std::exchange(from, time));
    return std::max(longest, to - from);
}

double Diary::LongestLullEnd() const {
    double longest = 0;
    double end = 0;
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
    json.Set("quests", quests)
        .Set("events", events)
        .Set("releases", releases)
        .Set("cases", cases)
        .Set("rebellions", rebellions);
    json.Set("highestPressurePercent", RoundToInt(highestPressure * 100));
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
