// One reward of a promotion. A tap shows its description for a moment, and closes that of any other cell.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/ui.h"
#include "game/config/records/officer_records.h"

namespace Gaolwick {

/// What a reward of that type is worth at that level, as its description puts it. `mapId` is -1 for none.
std::string OfficerRewardValue(const PrisonOfficerLevelInfo& level, OfficerRewardType type, int mapId);

class OfficerRewardCellView final : public Engine::Component {
public:
    /// `level` is the one that the promotion leads to.
    void SetData(const PrisonOfficerLevelInfo& level, OfficerRewardType type, bool isLocked, int mapId);
    Engine::Ref<Engine::RectTransform> Icon() const { return _mainImage->Rectangle(); }

    void OnCreate() override;

private:
    void OnMainButtonPressed();
    void CloseInfo();

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Engine::Image> _mainImage;
    Engine::Ref<Engine::SceneObject> _greyMask;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::CanvasGroup> _infoCanvasGroup;
    Engine::Ref<Engine::Text> _infoText;

    /// The bubble fades in and stays, and then it fades out.
    Engine::Tween _showing;
    Engine::Tween _closing;

    FIELDS(_mainButton, _mainImage, _greyMask, _titleText, _buttonText, _infoCanvasGroup, _infoText)
};

} // namespace Gaolwick
