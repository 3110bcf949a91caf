// The button of the beaten robe: it names the next swing, and goes grey while the stick is in the air.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class TrialMiniGameLiMaoPage final : public UIPage {
public:
    void SetHitBtnEnable(bool bValue);
    const Engine::Ref<Engine::Button>& BtnHit() const { return _BtnHit; }
    const Engine::Ref<Engine::Text>& TextHit() const { return _TextHit; }

private:
    Engine::Ref<Engine::Button> _BtnHit;
    Engine::Ref<Engine::Text> _TextHit;
    Engine::Ref<Engine::AnimationSequence> _animBtnShow;
    Engine::Ref<Engine::AnimationSequence> _animBtnHide;

    DERIVED_FIELDS(UIPage, _BtnHit, _TextHit, _animBtnShow, _animBtnHide)
};

} // namespace Gaolwick
