// The record that holds every member of the save at a value that is not its default (dev/planted_record.h), and the
// comparisons of the tests that prove the saves.
#pragma once

#include "dev/game_driver.h"
#include "dev/planted_record.h"
#include "engine/core/json.h"
#include "game/framework/save/game_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Gaolwick::Saves {

// Made in gaolwick-dev's library, which the benchmark shares.
using Dev::FeatureMembersAtDefault;
using Dev::PlantedRecord;
using Dev::SavedFeature;
using Dev::SavedFeatures;
using Dev::WithEveryFeature;

/// The paths, such as "gameLevelRecordData.1.Cash", at which two documents differ, with both values.
std::vector<std::string> RecordDifferences(const Engine::Json& expected, const Engine::Json& actual);

/// Where the features' members of two records differ, as "court: VitalCaseSucceed: 3 became 2", leaving out the
/// `ignored` paths and all below them, such as "VaildOnlineSeconds" or "ShopRecordDataDic.101.SavedPrice".
std::vector<std::string> FeatureDifferences(const Engine::Json& expected, const Engine::Json& actual,
                                            const std::vector<std::string>& ignored = {});

/// The paths that a run changes in the features' members of a save without a loss: the online seconds, which run while
/// the game does, and the prices of the goods that are priced on the prison's income.
std::vector<std::string> RunningPaths();

/// Restarts the game on its newest save with every feature's members planted in it (`WithEveryFeature`), and returns
/// the record of the game's next save, having checked that it holds them all.
Engine::Json StartWithEveryFeature(Dev::GameDriver& game);

/// Saves through the real game, and reads the file back.
Engine::Json SaveNow(Dev::GameDriver& game);

} // namespace Gaolwick::Saves
