// What must be reached to rise from an officer level: a row with one cell for each requirement.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/fwd.h"

namespace Gaolwick {

enum class OfficerConditionType { Exp, PrisonerMoralize, Case };

class OfficerConditionCellView final : public Engine::Component {
public:
    /// A level that has been left shows its requirement as met exactly.
    void SetData(const PrisonOfficerLevelInfo& level, OfficerConditionType type);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _labelText;
    Engine::Ref<Engine::Text> _valueText;
    /// By condition type.
    std::vector<Engine::Sprite> _sprites;

    FIELDS(_icon, _labelText, _valueText, _sprites)
};

/// Its children are the cells, one for each type.
class OfficerConditionScroller final : public Engine::Component {
public:
    void SetData(const PrisonOfficerLevelInfo& level);
};

} // namespace Gaolwick
