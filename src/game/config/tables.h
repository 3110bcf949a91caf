// The whole set of data tables. Features reach it through TableManager.
#pragma once

#include "game/config/records/actor_records.h"
#include "game/config/records/commerce_records.h"
#include "game/config/records/dispatch_records.h"
#include "game/config/records/instrument_records.h"
#include "game/config/records/level_records.h"
#include "game/config/records/officer_records.h"
#include "game/config/records/official_business_records.h"
#include "game/config/records/quest_records.h"
#include "game/config/records/room_records.h"
#include "game/config/records/schedule_records.h"
#include "game/config/records/trial_flow_records.h"
#include "game/config/records/trial_records.h"
#include "game/config/table.h"

#include <functional>

namespace Engine {
// The declaration is enough here because Json appears only as the result type in the signature of
// Loader. Code that makes or calls a Loader needs the full type.
class Json;
} // namespace Engine

namespace Cfg::Gaolwick {

// Building the object is the whole of loading: there is no separate step to call, so a Tables that
// exists has had its tables read and their references filled in. A fault throws out of the
// constructor and leaves no half-loaded object behind, as the members built by then are destroyed.
// The loader is not kept in a member, so it serves only while the constructor runs.
class Tables {
public:
    /// Gives the contents of a file, which is named "gaolwick_" and its table's name in lower case.
    using Loader = std::function<Engine::Json(const std::string& fileName)>;

    /// Reads the tables in the order below, then fills in their references. The first fault throws.
    explicit Tables(const Loader& loader);
    // With the copies deleted there is no implicit move either, so the tables stay at the address
    // where they were built. Pass a Tables by reference or pointer, and build it in place.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // References are filled in only after the last table is read, so a row may refer to a table
    // that stands further down this list.
    Table<ActorBubbleInfo> TbActorBubble;
    Table<DispatchInfo> TbDispatch;
    Table<DispatchPointInfo> TbDispatchPoint;
    Table<DispatchSpecialRewardInfo> TbDispatchSpecialReward;
    Table<HoldJailerInfo> TbHoldJailer;
    Table<HoldJailerInfoLvUp> TbHoldJailerLvUp;
    // Names its key type, IAPId, where the other tables take the default of Table.
    Table<IapData, IAPId> TbIap;
    Table<GiftPackData> TbGiftPack;
    Table<Actor> TbActor;
    Table<NewYearSlotQuestInfo> TbNewYearSlotQuest;
    Table<NewYearSlotRewardInfo> TbNewYearSlotRewarde;
    Table<RedEnvelopeInfo> TbRedEnvelope;
    Table<OfficialEvent> TbOfficialEvent;
    Table<PriorityOfficialEvent> TbPriorityOfficialEvent;
    Table<WhackMoleLevel> TbWhackMoleLevel;
    Table<Mole> TbMoles;
    Table<SpotItLevel> TbSpotItLevel;
    Table<PlayCardsLevel> TbPlayCardsLevel;
    Table<PrisonEventInfo> TbPrisonEvent;
    Table<GachaPoolInfo> TbGachaPool;
    Table<PrisonItemInfo> TbPrisonItem;
    Table<PrisonItemUpInfo> TbPrisonItemUp;
    Table<PrisonItemInstance> TbPrisonItemInstance;
    Table<JailerInfo> TbPrisonJailer;
    Table<JailerGroupInfo> TbPrisonJailerGroup;
    Table<PrisonLevelInfo> TbPrisonLevel;
    Table<PrisonLevelOfficialInfo> TbPrisonLevelOfficial;
    Table<PrisonOfficerLevelInfo> TbPrisonOfficerLevel;
    Table<PrisonOfficerLevelEffectInfo> TbPrisonOfficerLevelEffect;
    Table<OnlineRewardInfo> TbOnlineReward;
    Table<PrisonQuestInfo> TbQuest;
    Table<PrisonQuestGroupInfo> TbQuestGroup;
    Table<PrisonRoomInfo> TbPrisonRoom;
    Table<PrisonRoomInstance> TbPrisonRoomInstance;
    Table<PrisonerSchedule> TbPrisonerSchedule;
    Table<CookSchedule> TbCookSchedule;
    Table<FactotumSchedule> TbFactotumSchedule;
    Table<SevenDaysBonusInfo> TbSevenDaysBonus;
    Table<PrisonShopInfo> TbShop;
    Table<SpecialItemInfo> TbPrisonSpecialItem;
    Table<TortureInstrumentInfo> TbPrisonTortureInstrument;
    Table<TrialConfigData> TbTrialConfig;
    Table<VitalCaseSetData> TbTrialVitalCaseSet;
    Table<TrialGeneralCaseData> TbTrialGeneralCase;
    Table<FixedCaseOrderData> TbTrialFixedCaseOrder;
    Table<TrialCaseFlowData> TbTrialCaseFlow;
    Table<TrialMiniGameData> TbTrialMiniGame;

private:
    // Static, so it works on the one table it is handed and leaves links between tables to
    // ResolveReferences. Row and Key are deduced from the table argument, so a call need not spell
    // them out.
    template <class Row, class Key>
    static void Load(Table<Row, Key>& table, std::string_view name, const Loader& loader);
    // Has to run after the last Load: until then the row that a reference points to may not have
    // been read.
    void ResolveReferences();

    // Names the tables in the order of their declarations. A new table needs a member above and an
    // entry here.
    FIELDS(TbActorBubble, TbDispatch, TbDispatchPoint, TbDispatchSpecialReward, TbHoldJailer, TbHoldJailerLvUp, TbIap,
           TbGiftPack, TbActor, TbNewYearSlotQuest, TbNewYearSlotRewarde, TbRedEnvelope, TbOfficialEvent,
           TbPriorityOfficialEvent, TbWhackMoleLevel, TbMoles, TbSpotItLevel, TbPlayCardsLevel, TbPrisonEvent,
           TbGachaPool, TbPrisonItem, TbPrisonItemUp, TbPrisonItemInstance, TbPrisonJailer, TbPrisonJailerGroup,
           TbPrisonLevel, TbPrisonLevelOfficial, TbPrisonOfficerLevel, TbPrisonOfficerLevelEffect, TbOnlineReward,
           TbQuest, TbQuestGroup, TbPrisonRoom, TbPrisonRoomInstance, TbPrisonerSchedule, TbCookSchedule,
           TbFactotumSchedule, TbSevenDaysBonus, TbShop, TbPrisonSpecialItem, TbPrisonTortureInstrument, TbTrialConfig,
           TbTrialVitalCaseSet, TbTrialGeneralCase, TbTrialFixedCaseOrder, TbTrialCaseFlow, TbTrialMiniGame)
};

} // namespace Cfg::Gaolwick
