/*
 * Runs the flow reader over small hand-built command lists, with a recording view in place of the
 * page, so that each step can be checked without a game. Control passes back and forth: RunNext
 * makes the reader put lines or options on the view, Done hands back as the page does after its
 * lines, and ChooseOption follows the link of the chosen option. Verdicts and investigations come
 * out through the reader's callbacks, which the tests set before the first RunNext.
 */
#include "game/features/trial/trial_flow_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

namespace Gaolwick {
namespace {

using namespace Cfg::Gaolwick;
using testing::ElementsAre;

/// Remembers what the reader puts on the page.
class FakeView : public TrialDialogueView {
public:
    // Lets a test count what was said since the last clearing: three lines at the opening, then a
    // single one after the first question.
    void ClearAllLine() override { lines.clear(); }
    void AddLine(const DialogueLine& line) override { lines.push_back(line); }
    // Each opening replaces the list before it. Id and mark are copied as they stand now, because
    // the option objects are shared and a later choice would otherwise show in what was recorded.
    void OpenOptionList(const std::vector<std::shared_ptr<PlayerOptionDataPatched>>& list) override {
        options.clear();
        for (const auto& option : list)
            options.emplace_back(option->MetaData->OptionID, option->HasOptionChoose);
    }
    /// The page has shown its lines.
    void Done() { onNextCommand(); }

    std::vector<DialogueLine> lines;
    std::vector<std::pair<int, bool>> options; ///< Id, and whether it was chosen before.
};

template <class T>
std::shared_ptr<TrialCaseCommand> Command(int number, std::optional<int> yes, std::optional<int> no, T own) {
    // The number and links are set after the move, so they overwrite whatever `own` carried; an
    // empty link means that there is no such branch.
    auto command = std::make_shared<T>(std::move(own));
    command->CommandNumber = number;
    command->YesNextCommand = yes;
    command->NoNextCommand = no;
    return command;
}

std::shared_ptr<TrialCaseCommand> Lines(int number, int yes, std::vector<int> ids) {
    CaseCommand_RunActorLine command;
    command.LineID = std::move(ids);
    return Command(number, yes, std::nullopt, command);
}

// Has no links of its own: the way on is the `next` of the option that is chosen.
std::shared_ptr<TrialCaseCommand> Options(int number, std::vector<int> ids) {
    CaseCommand_OpenOptionGroup command;
    command.OptionGroup = std::move(ids);
    return Command(number, std::nullopt, std::nullopt, command);
}

// Takes `yes` once every listed id was chosen, else `no`. An id that has no option counts as
// chosen, and so an empty list answers yes.
std::shared_ptr<TrialCaseCommand> Check(int number, int yes, int no, std::vector<int> ids) {
    CaseCommand_CheckOptionSelect command;
    command.OptionGroup = std::move(ids);
    return Command(number, yes, no, command);
}

// A `yes` link lets a capture follow the verdict, as 7 leads to 8; without one the case closes
// with no captives, as at 9.
std::shared_ptr<TrialCaseCommand> Result(int number, std::optional<int> yes, bool isSuccess) {
    CaseCommand_TrialResult command;
    command.IsSuccess = isSuccess;
    return Command(number, yes, std::nullopt, command);
}

std::shared_ptr<TrialCaseCommand> Capture(int number, std::vector<int> ids) {
    CaseCommand_CaptureActor command;
    command.CapturedActorID = std::move(ids);
    return Command(number, std::nullopt, std::nullopt, command);
}

// `next` is a command's number, not its place in the list. Type and text are alike for all, since
// the tests tell options apart by id.
PlayOption Option(int id, int next) {
    return {id, PlayerOptionType::Questioning, "option", next};
}

constexpr int kLeft = 7101;
constexpr int kRight = 7102;

/// Lines, then options: two questions and a rash verdict. Both questions lead to the check, which offers the verdicts
/// once both were asked. Command numbers are out of list order on purpose, and 9 is taken twice.
TrialCaseFlowData Hearing() {
    TrialCaseFlowData flow;
    flow.CaseId = 1;
    // The won hearing runs 5, 2, 3, 4, then 2, 3, 4 again for the other question, then 6, 7, 8.
    // Option 3 or 5 goes straight to 9.
    flow.CommandList = {
        Lines(5, 2, {1, 2, 3}),       Options(2, {1, 2, 3}), Lines(3, 4, {4}),     Check(4, 6, 2, {1, 2, 99}),
        Options(6, {4, 5}),           Result(7, 8, true),    Capture(8, {kRight}), Result(9, std::nullopt, false),
        Result(9, std::nullopt, true)};
    // Speaker -1 is neither of the two actors: its line is expected as IsOS.
    flow.ActorLineList = {{1, -1, "os", TrialActorAnim::Default},
                          {2, kLeft, "left", TrialActorAnim::Kneel},
                          {3, kRight, "right", TrialActorAnim::Default},
                          {4, kRight, "answer", TrialActorAnim::Default}};
    flow.PlayerOptionList = {Option(1, 3), Option(2, 3), Option(3, 9), Option(4, 7), Option(5, 9)};
    return flow;
}

class TrialFlowReaderTest : public testing::Test {
protected:
    TrialFlowReaderTest() : reader(view, {{kLeft, "a"}, {kRight, "b"}}, flow) {
        reader.onCloseCase = Engine::Callback<bool, std::optional<std::vector<int>>>::Unowned(
            [this](bool isSucc, std::optional<std::vector<int>> captured) { verdicts.emplace_back(isSucc, captured); });
    }

