// One row of the quest page. Its button leads to where the quest can be advanced, or collects its reward.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/features/quests/quest_data.h"

#include <memory>

namespace Gaolwick {

// The row does not own its quest alone: it shares it with the quest manager's list, and the same
// row object serves different quests as the list scrolls.
class QuestCell : public Engine::ListCell {
public:
    void SetData(std::shared_ptr<QuestData> data);
    void UpdateUI();
    // Redraws in place with the quest the row already holds, so SetData must have run before.
    void RefreshCellView() override { UpdateUI(); }
    // QuestPanel::GetQuestCellButton passes this on to its callers.
    Engine::Ref<Engine::Button> FunctionButton() const { return _functionButton; }

private:
    void OnCreate() override;
    void UpdateButton();
    void OnCompleteButtonClicked();
    void Collect(const PrisonQuestInfo& quest);

    // Null until the first SetData; UpdateUI and the click handler use it without a check.
    std::shared_ptr<QuestData> _data;

    Engine::Ref<Engine::Button> _functionButton;
    Engine::Ref<Engine::Text> _functionText;
    Engine::Ref<Engine::Image> _subjectImage;
    Engine::Ref<Engine::SceneObject> _currentMark;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _desText2;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressImage;
    // Hidden once the quest is finished, when _finishedImage shows instead.
    Engine::Ref<Engine::SceneObject> _rewardLayer;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _rewardImageTrans;
    Engine::Ref<Engine::SceneObject> _finishedImage;
    Engine::Ref<Engine::SceneObject> _redPoint;
    Engine::Ref<Engine::UiParticles> _sparkEffectGetBtn;
    Engine::Ref<Engine::AnimationSequence> _animFinishStamp;
    // Serves both a reward that waits and one already collected; only the button's text tells them
    // apart.
    Engine::Sprite _finishedSprite;
    Engine::Sprite _runningSprite;
    Engine::Sprite _unlockSprite;

    // _data is not listed, since SetData supplies it while the game runs.
    FIELDS(_functionButton, _functionText, _subjectImage, _currentMark, _descriptionText, _desText2, _progressText,
           _progressImage, _rewardLayer, _rewardText, _rewardImageTrans, _finishedImage, _redPoint, _sparkEffectGetBtn,
           _animFinishStamp, _finishedSprite, _runningSprite, _unlockSprite)
};

} // namespace Gaolwick
