/*
 * Shows how a room's construction is getting on and lets the player finish it with gems or shorten
 * it with a video. Show stores the room, and each update reads time, progress and price from it
 * again, so no copies have to be kept in step. A click checks the state once more, since the work
 * may have ended, and the room is changed inside a transaction.
 */
#include "game/prison/level/pages/construction_panel.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

REGISTER_COMPONENT(ConstructionPanel);

void ConstructionPanel::OnCreate() {
    _costUnlockNowButton->onClick.Add(this, &ConstructionPanel::OnCostUnlockNowButtonClick);
    _accelerateButton->onAccept.Add(this, &ConstructionPanel::OnAccelerateButtonClick);
}

bool ConstructionPanel::IsBuilding() const {
    return _room && _room->State() == RoomState::Unlocking;
}

void ConstructionPanel::Show(Engine::Ref<RoomInstance> room) {
    _room = room;
    Object().SetActive(IsBuilding());
    UpdateProgressUi();
}

void ConstructionPanel::UpdateProgressUi() {
    if (!IsBuilding())
        return;
    const double remain = _room->UnlockingTimeRemain();
    _progressImage->SetFillAmount(_room->UnlockingProgress());
    _progressText->SetText(CostTexts::Clock(remain));

    const int gems = _room->GetUnlockNowCost();
    const std::string price = Engine::ToText(gems);
    _costUnlockNowText->SetText(
        AccountManager::Instance()->Gem() >= gems ? price : CostTexts::Colored(_costNotMetColor, price));

    // The label promises no more than the video gives. With a shortening of 300 seconds, 299 left
    // reads as a skip, while 301 left shows a minus sign and the duration of 300 seconds.
    const float shortening = _room->RoomInstanceInfo().AbsAccelerateTime;
    _accelerateButton->SetLabel(remain <= shortening ? Loc::GetText("construction_skip")
                                                     : "-" + CostTexts::Duration(Engine::TruncateToInt(shortening)));
}

void ConstructionPanel::OnCostUnlockNowButtonClick() {
    UiSounds::Click();
    if (!IsBuilding())
        return;
    AccountManager& account = *AccountManager::Instance();
    const int gems = _room->GetUnlockNowCost();
    // A shortage leaves before the transaction opens, so nothing is charged or changed.
    if (account.Gem() < gems)
        return onGemsShort();

    // The payment is saved together with what it buys.
    const ScopedTransaction transaction(ETransactionName::RoomUnlock);
    // The price was read before UnlockNow, while the room was still building. Listeners hear of
    // the new balance only after both the charge and the unlocking are done.
    account.AddGem(-gems);
    _room->UnlockNow();
    Messages::OnGemUpdate.Broadcast(account.Gem());
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceUse, "yuanbao", _gemUse, gems);
}

void ConstructionPanel::OnAccelerateButtonClick() {
    if (!IsBuilding())
        return;
    // The reward belongs to the room, whatever the page shows by then. The builders may also finish during the video.
    const auto shorten = [room = _room] {
        // The lambda holds its own reference to the room, so a later Show for another room does
        // not redirect the reward.
        if (room->State() != RoomState::Unlocking)
            return;
        const ScopedTransaction transaction(ETransactionName::RoomUnlock);
        room->UnlockAccelerate(room->RoomInstanceInfo().AbsAccelerateTime);
    };
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::reduceBuildTime, {_room, shorten});
}

} // namespace Gaolwick
