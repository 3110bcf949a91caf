// The panel at the end of every mini-game. A won game waits until its reward was taken, plainly or by a video; a lost
// one until the player gave up or bought a retry. Buttons act only while the panel waits.
#pragma once

#include "engine/motion/timeline.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/config/records/quest_records.h"
#include "game/features/official_business/official_business_manager.h"

#include <functional>

namespace Gaolwick {

class SettlementPanel : public Engine::Component {
public:
    /// The experience and the chips that the Get button pays, or the video pays.
    using RewardFunction = std::function<std::pair<int, int>(bool isAd)>;

    WhackMoleSettlementState SettlementState = WhackMoleSettlementState::None;
    /// The icons of the game's own rewards.
    std::string ExpSprite = "icons/exp";
    std::string ChipSprite = "icons/fu";

    /// Hides the panel and forgets the last game.
    void Init(std::shared_ptr<OfficialEventState> targetEventState, RewardFunction reward);
    /// The final score, or the game's own result line.
    void SetScoreText(std::string_view text);

    Engine::Routine OpenSettlementSuccessUi();
    Engine::Routine OpenSettlementFailUi();
    /// The rows show the running prison event's rewards.
    void SetPrisonEventReward(bool isSuccess);

    void OnSettlementGetClick();
    void OnSettlementAdClick();
    void OnSettlementExitClick();
    void OnSettlementRetryClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pay(bool isAd);
    void UpdateCaption();
    void OnSettlementAdSuccess();
    void OnSettlementAdRetrySuccess();
    void SetRow(const Engine::Ref<Engine::SceneObject>& layer, const Engine::Ref<Engine::Text>& text,
                const Engine::Ref<Engine::Image>& icon, const PrisonEventReward* reward, bool isSuccess);

    std::shared_ptr<OfficialEventState> _targetEventState;
    RewardFunction _reward;

    Engine::Ref<Engine::PlayableDirector> SettlementSuccessAnim;
    Engine::Ref<Engine::PlayableDirector> SettlementFailAnim;
    Engine::MaybeRef<Engine::Text> SettlementScoreText;
    /// Shown while a reward row is.
    Engine::MaybeRef<Engine::SceneObject> RewardsCaption;
    Engine::Ref<Engine::SceneObject> SettlementExpLayer;
    Engine::Ref<Engine::Text> SettlementExpText;
    Engine::Ref<Engine::Image> SettlementExpIcon;
    Engine::Ref<Engine::SceneObject> SettlementChipLayer;
    Engine::Ref<Engine::Text> SettlementChipText;
    Engine::Ref<Engine::Image> SettlementChipIcon;
    Engine::Ref<Engine::Button> SettlementGetBtn;
    Engine::Ref<Engine::Button> SettlementAdBtn;
    Engine::Ref<Engine::Button> SettlementExitBtn;
    Engine::Ref<Engine::Button> SettlementRetryBtn;
    Engine::Ref<Engine::SceneObject> SettlementRetrySkipAdPane;
    Engine::Ref<Engine::SceneObject> SettlementRetryAdTicketPane;

    FIELDS(ExpSprite, ChipSprite, SettlementSuccessAnim, SettlementFailAnim, SettlementScoreText, RewardsCaption,
           SettlementExpLayer, SettlementExpText, SettlementExpIcon, SettlementChipLayer, SettlementChipText,
           SettlementChipIcon, SettlementGetBtn, SettlementAdBtn, SettlementExitBtn, SettlementRetryBtn,
           SettlementRetrySkipAdPane, SettlementRetryAdTicketPane)
};

} // namespace Gaolwick
