// The steps of a prison's life that reach every feature, and what the economy asks of the prison's people.
//
// The features stand on higher floors than the level, so these are defined in game/root: the steps in managers.cpp,
// with the lists of every manager, and the rest in level_sequence.cpp.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "game/config/enums/prison_enums.h"

namespace Gaolwick {

class RoomInstance;
struct GameLevelRecordData;
struct GameRecord;
struct OfflineEarningResult;

namespace LevelSequence {

/// A switch has been asked for.
void BeforeSwitch();
/// Covers the screen until that scene is there, and then calls `onLoaded`. False if the clouds cannot be shown.
bool OpenClouds(const std::string& sceneName, Engine::Callback<> onLoaded);
/// The running prison is about to be saved and unloaded.
void Leave();
/// The next prison's scene is about to be loaded.
void BeforeLoad();
/// The scene and its managers are loaded: builds the rooms, fills them and opens the main page.
void BringUp(bool isFirstOfRun);
/// The prison stands, and its pop-ups have been queued.
void AfterBringUp();

void Load(const GameRecord& record, GameLevelRecordData& lvRecord);
void Save(GameRecord& record, GameLevelRecordData& lvRecord);

/// False if the page cannot be opened.
bool OpenOfflinePage(const OfflineEarningResult& earning);
/// Flies the earnings from these screen points to the top bar, or without a point just announces them.
void FlyOfflineEarnings(int cash, std::optional<Engine::Vec2> cashFrom, int exp, std::optional<Engine::Vec2> expFrom);

/// How many prisoners of this cell have been through the registry.
int EnteredPrisonerCount(const RoomInstance& cell);
int StaffCount(PrisonOfficialType type);
int TotalBedCount();

} // namespace LevelSequence
} // namespace Gaolwick
