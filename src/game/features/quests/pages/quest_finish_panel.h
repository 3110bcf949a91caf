// The notice that a quest has reached its target. It takes no touches, and closes by itself.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class QuestFinishPanel : public UIPage {
public:
    /// Plays the notice from its start.
    void SetData(const std::string& infoText);

private:
    void OnLoad() override;
    void OnCloseBefore() override { KillSequences(); }
    void KillSequences() const;
    void PlayInfo();
    void PlayFlash();

    Engine::Ref<Engine::CanvasGroup> _infoCanvasGroup;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::CanvasGroup> _infoBGCanvasGroup;
    Engine::Vec3 _infoStartScale{0.7f, 0.7f, 1};
    Engine::Vec3 _infoBGStartScale{0.6f, 0.6f, 1};
    Engine::Vec3 _infoBGEndScale{1.2f, 1.3f, 1};
    Engine::Tween _infoSequence;
    Engine::Tween _bgSequence;

    DERIVED_FIELDS(UIPage, _infoCanvasGroup, _infoText, _infoBGCanvasGroup, _infoStartScale, _infoBGStartScale,
                   _infoBGEndScale)
};

} // namespace Gaolwick
