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
/// An investigation has gone long enough without a clue for the skip to be pointed out, and a clue has been found.
inline constexpr Engine::Message<> OnTrialMiniGameShowHint{"OnTrialMiniGameShowHint"};
inline constexpr Engine::Message<> OnTrialMiniGameHideHint{"OnTrialMiniGameHideHint"};

} // namespace Gaolwick::Messages
