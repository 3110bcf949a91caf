// The pop-up that explains one subject: the prisoners, the staff or a kind of room.
//
//     TipsPage::Show(TipsPageStyle::KitchenTips);
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/pools/pool.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// A new style also needs a case in SubjectOf, or SetStyle ignores it.
DESCRIBED_ENUM(TipsPageStyle, PrisonerTips, OccupationTips, RegistryTips, KitchenTips, CinicTips, WorkAreaTips,
               LaundryTips, CanteenTips, JailerRoomTips, UtilityRoomTips, WoodStorageTips, WaterStorageTips,
               BathHouseTips, CellTips, CellGroupTips, CellAreaTips);

// SetStyle fills this by position, and the three fields share one type, so a changed order would
// compile and mix up the texts.
struct IconDescUnitModel {
    std::string IconPath;
    std::string IconName;
    std::string DescText;
};

// One paragraph row. SetData looks this component up on each pooled object, so the text sample
// must carry it.
class TipsPageTextDesc : public Engine::Component {
public:
    Engine::Ref<Engine::Text> TextDesc;

    FIELDS(TextDesc)
};

class TipsPageIconDesc : public Engine::Component {
public:
    void Show(const IconDescUnitModel& model, bool isOnLightGround);

private:
    Engine::Ref<Engine::Image> _imgIcon;
    Engine::Ref<Engine::Text> _textIconName;
    Engine::Ref<Engine::Text> _textDesc;
    Engine::Ref<Engine::SceneObject> _objBgLight;

    FIELDS(_imgIcon, _textIconName, _textDesc, _objBgLight)
};

class TipsPage : public UIPage {
public:
    /// Opens the page in that style.
    static void Show(TipsPageStyle style);

    /// An unknown style changes nothing.
    void SetStyle(TipsPageStyle pageStyle);
    // Takes finished, translated text, so it can also show content that has no style. Either list
    // may be empty.
    void SetData(const std::string& titleText, const std::vector<std::string>& upperTextUnits,
                 const std::vector<IconDescUnitModel>& lowerIconUnits);

    void OnLoad() override;

private:
    void FitPanelToRows();

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Text> _textTitle;
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Ref<Engine::RectTransform> _rows;
    // Samples that the pools copy their rows from; they stay hidden themselves.
    Engine::Ref<Engine::SceneObject> _textDescUnit;
    Engine::Ref<Engine::SceneObject> _iconDescUnit;
    Engine::Ref<Engine::SceneObject> _transTextDescUnitRoot;
    Engine::Ref<Engine::SceneObject> _transIconDescUnitRoot;

    // Built in OnLoad from the samples and roots above, which must be set before then. That is why
    // the pools are not among the listed fields.
    Pool _textDescUnitPool;
    Pool _iconDescUnitPool;

    DERIVED_FIELDS(UIPage, _btnClose, _textTitle, _panel, _rows, _textDescUnit, _iconDescUnit, _transTextDescUnitRoot,
                   _transIconDescUnitRoot)
};

} // namespace Gaolwick
