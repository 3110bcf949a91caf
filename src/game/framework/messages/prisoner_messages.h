// Messages about prisoners: arrival and release, fights, rebellions and penalties.
#pragma once

#include "engine/core/message.h"

namespace Gaolwick {
class FightContext;
class PrisonerController;
enum class PenaltyCause : int;
enum class PenaltyChoiceType : int;
} // namespace Gaolwick

namespace Gaolwick::Messages {

/// Every prisoner who is spawned, whether new or loaded.
inline constexpr Engine::Message<Engine::Ref<PrisonerController>> OnNewPrisoner{"OnNewPrisoner"};
/// A new prisoner has been registered.
inline constexpr Engine::Message<Engine::Ref<PrisonerController>> OnNewPrisoner2{"OnNewPrisoner2"};
inline constexpr Engine::Message<Engine::Ref<PrisonerController>> OnPrisonerDisable{"OnPrisonerDisable"};
inline constexpr Engine::Message<unsigned> OnPrisonerEnter{"OnPrisonerEnter"}; ///< Prisoners admitted so far.
inline constexpr Engine::Message<unsigned> OnFinalMoralizeCountUpdate{"OnFinalMoralizeCountUpdate"}; ///< And released.
inline constexpr Engine::Message<> OnPrisonerScheduleChange{"OnPrisonerScheduleChange"};
inline constexpr Engine::Message<> OnPressureCacheListChanged{"OnPressureCacheListChanged"};
/// Who can be released may have changed.
inline constexpr Engine::Message<> UpdatePrisonerReleaseFromPrison{"UpdatePrisonerReleaseFromPrison"};

inline constexpr Engine::Message<std::shared_ptr<FightContext>> OnStartFight{"OnStartFight"};
inline constexpr Engine::Message<std::shared_ptr<FightContext>> OnStartWaitProcessFight{"OnStartWaitProcessFight"};
inline constexpr Engine::Message<std::shared_ptr<FightContext>> OnStartProcessFight{"OnStartProcessFight"};
inline constexpr Engine::Message<std::shared_ptr<FightContext>> OnEndFight{"OnEndFight"};

inline constexpr Engine::Message<> OnStartRebellion{"OnStartRebellion"};
inline constexpr Engine::Message<> OnStartRebellionCountdown{"OnStartRebellionCountdown"};
inline constexpr Engine::Message<> OnRebellionSettlement{"OnRebellionSettlement"};
inline constexpr Engine::Message<> OnEndRebellion{"OnEndRebellion"};

inline constexpr Engine::Message<PenaltyCause> OnStartPenalty{"OnStartPenalty"};
inline constexpr Engine::Message<PenaltyChoiceType> OnEndPenalty{"OnEndPenalty"};

} // namespace Gaolwick::Messages
