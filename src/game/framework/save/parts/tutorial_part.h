// The guides completed, and when.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/guide_id.h"
#include "game/framework/save/saved_range.h"

#include <vector>

namespace Gaolwick {

struct TutorialPart {
    std::vector<GuideId> CompletedGuide;
    Engine::OrderedMap<GuideId, int> GuideCompleteDay; ///< The game day on which each guide ended.
    std::vector<int> WhackMoleGuideCompleted;

    FIELDS(CompletedGuide, GuideCompleteDay, WhackMoleGuideCompleted)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(CompletedGuide, Range::Enumerator{});
        in(GuideCompleteDay, Range::Enumerator{}, Range::Count);
        in(WhackMoleGuideCompleted, Range::Any{});
    }
};

} // namespace Gaolwick
