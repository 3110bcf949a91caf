/*
 * Builds the tips pop-up from a style. Show opens the page and passes the style to SetStyle, which
 * looks up the subject's text terms and property icons, translates them and hands plain strings to
 * SetData. SetData refills the title and the two groups of pooled rows, then fits the panel's
 * height to them. The pools are made in OnLoad, so that has to run before any data is set.
 */
#include "game/ui/main/pages/tips_page.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Each subject below has two paragraphs and at most six properties, so these sizes cover them all.
constexpr int kTextRowsMadeAhead = 4;
constexpr int kIconRowsMadeAhead = 6;

struct Subject {
    std::string titleTerm;
    std::vector<std::string> paragraphTerms;
    std::vector<PropertyIcon> properties;
};

/// A room's tips also read the figures at the top of its page.
Subject Room(const std::string& kind, std::vector<PropertyIcon> properties) {
    // "Kitchen" gives the title "room_name_Kitchen" and the paragraphs "room_description_Kitchen"
    // and "room_header_help". The kind must therefore match the spelling of the language terms
    // exactly.
    return {"room_name_" + kind, {"room_description_" + kind, "room_header_help"}, std::move(properties)};
}

std::optional<Subject> SubjectOf(TipsPageStyle style) {
    using enum PropertyIcon;
    using enum TipsPageStyle;
    switch (style) {
    case PrisonerTips:
        return Subject{"Interface_prisoner",
                       {"Tips_Txt_Prison_Des1", "Tips_Txt_Prison_Des2"},
                       {Satiety, Cleanliness, Mood, Health, Safety, Comfort}};
    case OccupationTips:
        return Subject{"Interface_staff", {"Job_Tips1", "Job_Tips2"}, {}};
    case RegistryTips:
        return Room("Registry", {});
    case KitchenTips:
        return Room("Kitchen", {Satiety});
    case CinicTips:
        return Room("Cinic", {Health});
    case WorkAreaTips:
        return Room("WorkArea", {Mood, Health});
    case LaundryTips:
        return Room("Laundry", {Cleanliness});
    case CanteenTips:
        return Room("Canteen", {Satiety, Mood});
    case JailerRoomTips:
        return Room("Jailer", {Safety});
    case UtilityRoomTips:
        return Room("UtilityRoom", {Cleanliness});
    case WoodStorageTips:
        return Room("Storehouse", {Wood});
    case WaterStorageTips:
        return Room("WaterStation", {Water});
    case BathHouseTips:
        return Room("Bathhouse", {Cleanliness});
    case CellTips:
        return Room("Cell", {Capacity, Cleanliness, Mood, Comfort});
    case CellGroupTips:
        return Room("CellGroup", {Capacity});
    case CellAreaTips:
        return Room("CellArea", {Capacity});
    }
    // Reached by a style that has no case above; SetStyle then leaves the page as it is.
    return std::nullopt;
}

Pool RowPool(std::string name, const Ref<SceneObject>& sample, int size, const Ref<SceneObject>& container) {
    // The sample is an object on the page itself, so it is switched off to keep it from showing as
    // an extra row.
    sample->SetActive(false);
    return Pool({.name = std::move(name),
                 .singlePoolPrefab = sample,
                 .multiPoolPrefabs = {},
                 .size = size,
                 .objectsContainer = container});
}

} // namespace

// Rows are reused, so each call has to set every part, the light ground included, or the last
// subject's would remain.
void TipsPageIconDesc::Show(const IconDescUnitModel& model, bool isOnLightGround) {
    _textIconName->SetText(model.IconName);
    _textDesc->SetText(model.DescText);
    _objBgLight->SetActive(isOnLightGround);
    // Clearing it first keeps the last subject's icon from showing beside the new name.
    _imgIcon->SetSprite({});
    _imgIcon->AsyncSetSprite(model.IconPath);
}

void TipsPage::Show(TipsPageStyle style) {
    // The style is set only after opening, and is dropped if no page comes back.
    if (const auto page = UIManager::Instance()->OpenPage<TipsPage>(UIPageID::TipsPage))
        page->SetStyle(style);
}

void TipsPage::OnLoad() {
    _textDescUnitPool = RowPool("tipsTextDescUnitPool", _textDescUnit, kTextRowsMadeAhead, _transTextDescUnitRoot);
    _iconDescUnitPool = RowPool("tipsIconDescUnitPool", _iconDescUnit, kIconRowsMadeAhead, _transIconDescUnitRoot);
    CloseOnClick(_btnClose);
}

void TipsPage::SetStyle(TipsPageStyle pageStyle) {
    const std::optional<Subject> subject = SubjectOf(pageStyle);
    if (!subject)
        return;
    std::vector<std::string> paragraphs;
    for (const std::string& term : subject->paragraphTerms)
        paragraphs.push_back(Loc::GetText(term));
    std::vector<IconDescUnitModel> icons;
    for (const PropertyIcon property : subject->properties) {
        const PropertyIconInfo& info = UIConfig::Instance().GetPropertyIconInfo(property);
        icons.push_back({info.IconUrl1, info.Name(), info.Describe()});
    }
    SetData(Loc::GetText(subject->titleTerm), paragraphs, icons);
}

void TipsPage::SetData(const std::string& titleText, const std::vector<std::string>& upperTextUnits,
                       const std::vector<IconDescUnitModel>& lowerIconUnits) {
    // Rows of the previous subject go back first; otherwise the new ones would join them.
    _textDescUnitPool.ReturnToPoolEverything();
    _iconDescUnitPool.ReturnToPoolEverything();
    _textTitle->SetText(titleText);

    // A group without rows is hidden as a whole, as with the staff tips, which have no properties.
    _transTextDescUnitRoot->SetActive(!upperTextUnits.empty());
    for (const std::string& paragraph : upperTextUnits)
        _textDescUnitPool.GetPooledObject()->GetComponent<TipsPageTextDesc>()->TextDesc->SetText(paragraph);

    _transIconDescUnitRoot->SetActive(!lowerIconUnits.empty());
    // Every second row gets the light ground: of six rows, those with index 1, 3 and 5.
    for (std::size_t i = 0; i < lowerIconUnits.size(); ++i)
        _iconDescUnitPool.GetPooledObject()->GetComponent<TipsPageIconDesc>()->Show(lowerIconUnits[i], i % 2 == 1);
    FitPanelToRows();
}

void TipsPage::FitPanelToRows() {
    // The rows have just changed, so their height is only right after a rebuild.
    _rows->RebuildLayout();
    // The frame is what the panel adds around the rows' parent. With a panel of 500, a parent of
    // 420 and rows of 300, the frame is 80 and the new height 380.
    const float frame = _panel->Height() - _rows->Parent()->Height();
    _panel->SetHeight(_rows->Height() + frame);
}

REGISTER_COMPONENT(TipsPageTextDesc);
REGISTER_COMPONENT(TipsPageIconDesc);
REGISTER_COMPONENT(TipsPage);

} // namespace Gaolwick
