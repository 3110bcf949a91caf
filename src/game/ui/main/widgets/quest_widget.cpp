/*
 * Shows the current quest on the main page's button, collects its reward on a tap and points a
 * hand at it when the player may need one. Refresh picks one of three looks from the quest manager
 * and Show applies it. A tap reads the manager again and collects, jumps to the quest's place or
 * opens the quest panel. Collected rewards fly from the button and may be followed by an offer.
 */
#include "game/ui/main/widgets/quest_widget.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/pages/quest_reward_popup.h"
#include "game/features/quests/quest_config.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// The order matters: a running guide suppresses the hand, a player who has not yet seen the quests
// gets it at once, and others get it after a delay that depends on their group level.
bool NeedsHand() {
    if (Progress::IsAnyGuideRunning())
        return false;
    if (!Progress::HasSeenQuests())
        return true;
    const float delay = HubRules::QuestHandDelay(QuestConfig::Instance().QuestFingerDic,
                                                 QuestManager::Instance()->GetQuestRecordData().CurrentGroupLevel);
    const UIManager& pages = *UIManager::Instance();
    // The longer of the two stays counts. With a delay of 20, stays of 5 and 25 seconds show the
    // hand, while a longest stay of exactly 20 does not yet.
    return std::max(pages.GetPageStayTime(UIPageID::MainPage), pages.GetPageStayTime(UIPageID::MainInfoBarPage)) >
           delay;
}

} // namespace

void QuestWidget::SetUp() {
    _questButton->onClick.Add(this, &QuestWidget::OnQuestButtonClicked);
    // This second button opens the panel whatever the quest's state, unlike the first.
    OpenOnClick(_questButton2, UIPageID::QuestPanel, "mainpage_task");
    Messages::OnQuestComplete.AddListener(this, &QuestWidget::Refresh);
    Messages::OnCurrentLanguageChanged.AddListener(this, &QuestWidget::Refresh);
}

void QuestWidget::OnPageOpening() {
    Refresh();
    OnPageFrame();
}

void QuestWidget::OnPageFrame() {
    // Checked in each frame, because the delay runs out without any message.
    _tutorial_QuestHandUi->SetActive(_questButton->Object().IsActiveSelf() && NeedsHand());
}

void QuestWidget::Refresh() {
    QuestManager& quests = *QuestManager::Instance();
    const bool hasQuests = quests.CurrentQuestInfo() != nullptr;
    Hub::SetShown(_questButton, hasQuests);
    // The hidden button keeps its old text and look, which the next refresh with a quest replaces.
    if (!hasQuests)
        return;
    const std::shared_ptr<QuestData> quest = quests.CurrentQuest();
    // A gained group reward comes before the quest's own state. What is neither gained nor running
    // counts as collectable, even when there is no current quest object.
    if (quests.GetQuestRecordData().IsGroupRewardGained)
        Show(Look::Finished, Loc::GetText("BuildUI_Button_Complete"), 1);
    else if (quest && quest->CurrentProgressType == QuestProgressType::Running)
        Show(Look::Running, quest->QuestDescription(), quest->CurrnetProgress / quest->QuestInfo().DetailAmount);
    else
        Show(Look::Collectable, Loc::GetText("quest_get_reward"), 1);
}

// Sets each part for each look, so nothing remains from the one before. Only the collectable look
// has the red dot, the finish color and the moving text.
void QuestWidget::Show(Look look, const std::string& text, float progress) {
    const bool isCollectable = look == Look::Collectable;
    _questButtonText->SetText(text);
    _questButtonText->SetColor(isCollectable ? _questFinishTextColor : _questNormalTextColor);
    _questProgressImage->SetFillAmount(progress);
    _questButton_Normal->SetActive(look != Look::Finished);
    _questButton_Finish->SetActive(look == Look::Finished);
    _objRedDot->SetActive(isCollectable);
    if (isCollectable)
        _animQuestText->Play();
    else
        _animQuestText->ResetToInitialState();
}

void QuestWidget::OnQuestButtonClicked() {
    // Until the quests have been seen, and with no guide running, a tap only opens the panel, so
    // nothing is collected or jumped to.
    if (!Progress::IsAnyGuideRunning() && !Progress::HasSeenQuests()) {
        UIManager::Instance()->OpenPage(UIPageID::QuestPanel);
        return;
    }
    QuestManager& quests = *QuestManager::Instance();
    const std::shared_ptr<QuestData> quest = quests.CurrentQuest();
    // A missing quest is treated as finished, which leads to the panel unless the group's reward
    // can be collected.
    const QuestProgressType state = quest ? quest->CurrentProgressType : QuestProgressType::Finished;
    // Collecting comes first, so a group reward is taken even while the quest's state is running.
    // A running quest without a place to jump to falls through to the panel.
    if (quests.IsGroupCollectable() || state == QuestProgressType::WaitForGain)
        ShowHarvest(quests.CompleteQuestMainPage());
    else if (state == QuestProgressType::Running && quest->CanJump())
        quest->Jump();
    else
        UIManager::Instance()->OpenPage(UIPageID::QuestPanel);
    UiSounds::Click();
    AnalyticsUtil::OnUIButtonClick("mainpage_task", true);
}

void QuestWidget::ShowHarvest(const QuestHarvest& harvest) {
    FlyItemManager& flights = *FlyItemManager::Instance();
    // Both kinds of reward start from the middle of the quest button, and an amount of zero sends
    // nothing.
    const Vec2 source = _questButton->Rectangle().ScreenCenter();
    if (harvest.Cash > 0)
        flights.FlyFromScreenPoint(FlyItemType::Cash, source, harvest.Cash, &FlyItemManager::AnnounceCash);
    if (harvest.Gems > 0)
        flights.FlyFromScreenPoint(FlyItemType::Gem, source, harvest.Gems, &FlyItemManager::AnnounceGems);

    // At most one offer is made, and the group's goes first. With cash and gems both gained and
    // both offers due, only the group's appears; if that one is not due, the quest's still can.
    if (harvest.Gems > 0 && QuestManager::Instance()->IsGroupOfferDue(harvest.GroupId))
        QuestRewardPopup::Offer(true);
    else if (harvest.Cash > 0 && QuestManager::Instance()->IsQuestOfferDue())
        QuestRewardPopup::Offer(false);
}

REGISTER_COMPONENT(QuestWidget);

} // namespace Gaolwick
