/*
 * Small helpers over the window size, the game clock, the daily routine and the population
 * messages. They keep no state of their own, so a result holds for the moment of the call. A page
 * has to call again after the window or the level changes.
 */
#include "game/ui/main/hub_helpers.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick::Hub {
namespace {

template <class... Payload>
void ListenIgnoringPayload(const Engine::Message<Payload...>& message, const Engine::Callback<>& listener) {
    // The wrapper takes the payload and drops it. It holds its own copy of the listener, since it
    // is called after this function has returned.
    message.AddListener(Engine::Callback<Payload...>::Unowned([listener](Payload...) { listener(); }));
}

} // namespace

void ListenToPopulation(const Engine::Callback<>& listener) {
    using namespace Messages;
    ListenIgnoringPayload(OnRoomInstanceUnlocked, listener);
    for (const auto& message : {OnNewPrisoner, OnNewPrisoner2, OnPrisonerDisable})
        ListenIgnoringPayload(message, listener);
    for (const auto& message : {OnJailerRecruit, OnJailerLayoff, OnCookRecruit, OnCookLayoff, OnFactutomRecruit,
                                OnFactutomLayoff, OnDoctorRecruit, OnDoctorLayoff})
        message.AddListener(listener);
}

void DropOnLongScreen(Engine::SceneObject& object) {
    const Engine::Vec2 screen = Engine::Screen::Size();
    // The move is relative to where the object stands, so a second call would lower it again.
    if (HubRules::IsLongScreen(screen.x, screen.y))
        AddLocalPositionY(object, -GameConfig::Instance().LongScreenDropDownValue);
}

bool ZoomForWindow(Engine::SceneObject& page) {
    const Engine::Vec2 screen = Engine::Screen::Size();
    const float zoom = HubRules::HubZoom(screen.x, screen.y);
    // Set at a zoom of 1 too, so a page that was drawn larger goes back to normal size when this
    // is called in a narrower window.
    page.GetOrAddComponent<Engine::Canvas>()->SetZoom(zoom);
    return zoom > 1;
}

int Now() {
    // Only the hour and minute go in, so the result moves in steps of whole minutes.
    return HubRules::DaySeconds(SimGameTimer::Instance()->GameHour(), SimGameTimer::Instance()->GameMinute());
}

const std::vector<ScheduleStage>& Stages() {
    // Looked up by the current level on each call, so the reference should not be kept across a
    // change of level.
    return TableManager::TbPrisonerSchedule().GetById(GameLevelManager::Instance()->CurrentGameLevelId).StageList;
}

const ScheduleStage* PrisonersStage() {
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners ? prisoners->CurrentStage() : nullptr;
}

} // namespace Gaolwick::Hub
