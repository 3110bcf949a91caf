/*
 * Lets the player choose jailers for a mission and sends them once their summed properties meet
 * its requirements. SetData ties the page to one point, makes any missing jailer cells, clears the
 * former choice and fills in the texts and rewards. From then on the slots, the cell marks and the
 * running sums describe the same choice and have to change together: a tap on a jailer fills a
 * slot or empties it, and a tap on a filled slot empties it. Each change ends in CheckRequire,
 * whose result decides whether the dispatch button sends the jailers or shows a tip.
 */
#include "game/features/dispatch/pages/dispatch_handle_page.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_sounds.h"

#include <algorithm>
#include <cmath>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(DispatchHandleJailerCell);
REGISTER_COMPONENT(DispatchHandlePage);

// Coin comes from the record rather than the table, and a penalty counts as one because its table
// amount is an id. For gems, an amount of 5 with an increase of 0.5 gives 7.5 and shows 7.
int RewardShown(const DispatchInfo& info, std::size_t index, const DispatchRecord& record) {
    switch (info.RewardType.at(index)) {
    case DispatchRewardType::Coin:
        return record.CashReward;
    case DispatchRewardType::Penalty:
        return 1;
    case DispatchRewardType::Gem:
        // Truncated here, though collecting pays it rounded up.
        return static_cast<int>(info.RewardAmount.at(index) * (1 + record.RewardIncrease));
    }
    return 0;
}

void ShowReward(const Ref<DispatchSmallCell>& cell, const DispatchInfo& info, std::size_t index,
                const DispatchRecord& record) {
    // Checked against both lists, because RewardShown uses at() on each and would throw for a
    // missing entry.
    if (index >= info.RewardType.size() || index >= info.RewardAmount.size()) {
        cell->Hide();
        return;
    }
    const Sprite icon =
        UIConfig::Instance().GetDispatchRewardIcon(info.RewardType[index], static_cast<int>(info.RewardAmount[index]));
    cell->SetData(icon, std::to_string(RewardShown(info, index, record)));
}

// A jailer's cell.

void DispatchHandleJailerCell::SetData(std::shared_ptr<HoldJailerDetailClass> detail) {
    _data = std::move(detail);
    JailerID = _data->BaseInfo->Id;
    _frame->SetSprite(Sprite::Load(JailerFrame(_data->BaseInfo->Rarity)));
    // Forced, because a cell whose stage is already None would otherwise return early and leave
    // its layers as they were in the prefab.
    SetType(DispatchHandleJailerStage::None, true);
    SetSprite();
}

void DispatchHandleJailerCell::SetSprite() {
    HoldJailerManager::GetJailerThumbnail(JailerID, {this, [this](Sprite sprite) { _mainIcon->SetSprite(sprite); }});
}

void DispatchHandleJailerCell::SetType(DispatchHandleJailerStage stage, bool force) {
    if (stage == _stage && !force)
        return;
    _stage = stage;
    // The tip layer is active for both marks, chosen and away on a mission; the two images below
    // tell them apart.
    _tipLayer->SetActive(stage != DispatchHandleJailerStage::None);
    _onImage->SetActive(stage == DispatchHandleJailerStage::On);
    _dispatchImage->SetActive(stage == DispatchHandleJailerStage::Dispatch);
}

void DispatchHandleJailerCell::UpdateLevelInfo(const OrderedMap<HoldJailerPropertyType, int>& require,
                                               HoldJailerPropertyType first) {
    const UIConfig& ui = UIConfig::Instance();
    // The mission's first property takes the first cell, so the numbers line up with the order of
    // the requirements on the page.
    _proCell1->SetData(ui.GetHoldJailerPropertyTypeSprite(first),
                       std::to_string(DispatchManager::GetJailerPro(_data->LevelInfo, first)));
    if (require.Count() <= 1) {
        _proCell2->Hide();
        return;
    }
    // Finds the first property other than the one already shown and stops there, as there is only
    // one cell left.
    for (const auto& [type, amount] : require) {
        if (type == first)
            continue;
        _proCell2->SetData(ui.GetHoldJailerPropertyTypeSprite(type),
                           std::to_string(DispatchManager::GetJailerPro(_data->LevelInfo, type)));
        return;
    }
}

// The page.

