// A thousand saves with values changed at random, to extremes, negatives, huge numbers, other types and unknown ids:
// each is either refused as damaged, or loads with every value inside the range that its part gives it.
#include "engine/core/codec.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/range_fitter.h"
#include "game/game_test.h"
#include "game/root/record_check.h"
#include "journeys/damage/mutator.h"

#include <string>
#include <vector>

namespace Gaolwick {
namespace {

using Engine::Json;

class MutatedRanges : public GameTest {};

TEST_F(MutatedRanges, EveryLoadedValueIsInItsRange) {
    const Json planted = Saves::WithEveryFeature(Engine::ToJson(Saves::PlantedRecord()));
    Damage::Mutator mutator;
    for (int round = 0; round < 1000; ++round) {
        const Json mutated = mutator.MutateValues(planted, 1 + mutator.Below(6));
        GameRecord record;
        try {
            record = Engine::FromJson<GameRecord>(mutated, Engine::Decoder::Rules::Stored, "the mutated record");
        } catch (const std::exception&) {
            continue; // Unreadable, and passed over.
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
