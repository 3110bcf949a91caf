/*
 * Builds the book of jailers and the page for a single one. The book makes a cell per table row
 * and keeps the cells sorted with unlocked jailers first; that order also decides which neighbours
 * the detail page can step to. A pressed cell opens the detail page, which reads the shared jailer
 * records and redraws itself after a level-up. Cells hear of the same level-up by message and
 * refresh their stars, but the order changes only when the book is opened again.
 */
#include "game/features/dispatch/pages/hold_jailer_hand_book_page.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_particles.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(HoldJailerHandBookCell);
REGISTER_COMPONENT(HoldJailerHandBookPage);
REGISTER_COMPONENT(HoldJailerDetailPage);

// A cell.

void HoldJailerHandBookCell::SetData(const HoldJailerInfo& row, HoldJailerHandBookPage* page) {
    _page = page;
    _info = &row;
    _record = HoldJailerManager::Instance()->GetHoldJailerData(row.Id);
    _mainBtn->onClick.Add(this, &HoldJailerHandBookCell::OnPressed);
    Messages::HoldJailer_LevelUp.AddListener(this, &HoldJailerHandBookCell::OnLevelUp);
    UpdateUI();
}

void HoldJailerHandBookCell::UpdateUI() {
    _nameText->SetText(Loc::GetText(_info->NameIdt));
    _frame->SetSprite(Sprite::Load(JailerFrame(_info->Rarity)));
    HoldJailerManager::GetJailerPortrait(_info->Id, {this, [this](Sprite sprite) { _jailerIcon->SetSprite(sprite); }});
    UpdateStar();
}

// Kept apart from UpdateUI so that a level-up or a sort does not load the name, frame and portrait
// again.
void HoldJailerHandBookCell::UpdateStar() {
    const bool isUnlocked = HoldJailerRules::IsUnlocked(*_record);
    _starLayer->SetStar(HoldJailerManager::Instance()->GetJailerStar(_info->Id));
    _group->SetAlpha(isUnlocked ? 1.0f : 0.35f);
    _lock->SetActive(!isUnlocked);
    if (isUnlocked && _info->Rarity == HoldJailerRarity::SuperRare) {
        _shine->Object().SetActive(true);
        // Sort refreshes every cell, and this check keeps a shine that is already running from
        // starting over.
        if (!_shine->IsPlaying())
            _shine->PlayForward();
    } else {
        _shine->ResetToInitialState();
        _shine->Object().SetActive(false);
    }
}

// The message reaches every cell, so each picks out its own id.
void HoldJailerHandBookCell::OnLevelUp(int id) {
    if (id == _info->Id)
        UpdateStar();
}

void HoldJailerHandBookCell::OnPressed() {
    UiSounds::Click();
    // A locked jailer gives the click sound but has no detail page.
    if (!HoldJailerRules::IsUnlocked(*_record))
        return;
    if (const auto detail = UIManager::Instance()->OpenPage<HoldJailerDetailPage>(UIPageID::HoldJailerDetailPage))
        detail->SetData(*_info);
}

// The book.

void HoldJailerHandBookPage::OnLoad() {
    // One cell for every table row, locked jailers included.
    for (const HoldJailerInfo& row : TableManager::TbHoldJailer().DataList()) {
        const auto cell = Instantiate(_cellTemplate, Ref<SceneObject>(&_contentRect->Object()))
                              ->GetComponent<HoldJailerHandBookCell>();
        cell->SetData(row, this);
        _cellList.push_back(cell);
    }
    // Division rounded up, so a partly filled last row counts. Were kColumns 4, 9 cells would give
    // (9 + 3) / 4 = 3 rows and 8 cells 2.
    const int rows = (static_cast<int>(_cellList.size()) + kColumns - 1) / kColumns;
    _contentRect->SetHeight(kRowHeight * static_cast<float>(rows) - 10);
    Sort();
    for (const auto& button : {_closeBtn, _bgCloseBtn})
        OnClick(button, this, [this] { Close(); });
    // The draw and its chances, for a book with no other way to fill it.
    OnClick(_drawBtn, this, [] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(UIPageID::GachaPage);
    });
    OnClick(_ratesBtn, this, [] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(UIPageID::GachaInfoPage);
    });
    _drawBtn->Object().SetActive(DispatchConfig::Instance().GachaEnable);
}

void HoldJailerHandBookPage::OnOpenBefore() {
    UiSounds::Popup();
    // Unlocks and levels may have changed since the book was last open, so order and stars are
    // brought up to date here.
    Sort();
}

// Orders by unlocked, then higher rarity value, then higher level, then icon name. CanLeft and
// CanRight depend on unlocked cells coming first.
void HoldJailerHandBookPage::Sort() {
    std::ranges::stable_sort(_cellList, [](const auto& a, const auto& b) {
        const bool aOwned = HoldJailerRules::IsUnlocked(*a->Record());
        const bool bOwned = HoldJailerRules::IsUnlocked(*b->Record());
        if (aOwned != bOwned)
            return aOwned;
        if (a->Info()->Rarity != b->Info()->Rarity)
            return a->Info()->Rarity > b->Info()->Rarity;
        if (a->Record()->Level != b->Record()->Level)
            return a->Record()->Level > b->Record()->Level;
        return a->Info()->IconName < b->Info()->IconName;
    });
    for (std::size_t i = 0; i < _cellList.size(); ++i) {
        // The vector alone does not move anything on screen; the sibling index makes the scene
        // follow it.
        _cellList[i]->Object().SetSiblingIndex(static_cast<int>(i));
        _cellList[i]->UpdateStar();
    }
}

