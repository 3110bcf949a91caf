// The special reward at the end of some missions: a choice of two offers, one of which may ask for a video, and the
// hidden offer that the second page reveals and lets the player take once or, for a video, twice.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/records/dispatch_records.h"
#include "game/framework/ui/controls/fading_tip.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

using Cfg::Gaolwick::DispatchSpecialRewardChoiceInfo;
using Cfg::Gaolwick::DispatchSpecialRewardInfo;

/// What a choice shows as its amount.
std::string SpecialRewardValueText(DispatchSpecialRewardType type, const std::vector<float>& values, int cash);

/// One of the two offers.
class DispatchSpecialRewardChoice : public Engine::Component {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _des;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Engine::SceneObject> _video;
    Engine::Ref<Engine::SceneObject> _adTicket;

    FIELDS(_button, _des, _image, _value, _video, _adTicket)
};

class DispatchSpecialRewardPage : public UIPage {
public:
    /// Opens the page of the special reward that waits to be taken, or of its hidden reward once that was chosen,
    /// unless one of them is open already. Returns the choice's page, or none.
    static Engine::Ref<DispatchSpecialRewardPage> OfferPending();

    void SetData(int id);
    void Tip(std::string_view text) { _tip->Show(text); }
    int CashCache() const { return _cashCache; }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnChoice(bool isA);
    void Done(const DispatchSpecialRewardChoiceInfo& choice, const Engine::Ref<DispatchSpecialRewardChoice>& view);
    void ShowChoice(const Engine::Ref<DispatchSpecialRewardChoice>& view,
                    const DispatchSpecialRewardChoiceInfo& choice);

    Engine::Ref<Engine::Text> _description;
    Engine::Ref<DispatchSpecialRewardChoice> _choiceA;
    Engine::Ref<DispatchSpecialRewardChoice> _choiceB;
    Engine::Ref<Engine::AnimationSequence> _openAnimation;
    Engine::Ref<FadingTip> _tip;

    const DispatchSpecialRewardInfo* _info = nullptr;
    int _cashCache = 0;
    bool _isTaken = false;

    DERIVED_FIELDS(UIPage, _description, _choiceA, _choiceB, _openAnimation, _tip)
};

class DispatchSpecialRewardUnknownPage : public UIPage {
public:
    void SetData(const DispatchSpecialRewardChoiceInfo& choice);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void Grant(bool isDouble);

    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Button> _getBtn;
    Engine::Ref<Engine::Button> _doubleBtn;
    Engine::Ref<Engine::Button> _doubleNoVideoBtn;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardValue;
    std::string CoinSprite;
    std::string GemSprite;

    DispatchSpecialRewardChoiceInfo _choiceInfo;
    int _cashCache = 0;
    bool _isTaken = false;

    DERIVED_FIELDS(UIPage, _description, _getBtn, _doubleBtn, _doubleNoVideoBtn, _rewardImage, _rewardValue, CoinSprite,
                   GemSprite)
};

} // namespace Gaolwick
