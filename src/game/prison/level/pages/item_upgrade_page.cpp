/*
 * Runs one grid of upgrade entries for a normal room or for a whole cell group, and pays for the
 * selected one. Init turns a cell into its group, gathers the group's cells, builds the entries
 * from them and selects one; clicks and lookups by item then move an index into that list. Refresh
 * redraws header, grid and card around that index. The grid asks back through EntryAt, so list and
 * index must agree. Balance, cost, upgrade and unlock messages trigger redraws while the page is
 * loaded.
 */
#include "game/prison/level/pages/item_upgrade_page.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

/// The last two digits of a cell's id are its place in its group.
std::pair<int, int> PlaceInGroup(const Ref<RoomInstance>& cell) {
    // The full id breaks ties: cells 1203 and 1102 give (3, 1203) and (2, 1102), so 1102 comes
    // first.
    return {cell->Id() % 100, cell->Id()};
}

} // namespace

REGISTER_COMPONENT(ItemUpgradePage);

void ItemUpgradePage::OnLoad() {
    RoomPage::OnLoad();
    _scroller->SetSource(this);
    OnClick(_leftButton, this, [this] { SwitchRoom(false); });
    OnClick(_rightButton, this, [this] { SwitchRoom(true); });
    _nextBlockButton->onClick.Add(this, &ItemUpgradePage::GoToNextBlock);
    Tutorial_UpgradeButton->onClick.Add(this, &ItemUpgradePage::OnClick_UpgradeButton);
    // Holding the button runs the same handler on each long-press update, so one hold can buy
    // several levels in a row.
    Tutorial_UpgradeButton->onLongClickUpdate.Add(this, &ItemUpgradePage::OnClick_UpgradeButton);

    Messages::OnCashUpdate.AddListener(this, &ItemUpgradePage::OnBalanceChanged);
    Messages::OnGemUpdate.AddListener(this, &ItemUpgradePage::OnBalanceChanged);
    Messages::OnCostAttributeChange.AddListener(this, &ItemUpgradePage::Refresh);
    Messages::OnItemUpgrade.AddListener(this, &ItemUpgradePage::Refresh);
    Messages::OnRoomInstanceUnlocked.AddListener(this, &ItemUpgradePage::OnRoomInstanceUnlocked);
}

void ItemUpgradePage::OnCloseBefore() {
    // With both lists empty, EntryAt gives null and IsMultiply is false, so a late message, click
    // or cell update finds nothing to act on.
    _itemUpgradeList.clear();
    _roomInstanceList.clear();
    RoomPage::OnCloseBefore();
}

void ItemUpgradePage::Init(Ref<RoomInstance> room) {
    RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    // Read this before the variable is switched to the group below, since the answer concerns the
    // tapped cell.
    const bool isCellToBuild = room->Type() == PrisonRoomType::Cell && !room->IsUnlocked();
    if (room->Type() == PrisonRoomType::Cell) {
        const int groupId = room->RoomInstanceInfo().OwnerCellGroup.value();
        // Called for its effect, as the result is dropped: it makes the tapped cell the group's
        // shown one, which UpdateUi_RoomAttribute later asks for with an empty reference.
        rooms.GetCellGroupShowedCell(groupId, room);
        room = rooms.GetRoomInstance(groupId);
    }
    // A list left from a previous group would make IsMultiply true for an ordinary room. It has to
    // be settled before the entries are built.
    _roomInstanceList.clear();
    if (room->Type() == PrisonRoomType::CellGroup)
        _roomInstanceList = rooms.GetCellsOfGroup(room->Id());
    std::ranges::sort(_roomInstanceList, {}, PlaceInGroup);

    _itemUpgradeList =
        IsMultiply() ? ItemUpgradeListData::OfCells(_roomInstanceList) : ItemUpgradeListData::OfRoom(*room);
    // The building entry is last: with six entries, a cell yet to be built selects index 5, and
    // anything else selects 0.
    _selectItemDataIndex = isCellToBuild ? EntryCount() - 1 : 0;
    // Redraw dereferences Room() without a check, so the room is set before Refresh.
    SetRoom(room);
    _scroller->ReloadData();
    Refresh();
}

// Runs Init again on the open page. When there is no neighbour to go to, the page stays as it is.
void ItemUpgradePage::SwitchRoom(bool isNext) {
    if (!Room())
        return;
    if (const Ref<RoomInstance> room = RoomInstanceManager::Current()->SwitchRoomInstance(*Room(), isNext))
        Init(room);
}

// The pointer leads into the entry vector and dies when Init, an unlocked cell or closing replaces
// or empties it. Use it at once and don't store it.
const ItemUpgradeListData* ItemUpgradePage::EntryAt(int index) const {
    return index >= 0 && index < EntryCount() ? &_itemUpgradeList[index] : nullptr;
}

int ItemUpgradePage::GetNumberOfCells() {
    return _itemUpgradeList.empty() ? 0 : EntryCount() / _rowSample->CellCount() + 1;
}

// Turns a row number into the index of its first entry: with four cells in a row, row 2 starts at
// entry 8.
Ref<Engine::ListCell> ItemUpgradePage::GetCellView(int index) {
    const Ref<ItemUpgradeRow> row = _scroller->TakeCell<ItemUpgradeRow>(_rowSample);
    row->SetData(index * row->CellCount(), this);
    return row;
}

