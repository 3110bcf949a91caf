// Why prisoners are punished, which instrument suits them, and what it will do to them.
#pragma once

#include "game/config/fwd.h"
#include "game/framework/assets/prisoner_attributes.h"

#include <span>

namespace Gaolwick {

/// A fight is punished in one prisoner, and a lesson is taught to all.
enum class PenaltyCause : int { Fight, TeachLesson };
/// Nothing leads to `Imprisonment`.
enum class PenaltyChoiceType : int { Acquit, Imprisonment, TortureInstrument };

namespace PenaltyRules {

/// The instrument that raises every attribute.
inline constexpr int kAllRoundInstrumentId = 3001;

/// The order of the bars on the penalty pages.
inline constexpr std::array kBarOrder = {PrisonAttributeType::Satiety, PrisonAttributeType::Cleanliness,
                                         PrisonAttributeType::Mood,    PrisonAttributeType::Health,
                                         PrisonAttributeType::Safety,  PrisonAttributeType::Comfort};

struct Suggestion {
    int instrumentId = kAllRoundInstrumentId;
    /// What it is meant for. It means nothing for the all-round instrument.
    PrisonAttributeType attribute{};
};

/// What the instrument adds to an attribute, as a share of its maximum.
float EffectOn(const TortureInstrumentInfo& instrument, PrisonAttributeType type, bool isSingle);

/// The all-round instrument when three or more attributes are low, and otherwise the best one for the lowest of them.
/// Among equally low attributes, chance decides.
Suggestion Suggest(const PrisonerAttributes& attributes, std::span<const TortureInstrumentInfo> instruments,
                   bool isSingle);

/// The attributes as the result page shows them afterwards: it shows gains, and no losses.
PrisonerAttributes WithGains(const PrisonerAttributes& before, const TortureInstrumentInfo& instrument, bool isSingle);

/// The term of the line above the bars. Throws for a value that names no cause.
const char* StateTerm(PenaltyCause cause);

} // namespace PenaltyRules
} // namespace Gaolwick
