/*
 * Draws the mission points of the map and keeps them and the balance counters current. On opening,
 * the manager first brings its records up to date, then the points read theirs and show a mission
 * as waiting, running or finished, and the regions are greyed last because they rely on what the
 * points have read. After that, dispatch messages carrying a point's id redraw the matching point,
 * and cash and gem messages move the counters. A press on a point leads, by the stage of its
 * mission, to the setup page, a tip with the time left or the completion page. Rewards fly to the
 * counters through a static function that also works without the map.
 */
#include "game/features/dispatch/pages/dispatch_page.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/pages/dispatch_complete_page.h"
#include "game/features/dispatch/pages/dispatch_handle_page.h"
#include "game/features/dispatch/pages/dispatch_special_reward_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(DispatchPoint);
REGISTER_COMPONENT(DispatchPageMapGreyControl);
REGISTER_COMPONENT(DispatchPage);

// A point.

void DispatchPoint::OnCreate() {
    _mainBtn->onClick.Add(this, &DispatchPoint::OnMainBtnPressed);
    // Every point hears these messages for all points; OnDisPatchRefresh drops those that carry
    // another point's id.
    for (const auto& message : {Messages::Dispatch_Refresh, Messages::Dispatch_Start, Messages::Dispatch_Complete,
                                Messages::Dispatch_WaitForGain})
        message.AddListener(this, &DispatchPoint::OnDisPatchRefresh);
}

bool DispatchPoint::IsUnlock() const {
    // A point counts as locked until UpdateUI has set _pointInfo. The required level itself is
    // enough: with UnlockOL 3, an officer of level 3 gets in.
    return _pointInfo && AccountManager::Instance()->OfficerLevel() >= _pointInfo->UnlockOL;
}

void DispatchPoint::UpdateUI() {
    // Cleared first, so that the early returns below leave no record of an earlier mission behind.
    // UpdateTime, which runs on every update, does nothing while the record is null.
    _record = nullptr;
    _dispatchInfo = nullptr;
    _pointInfo = &TableManager::TbDispatchPoint().GetById(PointID);
    _nameText->SetText(Loc::GetText(_pointInfo->NameIdt));
    if (!IsUnlock()) {
        _greyEffect->SetFactor(1);
        Disable();
        return;
    }
    _greyEffect->SetFactor(0);
    _record = DispatchManager::Instance()->GetDispatchRecord(PointID);
    // No record means that no mission is at this point; its name stays set, but the function layer
    // is hidden.
    if (!_record) {
        Disable();
        return;
    }
    Enable();
    // The record's Id is the key of the mission, while PointID is the key of the place.
    _dispatchInfo = &TableManager::TbDispatch().GetById(_record->Id);
    Object().SetActive(true);
    // The same point passes through the stages in turn, so each case also resets the animations
    // that another stage may have left playing.
    switch (_record->StageType) {
    case DispatchStageType::NotStarted:
        _mainIcon->SetSprite(UIConfig::Instance().GetDispatchTypeSprite(_dispatchInfo->DispatchType));
        _normalText->SetText(Loc::GetText("DispatchPage_WaitForHandle"));
        _breathAnimation->PlayForward();
        _redPoint->SetActive(false);
        _dispatchingEffect->ResetToInitialState();
        break;
    case DispatchStageType::Dispatching:
        _mainIcon->SetSprite(Sprite::Load(RunningSprite));
        _breathAnimation->ResetToInitialState();
        _redPoint->SetActive(false);
        _dispatchingEffect->PlayForward();
        break;
    case DispatchStageType::Completed:
        _mainIcon->SetSprite(Sprite::Load(CompleteSprite));
        _normalText->SetText(Loc::GetText("DispatchPage_WaitForGain"));
        _breathAnimation->ResetToInitialState();
        _redPoint->SetActive(true);
        _dispatchingEffect->ResetToInitialState();
        break;
    }
    const bool isRunning = _record->StageType == DispatchStageType::Dispatching;
    _timeText->Object().SetActive(isRunning);
    _normalText->Object().SetActive(!isRunning);
    // Fills in the time at once rather than showing the last mission's text until the next update.
    UpdateTime();
}

