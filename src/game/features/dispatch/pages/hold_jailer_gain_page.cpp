/*
 * Presents one jailer and reports back when dismissed. The caller opens the page and then calls
 * SetData, which picks between the look for a new jailer and the one for an owned jailer, and
 * stores an action. That action runs from OnCloseAfter, so whatever it shows does not compete with
 * this page.
 */
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"

#include "engine/scene/registry.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(HoldJailerGainPage);

const char* JailerFrame(HoldJailerRarity rarity) {
    switch (rarity) {
    case HoldJailerRarity::Normal:
        return "kit/frame_n";
    case HoldJailerRarity::Rare:
        return "kit/frame_r";
    case HoldJailerRarity::SuperRare:
        return "kit/frame_ssr";
    }
    // Reached by a rarity outside the three cases, which gets the normal frame.
    return "kit/frame_n";
}

void HoldJailerGainPage::OnLoad() {
    OnClick(_closeBtn, this, [this] {
        UiSounds::Click();
        Close();
    });
}

void HoldJailerGainPage::OnOpenBefore() {
    UiSounds::Popup();
    _iconAnimation->PlayForward();
}

void HoldJailerGainPage::OnCloseAfter() {
    // Taken out and cleared before it runs, so the action may open this page again and set a new
    // one without it being wiped, and it cannot run twice.
    Callback<> action = std::move(_closeAction);
    _closeAction = {};
    action();
}

void HoldJailerGainPage::SetData(const Cfg::Gaolwick::HoldJailerInfo& info, Callback<> action) {
    _closeAction = std::move(action);
    HoldJailerManager& jailers = *HoldJailerManager::Instance();
    const bool isNew = HoldJailerRules::IsNew(*jailers.GetHoldJailerData(info.Id));
    const std::string name = Loc::GetText(info.NameIdt);
    // A new jailer shows the mark and the big name; an owned one shows the info layer with name
    // and stars instead. Both names are filled either way.
    _newMark->SetActive(isNew);
    _bigNameText->Object().SetActive(isNew);
    _bigNameText->SetText(name);
    _infoLayer->SetActive(!isNew);
    _nameText->SetText(name);
    _starLayer->SetStar(jailers.GetJailerStar(info.Id));
    _frame->SetSprite(Sprite::Load(JailerFrame(info.Rarity)));
    HoldJailerManager::GetJailerPortrait(info.Id, {this, [this](Sprite sprite) { _jailerIcon->SetSprite(sprite); }});
}

} // namespace Gaolwick
