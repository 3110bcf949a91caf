// The entrance of an offer of a video: a character slides in, and then his dialog pops up. A page holds one by value.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class PanelPopVideoPart {
public:
    /// The character's present place is where he comes to rest.
    PanelPopVideoPart(Engine::Ref<Engine::SceneObject> root, Engine::Ref<Engine::RectTransform> npcTrans,
                      Engine::Ref<Engine::SceneObject> dialogLayer, Engine::Ref<Engine::CanvasGroup> dialogGroup);

    /// Whether the offer counts as shown, as it does at first.
    bool IsActive() const { return _isActive; }
    void ShowUp();
    /// Hides it at once.
    void ShowDown();
    /// Also stops the entrance.
    void Dispose();

private:
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::RectTransform> _npcTrans;
    Engine::Ref<Engine::SceneObject> _dialogLayer;
    Engine::Ref<Engine::CanvasGroup> _dialogGroup;
    Engine::Vec2 _npcPos;
    Engine::Tween _sequence;
    bool _isActive = true;
};

} // namespace Gaolwick
