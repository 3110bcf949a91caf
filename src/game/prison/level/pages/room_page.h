// What the page that builds a room and the page that upgrades its items share. Each takes the main page's place and
// borrows the camera, and each has a price on a button, a tip about what is lacking, an offer of a subsidy and a
// construction panel.
#pragma once

#include "game/framework/ui/controls/ui_button_extension.h"
#include "game/framework/ui/ui_page.h"
#include "game/prison/level/pages/attribute_widget.h"
#include "game/prison/level/pages/condition_not_met_tips.h"
#include "game/prison/level/pages/construction_panel.h"
#include "game/prison/level/pages/subsidy_offer.h"

namespace Gaolwick {

class MainCameraController;
class RoomInstance;

/// The prison around a room's page: a tap there closes the page, and a sign that it hit is pressed once the page has
/// gone, as the player meant.
class PrisonBackdrop : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

class RoomPage : public UIPage {
public:
    /// None while the page is closed.
    Engine::Ref<RoomInstance> Room() const { return _room; }

    void OnLoad() override;
    void OnOpenBefore() override;
    void OnOpenAfter() override;
    void OnCloseBefore() override;
    void OnCloseAfter() override;
    /// Remembers the sign over the prison at that point, to press when the page has closed.
    void PressSignAfterClosing(Engine::Vec2 screenPoint);

protected:
    /// Draws everything anew. It is called only while there is a room.
    virtual void Redraw() = 0;

    static Engine::Ref<MainCameraController> LevelCamera();
    /// The first room of an opening also remembers the camera's zoom, for the closing.
    void SetRoom(Engine::Ref<RoomInstance> room);
    /// False while closed, and in the middle of a purchase, when the cash is gone and the goods are not there yet.
    bool CanRedraw() const { return _room && !_isPaying; }
    void Refresh();
    /// Pays for the room and starts its construction.
    void Build(RoomInstance& room);
    /// Takes the build sign off the plot whose finished room is being shown over it, and puts back the previous one's.
    void PreviewPlot(Engine::Ref<RoomInstance> plot);

    /// Gold and pressable when every condition is met, and otherwise grey.
    void ShowPrice(Engine::Button& button, CostType type, int price, const UnlockConditions& met);
    /// Adds the wood and the water that the room will occupy to the list of costs.
    void AppendCapacityCosts(const RoomInstance& room);
    std::string CostText(std::string_view text, bool isMet) const;

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::RectTransform> _focusCameraOnBound;
    Engine::Ref<AttributeWidgetList> _costAttributeList;
    Engine::Ref<ConditionNotMetTips> _conditionNotMetTips;
    Engine::Ref<SubsidyOffer> _subsidyOffer;
    Engine::Ref<ConstructionPanel> _constructionPanel;
    bool _isPaying = false;

private:
    void OnBtnTips();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _closeButton2;
    Engine::Ref<Engine::Button> _tipsButton;
    Engine::Color _costColor{0, 0, 0, 1};
    Engine::Color _costNotMetColor{1, 0, 0, 1};
    /// The same for the dark ground of a button.
    Engine::Color _priceNotMetColor{1, 0, 0, 1};
    Engine::Sprite _yellowButtonSprite;
    Engine::Sprite _greyButtonSprite;

    Engine::Ref<RoomInstance> _room;
    Engine::Ref<RoomInstance> _previewedPlot;
    Engine::Ref<Engine::Button> _signAfterClosing;

    DERIVED_FIELDS(UIPage, _title, _focusCameraOnBound, _costAttributeList, _conditionNotMetTips, _subsidyOffer,
                   _constructionPanel, _closeButton, _closeButton2, _tipsButton, _costColor, _costNotMetColor,
                   _priceNotMetColor, _yellowButtonSprite, _greyButtonSprite)
};

} // namespace Gaolwick
