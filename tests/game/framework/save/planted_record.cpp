/*
 * Compares saved records as JSON and reports each difference as a line with its path and both
 * values. One comparison covers whole documents, the other only the members listed in
 * SavedFeatures, under the feature's name. On top of these, the planted record is put into a
 * running game, saved through it and checked for loss, leaving out the paths that change by
 * themselves.
 */
#include "game/framework/save/planted_record.h"

#include "game/config/table_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Gaolwick::Saves {
namespace {

using Engine::Json;

// Descends while both sides are objects, or arrays of equal length, and appends to `differences`.
// All else is compared by its JSON text, so arrays of different length are reported whole. A 3 and
// a 2 under "a" and "b" give "a.b: 3 became 2".
void Compare(const Json& expected, const Json& actual, const std::string& path, std::vector<std::string>& differences) {
    if (expected.IsObject() && actual.IsObject()) {
        for (const auto& member : expected.Members()) {
            // Members are matched by key, so their order does not matter. Those only in `actual`
            // are found by the second loop.
            const Json* other = actual.Find(member.key);
            const std::string at = path.empty() ? member.key : path + "." + member.key;
            if (!other)
                differences.push_back(at + " is missing");
            else
                Compare(member.value, *other, at, differences);
        }
        for (const auto& member : actual.Members())
            if (!expected.Find(member.key))
                differences.push_back((path.empty() ? "" : path + ".") + member.key + " is new");
    } else if (expected.IsArray() && actual.IsArray() && expected.Items().size() == actual.Items().size()) {
        for (std::size_t i = 0; i < expected.Items().size(); ++i)
            Compare(expected.Items()[i], actual.Items()[i], path + "." + std::to_string(i), differences);
    } else if (expected.Dump() != actual.Dump()) {
        differences.push_back(path + ": " + expected.Dump() + " became " + actual.Dump());
    }
}

} // namespace

std::vector<std::string> RecordDifferences(const Json& expected, const Json& actual) {
    std::vector<std::string> differences;
    Compare(expected, actual, "", differences);
    return differences;
}

std::vector<std::string> FeatureDifferences(const Json& expected, const Json& actual,
                                            const std::vector<std::string>& ignored) {
    // The path must be followed by a colon, a dot or a space, the characters that can come after a
    // path in a difference. So "Gem" covers "Gem: 3 became 2" and "Gem.x" but not "GemCount".
    const auto isIgnored = [&](const std::string& difference) {
        return std::ranges::any_of(ignored, [&](const std::string& path) {
            return difference.starts_with(path) && difference.size() > path.size() &&
                   std::string_view(":. ").find(difference[path.size()]) != std::string_view::npos;
        });
    };
    std::vector<std::string> differences;
    for (const SavedFeature& feature : SavedFeatures())
        for (const std::string_view member : feature.members) {
            const Json* before = expected.Find(member);
            const Json* after = actual.Find(member);
            std::vector<std::string> found;
            if (!before || !after)
                found.push_back(std::string(member) + (before ? " is missing" : " is new"));
            else
                Compare(*before, *after, std::string(member), found);
            // Filtered before the feature's name is put in front, because the ignored paths start
            // at the record.
            for (const std::string& difference : found)
                if (!isIgnored(difference))
                    differences.push_back(std::string(feature.name) + ": " + difference);
        }
    return differences;
}

std::vector<std::string> RunningPaths() {
    std::vector<std::string> paths = {"VaildOnlineSeconds"};
    // Rows with an item value of -1 are the goods whose price follows the income. The tables must
    // be loaded before this is called.
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList())
        if (row.ItemValue == -1)
            paths.push_back("ShopRecordDataDic." + std::to_string(row.Id) + ".SavedPrice");
    return paths;
}

// The inner braces end the transaction, and with it comes the save, before the record is read.
// Without them the transaction would end only after `Record` had run.
Json SaveNow(Dev::GameDriver& game) {
    { const ScopedTransaction transaction(ETransactionName::GemChange); }
    return game.Record();
}

// The first check makes sure that the second means something: a member left at its default could
// be lost unnoticed. Both are EXPECTs, so the record is returned even when they fail.
Json StartWithEveryFeature(Dev::GameDriver& game) {
    const Json planted = Dev::RestartWithEveryFeature(game);
    const Json saved = SaveNow(game);
    EXPECT_THAT(FeatureMembersAtDefault(saved), testing::IsEmpty()) << "The features' members were not all planted";
    EXPECT_THAT(FeatureDifferences(planted, saved, RunningPaths()), testing::IsEmpty()) << "The game changed them";
    return saved;
}

} // namespace Gaolwick::Saves
