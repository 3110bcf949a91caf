/*
 * Holds what room pages share: opening and closing, the camera, the hidden build sign, payment and
 * price display. SetRoom saves the camera state for the first room, and closing restores it and
 * clears the room. Opening closes the main page and closing brings it back. Derived pages supply
 * Redraw and reach it through Refresh. A tap on the backdrop remembers the sign under the finger,
 * which is pressed once the page has closed.
 */
#include "game/prison/level/pages/room_page.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/ui/main/pages/tips_page.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::ToText;

TipsPageStyle TipsStyleOf(PrisonRoomType type) {
    using enum PrisonRoomType;
    using enum TipsPageStyle;
    constexpr std::pair<PrisonRoomType, TipsPageStyle> kStyles[] = {{Cell, CellTips},
                                                                    {UtilityRoom, UtilityRoomTips},
                                                                    {Kitchen, KitchenTips},
                                                                    {Laundry, LaundryTips},
                                                                    {Jailer, JailerRoomTips},
                                                                    {Bathhouse, BathHouseTips},
                                                                    {Canteen, CanteenTips},
                                                                    {WorkArea, WorkAreaTips},
                                                                    {Registry, RegistryTips},
                                                                    {Storehouse, WoodStorageTips},
                                                                    {CellGroup, CellGroupTips},
                                                                    {Cinic, CinicTips},
                                                                    {WaterStation, WaterStorageTips}};
    // A type without a row in the table falls through to the cell-area tips.
    for (const auto& [room, style] : kStyles)
        if (room == type)
            return style;
    return CellAreaTips;
}

} // namespace

REGISTER_COMPONENT(PrisonBackdrop);

void PrisonBackdrop::OnPointerClick(const Engine::PointerEvent& event) {
    // Looks up the page among its parents, so one backdrop component serves any room page it is
    // placed in.
    if (const Ref<RoomPage> page = Object().GetComponentInParent<RoomPage>())
        page->PressSignAfterClosing(event.pressPosition);
}

void RoomPage::PressSignAfterClosing(Engine::Vec2 screenPoint) {
    // The sign is looked up at the time of the tap, while the point still matches what the player
    // saw. No sign there gives an empty reference, and closing then presses nothing.
    if (WorldUI::Instance())
        _signAfterClosing = WorldUI::Instance()->ButtonAt(screenPoint);
}

void RoomPage::OnCloseAfter() {
    // The reference is emptied before the press, so a sign is pressed once and never again by a
    // later closing.
    if (const Ref<Engine::Button> sign = std::exchange(_signAfterClosing, {}))
        sign->Press();
}

Ref<MainCameraController> RoomPage::LevelCamera() {
    return CameraManager::Instance()->CurrLevelCameraController();
}

void RoomPage::OnLoad() {
    OnClick(_closeButton, this, [this] { Close(); });
    OnClick(_closeButton2, this, [this] { Close(); });
    OnClick(_tipsButton, this, &RoomPage::OnBtnTips);
    _conditionNotMetTips->OnGoToTip = {this, [this] {
                                           UiSounds::Click();
                                           Close(false);
                                       }};
    // The offer calls Refresh back, so prices and tips follow what it changes.
    _subsidyOffer->Init({this, &RoomPage::Refresh});
    // A shortage of gems in the construction panel leads to the gem offer.
    _constructionPanel->onGemsShort.Add(this, [this] { _subsidyOffer->TryShow(CostType::Gem); });
}

void RoomPage::OnOpenBefore() {
    Group().SetBlocksRaycasts(true);
    UiSounds::Popup();
    _subsidyOffer->Hide();
    if (const auto mainPage = UIManager::Instance()->GetPage(UIPageID::MainPage))
        mainPage->Close();
}

void RoomPage::OnOpenAfter() {
    Messages::OnRoomPageOpened.Broadcast();
}

void RoomPage::OnCloseBefore() {
    // While it fades it is already gone for the finger, which reaches the prison and its signs.
    Group().SetBlocksRaycasts(false);
    UiSounds::Close();
    _subsidyOffer->Dismiss();
    ModelHighlightPreview::HideAll();
    // An empty plot puts the sign of the previewed one back.
    PreviewPlot({});
    // The exchange comes first so that the room is cleared in either case. The state is popped
    // only if a room was set, and not on the way to wood or water, where SetRoom skips its push as
    // well.
    if (std::exchange(_room, {}) && !ConditionNotMetTips::GoToWoodOrWater())
        LevelCamera()->PopCameraState();
    // When the prison is being left, the next one opens the main page.
    if (GameLevelManager::GameLevelValid())
        UIManager::Instance()->OpenPage(UIPageID::MainPage);
}

// Keeps at most one build sign hidden: the previous plot gets its sign back before the new one
// loses its own. Either may be empty.
void RoomPage::PreviewPlot(Ref<RoomInstance> plot) {
    if (_previewedPlot == plot)
        return;
    if (const auto previous = std::exchange(_previewedPlot, plot))
        previous->SetBuildSignHidden(false);
    if (plot)
        plot->SetBuildSignHidden(true);
}

void RoomPage::SetRoom(Ref<RoomInstance> room) {
    // Has to be tested before the room is assigned. Going from room to room on an open page pushes
    // nothing more, so the single pop at closing is enough.
    if (!_room && !ConditionNotMetTips::GoToWoodOrWater())
        LevelCamera()->PushCameraState();
    _room = room;
    // The camera is aimed at once, and needs the focus frame's size for that.
    Rectangle().RebuildLayout();
}

void RoomPage::Refresh() {
    if (CanRedraw())
        Redraw();
}

void RoomPage::Build(RoomInstance& room) {
    // The flag is up just for the unlocking and down again before the Refresh below.
    _isPaying = true;
    room.Unlock();
    _isPaying = false;
    AudioManager::PlaySound(AudioConfig::Instance().BuildingClip);
    Refresh();
}

// The button follows the conditions as a whole, the price colour just money and gold. A grey
// button can thus carry a price in its normal colour, when something else is lacking.
void RoomPage::ShowPrice(Engine::Button& button, CostType type, int price, const UnlockConditions& met) {
    button.SetInteractable(static_cast<bool>(met));
    button.TargetImage()->SetSprite(met ? _yellowButtonSprite : _greyButtonSprite);
    const std::string text = ToText(price);
    button.GetComponentInChildren<AttributeWidget>(Engine::Search::IncludeInactive)
        ->SetData(UIConfig::Instance().GetPropertyIconInfo(type),
                  met.meetMoney && met.meetGold ? text : CostTexts::Colored(_priceNotMetColor, text));
}

// Adds to the list without resetting it, so the caller resets first. A need of zero gets no line:
// with wood 3 and water 0 just the wood appears.
void RoomPage::AppendCapacityCosts(const RoomInstance& room) {
    const PrisonRoomInstance& row = room.RoomInstanceInfo();
    const UnlockConditions met = room.MeetUnlockCost();
    if (row.OccupyWood > 0)
        _costAttributeList->Append(PropertyIcon::Wood, CostText(ToText(row.OccupyWood), met.meetWood));
    if (row.OccupyWater > 0)
        _costAttributeList->Append(PropertyIcon::Water, CostText(ToText(row.OccupyWater), met.meetWater));
}

std::string RoomPage::CostText(std::string_view text, bool isMet) const {
    return CostTexts::Colored(isMet ? _costColor : _costNotMetColor, text);
}

void RoomPage::OnBtnTips() {
    if (_room)
        TipsPage::Show(TipsStyleOf(_room->Type()));
}

} // namespace Gaolwick
