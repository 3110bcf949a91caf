/*
 * Fills the top of the page from two sources. Show writes the room's totals, its progress bar and,
 * for two room types, a banner of special totals; ShowIncreases then adds what the selected entry
 * would change. The second can run again for each selection without the first. SpecialTotalsRect
 * lets the page keep the camera's subject clear of the banner.
 */
#include "game/prison/level/pages/item_upgrade_header.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/framework/language/loc.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using CostTexts::ShortNumber;
using Engine::ToText;

REGISTER_COMPONENT(ItemUpgradeHeader);

void ItemUpgradeHeader::Show(const RoomInstance& room, const ItemAttributes& totals) {
    int levels = 0;
    int maxLevels = 0;
    for (const Engine::Ref<ItemInstance>& item : room.ItemInstanceList()) {
        levels += item->Level();
        maxLevels += item->MaxLevel();
    }
    // Levels 3 of 10 and 1 of 10 add up to 4 of 20 and fill 0.2. A room without items divides by 1
    // instead of 0 and shows an empty bar.
    _totalProgress->SetFillAmount(static_cast<float>(levels) / static_cast<float>(std::max(maxLevels, 1)));
    _totalProgressText->SetText(Engine::Format(Loc::GetText("ItemUpgradePage_TotalProgress"), levels, maxLevels));
    // A block with no cell built yet counts only the furniture that its first cell will come with: no upgrades bought.
    _totalProgressText->Object().SetActive(room.IsUnlocked());

    const PrisonRoomType type = room.Type();
    _subsidyBlock->Object().SetActive(type == PrisonRoomType::Cell);
    // The storehouse and the water station show no block for occupied wood and water.
    _occupyBlock->SetActive(type != PrisonRoomType::Storehouse && type != PrisonRoomType::WaterStation);
    _moneyValue->SetText(ToText(totals.Subsidy, "0.#"));
    _woodValue->SetText(ToText(totals.OccupyWood));
    _waterValue->SetText(ToText(totals.OccupyWater));
    ShowSpecialTotals(type, totals);
}

std::optional<Engine::Rect> ItemUpgradeHeader::SpecialTotalsRect() const {
    // A hidden parent counts as hidden too. The empty result tells the caller to leave its frame
    // untrimmed.
    if (!_specialTotals->Object().IsActiveInHierarchy())
        return std::nullopt;
    return _specialTotals->Object().GetComponent<Engine::RectTransform>()->ScreenRect();
}

void ItemUpgradeHeader::ShowSpecialTotals(PrisonRoomType type, const ItemAttributes& totals) {
    _specialTotals->Object().SetActive(type == PrisonRoomType::Kitchen || type == PrisonRoomType::Jailer);
    // Append only adds rows, so those of the previous room must be removed first.
    _specialTotals->Reset();
    if (type == PrisonRoomType::Kitchen) {
        _specialTitle->SetTerm("ItemUpgradePage_SpecialAdditionText_Kitchen");
        _specialTotals->Append(PropertyIcon::Health, ShortNumber(totals.Health));
        _specialTotals->Append(PropertyIcon::Satiety, ShortNumber(totals.Satiety));
    } else if (type == PrisonRoomType::Jailer) {
        _specialTitle->SetTerm("ItemUpgradePage_SpecialAdditionText_Jailer");
        _specialTotals->Append(PropertyIcon::Hp, ShortNumber(totals.Hp));
        _specialTotals->Append(PropertyIcon::Damage, ShortNumber(totals.Damage));
        _specialTotals->Append(PropertyIcon::MoveSpeed, ShortNumber(totals.MoveSpeed));
        _specialTotals->Append(PropertyIcon::View, ShortNumber(totals.View));
    }
}

void ItemUpgradeHeader::ShowIncreases(const std::vector<AttributePreview>& preview) {
    const auto show = [&preview](Engine::Text& label, PropertyIcon icon) {
        // An icon that the preview lacks leaves 0, which empties the label and so removes the
        // figure of the last selection. Decreases show nothing either.
        float increase = 0;
        // The last match wins. GetAttributeList puts occupied wood and water after supplied, so an
        // item with both shows the occupied change, which belongs to the totals beside it.
        for (const AttributePreview& attribute : preview)
            if (attribute.icon == icon)
                increase = attribute.difference;
        label.SetText(increase > 0 ? "+" + ShortNumber(increase) : "");
    };
    show(*_moneyIncrease, PropertyIcon::Money);
    show(*_woodIncrease, PropertyIcon::Wood);
    show(*_waterIncrease, PropertyIcon::Water);
}

void ItemUpgradeHeader::PlayShine() {
    // Both anchors get the same point, so at a fill of 0.4 the marker sits at 40 percent of its
    // parent's width, halfway up. Show must have set the fill before.
    const Engine::Vec2 end{_totalProgress->FillAmount(), 0.5f};
    _shineMarker->SetAnchors(end, end);
    for (const auto& particles : _shineMarker->Object().GetComponentsInChildren<Engine::UiParticles>())
        particles->Play();
}

} // namespace Gaolwick