void DispatchHandlePage::OnLoad() {
    // Emptied first, so that loading again cannot append a second set and break the match between
    // slot number and image.
    _jailerAddBtnImageList.clear();
    for (std::size_t i = 0; i < JailerAddBtnList.size(); ++i) {
        const int slot = static_cast<int>(i);
        // The slot is captured by value, as the loop variable is gone by the time the button is
        // pressed.
        JailerAddBtnList[i]->onClick.Add(this, [this, slot] { OnJailerAddBtnPressed(slot); });
        // The slot's picture is taken to be the button's first child, so the order of children in
        // the prefab matters.
        _jailerAddBtnImageList.push_back(JailerAddBtnList[i]->Object().Children().at(0)->GetComponent<Image>());
    }
    OnClick(_closeBtn, this, [this] {
        UiSounds::Click();
        Close();
    });
    _dispatchBtn->onClick.Add(this, &DispatchHandlePage::OnDispatchBtnPressed);
}

void DispatchHandlePage::OnOpenBefore() {
    UiSounds::Popup();
    _tip->Hide();
}

void DispatchHandlePage::SetData(int pointID) {
    // Comes before ResetSelect, which walks the cells to mark them and would miss any made later.
    InitJailerCells();
    _holdJailerSelectLayer->SetActive(false);
    DispatchManager& dispatch = *DispatchManager::Instance();
    _record = dispatch.GetDispatchRecord(pointID);
    // The page closes without touching the rest of its fields, since there is no mission to
    // describe.
    if (!_record) {
        Log::Error("无派遣事件！ PointID:" + std::to_string(pointID));
        Close();
        return;
    }
    _info = &TableManager::TbDispatch().GetById(_record->Id);
    _pointInfo = &TableManager::TbDispatchPoint().GetById(_record->AreaId);
    // Called before the rewards are shown, because a coin reward is read from the record's
    // CashReward.
    dispatch.TrySetDispatchCashReward(_record->AreaId);

    const UIConfig& ui = UIConfig::Instance();
    const auto requirement = [this](std::size_t i) { return _record->PropertyRequire.GetOr(RequireType(i), 0); };
    _requireCell1->SetData(ui.GetHoldJailerPropertyTypeSprite(RequireType(0)), std::to_string(requirement(0)));
    if (_record->PropertyRequire.Count() > 1)
        _requireCell2->SetData(ui.GetHoldJailerPropertyTypeSprite(RequireType(1)), std::to_string(requirement(1)));
    else
        _requireCell2->Hide();
    // Needs _record and _info, which supply the required properties. It also has to precede
    // CheckRequire below, so that the sums of an earlier mission are not compared with this one.
    ResetSelect();
    ShowReward(_rewardCell1, *_info, 0, *_record);
    if (_info->RewardType.size() > 1)
        ShowReward(_rewardCell2, *_info, 1, *_record);
    else
        _rewardCell2->Hide();
    _title->SetText(Loc::GetText(_info->NameIdt));
    std::string description = Loc::GetText(_info->DesIdt);
    if (_record->IsSpecialReward)
        description += "<color=#D24444>" + Loc::GetText("DispatchPageExtraReward") + "</color>";
    _description->SetText(description);
    // In seconds, as the map counts it down.
    _timeText->SetText(Loc::GetModelText("DispatchPageTime", Format("<color=#619D46>{0}s</color>", _pointInfo->Time)));
    CheckRequire();
    ui.GetDispatchSprite(_info->DispatchType, {this, [this](Sprite sprite) { _mainIcon->SetSprite(sprite); }});
}

// Past the end it answers None instead of failing, so callers can ask for the second property of a
// mission that has one.
HoldJailerPropertyType DispatchHandlePage::RequireType(std::size_t index) const {
    return index < _info->RequireTypes.size() ? _info->RequireTypes[index] : HoldJailerPropertyType::None;
}