void DispatchPoint::UpdateTime() {
    if (!_record || !_pointInfo || _record->StageType != DispatchStageType::Dispatching)
        return;
    // Time left is start plus duration minus now, rounded up so that a running mission does not
    // show 0s early. For a Time of 60 and a start 12.4 seconds ago, 47.6 are left and the text is
    // 48s.
    const double left = (_record->StartTime.AddSeconds(_pointInfo->Time) - Time::Now()).TotalSeconds();
    _timeText->SetText(Format("{0}s", static_cast<int>(std::ceil(static_cast<float>(left)))));
}

void DispatchPoint::Enable() {
    _mainFunctionLayer->SetActive(true);
}

void DispatchPoint::Disable() {
    _mainFunctionLayer->SetActive(false);
    _breathAnimation->ResetToInitialState();
    _redPoint->SetActive(false);
}

void DispatchPoint::OnDisPatchRefresh(int pointId) {
    if (pointId != PointID)
        return;
    UpdateUI();
    // Plays only for a change announced by a message; opening the page calls UpdateUI directly and
    // skips it.
    _textJumpAnimation->PlayForward();
}

// UpdateUI has to have run before a press, because the locked branch reads _pointInfo.
void DispatchPoint::OnMainBtnPressed() {
    UiSounds::Click();
    if (!IsUnlock()) {
        // If the table has no rank for that level, the press gives no tip.
        if (const auto* rank = TableManager::TbPrisonOfficerLevel().GetOrDefault(_pointInfo->UnlockOL))
            _dispatchPage->Tip(Loc::GetModelText("DispatchOfficerLevelTip", Loc::GetText(rank->Name),
                                                 Loc::GetText(_pointInfo->NameIdt)));
        return;
    }
    if (!_record)
        return;
    switch (_record->StageType) {
    case DispatchStageType::NotStarted:
        if (const auto page = UIManager::Instance()->OpenPage<DispatchHandlePage>(UIPageID::DispatchHandlePage))
            page->SetData(PointID);
        break;
    case DispatchStageType::Dispatching:
        // Reuses the text on the map, so the tip and the point show the same time.
        _dispatchPage->Tip(Loc::GetModelText("DispatchTimeTip", _timeText->GetText()));
        break;
    case DispatchStageType::Completed:
        if (const auto page = UIManager::Instance()->OpenPage<DispatchCompletePage>(UIPageID::DispatchCompletePage))
            page->SetData(_record);
        break;
    }
}

// A region.

void DispatchPageMapGreyControl::UpdateGrey() {
    // One unlocked point is enough to lift the cover; a region with an empty list stays covered.
    bool isAnyUnlocked = false;
    for (const auto& point : DispatchPointList)
        isAnyUnlocked |= point->IsUnlock();
    _greyCover->SetActive(!isAnyUnlocked);
}

// The page.

void DispatchPage::OnLoad() {
    OnClick(_closeBtn, this, [this] {
        UiSounds::Click();
        UIManager::Instance()->ClosePage(UIPageID::DispatchPage);
    });
    OnClick(_handBookBtn, this, &DispatchPage::OnHoldJailerHandBookButtonPressed);
    for (const auto& child : _pointBtnLayer->Children()) {
        const auto point = child->GetComponent<DispatchPoint>();
        if (!point)
            continue;
        // The point has no other way to the page, whose tips it shows when pressed.
        point->SetPage(this);
        // Points are looked up by id from here on, so a repeated id stops the loading instead of
        // leaving one of the two out of every refresh on opening.
        if (!_dispatchPointDic.TryAdd(point->PointID, point))
            throw Error(Format("Two points of the dispatch map have the id {0}", point->PointID));
    }
    Messages::Dispatch_Start.AddListener(this, &DispatchPage::OnDisPatchStart);
    // Mind the names: GoldUpdate moves the gem counter and CoinUpdate the cash counter.
    Messages::OnGemUpdate.AddListener(this, &DispatchPage::GoldUpdate);
    Messages::OnCashUpdate.AddListener(this, &DispatchPage::CoinUpdate);
}

