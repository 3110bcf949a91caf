// Messages about quests, prison events, official business, trials and dispatch missions.
#pragma once

#include "engine/core/message.h"

namespace Gaolwick {
struct OfficialEventState;
} // namespace Gaolwick

namespace Gaolwick::Messages {

inline constexpr Engine::Message<> OnQuestComplete{"OnQuestComplete"}; ///< Any change of a quest's progress or state.

inline constexpr Engine::Message<> OnPrisonEventShow{"OnPrisonEventShow"};
inline constexpr Engine::Message<> OnPrisonEventEnd{"OnPrisonEventEnd"};

inline constexpr Engine::Message<> OnOfficialBusinessActivation{"OnOfficialBusinessActivation"};
inline constexpr Engine::Message<> OnOfficialBusinessLoadRecordComplete{"OnOfficialBusinessLoadRecordComplete"};
inline constexpr Engine::Message<std::shared_ptr<OfficialEventState>> OnOfficialBusinessEventComplete{
    "OnOfficialBusinessEventComplete"};
inline constexpr Engine::Message<std::shared_ptr<OfficialEventState>> OnOfficialBusinessEventRemove{
    "OnOfficialBusinessEventRemove"};
inline constexpr Engine::Message<double> OnOfficialBusinessChipChange{"OnOfficialBusinessChipChange"};

inline constexpr Engine::Message<> OnTrialCaseClose{"OnTrialCaseClose"};
inline constexpr Engine::Message<> OnTrialTimeStageChange{"OnTrialTimeStageChange"};
inline constexpr Engine::Message<> OnTrialPermissionConsume{"OnTrialPermissionConsume"};

// These carry the id of the point on the map.
inline constexpr Engine::Message<int> Dispatch_Refresh{"Dispatch_Refresh"};
inline constexpr Engine::Message<int> Dispatch_Start{"Dispatch_Start"};
inline constexpr Engine::Message<int> Dispatch_WaitForGain{"Dispatch_WaitForGain"};
inline constexpr Engine::Message<int> Dispatch_Complete{"Dispatch_Complete"};
/// The id of a collected jailer who rose a level, or was unlocked.
inline constexpr Engine::Message<int> HoldJailer_LevelUp{"HoldJailer_LevelUp"};

} // namespace Gaolwick::Messages
