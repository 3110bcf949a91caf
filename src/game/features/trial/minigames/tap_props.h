// The things of an investigation that answer a tap without being clues: a sack that is pushed aside, a lamp that is
// lit, a cupboard whose doors open one after the other. What they do is authored (minigame_calls.h).
#pragma once

#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/minigames/minigame_calls.h"

namespace Gaolwick {

/// One action. Unless it may repeat, it runs on the first two taps; with `DisableSelfWhenTap`, on the first only.
class TapObjSingleAction final : public TrialMiniGameTapObj {
public:
    bool CheckCanTap() const { return AllowRepeatTap || _tapCount < 2; }
    void OnTap() override;
    int TapCount() const { return _tapCount; }

    void OnFirstFrame() override { _interactableSelf = true; }

    bool DisableSelfWhenTap = false;
    bool AllowRepeatTap = false;
    MiniGameEvent TapAction;

private:
    int _tapCount = 0;

    FIELDS(DisableSelfWhenTap, AllowRepeatTap, TapAction)
};

/// A list of actions, one a tap, until it runs out.
class TapObjSequenceAction final : public TrialMiniGameTapObj {
public:
    void OnTap() override;
    int CurrIndex() const { return currIndex; }

    void OnFirstFrame() override { _interactableSelf = true; }

    bool DisableSelfWhenTap = false;
    std::vector<MiniGameEvent> ActionList;

private:
    int currIndex = 0;

    FIELDS(DisableSelfWhenTap, ActionList)
};

/// Knows when a finger that came down on it is held; what follows the drag is the scene's.
class MiniGameDragObj final : public Engine::Component {
public:
    bool IsDragging() const { return isDragging; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The object whose colliders take the finger; its own when empty.
    Engine::MaybeRef<Engine::SceneObject> leanSelectble;

private:
    void OnFingerDown(Engine::Vec2 screenPoint);

    bool isDragging = false;

    FIELDS(leanSelectble)
};

/// Whether the first thing of the investigation's layer under that point is, or lies below, `target`.
bool IsUnderFinger(const Engine::SceneObject& target, Engine::Vec2 screenPoint);

} // namespace Gaolwick
