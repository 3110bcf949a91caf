// The widgets over one character's head. It holds at most one of each kind, and of those with a priority it shows only
// the highest. Opening a widget that is open sets it up anew; closing one that is not does nothing.
#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace Gaolwick {

class PrisonerController;
struct ItemAttributes;
struct PrisonerAttributes;

class ActorWorldUi : public Engine::Component {
public:
    using SecondsSource = std::function<float()>;

    /// How long the speech bubble has been up. The bubbles' manager keeps it.
    float BubbleTimeCount = 0;

    // From the highest priority to the lowest.

    void InitReleaseFromPrisonUI(Engine::Callback<> onClick);
    /// Shows or hides the release button without closing it. False when there is none.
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
};

} // namespace Gaolwick