// The last entry builds a cell only in a group. For other rooms it would be an ordinary item,
// hence the check.
void ItemUpgradePage::SelectCell() {
    if (IsMultiply())
        OnItemUpgradeCellClick(EntryCount() - 1);
}

void ItemUpgradePage::SelectItem(Ref<ItemInstance> item) {
    if (item)
        TrySelectedItem(item->Id());
}

// Looks through the twins too, so the id of an item in any built cell of the group finds the entry
// for its position. Without a match the selection stays.
void ItemUpgradePage::TrySelectedItem(int itemInstanceId) {
    for (int index = 0; index < EntryCount(); ++index)
        for (const Ref<ItemInstance>& item : _itemUpgradeList[index].ItemInstanceList)
            if (item->Id() == itemInstanceId)
                return OnItemUpgradeCellClick(index);
}

void ItemUpgradePage::OnItemUpgradeCellClick(int index) {
    if (!EntryAt(index))
        return;
    _selectItemDataIndex = index;
    Refresh();
}

void ItemUpgradePage::Redraw() {
    _title->SetText(PrisonUtility::GetRoomName(*Room()));
    UpdateUi_RoomAttribute();
    _scroller->RefreshActiveCells();
    if (EntryAt(_selectItemDataIndex))
        UpdateUi_Selected();
}

void ItemUpgradePage::UpdateUi_RoomAttribute() {
    if (!IsMultiply())
        return _header->Show(*Room(), Room()->GetTotalModifier());
    // A group has no shown cell until one of its cells has been built or tapped.
    const Ref<RoomInstance> shown = RoomInstanceManager::Current()->GetCellGroupShowedCell(Room()->Id(), {});
    // The cells are sorted, so the first place in the group stands for it in the header. Without a
    // shown cell the attributes are default ones.
    _header->Show(*_roomInstanceList.front(), shown ? shown->GetTotalModifier() : ItemAttributes{});
}

// Updates just the button and the visible rows, which depend on what can be afforded, and leaves
// title, header and the rest of the card alone.
void ItemUpgradePage::OnBalanceChanged() {
    if (!CanRedraw() || !EntryAt(_selectItemDataIndex))
        return;
    UpdateSelectUi_UpgradeButton();
    _scroller->RefreshActiveCells();
}

// An ordinary room's list is empty and a group's holds its own cells, so rooms unlocked elsewhere
// are ignored here.
void ItemUpgradePage::OnRoomInstanceUnlocked(Ref<RoomInstance> room) {
    if (std::ranges::find(_roomInstanceList, room) == _roomInstanceList.end())
        return;
    // The entries only ever grow in number, so the selected index still names one.
    _itemUpgradeList = ItemUpgradeListData::OfCells(_roomInstanceList);
    _scroller->ReloadKeepingPosition();
    Refresh();
}

void ItemUpgradePage::OnClick_UpgradeButton() {
    if (!EntryAt(_selectItemDataIndex))
        return;
    // A copy, because whoever hears of the purchase may close the page.
    const ItemUpgradeListData entry = Selected();
    if (entry.IsRoom())
        return Build(*entry.Cell);

    // The header's text is compared with the one after Refresh, because Refresh is what makes the
    // header show the new amount.
    const std::string moneyBefore = _header->MoneyText();
    bool isUpgraded = false;
    {
        // The inner braces end the transaction right after the payment, before any redrawing.
        const ScopedTransaction transaction(ETransactionName::ItemUpgrade);
        _isPaying = true;
        // In a group one call receives the item of every built cell at this position; elsewhere
        // the item is raised alone.
        isUpgraded = IsMultiply() ? entry.Item->UpgradeMultiply(entry.ItemInstanceList) : entry.Item->Upgrade();
        _isPaying = false;
    }
    if (!isUpgraded)
        return;
    Refresh();
    if (_header->MoneyText() != moneyBefore)
        _header->PlaySubsidyAnim();
    AnalyticsUtil::BuildLevelUp(GameLevelManager::Instance()->CurrentGameLevelId, entry.Item->Id(), "level",
                                entry.Item->Level());
    CelebrateUpgrade(*entry.Item);
}

void ItemUpgradePage::CelebrateUpgrade(const ItemInstance& item) {
    _header->PlayShine();
    _buttonSpark->Play();
    _upgradeAnim->Play();
    AudioManager::PlaySound(AudioConfig::Instance().LevelUp);
    if (item.IsArtifact())
        AudioManager::PlaySound(AudioConfig::Instance().LevelUpGem);

    // Read after the upgrade, so it belongs to the level just reached. Nothing flies when that
    // level gives no experience.
    const int exp = item.CurrentLevelInfo().AddPlayerExp;
    if (GameConfig::Instance().GameVersionBranch == GameVersionBranch::A && exp > 0)
        FlyItemManager::Instance()->FlyExpScreenPoint(GainExpEffectType::Weak, _buttonSpark->Rectangle().ScreenCenter(),
                                                      exp, &FlyItemManager::AnnounceExp);
}

} // namespace Gaolwick
