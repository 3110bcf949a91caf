/*
 * Turns a delay in game minutes into the clock time of arrival.
 */
#include "game/framework/messages/main_page_info.h"

#include "game/framework/time/sim_game_timer.h"

namespace Gaolwick {

MainPagePrisonInData::MainPagePrisonInData(int gameMinutesFromNow)
    : MainPageInfoDataBase(MainPageInfoType::PrisonerIn, 0) {
    const int minutes = SimGameTimer::Instance()->GameMinute() + gameMinutesFromNow;
    // At 22:50 with 80 to go, minutes is 130, giving 24:10.
    GameHour = SimGameTimer::Instance()->GameHour() + minutes / 60;
    GameMin = minutes % 60;
}

} // namespace Gaolwick
