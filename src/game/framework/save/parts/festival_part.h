// The seasonal festival: charms, red envelopes and its quests.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/commerce_records.h"

#include <vector>

namespace Gaolwick {

struct FestivalPart {
    int redEnvelopeAmount = 0;
    std::vector<int> fuAmount; ///< The count of each kind of charm.
    std::vector<int> questPassed;
    std::vector<NewYearQuestRecord> questRecordList;
    std::vector<int> rewardPassed;
    int adSlotToday = 0;
    Engine::OrderedMap<int, int> bigCashRecord;

    FIELDS(redEnvelopeAmount, fuAmount, questPassed, questRecordList, rewardPassed, adSlotToday, bigCashRecord)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(redEnvelopeAmount, Range::Count);
        in(fuAmount, Range::Count);
        in(questPassed, Range::Any{});
        in(questRecordList);
        in(rewardPassed, Range::Any{});
        in(adSlotToday, Range::Count);
        in(bigCashRecord, Range::Any{}, Range::Count);
    }
};

} // namespace Gaolwick
