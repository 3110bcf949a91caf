// The rewards of one promotion, in a row. Its children are the cells; rewards beyond them are not shown.
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/config/records/officer_records.h"

namespace Gaolwick {

class OfficerRewardList final : public Engine::Component {
public:
    /// Shows what rising from `level` brings. The last level has nothing to show.
    void SetData(const PrisonOfficerLevelInfo& level, bool isLocked);
    /// The icon of the cell that shows such a reward. Empty when none does.
    Engine::Ref<Engine::RectTransform> IconOf(OfficerRewardType type) const;

private:
    /// By cell.
    std::vector<OfficerRewardType> _shownTypes;
};

} // namespace Gaolwick
