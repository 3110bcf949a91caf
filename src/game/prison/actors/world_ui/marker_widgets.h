// The simple widgets over a character: the run marker, the countdown, the HP bar, the speech bubble and the release
// button. ActorWorldUi opens and closes them.
#pragma once

#include "engine/ui/ui.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Engine {
class AnimationSequence;
}

namespace Gaolwick {

class RunTips final : public WorldUiBase {};

/// How far the use of an item has got. A tap on it finishes the use.
class InteractionCountDownItem final : public WorldUiBase {
public:
    void Init(Point point, SecondsSource getDuration, SecondsSource getElapsed, Engine::Callback<> onClick,
              Engine::Callback<> close);
    void OnSpeedUpClick();

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> _speedUpBtn;
    Engine::Ref<Engine::Image> _fillImage;
    SecondsSource _getDuration;
    SecondsSource _getElapsed;
    Engine::Callback<> _onClick;

    DERIVED_FIELDS(WorldUiBase, _speedUpBtn, _fillImage)
};

class WUI_Hp final : public WorldUiBase {
public:
    /// It begins full.
    void Init(Point point, Engine::Callback<> close);
    float Process() const { return _hpProcess->FillAmount(); }
    void SetProcess(float process) { _hpProcess->SetFillAmount(Engine::Clamp01(process)); }
    void SetHpColor(Engine::Color color) { _hpProcess->SetColor(color); }

private:
    Engine::Ref<Engine::Image> _hpProcess;

    DERIVED_FIELDS(WorldUiBase, _hpProcess)
};

/// Words over a character. It keeps on the screen, and fades while the hub's buttons or top bar would cut it.
class WUI_Bubble final : public WorldUiBase {
public:
    void SetText(std::string_view text) { _bubbleText->SetText(text); }
    void OpenAnimation();
    /// Whether it can be read where it stands: it is faded out over the hub.
    bool IsClear() const { return _isClear; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Place(bool isAtOnce);

    Engine::Ref<Engine::Text> _bubbleText;
    Engine::Ref<Engine::AnimationSequence> _openAni;
    Engine::Ref<Engine::RectTransform> _body;
    Engine::Ref<Engine::RectTransform> _tail;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Vec2 _bodyHome{0};
    Engine::Vec2 _tailHome{0};
    bool _isClear = true;

    DERIVED_FIELDS(WorldUiBase, _bubbleText, _openAni)
};

/// Sets a prisoner free. While it is put away only its button is inactive: the pool would hand an inactive widget to
/// another prisoner. Where the hub's buttons or top bar would lie over it, it stands aside in the nearest clear place,
/// so that it can be seen and tapped.
class ReleasedFromPrisonUI final : public WorldUiBase {
public:
    void Init(Point point, Engine::Callback<> onClick, Engine::Callback<> close);
    bool IsOffered() const { return _button->Object().IsActiveSelf(); }
    void SetOffered(bool isOffered);
    void RevoveAction() { _onClick = nullptr; }
    /// Does nothing when it has an anchor.
    void ResetPoint(Point point);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void OnClick();
    void KeepClearOfHub();

    Engine::Ref<Engine::Button> _button;
    Engine::Callback<> _onClick;
    Engine::Vec2 _buttonHome{0};

    DERIVED_FIELDS(WorldUiBase, _button)
};

} // namespace Gaolwick
