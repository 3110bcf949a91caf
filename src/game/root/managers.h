// The feature managers that live for the whole run: loaded from the save at the start, started once, and asked for
// their part of every save. Their lists, and those of the managers that live in a prison (`LevelSequence`), stand
// together in game/root/managers.cpp, so that a new manager is added there and nowhere else.
#pragma once

namespace Gaolwick {

struct GameRecord;

namespace Managers {

/// Every feature manager takes its part of the record, or its defaults when the record is a new player's.
void Load(const GameRecord& record);
/// Once, after every feature manager has loaded.
void Init();
/// The feature managers fill a fresh record. The prison's managers fill theirs through `GameLevelManager::Save`.
void Save(GameRecord& record);

} // namespace Managers
} // namespace Gaolwick
