/*
 * Draws one quest into a row that the list recycles, and acts on the row's button. SetData stores
 * the quest and calls UpdateUI, which reads the quest's state afresh at each redraw, so a change
 * in the shared quest data shows as soon as the row is drawn again. A click collects a waiting
 * reward through the quest manager or, for a running quest that can jump, goes there and closes
 * the quest page.
 */
#include "game/features/quests/pages/quest_cell.h"

#include "engine/scene/registry.h"
#include "game/features/quests/pages/quest_pictures.h"
#include "game/features/quests/pages/quest_reward_popup.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

#include <cmath>

namespace Gaolwick {
namespace {

// Finished leaves the switch for the last return, which also serves a value outside the enum.
const char* ButtonTerm(const QuestData& quest) {
    switch (quest.CurrentProgressType) {
    case QuestProgressType::Unlock:
        return "quest_button_unlock";
    case QuestProgressType::Running:
        return quest.CanJump() ? "quest_button_jump" : "quest_button_running";
    case QuestProgressType::WaitForGain:
        return "quest_button_waitForGain";
    case QuestProgressType::Finished:
        break;
    }
    return "quest_button_finished";
}

} // namespace

REGISTER_COMPONENT(QuestCell);

void QuestCell::OnCreate() {
    _functionButton->onClick.Add(this, &QuestCell::OnCompleteButtonClicked);
}

void QuestCell::SetData(std::shared_ptr<QuestData> data) {
    // A recycled row arrives with another quest, and the effects begun for the old one must not
    // carry over. A redraw with the same quest lets them run on. The comparison has to come before
    // the move below.
    if (data != _data) {
        _sparkEffectGetBtn->Stop();
        _animFinishStamp->ResetToInitialState();
    }
    _data = std::move(data);
    UpdateUI();
}

void QuestCell::UpdateUI() {
    const PrisonQuestInfo& quest = _data->QuestInfo();
    const QuestProgressType state = _data->CurrentProgressType;
    _subjectImage->AsyncSetSprite(QuestPictures::Subject(quest));
    _descriptionText->SetText(_data->QuestDescription());
    _desText2->SetText(quest.DesText2.empty() ? std::string() : Loc::GetText(quest.DesText2));

    // Rounds to two decimals for the text only: 2.456 is shown as 2.46, while the bar below uses
    // the exact value.
    const double shownProgress = std::nearbyint(_data->CurrnetProgress * 100.0) / 100;
    _progressText->SetText(Engine::Format("{0} / {1}", shownProgress, quest.DetailAmount));
    // A target of 0 gives a full bar instead of a division by zero; 2.5 of 10 fills a quarter.
    _progressImage->SetFillAmount(
        quest.DetailAmount > 0 ? _data->CurrnetProgress / static_cast<float>(quest.DetailAmount) : 1);
    _rewardText->SetText(Engine::Format("+{0}", quest.RewardAmount));
    _rewardImageTrans->SetSprite(QuestPictures::Reward(quest.RewardType));
    UpdateButton();

    _currentMark->SetActive(state == QuestProgressType::Running || state == QuestProgressType::WaitForGain);
    _rewardLayer->SetActive(state != QuestProgressType::Finished);
    _finishedImage->SetActive(state == QuestProgressType::Finished);
    _redPoint->SetActive(state == QuestProgressType::WaitForGain);
    // The flag is read and cleared in one step, so the stamp plays on one redraw and not again on
    // the next.
    if (std::exchange(_data->IsRecentlyFinish, false))
        _animFinishStamp->Play();
}

void QuestCell::UpdateButton() {
    const QuestProgressType state = _data->CurrentProgressType;
    _functionText->SetTerm(ButtonTerm(*_data));
    _functionButton->TargetImage()->SetSprite(state == QuestProgressType::Unlock    ? _unlockSprite
                                              : state == QuestProgressType::Running ? _runningSprite
                                                                                    : _finishedSprite);
}

void QuestCell::OnCompleteButtonClicked() {
    UiSounds::Click();
    // What follows redraws the list, which may give this row another quest.
    const std::shared_ptr<QuestData> quest = _data;
    // A running quest that cannot jump, like a locked or finished one, gets the click sound and
    // nothing more.
    if (quest->CurrentProgressType == QuestProgressType::WaitForGain) {
        Collect(quest->QuestInfo());
    } else if (quest->CurrentProgressType == QuestProgressType::Running && quest->CanJump()) {
        quest->Jump();
        if (const UIManager::Page page = UIManager::Instance()->GetPage(UIPageID::QuestPanel))
            page->Close();
    }
}

// The caller's shared pointer keeps the quest alive here, even if completing it replaces this
// row's _data.
void QuestCell::Collect(const PrisonQuestInfo& quest) {
    QuestManager& quests = *QuestManager::Instance();
    quests.CompleteQuest(quest.Id);
    // Played after CompleteQuest, because a redraw from there may bring another quest, and SetData
    // would then stop the sparks.
    _sparkEffectGetBtn->Play();
    QuestPictures::FlyReward(quest.RewardType, quest.RewardAmount, *_rewardImageTrans);
    if (quests.IsQuestOfferDue())
        QuestRewardPopup::Offer(false);
}

} // namespace Gaolwick