void DispatchPage::OnFirstFrame() {
    _coinText->SetNum(AccountManager::Instance()->CurrLevelCash());
    _gemText->SetNum(AccountManager::Instance()->Gem());
}

void DispatchPage::OnOpenBefore() {
    UiSounds::Popup();
    DispatchManager& dispatch = *DispatchManager::Instance();
    // These three calls come before the points are drawn, since UpdateUI reads whatever record the
    // manager holds at that moment.
    dispatch.CheckDispatchStock();
    dispatch.CheckAndRefreshDispatch();
    dispatch.RefreshDispatchStage();
    _tip->Hide();
    _tipDispatchSuccess->Hide();
    for (const auto& [id, point] : _dispatchPointDic)
        point->UpdateUI();
    _gemText->SetTarget(AccountManager::Instance()->Gem());
    _coinText->SetTarget(AccountManager::Instance()->CurrLevelCash());
    // Has to follow the loop over the points: IsUnlock is false until UpdateUI has run, so on a
    // first opening the regions would all turn grey.
    for (const auto& region : MapGreyControlList)
        region->UpdateGrey();
    dispatch.SetDispatchPageOpen(true);
}

void DispatchPage::OnOpenAfter() {
    // A special reward that was left untaken, when the game was quit on its page.
    DispatchSpecialRewardPage::OfferPending();
}

void DispatchPage::OnCloseAfter() {
    // Pairs with the end of OnOpenBefore; the manager's flag would otherwise stay set after the
    // map has gone.
    DispatchManager::Instance()->SetDispatchPageOpen(false);
}

void DispatchPage::OnHoldJailerHandBookButtonPressed() {
    UIManager::Instance()->OpenPage(UIPageID::HoldJailerHandBookPage);
    UiSounds::Click();
}

Vec2 DispatchPage::CoinPosition() const {
    return _coinImageTrans->Rectangle().ScreenCenter();
}

Vec2 DispatchPage::GemPosition() const {
    return _gemImageTrans->Rectangle().ScreenCenter();
}

// The id has to be one of those gathered in OnLoad.
Ref<Button> DispatchPage::GetPointBtn(int pointId) const {
    return _dispatchPointDic.At(pointId)->MainBtn();
}

void DispatchPage::FlyReward(FlyItemType type, Vec2 from, int number) {
    const auto page = UIManager::Instance()->GetPage<DispatchPage>(UIPageID::DispatchPage);
    const bool isGem = type == FlyItemType::Gem;
    // Captures only the kind of reward and reads the balance when it runs. It therefore does not
    // depend on the page still being there, and it broadcasts the balance of that moment, not the
    // one at take-off.
    const Callback<> done = Callback<>::Unowned([isGem] {
        const AccountManager& account = *AccountManager::Instance();
        if (isGem)
            Messages::OnGemUpdate.Broadcast(account.Gem());
        else
            Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    });
    FlyItemManager& fly = *FlyItemManager::Instance();
    if (page)
        fly.FlyFromScreenPoint(type, from, number, done, isGem ? page->GemPosition() : page->CoinPosition());
    else
        fly.FlyFromScreenPoint(type, from, number, done);
}

// The two tips exclude each other: each overload hides the other's tip before it shows its own.
void DispatchPage::Tip(std::string_view text) {
    _tipDispatchSuccess->Hide();
    _tip->Show(text);
}

void DispatchPage::Tip(DispatchPageImageTipType type) {
    _tip->Hide();
    if (type == DispatchPageImageTipType::DispatchSuccess)
        _tipDispatchSuccess->Show(Loc::GetText("DispatchPageSuccess"));
}

} // namespace Gaolwick
