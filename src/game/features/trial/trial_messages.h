// The court's messages, besides those that the hub and the quests hear (framework/messages/quest_messages.h).
#pragma once

#include "game/framework/messages/quest_messages.h"

namespace Gaolwick::Messages {

inline constexpr Engine::Message<> OnTrialNormalStart{"OnTrialNormalStart"};
inline constexpr Engine::Message<> OnTrialNormalEnd{"OnTrialNormalEnd"};
inline constexpr Engine::Message<> OnTrialPermissionGet{"OnTrialPermissionGet"};
inline constexpr Engine::Message<> OnTrialVitalCaseClose{"OnTrialVitalCaseClose"};
/// True for a case that was won, false for one given up.
inline constexpr Engine::Message<bool> OnTrialGeneralCaseClose{"OnTrialGeneralCaseClose"};
/// Whether a video can be shown.
inline constexpr Engine::Message<bool> OnTrialAd{"OnTrialAd"};
inline constexpr Engine::Message<> OnDoubleGain{"OnDoubleGain"};

} // namespace Gaolwick::Messages
