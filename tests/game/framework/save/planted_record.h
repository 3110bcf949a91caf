// A record that holds every member of the save at a value that is not its default, and the fields of each feature in
// it, for the tests that prove the saves.
#pragma once

#include "dev/game_driver.h"
#include "engine/core/json.h"
#include "game/framework/save/game_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Gaolwick::Saves {

/// A record that the first prison can be entered on, with no member at its default.
///
/// It is made from the FIELDS of the record types, so that a member added later is covered without a change here: each
/// member gets a value that is not its default, and no two scalars the same one, and only the members whose value the
/// game's rules fix (a rank that the tables must know, today's date, the clock, ids of the tables) are then set by
/// hand.
GameRecord PlantedRecord();

/// The paths, such as "gameLevelRecordData.1.Cash", at which two documents differ, with both values.
std::vector<std::string> RecordDifferences(const Engine::Json& expected, const Engine::Json& actual);

/// The members of the record that a feature keeps.
struct SavedFeature {
    std::string_view name;
    std::vector<std::string_view> members;
};

/// Every feature that keeps members of its own, outside the prisons' records.
const std::vector<SavedFeature>& SavedFeatures();

/// Where the features' members of two records differ, as "court: VitalCaseSucceed: 3 became 2", leaving out the
/// `ignored` paths and all below them, such as "VaildOnlineSeconds" or "ShopRecordDataDic.101.SavedPrice".
std::vector<std::string> FeatureDifferences(const Engine::Json& expected, const Engine::Json& actual,
                                            const std::vector<std::string>& ignored = {});

/// The paths that a run changes in the features' members of a save without a loss: the online seconds, which run while
/// the game does, and the prices of the goods that are priced on the prison's income.
std::vector<std::string> RunningPaths();

/// The features' members that a saved record holds at their defaults, or not at all.
std::vector<std::string> FeatureMembersAtDefault(const Engine::Json& record);

/// Gives every feature's members in `record` the values of the planted record, and a mission out besides, leaving the
/// rest as it is, so that a played game holds them too.
Engine::Json WithEveryFeature(Engine::Json record);

/// Restarts the game on its newest save with every feature's members planted in it (`WithEveryFeature`), and returns
/// the record of the game's next save, having checked that it holds them all.
Engine::Json StartWithEveryFeature(Dev::GameDriver& game);

/// Saves through the real game, and reads the file back.
Engine::Json SaveNow(Dev::GameDriver& game);

} // namespace Gaolwick::Saves
