// What an investigation's scene is made of: things that can be tapped, and clues, which show how they were found and
// then what they tell.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "game/features/trial/minigames/trial_minigame.h"

#include <functional>

namespace Gaolwick {

/// Anything in an investigation that answers a tap. Its collider is on the investigation's layer.
class TrialMiniGameTapObj : public Engine::Component {
public:
    bool Interactable() const { return _interactableSelf && !InteractBlockByUI; }
    void SetInteractable(bool value) { _interactableSelf = value; }
    virtual void OnTap() = 0;

    bool InteractBlockByUI = false;

protected:
    bool _interactableSelf = true;
};

/// A clue. Its reveal ends at once; the variants below play something first.
class MiniGameClueBase : public TrialMiniGameTapObj {
public:
    using Process = std::function<void(MiniGameClueBase&)>;
    static constexpr int kMaxTriggerCount = 10000;

    void Init(const TrialMiniGameClue* clueBaseData, Process onClueStart, Process onClueEnd);
    void Trigger();
    void OnTap() override { Trigger(); }
    virtual bool CheckCanTrigger() const;

    int ClueID = 0;
    bool AllowRepeatTrigger = false;
    std::vector<Engine::Ref<MiniGameClueBase>> FormerCluesNeeded;

    int TriggerCount() const { return _triggerCount; }
    /// Found, and not to be found again.
    bool IsSpent() const { return _triggerCount > 0 && !AllowRepeatTrigger; }
    const TrialMiniGameClue* MetaData() const { return _metaData; }
    bool HasInit() const { return _hasInit; }
    /// Its reveal has begun and not yet ended.
    bool IsRevealing() const { return _isRevealing; }

protected:
    virtual void WaitForAnim() { AfterAnim(); }
    /// Ends the reveal, and does nothing when none is under way, so that a scene which ends it on every tap does not
    /// show a clue that was not found.
    void AfterAnim();

private:
    const TrialMiniGameClue* _metaData = nullptr;
    Process _onClueStartProcess;
    Process _onClueEndProcess;
    int _triggerCount = 0;
    bool _hasInit = false;
    bool _isRevealing = false;

public:
    FIELDS(ClueID, AllowRepeatTrigger, FormerCluesNeeded)
};

/// A clue that plays an authored sequence when it is found: a lid lifts, straw is pushed aside.
class MiniGameClueTween final : public MiniGameClueBase {
protected:
    void WaitForAnim() override;

private:
    Engine::Ref<Engine::AnimationSequence> TweenAnimation;

    DERIVED_FIELDS(MiniGameClueBase, TweenAnimation)
};

} // namespace Gaolwick
