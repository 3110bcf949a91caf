// A room that is going up: how far it is, and the two ways to hurry it, gems and a video.
#pragma once

#include "game/commerce/pages/video_buttons.h"

namespace Gaolwick {

class RoomInstance;

class ConstructionPanel : public Engine::Component {
public:
    /// The player wanted to finish at once, and has too few gems.
    Engine::Event<> onGemsShort;

    /// Follows the room while it is under construction. For any other room, or none, it hides.
    void Show(Engine::Ref<RoomInstance> room);

    void OnCreate() override;
    void OnUpdate() override { UpdateProgressUi(); }

private:
    bool IsBuilding() const;
    void UpdateProgressUi();
    void OnCostUnlockNowButtonClick();
    void OnAccelerateButtonClick();

    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Button> _costUnlockNowButton;
    Engine::Ref<Engine::Text> _costUnlockNowText;
    Engine::Ref<VideoButtons> _accelerateButton;
    Engine::Color _costNotMetColor{1, 0, 0, 1};
    /// What analytics calls the spending of gems here.
    std::string _gemUse;

    Engine::Ref<RoomInstance> _room;

    FIELDS(_progressImage, _progressText, _costUnlockNowButton, _costUnlockNowText, _accelerateButton, _costNotMetColor,
           _gemUse)
};

} // namespace Gaolwick
