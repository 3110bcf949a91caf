// The prisoners at a glance: how many there are and have been reformed, today's pressure, and the lesson for all.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class PressureChart;
class PrisonersTeachLesson;

class PrisonersPage final : public UIPage {
public:
    // The prison-event guide points at these two.
    Engine::SceneObject& PenaltyBtn() const;

private:
    void OnLoad() override;
    void OnOpenBefore() override;

    void ShowCounts();
    void ShowPressure();
    void OpenTips();

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnClose2;
    Engine::Ref<Engine::Button> _btnInfo;
    Engine::Ref<Engine::Text> _textNow;
    Engine::Ref<Engine::Text> _textTotal;
    Engine::Ref<PressureChart> _chart;
    Engine::Ref<PrisonersTeachLesson> _teachLesson;
    // How the button looks while the pressure is alarming.
    Engine::Ref<Engine::AnimationSequence> _animTeachLessonBtnBreath;
    Engine::Ref<Engine::SceneObject> _objTeachLessonBtnOutline;
    Engine::Ref<Engine::SceneObject> _animVeryAngryEmoji;

    DERIVED_FIELDS(UIPage, _btnClose, _btnClose2, _btnInfo, _textNow, _textTotal, _chart, _teachLesson,
                   _animTeachLessonBtnBreath, _objTeachLessonBtnOutline, _animVeryAngryEmoji)
};

/// A few lines on what pressure is.
class PrisonersInfoPopup final : public UIPage {
    void OnLoad() override { CloseOnClick(_btnClose); }
    void OnOpenBefore() override;

    Engine::Ref<Engine::Button> _btnClose;

    DERIVED_FIELDS(UIPage, _btnClose)
};

} // namespace Gaolwick
