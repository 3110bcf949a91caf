// What happened while the player played, and when. Times are seconds since the game was started.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dev {

struct Diary {
    /// When each was first seen: "level2", "prison2", "prison1Built", "prison1Quests", "prison1Finished", a guide done
    /// ("guideTrial"), a kind of case heard ("caseVitalNight") or won ("caseGeneralDayWon"), an investigation
    /// ("investigationRobe"), a game ("gameWhackMole", "gameWhackMoleWon"), "signInDay2", "onlineGift", "shopFreeGems",
    /// "draw", "dispatch" and so on. Seconds of play.
    Engine::OrderedMap<std::string, double> milestones;
    /// How often each of those that are done was done.
    Engine::OrderedMap<std::string, int> counts;
    /// Seconds spent away from the game.
    double awaySeconds = 0;
    std::vector<double> purchases;
    /// Whatever the player did, and when: "purchase", "quest", "release", "event", "game", "case", "guide", "errand",
    /// "promotion", "lesson" or "prison".
    std::vector<std::pair<double, std::string>> deeds;
    /// Taps that collected a reward. One tap takes all that are due.
    int quests = 0;
    int events = 0;
    int releases = 0;
    int cases = 0; ///< Hearings won.
    int rebellions = 0;
    float highestPressure = 0;

    /// Notes a milestone the first time, and counts it each time.
    void Note(const std::string& what, double at);

    void Did(const std::string& what, double at);
    /// The longest time with nothing to do between those two moments, or nothing but that deed.
    double LongestIdle(double from, double to, std::string_view besides = {}) const;

    /// The longest time without a purchase between those two moments.
    double LongestLull(double from, double to) const;
    /// When the longest time without a purchase of the whole game ended.
    double LongestLullEnd() const;
    Engine::Json ToJson() const;
};

} // namespace Dev
