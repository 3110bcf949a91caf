// A record that holds every member of the save at a value that is not its default, and the fields of each feature in
// it: what the save tests prove, and what the benchmark times a save of.
#pragma once

#include "dev/game_driver.h"
#include "engine/core/json.h"
#include "game/framework/save/game_record.h"

#include <string_view>
#include <vector>

namespace Dev {

/// A record that the first prison can be entered on, with no member at its default; throws if a member cannot be
/// moved off it.
///
/// It is made from the FIELDS of the record types, so that a member added later is covered without a change here: each
/// member gets a value that is not its default, and no two scalars the same one, and only the members whose value the
/// game's rules fix (a rank that the tables must know, today's date, the clock, ids of the tables) are then set by
/// hand.
Gaolwick::GameRecord PlantedRecord();

/// The members of the record that a feature keeps.
struct SavedFeature {
    std::string_view name;
    std::vector<std::string_view> members;
};

/// Every feature that keeps members of its own, outside the prisons' records: the members of its parts of the record,
/// and those that it keeps in the parts of others.
const std::vector<SavedFeature>& SavedFeatures();

/// The features' members that a saved record holds at their defaults, or not at all.
std::vector<std::string> FeatureMembersAtDefault(const Engine::Json& record);

/// Gives every feature's members in `record` the values of the planted record, and a mission out besides, leaving the
/// rest as it is, so that a played game holds them too.
Engine::Json WithEveryFeature(Engine::Json record);

/// Restarts the game on its newest save with every feature's members planted in it (`WithEveryFeature`), in its
/// place as the only save, and returns what was planted. The prisons are as they were saved.
Engine::Json RestartWithEveryFeature(GameDriver& game);

} // namespace Dev
