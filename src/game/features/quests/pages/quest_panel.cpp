/*
 * Shows the current quest group and lets the player collect its reward. Opening the page and the
 * quest-complete message both lead to UpdateUI, which has the scroller measure the quests first
 * and then draws the group's name, reward and progress from the quest manager. Collecting goes
 * through the manager too, and may end with the offer of a video.
 */
#include "game/features/quests/pages/quest_panel.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/features/quests/pages/quest_cell.h"
#include "game/features/quests/pages/quest_pictures.h"
#include "game/features/quests/pages/quest_reward_popup.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(QuestPanel);

void QuestPanel::OnLoad() {
    OnClick(_exitButton, this, &QuestPanel::OnExitButtonClicked);
    OnClick(_exitButton2, this, &QuestPanel::OnExitButtonClicked);
    OnClick(_getRewardButton, this, &QuestPanel::OnGetRewardButtonClicked);
    Messages::OnQuestComplete.AddListener(this, &QuestPanel::UpdateContext);
}

// The rows must be loaded by UpdateUI before the list can scroll to one of them.
void QuestPanel::OnOpenBefore() {
    _exitButton->SetInteractable(true);
    UpdateUI();
    _scroller->ShowCurrentQuest();
    UiSounds::Popup();
    Messages::OnQuestPanelOpening.Broadcast();
}

void QuestPanel::OnCloseBefore() {
    UiSounds::Close();
}

// The listener stays registered from OnLoad on, so the message can come while the page is
// inactive. It is then ignored, as OnOpenBefore draws everything anew.
void QuestPanel::UpdateContext() {
    if (Object().IsActiveSelf())
        UpdateUI();
}

void QuestPanel::UpdateUI() {
    QuestManager& quests = *QuestManager::Instance();
    if (!quests.CurrentQuestInfo())
        return;
    // This comes first because it updates the progress of the quests, on which the values read
    // below may depend.
    _scroller->UpdateUI();

    const bool isCollectable = quests.IsGroupCollectable();
    _groupProgressText->Object().SetActive(!isCollectable);
    _getRewardButton->Object().SetActive(isCollectable);
    _groupRedPoint->SetActive(isCollectable);

    const PrisonQuestGroupInfo& group = quests.CurrentGroupInfo();
    _groupName->SetTerm(group.Name);
    _groupTip->SetTerm(group.Tips);
    _groupRewardText->SetText(Engine::Format("+{0}", group.RewardAmount));
    _groupRewardImageTrans->SetSprite(QuestPictures::Reward(group.RewardType));

    const int count = static_cast<int>(quests.CurrentQuestInfo()->size());
    // The running index equals the number of quests collected, capped at the group's size: index 3
    // of 5 gives "3 / 5" and a bar filled to 0.6.
    const int collected = std::min(quests.RunningQuestIndex(), count);
    _groupProgressText->SetText(Engine::Format("{0} / {1}", collected, count));
    _groupProgressBar->SetFillAmount(static_cast<float>(collected) / static_cast<float>(count));
    UpdateSegments(collected, count);
}

// Segments are created on demand and kept for later groups. After a group of 6, one of 4 hides the
// segments at 4 and 5 instead of destroying them.
void QuestPanel::UpdateSegments(int collected, int count) {
    while (std::ssize(_segments) < count)
        _segments.push_back(Engine::Instantiate(_groupBar, _groupProgressBar->Object()));
    for (int i = 0; i < std::ssize(_segments); ++i) {
        Engine::SceneObject& segment = *_segments[i];
        segment.SetActive(i < count);
        segment.GetComponentInChildren<Engine::Image>(Engine::Search::IncludeInactive)
            ->SetSprite(i < collected ? _groupCompleteSprite : _groupIncompleteSprite);
        // With a running index of 3 this is segment 2, the last one collected. At index 0 no
        // segment matches.
        if (i + 1 == QuestManager::Instance()->RunningQuestIndex())
            segment.GetComponent<Engine::AnimationSequence>()->Play();
    }
}

Engine::Ref<Engine::Button> QuestPanel::GetQuestCellButton(int index) const {
    const Engine::Ref<QuestCell> cell = _scroller->CellAt(index);
    return cell ? cell->FunctionButton() : nullptr;
}

void QuestPanel::OnExitButtonClicked() {
    // Drawing the page may have found a quest done, which the main page does not know yet.
    Messages::OnQuestComplete.Broadcast();
    // It stays off until OnOpenBefore turns it on again, so this button cannot close the page
    // twice.
    _exitButton->SetInteractable(false);
    Close();
}

void QuestPanel::OnGetRewardButtonClicked() {
    QuestManager& quests = *QuestManager::Instance();
    // Asked again at the click, so that a group is not completed when its reward is no longer due.
    if (!quests.IsGroupCollectable())
        return;
    // Looked up before CompleteQuestGroup, after which the current group may be the next one; the
    // picture, amount and id below belong to the group just collected.
    const PrisonQuestGroupInfo& group = quests.CurrentGroupInfo();
    quests.CompleteQuestGroup();
    QuestPictures::FlyReward(group.RewardType, group.RewardAmount, *_groupRewardImageTrans);
    if (quests.IsGroupOfferDue(group.Id))
        QuestRewardPopup::Offer(true);
}

} // namespace Gaolwick
