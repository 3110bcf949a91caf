/*
 * Fills one stage's block with its size, text, colour and icon, and switches its highlight and two
 * animations as the stage begins and ends.
 */
#include "game/ui/main/pages/schedule_stage_quad.h"

#include "engine/scene/registry.h"
#include "game/config/records/schedule_records.h"
#include "game/framework/assets/ui_config.h"

namespace Gaolwick {

void ScheduleStageQuad::Init(float height, float startY, const ScheduleStage& stage) {
    Rectangle().SetHeight(height);
    Rectangle().SetAnchoredPosition({0, startY});
    _textMain->SetTerm(stage.Description);
    _ground->SetColor(_colors.At(stage.Type));
    _icon->SetSprite(UIConfig::Instance().ScheduleStageSpriteDic.At(stage.Type));
    // A new block starts as not current, with its highlight off.
    OnStageExit();
}

void ScheduleStageQuad::OnStageEnter() {
    _highlight->SetActive(true);
    _animShake->Play({this, [this] { _animBreath->Play(); }});
}

void ScheduleStageQuad::OnStageExit() {
    _highlight->SetActive(false);
    // Resetting both covers leaving during the shake as well as during the breathing.
    _animShake->ResetToInitialState();
    _animBreath->ResetToInitialState();
}

REGISTER_COMPONENT(ScheduleStageQuad);

} // namespace Gaolwick
