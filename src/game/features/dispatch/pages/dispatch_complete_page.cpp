/*
 * Shows the outcome of a mission and, when the player collects, asks DispatchManager to pay it and
 * then plays the matching effects. SetData must come before either collecting or showing rewards,
 * as it stores the record and table row that the other methods read. Collecting starts the cash
 * and gem flights from the reward cells, then closes the page and passes a penalty's message to
 * whichever page comes next. The close button only closes and does not complete the mission.
 */
#include "game/features/dispatch/pages/dispatch_complete_page.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/pages/dispatch_handle_page.h"
#include "game/features/dispatch/pages/dispatch_page.h"
#include "game/features/dispatch/pages/dispatch_special_reward_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(DispatchCompletePage);

namespace {
// Passed to the cash flight whatever the reward was, while the gem flight gets the reward's own
// amount.
constexpr int kCashFlyNumber = 500;
} // namespace

void DispatchCompletePage::OnLoad() {
    _closeBtn->onClick.Add(this, &DispatchCompletePage::OnClosebtnPressed);
    _getBtn->onClick.Add(this, &DispatchCompletePage::OnGetBtnPressed);
}

void DispatchCompletePage::OnOpenBefore() {
    UiSounds::Popup();
}

void DispatchCompletePage::SetData(DispatchManager::RecordPtr record) {
    _record = std::move(record);
    // The record is dereferenced at once, so it must not be null.
    _info = &TableManager::TbDispatch().GetById(_record->Id);
    _title->SetText(Loc::GetText(_info->NameIdt));
    _description->SetText(Loc::GetText(_info->ResultIdt));
    ShowReward(_rewardCell1, *_info, 0, *_record);
    if (_info->RewardType.size() > 1)
        ShowReward(_rewardCell2, *_info, 1, *_record);
    else
        _rewardCell2->Hide();
    UIConfig::Instance().GetDispatchSprite(_info->DispatchType,
                                           {this, [this](Sprite sprite) { _mainIcon->SetSprite(sprite); }});
}

void DispatchCompletePage::OnGetBtnPressed() {
    UiSounds::Click();
    // Nothing was paid: no flight, and no special reward.
    if (!DispatchManager::Instance()->CompleteDispatch(_record->AreaId)) {
        UIPage::Close();
        return;
    }
    std::string tip;
    bool isPenalty = false;
    int gems = 0;
    std::optional<Vec2> gemFrom, cashFrom;
    // The two lists are read in step, so the shorter one sets the limit.
    const std::size_t count = std::min(_info->RewardType.size(), _info->RewardAmount.size());
    for (std::size_t i = 0; i < count; ++i) {
        // There are two cells, so any entry after the first starts from the second one.
        const Vec2 from = (i == 0 ? _rewardCell1 : _rewardCell2)->IconPosition();
        switch (_info->RewardType[i]) {
        case DispatchRewardType::Penalty: {
            isPenalty = true;
            // For a penalty the amount is the id of an instrument, not a quantity, which is why
            // the tip always says +1.
            const auto* instrument =
                TableManager::TbPrisonTortureInstrument().GetOrDefault(static_cast<int>(_info->RewardAmount[i]));
            tip = (instrument ? Loc::GetText(instrument->Name) : std::string()) + " +1";
            break;
        }
        case DispatchRewardType::Gem:
            gemFrom = from;
            gems = static_cast<int>(_info->RewardAmount[i]);
            break;
        case DispatchRewardType::Coin:
            cashFrom = from;
            break;
        }
    }
    if (cashFrom)
        DispatchPage::FlyReward(FlyItemType::Cash, *cashFrom, kCashFlyNumber);
    if (gemFrom && gems > 0)
        DispatchPage::FlyReward(FlyItemType::Gem, *gemFrom, gems);
    // Runs after the flights have been given their starting points, which come from this page's
    // cells.
    Close(tip, isPenalty);
}

void DispatchCompletePage::Close(const std::string& tip, bool isPenalty) {
    // Named with its class because the two-argument Close here hides the inherited one.
    UIPage::Close();
    if (_record->IsSpecialReward) {
        // The collection has drawn it, and saved it as waiting to be taken.
        if (const auto special = DispatchSpecialRewardPage::OfferPending(); special && isPenalty)
            special->Tip(tip);
        return;
    }
    if (isPenalty)
        if (const auto page = UIManager::Instance()->GetPage<DispatchPage>(UIPageID::DispatchPage))
            page->Tip(tip);
}

void DispatchCompletePage::OnClosebtnPressed() {
    UiSounds::Click();
    UIPage::Close();
}

} // namespace Gaolwick
