// The card draw: three face-down cards, the first drawn for gems and the others each for a video, each with a better
// chance of a super-rare jailer. The rates page lists the chances of the first.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/records/dispatch_records.h"
#include "game/framework/ui/controls/fading_tip.h"
#include "game/framework/ui/controls/number_roller.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// Declared ahead because a card points to its page while the page holds its cards.
class GachaPage;

// A card starts a round as GemUngained. The first draw makes one card Gained and the others
// VideoUngained, and each of those becomes Gained by its own draw. Reopening the page returns them
// all to GemUngained.
enum class GachaCardStageType { GemUngained, VideoUngained, Gained };

class GachaCard : public Engine::Component {
public:
    int Id = 0;
    // Written by SetData and read by the page to refuse a second draw and to see whether any cards
    // are left.
    GachaCardStageType StageType = GachaCardStageType::GemUngained;

    // Called from the page's OnLoad, before the cards can answer a press.
    void SetPanel(GachaPage* page, int id) {
        _page = page;
        Id = id;
    }
    // A Gained card needs a real jailerId, as its name, frame and portrait are looked up by it;
    // the default of 0 serves the face-down stages.
    void SetData(GachaCardStageType type, int jailerId = 0);
    const Engine::Ref<Engine::Button>& MainButton() const { return _mainButton; }
    void OnCreate() override;

private:
    // A plain pointer that the card does not own; null until SetPanel.
    GachaPage* _page = nullptr;
    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Engine::SceneObject> _faceDown;
    Engine::Ref<Engine::Image> _jailerIcon;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::Text> _jailerName;
    Engine::Ref<Engine::SceneObject> _newMark;
    Engine::Ref<Engine::SceneObject> _gemLayer;
    Engine::Ref<Engine::Text> _gemCostText;
    Engine::Ref<Engine::SceneObject> _videoLayer;
    Engine::Ref<Engine::SceneObject> _skipAdLayer;
    Engine::Ref<Engine::SceneObject> _adTicketLayer;
    Engine::Ref<Engine::SceneObject> _videoImage;
    Engine::Color GemCostNormalColor{0.23f, 0.16f, 0.12f, 1};
    Engine::Color GemCostRedlColor{0.82f, 0.27f, 0.27f, 1};

    FIELDS(_mainButton, _faceDown, _jailerIcon, _frame, _jailerName, _newMark, _gemLayer, _gemCostText, _videoLayer,
           _skipAdLayer, _adTicketLayer, _videoImage, GemCostNormalColor, GemCostRedlColor)
};

class GachaPage : public UIPage {
public:
    // Takes an index into Cards(); one out of range throws from at().
    void OnGachaBtnPressed(int cardIndex);
    const std::vector<Engine::Ref<GachaCard>>& Cards() const { return GachaCardList; }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    // With isSpecific the jailer is the one the guide names, otherwise the manager draws one.
    void Gacha(bool isSpecific);
    void UpdateUI();
    void ShowRateUp();
    void OnCloseBtn();
    void HideCloseLayer();

    // The order here gives the cards their ids. The list is a serialised field, not built in code.
    std::vector<Engine::Ref<GachaCard>> GachaCardList;
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::SceneObject> _rateIncreaseLayer;
    Engine::Ref<Engine::Text> SRIncreaseText;
    Engine::Ref<OrlaineNumberRoller> _gemText;
    Engine::Ref<Engine::SceneObject> _closeLayer;
    Engine::Ref<Engine::AnimationSequence> _closeLayerFade;
    Engine::Ref<Engine::Button> _giveUpBtn;
    Engine::Ref<Engine::Button> _continueBtn;
    Engine::Ref<Engine::SceneObject> _rateUpLayer;
    Engine::Ref<Engine::AnimationSequence> _rateUpAnimation;
    Engine::Ref<FadingTip> _tip;

    // The card being paid for or drawn; -1 until the first press. Gacha reads it instead of taking
    // an argument, so it must be set before the call.
    int _gachaingCardId = -1;
    bool _isTiping = false;
    // True from the press on continue until the fade has hidden the layer.
    bool _isCloseLayerClosing = false;
    // Real time before which the not-enough-gems tip is not shown again.
    double _tipUntil = 0;

    DERIVED_FIELDS(UIPage, GachaCardList, _closeBtn, _rateIncreaseLayer, SRIncreaseText, _gemText, _closeLayer,
                   _closeLayerFade, _giveUpBtn, _continueBtn, _rateUpLayer, _rateUpAnimation, _tip)
};

// Lists the chances of table 1 alone, read once when the page loads.
class GachaInfoPage : public UIPage {
private:
    void OnLoad() override;

    Engine::Ref<Engine::Text> SRRate;
    Engine::Ref<Engine::Text> RRate;
    Engine::Ref<Engine::Text> NRate;
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _bgCloseBtn;

    DERIVED_FIELDS(UIPage, SRRate, RRate, NRate, _closeBtn, _bgCloseBtn)
};

/// The rate-increase text: a stage's super-rare chance as a percentage of the first table's.
std::string RateIncreaseText(int stage);

} // namespace Gaolwick
