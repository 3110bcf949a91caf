// A litigant's name, floating over him while he stands at the bar. It grows in and shrinks away.
#pragma once

#include "engine/ui/text.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Gaolwick {

class WUI_TrialActorName final : public WorldUiBase {
public:
    static constexpr float kScaleSeconds = 0.33f;

    /// The term of the name.
    void SetData(std::string_view name);
    void ShowAnimated();
    void HideAnimated();
    /// Shrunk to nothing, at once.
    void Collapse();

    void OnCreate() override;

private:
    Engine::Vec3 _originScale{1};
    Engine::Ref<Engine::Text> textActorName;

    FIELDS(textActorName)
};

} // namespace Gaolwick
