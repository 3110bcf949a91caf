/*
 * Shows what a room supplies and costs, starts its building and closes itself once the room is
 * unlocked. Init sets the room, draws it and aims the camera; balance and cost messages redraw it
 * afterwards. Redraw picks its parts by the room's state, and ShowCosts fills in the price, the
 * needs and the tips while building is allowed.
 */
#include "game/prison/level/pages/room_build_page.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

REGISTER_COMPONENT(RoomBuildPage);

void RoomBuildPage::OnLoad() {
    RoomPage::OnLoad();
    Tutorial_BuildButton->onClick.Add(this, [this] {
        if (Room())
            Build(*Room());
    });
    Messages::OnCashUpdate.AddListener(this, &RoomBuildPage::Refresh);
    Messages::OnGemUpdate.AddListener(this, &RoomBuildPage::Refresh);
    Messages::OnCostAttributeChange.AddListener(this, &RoomBuildPage::Refresh);
}

void RoomBuildPage::Init(Engine::Ref<RoomInstance> roomInstance) {
    SetRoom(roomInstance);
    Refresh();
    // Comes after SetRoom, which saves the camera state and rebuilds the layout. Earlier, the
    // frame's screen rectangle might not have its size yet.
    FrameRoom(*roomInstance);
    PreviewPlot(roomInstance);
}

void RoomBuildPage::FrameRoom(const RoomInstance& room) {
    LevelCamera()->FocusCameraOnBound(room.ArtInfo().BoundBox, _focusCameraOnBound->ScreenRect());
    ModelHighlightPreview::Show(room.ArtInfo().UnlockModelPrefab, room.Art().ArtUnlock);
}

void RoomBuildPage::OnUpdate() {
    // Polled each frame, so the page closes however the room got finished. Closing empties Room(),
    // which ends the check.
    if (Room() && Room()->IsUnlocked())
        Close();
}

void RoomBuildPage::Redraw() {
    const RoomInstance& room = *Room();
    // A finished room's page is about to close, and keeps its last looks for that.
    if (room.IsUnlocked())
        return;
    _title->SetText(PrisonUtility::GetRoomName(room));
    _roomDescriptionText->SetTerm(room.RoomInfo().Description);
    _roomPreviewImage->AsyncSetSprite(room.RoomInfo().PreviewImageName);
    // Redraw runs again on every balance change, and without the reset the supplies would pile up.
    _buildAttributeList->Reset();
    for (const RoomSupplyAttribute supply : room.RoomInfo().RoomSupplyAttribute)
        _buildAttributeList->Append(UIConfig::Instance().GetPropertyIconInfo(supply));

    _conditionNotMetTips->Init();
    _notUnlockUi->SetActive(room.State() == RoomState::Allow);
    _constructionPanel->Show(Room());
    if (room.State() == RoomState::Allow)
        ShowCosts(room);
    else if (room.State() == RoomState::Unlocking)
        AnalyticsUtil::QorVideo(VideoSceneId::reduceBuildTime, "show_button");
}

void RoomBuildPage::ShowCosts(const RoomInstance& room) {
    const PrisonRoomInstance& row = room.RoomInstanceInfo();
    // A copy of its own, since the money flag may be changed below for the tips.
    UnlockConditions met = room.MeetUnlockCost();
    _costAttributeList->Reset();
    if (row.OccupyOfficerLevel > 0)
        _costAttributeList->Append(PropertyIcon::OfficerLevel,
                                   CostText(CostTexts::RankName(row.OccupyOfficerLevel), met.meetOfficerLevel));
    AppendCapacityCosts(room);
    // Time is a cost that can't be lacking, so it is passed as met and takes the normal colour.
    _costAttributeList->Append(
        PropertyIcon::Time, CostText(UiUtilities::GetCDStringRemoveZero(Engine::TruncateToInt(row.UnlockTime)), true));
    // Drawn from the untouched conditions. The money flag changed below must not light a button
    // for a price the player can't pay.
    ShowPrice(*Tutorial_BuildButton, CostType::Cash, row.UnlockCost, met);

    // Money is offered only when wood and water suffice. If the offer appears, money counts as met
    // for the tips, so they don't complain of it as well.
    if (met.meetWood && met.meetWater && !met.meetMoney && !_subsidyOffer->IsShown())
        met.meetMoney = _subsidyOffer->TryShow(CostType::Cash);
    _conditionNotMetTips->Replace(met);
}

} // namespace Gaolwick
