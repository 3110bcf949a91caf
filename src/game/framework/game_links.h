// What the framework and the platform services need of the floors above them. Most of the framework's upward calls
// stand in game_links.cpp; the others stand in the file that makes them, such as the boot starting the phone's
// services.
#pragma once

#include "engine/core/callback.h"

namespace Gaolwick {

class IAutoPopEvent;
struct GameLevelRecordData;

namespace GameLinks {

/// A prison has been entered, and no switch to another is under way.
bool IsLevelValid();
int CurrentLevelId();
/// Made on first use.
GameLevelRecordData& CurrentLevelRecord();
/// The sum of the levels of all items in the current prison.
int CurrentTotalItemLevel();

/// Whether a page, a rebellion, an event or any other feature holds the prison still.
bool IsSimulationHeld();

void OnOfficerLevelReached();
void RefreshPenaltyGoods();
void RunDailyResets();

/// Appends to the pop-ups that are shown, one by one, when a prison is entered.
void AddAutoPopEvent(std::shared_ptr<IAutoPopEvent> event);
/// Runs `action` now if the main page is on top, and otherwise when it next is.
void WhenMainPageIsOnTop(Engine::Callback<> action);

} // namespace GameLinks
} // namespace Gaolwick
