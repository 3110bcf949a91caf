// Declares the table records, for headers that only point at rows.
//
// Records and their enumerations live in Cfg::Gaolwick and can be named without that prefix in game code. Include this
// header instead of declaring a record yourself: a declaration in namespace Gaolwick would be a different type.
#pragma once

namespace Cfg::Gaolwick {

struct Actor;
struct ActorBubbleInfo;
struct ActorData;
struct CommonRewardData;
struct CookScheduleStage;
struct CostInfo;
struct FactotumScheduleStage;
struct IapData;
struct PrisonEventChoiceInfo;
struct PrisonEventInfo;
struct PrisonItemInfo;
struct PrisonItemInstance;
struct PrisonItemLevelInfo;
struct PrisonItemUpInfo;
struct PrisonLevelInfo;
struct PrisonOfficerLevelInfo;
struct PrisonOfficialInfo;
struct PrisonQuestGroupInfo;
struct PrisonQuestInfo;
struct PrisonRoomInfo;
struct PrisonRoomInstance;
struct ScheduleStage;
struct ScheduleStageTime;
struct TortureInstrumentInfo;

} // namespace Cfg::Gaolwick

namespace Gaolwick {
using namespace Cfg::Gaolwick;
} // namespace Gaolwick
