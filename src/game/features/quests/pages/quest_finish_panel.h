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
    /// What it must not hide can appear while it shows, such as the tip that follows a refused upgrade.
    void OnLateUpdate() override { KeepClear(); }
    void KillSequences() const;
    void PlayInfo();
    void PlayFlash();
    void KeepClear();

    Engine::Ref<Engine::CanvasGroup> _infoCanvasGroup;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::CanvasGroup> _infoBGCanvasGroup;
    Engine::Vec3 _infoStartScale{0.7f, 0.7f, 1};
    Engine::Vec3 _infoBGStartScale{0.6f, 0.6f, 1};
    Engine::Vec3 _infoBGEndScale{1.2f, 1.3f, 1};
    Engine::Tween _infoSequence;
    Engine::Tween _bgSequence;
    Engine::Ref<Engine::RectTransform> _toast;
    Engine::Vec2 _toastHome{0};

    DERIVED_FIELDS(UIPage, _infoCanvasGroup, _infoText, _infoBGCanvasGroup, _infoStartScale, _infoBGStartScale,
                   _infoBGEndScale)
};

} // namespace Gaolwick