    // The id must belong to an option of the flow, since the result is dereferenced unchecked. The
    // choice also runs the command it leads to, so no RunNext follows.
    void Choose(int id) { reader.ChooseOption(**reader.FindOption(id)); }

    // Members are built in this order, whatever the initializer list says: flow and view must
    // stand before the reader, whose constructor takes both.
    TrialCaseFlowData flow = Hearing();
    FakeView view;
    TrialFlowReader reader;
    std::vector<std::pair<bool, std::optional<std::vector<int>>>> verdicts;
};

TEST_F(TrialFlowReaderTest, LinesAreQueuedWithTheirSpeakersSideAndThePageHandsBack) {
    EXPECT_EQ(reader.CurrentCommand()->CommandNumber, 5) << "The first in the list, whatever its number";
    // Must be asked before RunNext, which already moves the reader on to the options at 2 while
    // the page still shows the lines.
    const std::vector<DialogueLine> ahead = reader.LinesAhead();
    reader.RunNext();
    ASSERT_EQ(view.lines.size(), 3u);
    const auto said = [](const DialogueLine& line) {
        return std::tuple{line.IsOS, line.ActorID, line.Content, line.IsLeft};
    };
    EXPECT_TRUE(std::ranges::equal(ahead, view.lines, {}, said, said)) << "The page is told ahead what it will show";
    EXPECT_THAT(reader.LinesAhead(), testing::IsEmpty()) << "Options are no lines";
    EXPECT_TRUE(view.lines[0].IsOS);
    EXPECT_TRUE(view.lines[1].IsLeft);
    EXPECT_EQ(view.lines[1].Anim, TrialActorAnim::Kneel);
    EXPECT_FALSE(view.lines[2].IsLeft);
    EXPECT_TRUE(view.options.empty()) << "Options wait until the lines have been shown";
    view.Done();
    EXPECT_THAT(view.options, ElementsAre(std::pair{1, false}, std::pair{2, false}, std::pair{3, false}));
}

TEST_F(TrialFlowReaderTest, TheVerdictsComeOnceEveryQuestionWasAskedAndCapturesFollowTheYesBranch) {
    reader.RunNext();
    view.Done();
    Choose(1);
    EXPECT_THAT(view.lines, testing::SizeIs(1));
    view.Done();
    EXPECT_THAT(view.options, ElementsAre(std::pair{1, true}, std::pair{2, false}, std::pair{3, false}))
        << "The other question is still to be asked; an id without an option counts as asked";
    Choose(2);
    view.Done();
    EXPECT_THAT(view.options, ElementsAre(std::pair{4, false}, std::pair{5, false}));
    // No Done is needed here: 7 and 8 run in one go, and the verdict arrives once, together with
    // its captive.
    Choose(4);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(verdicts[0].first);
    EXPECT_THAT(verdicts[0].second, testing::Optional(ElementsAre(kRight)));
}

TEST_F(TrialFlowReaderTest, ALostVerdictCanBeHeardAgainFromTheLastOptions) {
    reader.RunNext();
    view.Done();
    Choose(3);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_FALSE(verdicts[0].first) << "The first command numbered 9 wins";
    EXPECT_EQ(verdicts[0].second, std::nullopt);

    // Emptied so that the next check can pass only if the options are really opened anew.
    view.options.clear();
    reader.ReopenLastOptions();
    EXPECT_THAT(view.options, ElementsAre(std::pair{1, false}, std::pair{2, false}, std::pair{3, true}));
    Choose(3);
    EXPECT_EQ(verdicts.size(), 2u) << "A chosen option may be chosen again, and leads to the same place";
}

TEST_F(TrialFlowReaderTest, ALinkThatLeadsNowhereLeavesTheReaderWhereItIs) {
    TrialCaseFlowData broken;
    // Neither 40 nor 41 exists. Command 2 is there so that a reader that merely stepped on to the
    // next in the list would be noticed.
    broken.CommandList = {Check(1, 40, 41, {}), Lines(2, 40, {})};
    TrialFlowReader stuck(view, {}, broken);
    stuck.RunNext();
    EXPECT_EQ(stuck.CurrentCommand()->CommandNumber, 1) << "An empty check answers yes, to a command that is missing";
}

} // namespace
} // namespace Gaolwick

