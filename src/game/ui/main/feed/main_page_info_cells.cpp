/*
 * Fills the feed's rows. Handing a row its line writes the text once, and after that the row
 * copies the line's alpha every frame, so the feed can fade a line without touching its row. The
 * arrival row also refreshes its countdown each frame.
 */
#include "game/ui/main/feed/main_page_info_cells.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using Engine::Format;

int MinutesLeft(const MainPagePrisonInData& arrival) {
    const SimGameTimer& clock = *SimGameTimer::Instance();
    return HubRules::MinutesUntil(arrival.GameHour, arrival.GameMin, clock.GameHour(), clock.GameMinute());
}

void MainPageInfoCellBase::SetData(std::shared_ptr<MainPageInfoDataBase> data) {
    // Stored first, because UpdateUI and UpdateAlpha both read the line from here.
    _data = std::move(data);
    UpdateUI();
    UpdateAlpha();
}

void MainPageInfoCellBase::OnUpdate() {
    UpdateAlpha();
}

void MainPageInfoCellBase::UpdateAlpha() {
    GetComponent<Engine::CanvasGroup>()->SetAlpha(_data ? _data->Alpha : 0);
}

void MainPageResourceCell::UpdateUI() {
    const auto* resource = DataAs<MainPageResourceData>();
    if (!resource)
        return;
    // Zero counts as no gain: it shows red and without a sign. A loss brings its own minus, so 50
    // reads +50 and -50 reads -50.
    const bool isGain = resource->ResValue > 0;
    _bg->SetSprite(isGain ? _greenBG : _redBG);
    _numberText->SetText(
        Format("<color=#{0}>{1}{2}</color>", isGain ? "00FF00" : "FF0000", isGain ? "+" : "", resource->ResValue));
    _mainText->SetText(resource->TextDisplay);
}

void MainPageExpCell::UpdateUI() {
    if (const auto* exp = DataAs<MainPageExpData>())
        _numberText->SetText(Format("{0}{1}", exp->ExpValue > 0 ? "+" : "", exp->ExpValue));
}

void MainPagePrisonCell::UpdateUI() {
    _mainText->SetTerm("ui_prisoner_arrive");
    ShowCountdown();
}

void MainPagePrisonCell::OnUpdate() {
    MainPageInfoCellBase::OnUpdate();
    ShowCountdown();
}

// Once the minute has passed the text is left alone, so the row keeps its last countdown while the
// feed fades it out.
void MainPagePrisonCell::ShowCountdown() {
    if (const auto* arrival = DataAs<MainPagePrisonInData>(); arrival && MinutesLeft(*arrival) >= 0)
        _timeText->SetText(HubRules::Sexagesimal(MinutesLeft(*arrival)));
}

void MainPageTextCell::UpdateUI() {
    if (const auto* tip = DataAs<MainPageTextData>())
        _mainText->SetText(tip->TextDisplay);
}

REGISTER_COMPONENT(MainPageResourceCell);
REGISTER_COMPONENT(MainPageExpCell);
REGISTER_COMPONENT(MainPagePrisonCell);
REGISTER_COMPONENT(MainPagePrisonReleaseCell);
REGISTER_COMPONENT(MainPageTextCell);

} // namespace Gaolwick
