// The page of a room that is not a cell, from when it can be built until it stands.
// `RoomInstance::OpenSelectedUi` opens it.
#pragma once

#include "game/prison/level/pages/room_page.h"

namespace Gaolwick {

class RoomBuildPage : public RoomPage {
public:
    Engine::Ref<UIButtonExtension> Tutorial_BuildButton;

    void Init(Engine::Ref<RoomInstance> roomInstance);

    void OnLoad() override;
    void OnUpdate() override;

private:
    void Redraw() override;
    void ShowCosts(const RoomInstance& room);
    void FrameRoom(const RoomInstance& room);

    Engine::Ref<Engine::Text> _roomDescriptionText;
    Engine::Ref<Engine::Image> _roomPreviewImage;
    Engine::Ref<AttributeWidgetList> _buildAttributeList;
    Engine::Ref<Engine::SceneObject> _notUnlockUi;

    DERIVED_FIELDS(RoomPage, Tutorial_BuildButton, _roomDescriptionText, _roomPreviewImage, _buildAttributeList,
                   _notUnlockUi)
};

} // namespace Gaolwick
