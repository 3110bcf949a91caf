/*
 * Keeps the feed's lines in a list sorted by priority and shows them through a recycling list,
 * which asks back for the size and cell of a row. A message puts a line in; from then on the
 * update carries it through fade-in, stay and fade-out by changing the flags and times in the line
 * itself. The rows only read the resulting alpha, so the scroller is reloaded just when lines
 * enter or leave.
 */
#include "game/ui/main/feed/main_page_info_area.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/hub_messages.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/feed/main_page_info_cells.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShowSeconds = 3;

/// Says whether the item may enter now, and if so starts its cooldown.
bool PassesCooldown(const MainPageInfoDataBase& item) {
    const auto* tip = dynamic_cast<const MainPageTextData*>(&item);
    // Only tips with an ID of 0 or more are held back. Their cooldown is kept by the level
    // manager, so emptying the feed does not end it.
    if (!tip || tip->ID < 0)
        return true;
    MainPageInfoCd& cooldown = GameLevelManager::Instance()->InfoCdDic[tip->ID];
    if (cooldown.TimeCount > 0)
        return false;
    cooldown.TimeCount = GameConfig::Instance().MainPageInfoCD;
    return true;
}

bool IsCashGain(const MainPageInfoDataBase& item) {
    const auto* resource = dynamic_cast<const MainPageResourceData*>(&item);
    return resource && resource->ResourceType == MainPageResourceType::Cash && resource->ResValue > 0;
}

void Fade(MainPageInfoDataBase& item, float seconds) {
    if (item.IsStarting) {
        item.AnimationTime += seconds;
        item.IsStarting = item.AnimationTime <= kFadeSeconds;
    } else if (item.IsEnding) {
        item.AnimationTime -= seconds;
        item.IsEndFinish = item.AnimationTime < 0;
        item.IsEnding = !item.IsEndFinish;
    }
    item.AnimationTime = std::clamp(item.AnimationTime, 0.0f, kFadeSeconds);
    item.Alpha = item.AnimationTime / kFadeSeconds;
}

/// Counts the item's stay, and begins its fade-out when that is over.
void Age(MainPageInfoDataBase& item, float seconds) {
    const auto* arrival = dynamic_cast<const MainPagePrisonInData*>(&item);
    item.TimeCount += seconds;
    // An arrival stays until its minute has passed, however long that takes; other lines stay 3 s,
    // fade-in included.
    if (arrival ? MinutesLeft(*arrival) >= 0 : item.TimeCount <= kShowSeconds)
        return;
    item.TimeCount = 0;
    // The fade-out runs down from the full time, whatever the fade-in had reached. IsStartFinish
    // keeps the update from aging the line again, which for an overdue arrival would restart the
    // fade-out every frame.
    item.AnimationTime = kFadeSeconds;
    item.IsStartFinish = true;
    item.IsStarting = false;
    item.IsEnding = true;
}

} // namespace

void MainPageInfoArea::OnCreate() {
    _scroller->SetSource(this);
    Messages::OnMainPageInfo.AddListener(this, &MainPageInfoArea::Take);
    Messages::MainPageClear.AddListener(this, &MainPageInfoArea::Clear);
}

void MainPageInfoArea::OnEnable() {
    Clear();
}

void MainPageInfoArea::OnUpdate() {
    for (const Item& item : _infoDataList) {
        Fade(*item, Time::UnscaledDelta());
        if (!item->IsStartFinish)
            Age(*item, Time::UnscaledDelta());
    }
    if (std::erase_if(_infoDataList, [](const Item& item) { return item->IsEndFinish; }) > 0)
        _scroller->ReloadKeepingPosition();
}

void MainPageInfoArea::Take(Item item) {
    if (!PassesCooldown(*item))
        return;
    if (IsCashGain(*item))
        AudioManager::PlaySound(AudioConfig::Instance().GetMoney2);
    item->Reset();
    // Lower priorities stand higher, and a newcomer goes below its equals: a 2 sent to 1, 2, 2, 3
    // lands just before the 3. The search needs a sorted list, so a line's priority must not
    // change while it is listed.
    const auto place = std::ranges::upper_bound(_infoDataList, item->Priority, {}, &MainPageInfoDataBase::Priority);
    _infoDataList.insert(place, std::move(item));
    _scroller->ReloadKeepingPosition();
}

void MainPageInfoArea::Clear() {
    _infoDataList.clear();
    _scroller->ReloadKeepingPosition();
}

const Template& MainPageInfoArea::CellTemplateAt(int index) const {
    switch (_infoDataList.at(index)->InfoType) {
    case MainPageInfoType::Resource:
        return _resourceCell;
    case MainPageInfoType::Exp:
        return _expCell;
    case MainPageInfoType::PrisonerIn:
        return _prisonerInCell;
    case MainPageInfoType::PrisonerOut:
        return _prisonerOutCell;
    case MainPageInfoType::Tips:
        break;
    }
    return _textCell;
}

float MainPageInfoArea::GetCellViewSize(int index) {
    return _scroller->SizeOf(CellTemplateAt(index));
}

Ref<ListCell> MainPageInfoArea::GetCellView(int index) {
    const Ref<MainPageInfoCellBase> cell = _scroller->TakeCell<MainPageInfoCellBase>(CellTemplateAt(index));
    cell->SetData(_infoDataList.at(index));
    return cell;
}

REGISTER_COMPONENT(MainPageInfoArea);

} // namespace Gaolwick
