/*
 * Holds stateless rules for prison events: a weighted draw without repeats, the experience
 * formula, and the sorting of actions into kinds that the choice view uses.
 */
#include "game/features/quests/events/event_rules.h"

#include "engine/core/random.h"

#include <cmath>

namespace Gaolwick::EventRules {

using enum PrisonEventActionType;

// The pointers lead into `events`, which must outlive them. With weights 5, 0 and 3, the second
// event is left out and the total is 8. A lot of 6 passes the first, becomes 1 and falls to the
// third, whose weight then leaves the total.
std::vector<const PrisonEventInfo*> Draw(const std::vector<PrisonEventInfo>& events, int count) {
    std::vector<const PrisonEventInfo*> left;
    int totalWeight = 0;
    for (const PrisonEventInfo& event : events) {
        if (event.Weight > 0) {
            left.push_back(&event);
            totalWeight += event.Weight;
        }
    }

    std::vector<const PrisonEventInfo*> drawn;
    while (std::ssize(drawn) < count && !left.empty()) {
        auto pick = left.begin();
        for (int lot = Engine::Random::Range(0, totalWeight); lot >= (*pick)->Weight; ++pick)
            lot -= (*pick)->Weight;
        drawn.push_back(*pick);
        totalWeight -= (*pick)->Weight;
        left.erase(pick);
    }
    return drawn;
}

// Any fraction rounds up: 1.5 * 0.5 * 3 = 2.25 gives 3.
int Experience(float officerFactor, float ratio, int unit) {
    return static_cast<int>(std::ceil(officerFactor * ratio * static_cast<float>(unit)));
}

// An action added here also counts as a penalty in IsPenalty.
std::optional<int> InstrumentOf(PrisonEventActionType action) {
    switch (action) {
    case LaJiaoXing:
        return 3101;
    case BingDongXing:
        return 3102;
    case ZhenJiuXing:
        return 3103;
    case XiaoXing:
        return 3104;
    case PaoPaoXing:
        return 3201;
    default:
        return std::nullopt;
    }
}

bool IsVideo(PrisonEventActionType action) {
    return action == VideoReward || action == VideoMoralize;
}

bool IsMiniGame(PrisonEventActionType action) {
    return action == WhackMole || action == PlayCards || action == SpotIt;
}

bool IsPenalty(PrisonEventActionType action) {
    return action == Penalty || InstrumentOf(action);
}

} // namespace Gaolwick::EventRules
