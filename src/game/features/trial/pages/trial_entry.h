// The court house as a way into the court: a sign over its hall floats while cases can be heard, stands still while
// none can, and takes the underworld's look while a night case waits. A tap on the hall or the sign opens the court.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/render/box_collider.h"

namespace Gaolwick {

class TrialEntry : public Engine::Component {
public:
    enum class TrialEntryState { Normal, NotAvaliable, Hell };

    static constexpr const char* kLayer = "TrialEntry";

    /// True while a tap opens the court.
    bool CanInteract() const { return _canInteract; }
    TrialEntryState State() const { return _state; }
    /// The sign, where the guide puts its tap area and its finger.
    Engine::Bounds BoundBox() const;

    void Show();
    void Hide();
    void RefreshData();
    void SetObjState(TrialEntryState state);

    void OnFirstFrame() override;

private:
    void AttachListeners();
    void OnTap(Engine::Vec2 screenPoint);
    static void SetFloating(const Engine::Ref<Engine::AnimationSequence>& animator, bool isFloating);

    Engine::Ref<Engine::SceneObject> NormalSkin;
    Engine::Ref<Engine::SceneObject> NightSkin;
    Engine::Ref<Engine::AnimationSequence> normalAnimator;
    Engine::Ref<Engine::AnimationSequence> hellAnimator;
    /// Over the hall, turned with the court house.
    Engine::Ref<Engine::BoxCollider> _tapArea;

    bool _canInteract = true;
    bool _isListenerAttach = false;
    Engine::Vec3 _initScale{1};
    TrialEntryState _state = TrialEntryState::NotAvaliable;

    FIELDS(NormalSkin, NightSkin, normalAnimator, hellAnimator)
};

} // namespace Gaolwick
