// A thousand saves with values changed at random, to extremes, negatives, huge numbers, other types and unknown ids:
// each is either refused as damaged, or loads with every value inside the range that its part gives it.
#include "engine/core/codec.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/range_fitter.h"
#include "game/game_test.h"
#include "game/root/record_check.h"
#include "journeys/damage/mutator.h"

#include <optional>
#include <string>
#include <vector>

namespace Gaolwick {
namespace {

using Engine::Json;

class MutatedRanges : public GameTest {};

/// None where the reader refuses the record.
std::optional<GameRecord> Read(const Json& document) {
    try {
        return Engine::FromJson<GameRecord>(document, Engine::Decoder::Rules::Stored, "the mutated record");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST_F(MutatedRanges, EveryLoadedValueIsInItsRange) {
    const Json planted = Saves::WithEveryFeature(Engine::ToJson(Saves::PlantedRecord()));
    Damage::Mutator mutator;
    for (int round = 0; round < 1000; ++round) {
        // A change that leaves the record unreadable, as most changes of a value's type or form do, is taken back, so
        // that every round's changes come as far as the ranges.
        Json mutated = planted;
        GameRecord record = Read(planted).value();
        for (int change = 1 + mutator.Below(6); change > 0; --change) {
            Json next = mutator.MutateValues(mutated, 1);
            if (std::optional<GameRecord> read = Read(next)) {
                mutated = std::move(next);
                record = std::move(*read);
            }
        }
        if (RecordCheck::FindDamage(record))
            continue;
        RecordCheck::Fit(record);

        // Fitted, the record holds nothing that a second fitting would change.
        std::vector<std::string> outside;
        RangeFitter check(RangeFitter::Mode::Fit, [&outside](const std::string& path, const std::string& what) {
            outside.push_back(path + ": " + what);
        });
        record.VisitParts([&check](auto& part) { check.Fit(part); });
        EXPECT_THAT(outside, testing::IsEmpty()) << "round " << round << ":\n" << Damage::Differences(planted, mutated);
        // And it saves to a record that loads again.
        EXPECT_NO_THROW(GameRecord::Parse(record.Serialize())) << "round " << round;
    }
}

} // namespace
} // namespace Gaolwick
