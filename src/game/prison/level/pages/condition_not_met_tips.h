// Names the most important thing that the player lacks, and takes him to where it can be had.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/assets/property_icon.h"
#include "game/prison/level/unlock_conditions.h"

namespace Gaolwick {

class ItemInstance;
class RoomInstance;

class ConditionNotMetTips : public Engine::Component {
public:
    /// Closes the page that holds the tip, before a jump.
    Engine::Callback<> OnGoToTip;

    /// True during the jump to a wood or water room. The pages then leave the camera's remembered state alone.
    static bool GoToWoodOrWater();
    /// Closes the page that holds the tip through `closePage`, and opens the room's page instead. The camera's
    /// remembered state is left for the page that took it. With no room the page just closes.
    static void GoToRoom(const Engine::Ref<RoomInstance>& room, const Engine::Callback<>& closePage);
    /// The room's lowest item that can be upgraded now, or else its lowest.
    static Engine::Ref<ItemInstance> SearhItem(const RoomInstance& room);

    /// Forgets the tip and hides.
    void Init();
    /// Offers each condition that is not met. Gems have no tip.
    void Replace(const UnlockConditions& met);
    /// Takes this tip unless the present one comes before it in the authored order.
    void Replace(PropertyIcon type);
    std::optional<PropertyIcon> CurrentTip() const { return _currentTip; }

    void OnCreate() override;

private:
    bool Outranks(PropertyIcon type, PropertyIcon other) const;
    void OnGoToTipButtonClick();

    Engine::Ref<Engine::Image> _tipIcon;
    Engine::Ref<Engine::Text> _tipText;
    Engine::Ref<Engine::Text> _btnText;
    Engine::Ref<Engine::Button> _goToTipButton;
    std::vector<PropertyIcon> _tipsPriority;
    /// Without a shop, the tip about cash has nowhere to lead.
    bool _hasShop = true;

    std::optional<PropertyIcon> _currentTip;

    FIELDS(_tipIcon, _tipText, _btnText, _goToTipButton, _tipsPriority, _hasShop)
};

} // namespace Gaolwick
