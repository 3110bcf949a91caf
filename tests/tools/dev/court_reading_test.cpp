/*
 * Checks how a court case's script is read: which place among the offered options wins or loses,
 * whether a case can be won, and which fixed order of places wins the most cases. Hearing writes a
 * small script as JSON and reads it into a record; CaseReading then answers from that record.
 * Places count from 0 and follow the order shown, while option ids stay the same however they are
 * ordered.
 */
#include "dev/court_reading.h"

#include "engine/core/format.h"
#include "game/config/record_reader.h"

#include <gmock/gmock.h>

namespace Dev {
namespace {

using namespace Cfg::Gaolwick;
using testing::ElementsAre;
using testing::Optional;

/// A hearing of the usual shape: two questions (options 1 and 3) and a rash verdict (2) are offered at command 2; once
/// both questions were asked the check at 4 offers the verdicts at 6, the right one (5) and a wrong one (4). The
/// offers show their options in the orders given.
TrialCaseFlowData Hearing(std::string_view hear, std::string_view judge) {
    // Doubled braces come out as single ones. Only {0} and {1} are filled, with the option orders
    // of commands 2 and 6.
    const std::string text = Engine::Format(R"({{"case_id": 1, "actor_line_list": [], "actor_setting": [],
        "command_list": [
          {{"$type": "CaseCommand_RunActorLine", "commandNumber": 1, "YesNextCommand": 2, "lineID": [1]}},
          {{"$type": "CaseCommand_OpenOptionGroup", "commandNumber": 2, "optionGroup": [{0}]}},
          {{"$type": "CaseCommand_RunActorLine", "commandNumber": 3, "YesNextCommand": 4, "lineID": [2]}},
          {{"$type": "CaseCommand_CheckOptionSelect", "commandNumber": 4, "YesNextCommand": 6, "NoNextCommand": 2,
           "optionGroup": [1, 3]}},
          {{"$type": "CaseCommand_OpenOptionGroup", "commandNumber": 6, "optionGroup": [{1}]}},
          {{"$type": "CaseCommand_TrialResult", "commandNumber": 7, "isSuccess": true}},
          {{"$type": "CaseCommand_TrialResult", "commandNumber": 9, "isSuccess": false}}],
        "player_option_list": [
          {{"optionID": 1, "optionType": 0, "content": "q", "nextCommand": 3}},
          {{"optionID": 2, "optionType": 1, "content": "rash", "nextCommand": 9}},
          {{"optionID": 3, "optionType": 0, "content": "q", "nextCommand": 3}},
          {{"optionID": 4, "optionType": 2, "content": "wrong", "nextCommand": 9}},
          {{"optionID": 5, "optionType": 3, "content": "right", "nextCommand": 7}}]}})",
                                            hear, judge);
    TrialCaseFlowData flow;
    RecordReader("hearing").Read(Engine::Json::Parse(text), flow);
    return flow;
}

const CaseCommand_OpenOptionGroup& Offer(const CaseReading& reading, int number) {
    // The number must belong to an offer, here 2 or 6; a command of another kind makes the cast
    // throw std::bad_cast.
    return dynamic_cast<const CaseCommand_OpenOptionGroup&>(*reading.Find(number));
}

TEST(CaseReadingTest, AReaderAsksEachQuestionOnceAndThenGivesTheRightVerdict) {
    const TrialCaseFlowData flow = Hearing("1, 2, 3", "4, 5");
    const CaseReading reading(flow);
    // With nothing asked, option 1 at place 0 is next. Once it is asked, option 3 at place 2
    // follows, as place 1 holds the rash verdict.
    EXPECT_THAT(reading.WinningPlace(Offer(reading, 2), {}), Optional(0));
    EXPECT_THAT(reading.WinningPlace(Offer(reading, 2), {1}), Optional(2)) << "Not the question asked already";
    EXPECT_THAT(reading.LosingPlace(Offer(reading, 2), {}), Optional(1));
    EXPECT_THAT(reading.WinningPlace(Offer(reading, 6), {1, 3}), Optional(1));
    EXPECT_THAT(reading.LosingPlace(Offer(reading, 6), {1, 3}), Optional(0));
    EXPECT_TRUE(reading.CanBeWon());
    EXPECT_FALSE(CaseReading(Hearing("1, 2, 3", "4")).CanBeWon()) << "Without its right verdict";

    // By places alone: a question asked twice goes round once more; a place that is not offered wins nothing.
    const std::vector<int> won[] = {{0, 2, 1}, {2, 0, 1}, {0, 0, 2, 1}};
    // In turn: the rash verdict; the wrong verdict after both questions; no verdict given; a place
    // beyond the two offered; nothing said at all.
    const std::vector<int> lost[] = {{0, 1}, {0, 2, 0}, {0, 2}, {0, 2, 5}, {}};
    // {0, 2, 1} asks options 1 and 3, passes the check and picks option 5. In {0, 0, 2, 1} the
    // repeated question fails the check at 4, which leads back to command 2.
    for (const auto& places : won)
        EXPECT_TRUE(reading.IsWonBy(places)) << testing::PrintToString(places);
    for (const auto& places : lost)
        EXPECT_FALSE(reading.IsWonBy(places)) << testing::PrintToString(places);
}

TEST(CaseReadingTest, TheBestFixedPleaIsTheOrderOfPlacesThatWinsMostCases) {
    const TrialCaseFlowData flows[] = {Hearing("1, 2, 3", "4, 5"), Hearing("1, 2, 3", "5, 4"),
                                       Hearing("2, 1, 3", "4, 5"), Hearing("1, 2, 3", "4, 5")};
    std::vector<CaseReading> readings(std::begin(flows), std::end(flows));
    // {0, 2, 1} wins the first and last hearings, which are alike. The second has its verdicts
    // swapped, so place 1 is wrong there, and the third has the rash verdict at place 0. {2, 0, 1}
    // would win the same two, so the expected answer also settles the tie.
    const FixedPlea plea = BestFixedPlea(readings, 4);
    EXPECT_THAT(plea.places, ElementsAre(0, 2, 1)) << "Said no longer than it needs";
    EXPECT_EQ(plea.won, 2);
}

} // namespace
} // namespace Dev
