// The bar along the top of the screen: cash, gems, wood, water, the hourly earning, the clock and the rank.
// It only shows. Its listeners run while it is closed too, and each opening brings everything up to date.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/enums/actor_enums.h"
#include "game/config/enums/prison_enums.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class OrlaineNumberRoller;
class RankDisplay;

class MainInfoBarPage : public UIPage {
public:
    // What the guides aim at.
    Engine::Ref<Engine::Button> OfficerBtn() const { return _gradeButton; }
    Engine::Ref<Engine::RectTransform> OfficerBtnArea;

    /// Redraws the clock and the progress through the stage.
    void OnGameMinuteUpdate();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnOpenBefore() override;
    void OnUpdate() override;

private:
    using Animation = Engine::Ref<Engine::AnimationSequence>;

    void Listen();
    void WireButtons();
    void OpenSchedule();
    void OpenSupplyRoom(PrisonRoomType type);
    void OnFlyDone(const std::string& flyType);
    void FlyCash(int amount);
    void RefreshResources();
    void RefreshEarning();
    void ShowEarning(int cashPerHour);
    void RefreshStageIcon();

    Engine::Ref<Engine::SceneObject> _mainPanel;
    Engine::Ref<OrlaineNumberRoller> _moneyRoller;
    Engine::Ref<OrlaineNumberRoller> _goldRoller;
    Engine::Ref<Engine::Text> _textMoneyAdd;
    Engine::Ref<Engine::Text> _textWood;
    Engine::Ref<Engine::Text> _textWater;
    Engine::Ref<Engine::Button> _btnAddWood;
    Engine::Ref<Engine::Button> _btnAddWater;
    Engine::Ref<Engine::Button> _btnSchedule;
    Engine::Ref<Engine::Button> _gradeButton;
    Engine::Ref<RankDisplay> _rankDisplay;
    Engine::Ref<Engine::Text> _textTimeWord;
    Engine::Ref<Engine::Text> _textStage;
    Engine::Ref<Engine::Image> _imageProgressCurrent;
    Engine::Ref<Engine::Image> _scheduleStageImage;
    Animation _animCashShake;
    Animation _animGemShake;
    Animation _animWoodShake;
    Animation _animWaterShake;
    Animation _animScheduleShake;

    std::optional<ScheduleStageType> _stageType;
    /// The period of the day whose next one has been painted ahead.
    int _periodAhead = -1;
    bool _isDoubleGain = false;

    DERIVED_FIELDS(UIPage, OfficerBtnArea, _mainPanel, _moneyRoller, _goldRoller, _textMoneyAdd, _textWood, _textWater,
                   _btnAddWood, _btnAddWater, _btnSchedule, _gradeButton, _rankDisplay, _textTimeWord, _textStage,
                   _imageProgressCurrent, _scheduleStageImage, _animCashShake, _animGemShake, _animWoodShake,
                   _animWaterShake, _animScheduleShake)
};

} // namespace Gaolwick
