// The widgets over one character's head. It holds at most one of each kind, and of those with a priority it shows only
// the highest. Opening a widget that is open sets it up anew; closing one that is not does nothing.
#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace Gaolwick {

class AttributeChange;
class AttributeChangeProcess;
class CleanClothesCount;
class InteractionCountDownItem;
class PressureValue;
class PrisonerController;
class ReleasedFromPrisonUI;
class RunTips;
class WUI_Bubble;
class WUI_FoodCount;
class WUI_Hp;
struct ItemAttributes;
struct PrisonerAttributes;

class ActorWorldUi : public Engine::Component {
public:
    using SecondsSource = std::function<float()>;

    /// How long the speech bubble has been up. The bubbles' manager keeps it.
    float BubbleTimeCount = 0;

    // From the highest priority to the lowest.

    void InitReleaseFromPrisonUI(Engine::Callback<> onClick);
    /// Shows or hides the release button without closing it; a hidden one makes way for the others. False when there
    /// is none.
    bool SetReleaseFromPrisonUI(bool isShow);
    void CloseReleaseFromPrisonUI();

    /// Opens the bar full. An open one stays as it is.
    void ShowHp();
    void SetHpColor(Engine::Color color);
    void SetHpUiProcess(float process);
    void CloseHp();

    /// An open bubble keeps its text.
    void ShowBubble(const std::string& text);
    void CloseBubble();

    void ShowCountDown(SecondsSource getDuration, SecondsSource getElapsed, Engine::Callback<> onClick);
    void CloseCountDown();

    void ShowRunTips();
    void CloseRunTips();

    /// A change that comes while another plays is queued behind it.
    void ShowAttributeChange(const PrisonerAttributes& change);
    void CloseAttributeChange();

    void ShowAttributeChangeProcess(PrisonerController& prisoner, const ItemAttributes& itemAttributes, float duration,
                                    SecondsSource getElapsed, float attributesFactor);
    void CloseAttributeChangeProcess();

    void ShowPressureValue(PrisonerController& prisoner);
    void ClosePressureValue();

    // The counts of what he carries have no priority, and are never hidden.

    void ShowCleanClothesCount(std::function<int()> getCount);
    void CloseCleanClothesCount();
    void ShowFoodCount(std::function<std::pair<int, int>()> getCount);
    void CloseFoodCount();

    /// `Hide` keeps every widget with a priority out of sight until `Show`.
    void Show();
    void Hide();
    void UpdatePriority();

    void OnDisable() override;
    void OnQuit() override { _isQuit = true; }

private:
    using Point = Engine::Ref<Engine::SceneObject>;

    template <class Widget>
    void Close(Engine::Ref<Widget>& widget);

    Point _hpUIPosition;
    Point _runUIPosition;
    Point _countDownUIPosition;
    Point _attributeChangeUIPosition;
    Point _pressureUIPosition;
    Point _cleanClothesCountUIPosition;
    Point _foodCountUIPosition;
    Point _actorBubbleUIPosition;
    Point _releaseFromPrisonUIPosition;

    Engine::Ref<ReleasedFromPrisonUI> _releasedFromPrisonUI;
    Engine::Ref<WUI_Hp> _hpUi;
    Engine::Ref<WUI_Bubble> _bubbleUi;
    Engine::Ref<InteractionCountDownItem> _countDownUi;
    Engine::Ref<RunTips> _runTipsUi;
    Engine::Ref<AttributeChange> _attributeChangeUi;
    Engine::Ref<AttributeChangeProcess> _attributeChangeProcessUi;
    Engine::Ref<PressureValue> _pressureValueUi;
    Engine::Ref<CleanClothesCount> _cleanClothesCountUi;
    Engine::Ref<WUI_FoodCount> _foodCountUi;
    bool _hideAll = false;
    bool _isQuit = false;

    FIELDS(_hpUIPosition, _runUIPosition, _countDownUIPosition, _attributeChangeUIPosition, _pressureUIPosition,
           _cleanClothesCountUIPosition, _foodCountUIPosition, _actorBubbleUIPosition, _releaseFromPrisonUIPosition)
};

} // namespace Gaolwick
