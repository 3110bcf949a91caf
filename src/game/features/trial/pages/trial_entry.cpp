/*
 * Keeps the court house's sign in step with the trial's hours and permissions, and turns a tap on
 * the hall into the list of cases. The first frame stores the entry's scale and shrinks it out of
 * sight; it grows back once the player has seen the court, either at once or when the trial guide
 * ends. From then on the trial messages call RefreshData, which picks a state and hands it to
 * SetObjState for the skins and the floating. Taps count only between Show and Hide.
 */
#include "game/features/trial/pages/trial_entry.h"

#include "engine/input/gestures.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialEntry);

namespace {

constexpr float kScaleSeconds = 0.33f;
/// Where the sign's middle floats over the ground, as the court house's template places it.
constexpr float kSignHeight = 5.8f;

} // namespace

// The sign that floats over the hall, which the guide points at.
Engine::Bounds TrialEntry::BoundBox() const {
    // A box of side 2 round the sign: with the hall at height 0 it spans 4.8 to 6.8.
    return Engine::Bounds::FromCenterSize(Object().Position() + Engine::Vec3{0, kSignHeight, 0}, Engine::Vec3{2});
}

void TrialEntry::OnFirstFrame() {
    // Has to be read before Hide starts to shrink the object, since Show grows it back to this
    // value.
    _initScale = Object().LocalScale();
    _tapArea = GetComponentInChildren<Engine::BoxCollider>(Engine::Search::IncludeInactive);
    // The ray in OnTap tests this layer alone, so the collider has to carry it.
    if (_tapArea)
        _tapArea->Object().SetLayer(Engine::LayerId(kLayer));
    Engine::Gestures::Instance().onTap.Add(this, &TrialEntry::OnTap);
    Hide();
    if (!TrialConfig::Instance().TrialSystemEnable)
        return;
    auto reveal = [this] {
        AttachListeners();
        RefreshData();
        Show();
    };
    if (Progress::HasSeenCourt())
        return reveal();
    Messages::OnEndGuide.AddListener(this, [reveal](GuideId guide) {
        if (guide == GuideId::Trial)
            reveal();
    });
}

void TrialEntry::AttachListeners() {
    // The exchange hands back the old flag, so a second reveal does not subscribe RefreshData
    // again.
    if (std::exchange(_isListenerAttach, true))
        return;
    Messages::OnTrialTimeStageChange.AddListener(this, &TrialEntry::RefreshData);
    Messages::OnTrialPermissionGet.AddListener(this, &TrialEntry::RefreshData);
    Messages::OnTrialPermissionConsume.AddListener(this, &TrialEntry::RefreshData);
}

void TrialEntry::Show() {
    // Flips at once, while the sign is still growing; Hide likewise refuses taps before its
    // shrinking ends.
    _canInteract = true;
    Engine::Tweens::Scale(Object(), _initScale, kScaleSeconds).SetEase(Engine::Ease::OutBack);
}

void TrialEntry::Hide() {
    _canInteract = false;
    Engine::Tweens::Scale(Object(), Engine::Vec3{0}, kScaleSeconds).SetEase(Engine::Ease::InBack);
}

void TrialEntry::RefreshData() {
    TrialEntryState state = TrialEntryState::NotAvaliable;
    const TrialManager& trials = *TrialManager::Instance();
    // With trials off for the level, or outside both kinds of hours, the default stands. By day
    // the free and video permissions are added up: 0 and 1 give Normal, 0 and 0 give NotAvaliable.
    if (trials.IsCurrLvTrialEnable()) {
        if (trials.TimeState() == TrialTimeState::HellTrial)
            state = trials.CheckIsHellCaseAvaliable() ? TrialEntryState::Hell : TrialEntryState::NotAvaliable;
        else if (trials.TimeState() == TrialTimeState::NormalTrial)
            state = trials.FreePermission() + trials.AdsPermission() <= 0 ? TrialEntryState::NotAvaliable
                                                                          : TrialEntryState::Normal;
    }
    SetObjState(state);
}

void TrialEntry::SetFloating(const Engine::Ref<Engine::AnimationSequence>& animator, bool isFloating) {
    if (!animator)
        return;
    // A refresh may come while the sign already floats; a running animation is then left alone.
    if (isFloating && !animator->IsPlaying())
        animator->Play();
    else if (!isFloating)
        animator->ResetToInitialState();
}

void TrialEntry::SetObjState(TrialEntryState state) {
    _state = state;
    NormalSkin->SetActive(state != TrialEntryState::Hell);
    NightSkin->SetActive(state == TrialEntryState::Hell);
    SetFloating(normalAnimator, state == TrialEntryState::Normal);
    SetFloating(hellAnimator, state == TrialEntryState::Hell);
}

// The hall is tapped where the court's sign or the building stands, unless a page lies over the world.
void TrialEntry::OnTap(Engine::Vec2 screenPoint) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!_canInteract || !camera || !UIManager::Instance()->RootGroup().BlocksRaycasts())
        return;
    if (Engine::Raycast(camera->ScreenPointToRay(screenPoint), Engine::LayerBit(kLayer)))
        TrialManager::Instance()->OpenCaseListPanel();
}

} // namespace Gaolwick
