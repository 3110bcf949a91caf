/*
 * Plays a character's slide-in followed by his dialog, restarting from the same place each time.
 */
#include "game/prison/level/pages/panel_pop_video_part.h"

namespace Gaolwick {
namespace {

using namespace Engine;

constexpr Vec2 kSlideFrom{-650, 0};
constexpr Vec3 kPopFrom{0.7f, 0.7f, 1};
constexpr float kSlideSeconds = 0.4f;
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kPopSeconds = 0.3f;

} // namespace

// The resting place is read once, here. ShowUp moves the character off it, so reading it later
// could catch him midway.
PanelPopVideoPart::PanelPopVideoPart(Ref<SceneObject> root, Ref<RectTransform> npcTrans, Ref<SceneObject> dialogLayer,
                                     Ref<CanvasGroup> dialogGroup)
    : _root(root), _npcTrans(npcTrans), _dialogLayer(dialogLayer), _dialogGroup(dialogGroup),
      _npcPos(npcTrans->AnchoredPosition()) {}

void PanelPopVideoPart::ShowUp() {
    // An entrance still running would go on moving the same objects, so it ends before they are
    // reset.
    _sequence.Kill();
    _npcTrans->SetAnchoredPosition(_npcPos + kSlideFrom);
    _dialogGroup->SetAlpha(0);
    _dialogLayer->SetLocalScale(kPopFrom);
    _root->SetActive(true);
    _isActive = true;
    // The slide ends at 0.4 s; after the 0.3 s delay the fade runs from 0.7 to 1.1 s.
    _sequence = Tweens::Sequence(_root)
                    .Append(Tweens::MoveAnchored(_npcTrans->Object(), _npcPos, kSlideSeconds))
                    .Append(Tweens::Fade(_dialogGroup->Object(), 1, kFadeSeconds).SetDelay(kFadeDelay))
                    .Join(Tweens::Scale(_dialogLayer, Vec3(1), kPopSeconds).SetEase(Ease::OutBack))
                    .SetRealTime();
}

void PanelPopVideoPart::ShowDown() {
    _root->SetActive(false);
    _isActive = false;
}

void PanelPopVideoPart::Dispose() {
    ShowDown();
    _sequence.Kill();
}

} // namespace Gaolwick