int HoldJailerHandBookPage::IndexOf(const HoldJailerInfo& info) const {
    for (std::size_t i = 0; i < _cellList.size(); ++i)
        if (_cellList[i]->Info()->Id == info.Id)
            return static_cast<int>(i);
    return -1;
}

// Gives an empty reference for an id that has no cell, so the caller must check it.
Ref<Button> HoldJailerHandBookPage::GetJailerButton(int id) const {
    for (const auto& cell : _cellList)
        if (cell->Info()->Id == id)
            return cell->MainBtn();
    return {};
}

// Null for the first cell and for a jailer not in the book. No unlock check is needed for an
// unlocked jailer, because the sort puts only unlocked ones before him.
const HoldJailerInfo* HoldJailerHandBookPage::CanLeft(const HoldJailerInfo& info) const {
    const int index = IndexOf(info);
    return index > 0 ? _cellList[static_cast<std::size_t>(index - 1)]->Info() : nullptr;
}

// The next cell may be the first locked one, so it is checked. With A and B unlocked and C locked,
// B has A on his left and nothing on his right.
const HoldJailerInfo* HoldJailerHandBookPage::CanRight(const HoldJailerInfo& info) const {
    const int index = IndexOf(info);
    if (index < 0 || index + 1 >= std::ssize(_cellList))
        return nullptr;
    const auto& next = _cellList[static_cast<std::size_t>(index + 1)];
    return HoldJailerRules::IsUnlocked(*next->Record()) ? next->Info() : nullptr;
}

// A jailer's page.

void HoldJailerDetailPage::OnLoad() {
    OnClick(_closeBtn, this, [this] {
        UiSounds::Click();
        Close();
    });
    _levelUpBtn->onClick.Add(this, &HoldJailerDetailPage::OnLevelUp);
    _leftBtn->onClick.Add(this, [this] {
        if (_leftInfo)
            SetData(*_leftInfo);
    });
    _rightBtn->onClick.Add(this, [this] {
        if (_rightInfo)
            SetData(*_rightInfo);
    });
    _cashText->SetNum(AccountManager::Instance()->CurrLevelCash());
    _gemText->SetNum(AccountManager::Instance()->Gem());
    Messages::OnCashUpdate.AddListener(this, [this](int cash) { _cashText->SetTarget(cash); });
    Messages::OnGemUpdate.AddListener(this, [this](int gems) { _gemText->SetTarget(gems); });
}

void HoldJailerDetailPage::OnOpenBefore() {
    UiSounds::Popup();
    _gemText->SetTarget(AccountManager::Instance()->Gem());
    _cashText->SetTarget(AccountManager::Instance()->CurrLevelCash());
    // Stops effects still running from a level-up before the page was last closed.
    _effect1->Stop();
    _effect2->Stop();
}

// Must follow every opening, since OnOpenBefore selects no jailer. The arrow buttons also use it
// to switch jailer in place.
void HoldJailerDetailPage::SetData(const HoldJailerInfo& row) {
    // Looked up on first use and tried again while it is null; without the book both arrows stay
    // hidden.
    if (!_handBookPage)
        _handBookPage = UIManager::Instance()->GetPage<HoldJailerHandBookPage>(UIPageID::HoldJailerHandBookPage);
    _selectInfo = &row;
    _selectRecord = HoldJailerManager::Instance()->GetHoldJailerData(row.Id);
    UpdateUI();
    UpdateLeftRightBtn();
}

// Moves each marker to the height of the property it stands for and keeps its own x. With three
// markers and the types Force and EQ, the first goes to the Force row, the second to the EQ row
// and the third is hidden. Types beyond the number of markers are not shown.
void HoldJailerDetailPage::PlaceMarkers(const std::vector<Ref<SceneObject>>& markers,
                                        const std::vector<HoldJailerPropertyType>& types) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const HoldJailerPropertyType type = i < types.size() ? types[i] : HoldJailerPropertyType::None;
        const Ref<RectTransform> anchor = type == HoldJailerPropertyType::Force ? ForceProLayer
                                          : type == HoldJailerPropertyType::IQ  ? IQProLayer
                                          : type == HoldJailerPropertyType::EQ  ? EQProLayer
                                                                                : Ref<RectTransform>();
        markers[i]->SetActive(static_cast<bool>(anchor));
        if (!anchor)
            continue;
        const auto rect = markers[i]->GetComponent<RectTransform>();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, anchor->AnchoredPosition().y});
    }
}

