// The quest chains of the prisons, and the adverts watched for quests.
#pragma once

#include "game/framework/save/quest_records.h"

namespace Gaolwick {

struct QuestPart {
    Engine::OrderedMap<int, QuestRecordData> questRecordDataDic; ///< By prison id.
    int QuestAdCount = 0;
    int QUestGroupAdCount = 0;
    int QuestAdTargetCount = 0;

    FIELDS(questRecordDataDic, QuestAdCount, QUestGroupAdCount, QuestAdTargetCount)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(questRecordDataDic, Range::Known{Table::Prison});
        in(QuestAdCount, Range::Count);
        in(QUestGroupAdCount, Range::Count);
        in(QuestAdTargetCount, Range::Count);
    }
};

/// Official business's whole record.
struct OfficialBusinessPart {
    OfficialBusinessRecord OfficialBusiness;

    FIELDS(OfficialBusiness)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(OfficialBusiness);
    }
};

} // namespace Gaolwick