namespace Gaolwick {
namespace {

// An investigation that is left at once, as one that cannot be had is, runs the current command again: that must be
// the one after the investigation, or the reader would enter it for ever.
TEST(TrialFlowReaderInvestigationTest, LeavingAnInvestigationAtOnceGoesOnPastIt) {
    TrialCaseFlowData flow;
    flow.CaseId = 2;
    CaseCommand_EnterMiniGame game;
    game.MiniGameID = 999;
    flow.CommandList = {Command(1, 2, std::nullopt, game), Lines(2, 3, {1}), Result(3, std::nullopt, true)};
    flow.ActorLineList = {{1, -1, "found", TrialActorAnim::Default}};
    FakeView view;
    TrialFlowReader reader(view, {{kLeft, "a"}}, flow);
    int entered = 0;
    // Called from within the reader's own RunNext, and calls it again: the reader must already
    // stand at 2 by then. Should it still stand at 1, the assertion leaves the lambda at the third
    // entry and so ends the recursion.
    reader.onEnterMiniGame = Engine::Callback<int>::Unowned([&](int id) {
        EXPECT_EQ(id, 999);
        ASSERT_LT(++entered, 3) << "The investigation is entered again and again";
        reader.RunNext();
    });
    int verdicts = 0;
    reader.onCloseCase = Engine::Callback<bool, std::optional<std::vector<int>>>::Unowned(
        [&](bool, std::optional<std::vector<int>>) { ++verdicts; });
    reader.RunNext();
    EXPECT_EQ(entered, 1);
    ASSERT_EQ(view.lines.size(), 1u);
    // The line came from the nested run; handing back leads to the result at 3, which closes the
    // case once.
    view.Done();
    EXPECT_EQ(verdicts, 1);
}

} // namespace
} // namespace Gaolwick