void HoldJailerDetailPage::UpdateUI() {
    const int id = _selectInfo->Id;
    _nameText->SetText(Loc::GetText(_selectInfo->NameIdt));
    _descText->SetText(Loc::GetText(_selectInfo->DesIdt));
    _frame->SetSprite(Sprite::Load(JailerFrame(_selectInfo->Rarity)));
    HoldJailerManager::GetJailerPortrait(id, {this, [this](Sprite sprite) { _jailerIcon->SetSprite(sprite); }});
    HoldJailerManager::GetJailerThumbnail(id, {this, [this](Sprite sprite) {
                                                   _pieceIcon->SetSprite(sprite);
                                                   // The cost image copies the sprite of _pieceIcon, so
                                                   // it has to be redrawn once the thumbnail has come.
                                                   UpdateDynamicUI();
                                               }});
    PlaceMarkers(ProficientProList, _selectInfo->Proficient);
    PlaceMarkers(SkilledProList, _selectInfo->Skilled);
    // Fills in the numbers without waiting for the thumbnail.
    UpdateDynamicUI();
}

// Redraws what a level-up can change, and stores _canLevelUp and _isMaxLevel for the button. It
// needs the selected row and record to be set.
void HoldJailerDetailPage::UpdateDynamicUI() {
    HoldJailerManager& jailers = *HoldJailerManager::Instance();
    const int id = _selectInfo->Id;
    // Either lookup can give null: no current row counts as zero in all three properties, and no
    // next row means the top level.
    const auto* cur = jailers.GetLevelInfo(id, _selectRecord->Level);
    const auto* next = jailers.GetLevelInfo(id, _selectRecord->Level + 1);
    _canLevelUp = jailers.CanHoldJailerLevelUp(id);
    _isMaxLevel = !next;
    _pieceText->SetText(std::to_string(_selectRecord->Pieces));
    _levelText->SetText(next ? Loc::GetModelText("hold_jailer_level_next_star", _selectRecord->Level)
                             : Loc::GetModelText("hold_jailer_level", _selectRecord->Level));
    _forceText->SetText(std::to_string(cur ? cur->Force : 0));
    _iqText->SetText(std::to_string(cur ? cur->IQ : 0));
    _eqText->SetText(std::to_string(cur ? cur->EQ : 0));
    _starLayer->SetStar(jailers.GetJailerStar(id));
    _inactive->SetActive(!_canLevelUp);
    _costLayer->SetActive(!_isMaxLevel);
    if (_isMaxLevel) {
        for (const auto& text : {_forceGainText, _iqGainText, _eqGainText})
            text->SetText("");
        _levelUpText->SetText(Loc::GetText("HoldJailerFullLevel"));
        _progressText->SetText("");
        _progressImage->SetFillAmount(1);
        // Everything below reads next, which is null at the top level.
        return;
    }
    const auto gain = [](int from, int to) { return Format("+{0}", to - from); };
    // From 12 to 15 this shows +3; with no current row the whole next value is the gain.
    _forceGainText->SetText(gain(cur ? cur->Force : 0, next->Force));
    _iqGainText->SetText(gain(cur ? cur->IQ : 0, next->IQ));
    _eqGainText->SetText(gain(cur ? cur->EQ : 0, next->EQ));
    switch (next->CostType) {
    case HoldJailerCostType::Pieces:
        // A cost in pieces shows this jailer's own thumbnail, while gems and coins have fixed
        // pictures.
        _costImage->SetSprite(_pieceIcon->GetSprite());
        break;
    case HoldJailerCostType::Gem:
        _costImage->SetSprite(Sprite::Load(GemSprite));
        break;
    case HoldJailerCostType::Coin:
        _costImage->SetSprite(Sprite::Load(CoinSprite));
        break;
    }
    _levelUpText->SetText(Loc::GetText("Common_Button_Up"));
    _costText->SetText(std::to_string(next->CostAmount));
    const auto [length, position] = jailers.GetJailerLevelProgress(id);
    _progressText->SetText(Format("{0} / {1}", position, length));
    // A position of 3 in a length of 4 fills 0.75 of the bar. A length of zero gives a full bar
    // instead of a division by zero.
    _progressImage->SetFillAmount(length > 0 ? static_cast<float>(position) / static_cast<float>(length) : 1.0f);
}

// Run on a change of jailer, not after a level-up, because the book does not sort again while this
// page is in use.
void HoldJailerDetailPage::UpdateLeftRightBtn() {
    _leftInfo = _handBookPage ? _handBookPage->CanLeft(*_selectInfo) : nullptr;
    _rightInfo = _handBookPage ? _handBookPage->CanRight(*_selectInfo) : nullptr;
    _leftBtn->Object().SetActive(_leftInfo != nullptr);
    _rightBtn->Object().SetActive(_rightInfo != nullptr);
}

void HoldJailerDetailPage::OnLevelUp() {
    UiSounds::Click();
    // Uses the answer from the last UpdateDynamicUI.
    if (!_canLevelUp)
        return;
    HoldJailerManager::Instance()->HoldJailerLevelUp(_selectInfo->Id, true);
    // Reads the new level and decides afresh whether another level-up is possible, so the next
    // press is judged by current values.
    UpdateDynamicUI();
    _textJumpAnimation->PlayForward();
    _effect1->Play();
    _effect2->Play();
}

} // namespace Gaolwick
