// How every feature reaches the data tables. They are loaded once, at start-up, and never change.
//
//     const PrisonLevelInfo& prison = TableManager::TbPrisonLevel().GetById(1);
//     for (const Actor& actor : TableManager::TbActor().DataList())
//         if (const Jailer* jailer = actor.As<Jailer>()) ...
#pragma once

#include "game/config/tables.h"

namespace Cfg::Gaolwick {

class TableManager {
public:
    /// Loads content/data. When it throws, nothing is kept; until it has succeeded, everything else here throws.
    /// Once it has, it does nothing.
    static void Init();

    static const Tables& All();

    /// The translated name of the first prototype of that type.
    static std::string GetItemName(PrisonItemType itemType);
    static std::string GetRoomName(PrisonRoomType roomType);

    /// An instrument's price in gems: that of its first shop row, or 30 without one.
    static int GetPenaltyPrice(int instrumentId);

    static const auto& TbBubble() { return All().TbActorBubble; }
    static const auto& TbDispatch() { return All().TbDispatch; }
    static const auto& TbDispatchPoint() { return All().TbDispatchPoint; }
    static const auto& TbDispatchSpecialReward() { return All().TbDispatchSpecialReward; }
    static const auto& TbHoldJailer() { return All().TbHoldJailer; }
    static const auto& TbHoldJailerLvUp() { return All().TbHoldJailerLvUp; }
    static const auto& TbIap() { return All().TbIap; }
    static const auto& TbGiftPack() { return All().TbGiftPack; }
    static const auto& TbActor() { return All().TbActor; }
    static const auto& TbNewYearSlotQuest() { return All().TbNewYearSlotQuest; }
    static const auto& TbNewYearSlotRewarde() { return All().TbNewYearSlotRewarde; }
    static const auto& TbRedEnvelope() { return All().TbRedEnvelope; }
    static const auto& TbOfficialEvent() { return All().TbOfficialEvent; }
    static const auto& TbPriorityOfficialEvent() { return All().TbPriorityOfficialEvent; }
    static const auto& TbWhackMoleLevel() { return All().TbWhackMoleLevel; }
    static const auto& TbMoles() { return All().TbMoles; }
    static const auto& TbSpotItLevel() { return All().TbSpotItLevel; }
    static const auto& TbPlayCardsLevel() { return All().TbPlayCardsLevel; }
    static const auto& TbEvent() { return All().TbPrisonEvent; }
    static const auto& TbPrisonItem() { return All().TbPrisonItem; }
    static const auto& TbPrisonItemUp() { return All().TbPrisonItemUp; }
    static const auto& TbPrisonItemInstance() { return All().TbPrisonItemInstance; }
    static const auto& TbPrisonLevel() { return All().TbPrisonLevel; }
    static const auto& TbPrisonLevelOfficial() { return All().TbPrisonLevelOfficial; }
    static const auto& TbPrisonOfficerLevel() { return All().TbPrisonOfficerLevel; }
    static const auto& TbPrisonOfficerLevelEffect() { return All().TbPrisonOfficerLevelEffect; }
    static const auto& TbOnlineReward() { return All().TbOnlineReward; }
    static const auto& TbQuest() { return All().TbQuest; }
    static const auto& TbQuestGroup() { return All().TbQuestGroup; }
    static const auto& TbPrisonRoom() { return All().TbPrisonRoom; }
    static const auto& TbPrisonRoomInstance() { return All().TbPrisonRoomInstance; }
    static const auto& TbPrisonerSchedule() { return All().TbPrisonerSchedule; }
    static const auto& TbCookSchedule() { return All().TbCookSchedule; }
    static const auto& TbFactotumSchedule() { return All().TbFactotumSchedule; }
    static const auto& TbSevenDaysBonus() { return All().TbSevenDaysBonus; }
    static const auto& TbShop() { return All().TbShop; }
    static const auto& TbPrisonTortureInstrument() { return All().TbPrisonTortureInstrument; }
    static const auto& TbTrialConfig() { return All().TbTrialConfig; }
    static const auto& TbTrialVitalCaseSet() { return All().TbTrialVitalCaseSet; }
    static const auto& TbTrialGeneralCase() { return All().TbTrialGeneralCase; }
    static const auto& TbTrialFixedCaseOrder() { return All().TbTrialFixedCaseOrder; }
    static const auto& TbTrialCaseFlow() { return All().TbTrialCaseFlow; }
    static const auto& TbTrialMiniGame() { return All().TbTrialMiniGame; }
};

namespace TableExtensions {
/// The id of the prison that this officer level opens, or -1. Level 1 opens none.
int GetUnlockMap(const PrisonOfficerLevelInfo& officerLevel);
} // namespace TableExtensions

} // namespace Cfg::Gaolwick