void DispatchHandlePage::InitJailerCells() {
    auto& list = HoldJailerManager::Instance()->JailerDetailClassList();
    // This reorders the manager's shared list itself. Owned jailers come first, then higher
    // rarity, then higher level, and the icon name settles what is left.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
        const bool aOwned = a->Record->Level > 0;
        const bool bOwned = b->Record->Level > 0;
        if (aOwned != bOwned)
            return aOwned;
        if (a->BaseInfo->Rarity != b->BaseInfo->Rarity)
            return a->BaseInfo->Rarity > b->BaseInfo->Rarity;
        if (a->Record->Level != b->Record->Level)
            return a->Record->Level > b->Record->Level;
        return a->BaseInfo->IconName < b->BaseInfo->IconName;
    });
    for (const auto& detail : list) {
        const int id = detail->BaseInfo->Id;
        // Cells are kept between openings, so only jailers gained since the last one need a new
        // cell and a new listener.
        if (_cellDic.Contains(id))
            continue;
        const auto cell =
            Instantiate(_dispatchHandleJailerCell, _jailerCellContent)->GetComponent<DispatchHandleJailerCell>();
        cell->SetData(detail);
        cell->MainBtn()->onClick.Add(this, [this, id] { OnDispatchHandleJailerCellBtnPressed(id); });
        _cellList.push_back(cell);
        _cellDic[id] = cell;
    }
    // Kept cells still stand in their former order, so each is moved to its place in the fresh
    // sort; _cellList itself stays in order of creation.
    for (std::size_t i = 0; i < list.size(); ++i)
        _cellDic.At(list[i]->BaseInfo->Id)->Object().SetSiblingIndex(static_cast<int>(i));
    // Rounds up to whole rows: were there 4 cells to a row, 9 cells would give (9 + 3) / 4 = 3.
    const int rows = (static_cast<int>(_cellList.size()) + kCellsPerRow - 1) / kCellsPerRow;
    _contentRect->SetHeight(static_cast<float>(rows) * kRowHeight + 20);
}

void DispatchHandlePage::ResetSelect() {
    for (const auto& image : _jailerAddBtnImageList)
        image->Object().SetActive(false);
    // An id of -1 marks an empty slot; the other methods test for it.
    _jailerIDList.assign(kSlotCount, -1);
    const DispatchManager& dispatch = *DispatchManager::Instance();
    for (const auto& cell : _cellList) {
        // Also clears the chosen mark left by an earlier selection, while jailers on a mission
        // keep their own.
        cell->SetType(dispatch.IsJailerOccupied(cell->JailerID) ? DispatchHandleJailerStage::Dispatch
                                                                : DispatchHandleJailerStage::None);
        cell->UpdateLevelInfo(_record->PropertyRequire, RequireType(0));
    }
    // None has an entry too, because RequireType can return it and it is then used as a key.
    _actualDic = {{HoldJailerPropertyType::None, 0},
                  {HoldJailerPropertyType::Force, 0},
                  {HoldJailerPropertyType::IQ, 0},
                  {HoldJailerPropertyType::EQ, 0}};
    UpdateJailerProCell();
}

void DispatchHandlePage::ShowProCell(const Ref<DispatchSmallCell>& cell, HoldJailerPropertyType type) {
    const int sum = _actualDic.GetOr(type, 0);
    const int required = _record->PropertyRequire.GetOr(type, 0);
    // With a sum of 5 against 8 the text reads 5/8 and the last argument is true; it turns false
    // once the sum reaches the requirement.
    cell->SetData(UIConfig::Instance().GetHoldJailerPropertyTypeSprite(type),
                  Format("{0}<color=#664625>/{1}</color>", sum, required), true, sum < required);
}

void DispatchHandlePage::UpdateJailerProCell() {
    ShowProCell(_jailerProCell1, RequireType(0));
    if (_record->PropertyRequire.Count() > 1)
        ShowProCell(_jailerProCell2, RequireType(1));
    else
        _jailerProCell2->Hide();
}

void DispatchHandlePage::CheckRequire() {
    // Starts from true and a single shortfall spoils it: requirements of Force 8 and IQ 5 with
    // sums of 9 and 4 are not met, since a surplus in one does not help the other.
    _isMeetRequire = true;
    for (const auto& [type, amount] : _record->PropertyRequire) {
        const int* sum = _actualDic.Find(type);
        if (!sum || *sum < amount)
            _isMeetRequire = false;
    }
    UpdateJailerProCell();
    _dispatchBtnGreyImage->SetActive(!_isMeetRequire);
}

