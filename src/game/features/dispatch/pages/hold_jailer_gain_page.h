// A jailer who has just been drawn or given: a new one by name, one already owned with his stars.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/records/dispatch_records.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class HoldJailerGainPage : public UIPage {
public:
    /// `action` runs once, after the page has closed.
    void SetData(const Cfg::Gaolwick::HoldJailerInfo& info, Engine::Callback<> action = {});

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Image> _jailerIcon;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::SceneObject> _newMark;
    Engine::Ref<Engine::SceneObject> _infoLayer;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<HoldJailerStarLayer> _starLayer;
    Engine::Ref<Engine::Text> _bigNameText;
    Engine::Ref<Engine::AnimationSequence> _iconAnimation;

    Engine::Callback<> _closeAction;

    DERIVED_FIELDS(UIPage, _closeBtn, _jailerIcon, _frame, _newMark, _infoLayer, _nameText, _starLayer, _bigNameText,
                   _iconAnimation)
};

/// The frame of a jailer's picture, by his rarity.
const char* JailerFrame(HoldJailerRarity rarity);

} // namespace Gaolwick