// A sign of 1 adds a jailer and -1 takes one away. Removal reads the values afresh, so the sums
// return to where they were only while the jailer's level row is unchanged.
void DispatchHandlePage::AddValues(const HoldJailerDetailClass& jailer, int sign) {
    const std::size_t count = _record->PropertyRequire.Count() > 1 ? 2 : 1;
    for (std::size_t i = 0; i < count; ++i)
        _actualDic[RequireType(i)] += sign * DispatchManager::GetJailerPro(jailer.LevelInfo, RequireType(i));
}

void DispatchHandlePage::SetOff(int slot) {
    const int id = _jailerIDList.at(static_cast<std::size_t>(slot));
    // An empty slot has nothing to give back, and -1 has no cell to look up.
    if (id < 0)
        return;
    const auto& cell = _cellDic.At(id);
    cell->SetType(DispatchHandleJailerStage::None);
    _jailerAddBtnImageList[static_cast<std::size_t>(slot)]->Object().SetActive(false);
    _jailerIDList[static_cast<std::size_t>(slot)] = -1;
    // Must come before CheckRequire, which judges the sums as they stand.
    AddValues(*cell->Data(), -1);
    CheckRequire();
}

void DispatchHandlePage::OnJailerAddBtnPressed(int slot) {
    UiSounds::Click();
    // An empty slot opens the list of jailers, and a filled one is cleared.
    if (_jailerIDList.at(static_cast<std::size_t>(slot)) < 0)
        _holdJailerSelectLayer->SetActive(true);
    else
        SetOff(slot);
}

void DispatchHandlePage::OnDispatchHandleJailerCellBtnPressed(int jailerId) {
    UiSounds::Click();
    // Tested first, so that a jailer away on a mission cannot enter a slot.
    if (DispatchManager::Instance()->IsJailerOccupied(jailerId)) {
        ShowTip(Loc::GetText("DispatchHandlePageJailerDisPatchedTip"));
        return;
    }
    // A second tap on a chosen jailer takes it back out, which also keeps the same id from filling
    // two slots.
    if (const auto chosen = std::ranges::find(_jailerIDList, jailerId); chosen != _jailerIDList.end()) {
        SetOff(static_cast<int>(chosen - _jailerIDList.begin()));
        return;
    }
    const auto empty = std::ranges::find(_jailerIDList, -1);
    // With each slot taken, the tap does nothing; one has to be emptied first.
    if (empty == _jailerIDList.end())
        return;
    const std::size_t slot = static_cast<std::size_t>(empty - _jailerIDList.begin());
    const auto& cell = _cellDic.At(jailerId);
    cell->SetType(DispatchHandleJailerStage::On);
    const Ref<Image> image = _jailerAddBtnImageList[slot];
    image->Object().SetActive(true);
    // The slot is taken at once, so that a second tap while the picture loads cannot fill it twice.
    _jailerIDList[slot] = jailerId;
    AddValues(*cell->Data(), 1);
    CheckRequire();
    HoldJailerManager::GetJailerThumbnail(jailerId, {this, [image](Sprite sprite) {
                                                         // The picture may arrive after the image is gone, so
                                                         // the captured reference is tested before use.
                                                         if (image)
                                                             image->SetSprite(sprite);
                                                     }});
}

void DispatchHandlePage::OnDispatchBtnPressed() {
    UiSounds::Click();
    // CheckRequire only toggles the grey image and leaves the button's listener in place, so the
    // requirement is tested again here.
    if (!_isMeetRequire) {
        ShowTip(Loc::GetText("DispatchHandlePageRequireTip"));
        return;
    }
    std::vector<int> ids;
    // Empty slots are left out, so a choice of -1, 7, -1 is sent as just 7.
    for (const int id : _jailerIDList)
        if (id >= 0)
            ids.push_back(id);
    DispatchManager::Instance()->Dispatch(_record->AreaId, std::move(ids));
    Close();
}

void DispatchHandlePage::ShowTip(std::string_view text) {
    _patientTip.Show(_tip, text);
}

// Returns an empty reference for a jailer without a cell, so callers must test it.
Ref<Button> DispatchHandlePage::GetJailerButton(int id) const {
    const auto* cell = _cellDic.Find(id);
    return cell && *cell ? (*cell)->MainBtn() : Ref<Button>();
}

} // namespace Gaolwick
