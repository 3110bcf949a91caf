/*
 * Damages the game's packaged data on purpose and expects the checks to name the file, the row and
 * the reason. Each of these tests first starts a driver, then replaces files through the asset
 * store, and last runs CheckFiles or CheckPrisons, which fill the Faults that the matchers search.
 * The edits must come before the check, which would otherwise read the package as it is. The
 * script tests at the end run short texts through RunScript and look at the error it throws or the
 * page that is reached.
 */
#include "dev/check/check.h"
#include "dev/game_driver.h"
#include "dev/script.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace Dev {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Replaces a JSON file of the package, for this run, with what `edit` makes of it.
void Spoil(const std::string& path, void (*edit)(Engine::Json&)) {
    // The edit works on the parsed file, so whatever it leaves alone stays as packaged, and a
    // fault found can be put down to the edited rows.
    Engine::Json json = Engine::Assets::LoadJson(path);
    edit(json);
    Engine::Assets::Provide(path, json.Dump());
}

TEST(CheckTest, NamesTheFileAndRowOfABrokenReferenceTermAndAddress) {
    const TouchDriver engine;
    Spoil("data/gaolwick_tbprisonlevel.json", [](Engine::Json& rows) {
        // Items count from 0 but the faults expected below count rows from 1, so item 0 is "row 1"
        // and item 1 is "row 2".
        rows.Items()[0].Find("room_instance_list")->Add(999);
        // Two faults in one row: both are expected, so the check may not stop at the first it
        // finds in a row.
        rows.Items()[1].Set("name", "no_such_term").Set("icon", "no/such_picture");
    });
    // The line break puts the Include on the second line, which is where the ":2" expected below
    // comes from.
    Engine::Assets::Provide("pages/Broken.xml", "<Object>\n<Include template=\"Nowhere\"/></Object>");
    Faults faults;
    CheckFiles(faults);
    // AllOf within Contains asks for a single fault that holds both texts. The right row in one
    // fault and the right reason in another would not do.
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbprisonlevel.json, row 1"), HasSubstr("no room 999"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("row 2"), HasSubstr("no_such_term"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("row 2"), HasSubstr("no/such_picture"))));
    EXPECT_THAT(faults.List(), Contains(HasSubstr("pages/Broken.xml:2")));
}

TEST(CheckTest, NamesTheRowOfADispatchMissionJailerOrRewardThatTheGameCouldNotUse) {
    const TouchDriver engine;
    Spoil("data/gaolwick_tbdispatch.json", [](Engine::Json& rows) {
        // The same number twice is the fault of row 1. Item 10, edited next, is named as row 11
        // and has a different fault, so the two rules are told apart.
        rows.Items()[0].Set("RequireTypes", Engine::Json::Parse("[1, 1]"));
        rows.Items()[10].Set("RequireTypes", Engine::Json::Parse("[3]"));
    });
    Spoil("data/gaolwick_tbdispatchpoint.json", [](Engine::Json& rows) { rows.Items()[1].Set("UnlockOL", 6); });
    Spoil("data/gaolwick_tbdispatchspecialreward.json", [](Engine::Json& rows) {
        // Only ChoiceB is changed, yet the fault expected is about both choices: the rule compares
        // the two and does not judge either alone.
        rows.Items()[0].Find("ChoiceB")->Set("RewardType", 0);
        // A single number stands where the expected fault asks for two, an id and an amount.
        rows.Items()[1].Find("ChoiceA")->Set("RewardValue", Engine::Json::Parse("[5]"));
    });
    Spoil("data/gaolwick_tbholdjailerlvup.json", [](Engine::Json& rows) {
        // This row is found by its id and not by its place, and the fault names it by that id,
        // "row 10". Within it item 1 of the levels is told as "level 2".
        for (Engine::Json& row : rows.Items())
            if (row["id"].AsNumber() == 10)
                row.Find("level_info")->Items()[1].Set("CostAmount", 100);
    });
    // Only one of the two chances named in the expected fault is given, so the setting is there
    // but incomplete.
    Spoil("config/GameConfig.json",
          [](Engine::Json& config) { config.Set("FirstGachaChanceDic", Engine::Json::Parse(R"({"Rare": 20})")); });
    Faults faults;
    CheckFiles(faults);
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbdispatch.json, row 1"), HasSubstr("one property twice"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbdispatch.json, row 11"), HasSubstr("IQ alone"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbdispatchpoint.json, row 2"), HasSubstr("guide"))));
    EXPECT_THAT(faults.List(),
                Contains(AllOf(HasSubstr("tbdispatchspecialreward.json, row 1"), HasSubstr("both choices pay cash"))));
    EXPECT_THAT(faults.List(),
                Contains(AllOf(HasSubstr("tbdispatchspecialreward.json, row 2"), HasSubstr("an id and an amount"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbholdjailerlvup.json, row 10"), HasSubstr("level 2"))));
    EXPECT_THAT(faults.List(), Contains(HasSubstr("FirstGachaChanceDic needs SuperRare and Rare")));
}

TEST(CheckTest, NamesTheRowOfAMiniGameThatCouldNotBePlayedOrPaidRightly) {
    const TouchDriver engine;
    Spoil("data/gaolwick_tbwhackmolelevel.json", [](Engine::Json& rows) {
        // One weight more than the row had, so that the list no longer matches what it weighs. The
        // next row has a different fault: its path leads to a template that is not a
        // WhackMoleLevel.
        rows.Items()[0].Find("mole_ratio_list")->Add(3);
        rows.Items()[1].Set("prefab_path", "official_business/DiggerMole");
    });
    Spoil("data/gaolwick_tbmoles.json", [](Engine::Json& rows) { rows.Items()[0].Set("hp", 12); });
    // Empties the whole table. The fault is expected not here but in the event row edited next,
    // which then has no level of SpotIt to lead to.
    Spoil("data/gaolwick_tbspotitlevel.json", [](Engine::Json& rows) { rows = Engine::Json::Parse("[]"); });
    Spoil("data/gaolwick_tbprisonevent.json",
          [](Engine::Json& rows) { rows.Items()[0].Find("ChoiceInfoB")->Set("ActionType", 5); });
    Spoil("config/GameConfig.json", [](Engine::Json& config) {
        // The scores rise from 25 to 40, while the check wants them descending. The other fields
        // of OfficialBusiness are left as they are.
        config.Find("OfficialBusiness")->Set("WhackMoleScoreParams", Engine::Json::Parse(R"([{"EndScore": 25,
            "ScoreParam": 1}, {"EndScore": 40, "ScoreParam": 1.2}])"));
    });
    Faults faults;
    CheckFiles(faults);
    EXPECT_THAT(faults.List(),
                Contains(AllOf(HasSubstr("tbwhackmolelevel.json, row 1"), HasSubstr("a weight for each"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbwhackmolelevel.json, row 2"), HasSubstr("WhackMoleLevel"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbmoles.json, row 1"), HasSubstr("12 hit points"))));
    EXPECT_THAT(faults.List(),
                Contains(AllOf(HasSubstr("tbprisonevent.json, row 1"), HasSubstr("no level of SpotIt"))));
    EXPECT_THAT(faults.List(), Contains(HasSubstr("descending EndScore")));
}

TEST(CheckTest, NamesTheSettingOrRowThatWouldSpoilTheTunnels) {
    const TouchDriver engine;
    Spoil("config/GameConfig.json", [](Engine::Json& config) {
        // Four settings of one object are spoiled in a single chain. The scores now descend, 40
        // before 25, so the order is right and the fault left to find is an EndScore that nobody
        // reaches. The three hole weights are reported at the level's row, which has 9 to weigh,
        // and not at the setting.
        config.Find("OfficialBusiness")
            ->Set("LevelInstancePosition", Engine::Json::Parse("[0, -20, 0]"))
            .Set("AdRewardMultiple", 0)
            .Set("MoleHoleWeightList", Engine::Json::Parse("[10, 10, 10]"))
            .Set("WhackMoleScoreParams", Engine::Json::Parse(R"([{"EndScore": 40, "ScoreParam": 1.2},
                {"EndScore": 25, "ScoreParam": 1}])"));
    });
    // A template is XML, so it is edited as text here and not through Spoil.
    std::string tough = Engine::Assets::Read("templates/official_business/ToughMole.xml");
    const std::string descending = "stayTimelineHps=\"3 2 1\"";
    // Stops the test if the template no longer has this text. Without it, replace would be given
    // npos as its position and throw std::out_of_range, which tells a reader less.
    ASSERT_NE(tough.find(descending), std::string::npos);
    tough.replace(tough.find(descending), descending.size(), "stayTimelineHps=\"1 2 3\"");
    Engine::Assets::Provide("templates/official_business/ToughMole.xml", tough);
    Faults faults;
    CheckFiles(faults);
    // Makes the matcher for a fault of the settings file, so that each expectation below names
    // only the reason.
    const auto config = [](const char* fault) {
        return Contains(AllOf(HasSubstr("GameConfig.json"), HasSubstr(fault)));
    };
    EXPECT_THAT(faults.List(), config("LevelInstancePosition"));
    EXPECT_THAT(faults.List(), config("AdRewardMultiple"));
    EXPECT_THAT(faults.List(), config("an EndScore that nobody reaches"));
    EXPECT_THAT(faults.List(),
                Contains(AllOf(HasSubstr("tbwhackmolelevel.json, row 1"), HasSubstr("3 weights for 9"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbmoles.json, row 2"), HasSubstr("descending hit points"))));
}

TEST(CheckTest, NamesTheRowOfASpotTheDifferencePictureWithoutItsDifferences) {
    const TouchDriver engine;
    // Source has two images and one plain object, "C". Row 1 is therefore expected twice: for not
    // having 3 differences, and for the child that is no picture.
    Engine::Assets::Provide("templates/FewDifferences.xml", R"(<Object name="Few" size="100 100">
      <Object name="Source"><Image name="A" size="10 10"/><Image name="B" size="10 10"/><Object name="C"/></Object>
    </Object>)");
    // Has no child at all, so the fault of row 2 is the lack of "Source" itself.
    Engine::Assets::Provide("templates/NoDifferences.xml", R"(<Object name="None" size="100 100"/>)");
    // Keeps the page's Cost and leaves out TimePunishment, so only the missing name is expected in
    // a fault.
    Engine::Assets::Provide("pages/official_business/SpotItWrong.xml",
                            R"(<Object name="SpotItWrong"><Text name="Cost"/></Object>)");
    Spoil("data/gaolwick_tbspotitlevel.json", [](Engine::Json& rows) {
        rows.Items()[0].Set("prefab_path", "FewDifferences");
        rows.Items()[1].Set("prefab_path", "NoDifferences");
    });
    Faults faults;
    CheckFiles(faults);
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbspotitlevel.json, row 1"), HasSubstr("3 differences"))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbspotitlevel.json, row 1"), HasSubstr("\"C\""))));
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbspotitlevel.json, row 2"), HasSubstr("\"Source\""))));
    EXPECT_THAT(faults.List(), Contains(HasSubstr("TimePunishment")));
}

TEST(CheckTest, NamesTheRowOfACourtCaseThatCouldNotBeHeard) {
    const TouchDriver engine;
    Spoil("data/gaolwick_tbtrialvitalcaseset.json", [](Engine::Json& sets) {
        // Each of the first four sets gets one different fault. The first is given 3 as its next
        // set; the second's chain ends at its second case, so 2003 is never reached; the third's
        // third case leads to 3001, which closes a circle; the fourth's first case has nobody to
        // hear.
        sets.Items()[0].Set("next_case_set", 3);
        sets.Items()[1].Find("case_list")->Items()[1].Set("nextID", Engine::Json());
        sets.Items()[2].Find("case_list")->Items()[2].Set("nextID", 3001);
        sets.Items()[3].Find("case_list")->Items()[0].Set("relevantActors", Engine::Json::Array());
    });
    Spoil("data/gaolwick_tbtrialgeneralcase.json", [](Engine::Json& cases) {
        // The first case takes an id that is already in use. The third gets one of five digits,
        // 12345, and a method that the weights below leave out, so that a single row has to be
        // reported for its id, its weight and its missing script.
        cases.Items()[0].Set("id", 1002);
        cases.Items()[1].Find("relevantActors")->Items()[1].Set("actorId", 7105);
        cases.Items()[2].Set("caseMethod", 2).Set("id", 12345);
    });
    // Searches are drawn no more.
    Spoil("data/gaolwick_tbtrialconfig.json", [](Engine::Json& settings) {
        Engine::Json weights = Engine::Json::Array();
        // Only methods 0 and 1 get a weight, so the case set to method 2 above can never be drawn.
        for (const int method : {0, 1})
            weights.Add(Engine::Json::Object().Set("case_method", method).Set("weight", 1));
        settings.Items()[0].Set("case_method_weight_config", std::move(weights));
    });
    Spoil("data/gaolwick_tbtrialcaseflow.json", [](Engine::Json& flows) {
        Engine::Json& commands = *flows.Items()[0].Find("command_list");
        // The command stays in place but has no line left to show, which is the fault expected of
        // command 1.
        commands.Items()[0].Set("lineID", Engine::Json::Array());
        // Each new check leads to the other when its answer is yes: 181 - 90 = 91 and 181 - 91 =
        // 90. Following them never arrives at an offer or a result.
        for (const int number : {90, 91})
            commands.Add(Engine::Json::Object()
                             .Set("$type", "CaseCommand_CheckOptionSelect")
                             .Set("commandNumber", number)
                             .Set("YesNextCommand", 181 - number)
                             .Set("NoNextCommand", 2)
                             .Set("optionGroup", Engine::Json::Array()));
    });
    Faults faults;
    CheckFiles(faults);
    // Prints the row and the reason on failure, since a dozen similar expectations go through this
    // one line.
    const auto fault = [&](std::string_view row, std::string_view what) {
        EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr(row), HasSubstr(what)))) << row << ": " << what;
    };
    fault("tbtrialvitalcaseset.json, row 1:", "the order of their chain");
    fault("tbtrialvitalcaseset.json, row 2:", "case 2003 is not on the set's chain");
    fault("tbtrialvitalcaseset.json, row 3:", "goes round");
    fault("tbtrialvitalcaseset.json, row 4, case 4001:", "one or two litigants");
    fault("tbtrialgeneralcase.json, row 1002:", "taken by another case");
    fault("tbtrialgeneralcase.json, row 5002:", "actors of their own");
    fault("tbtrialgeneralcase.json, row 12345:", "at most four digits");
    fault("tbtrialgeneralcase.json, row 12345:", "no weight");
    fault("tbtrialgeneralcase.json, row 12345:", "no script");
    fault("tbtrialcaseflow.json, row 1001:", "command 1 shows no line");
    fault("tbtrialcaseflow.json, row 1001:", "command 90 is in a loop of checks");
}

TEST(CheckTest, NamesTheOrderOfPlacesThatWouldWinMostCases) {
    const TouchDriver engine;
    // Every case heard as the first is, whose options its guide needs in the order written: first, second, first.
    Spoil("data/gaolwick_tbtrialcaseflow.json", [](Engine::Json& flows) {
        const Engine::Json first = flows.Items().front();
        for (Engine::Json& flow : flows.Items()) {
            // The flow's own id is taken before the copy overwrites it and put back afterwards.
            // Otherwise every flow would belong to the first case, and the others would have no
            // script.
            const Engine::Json id = flow["case_id"];
            flow = first;
            flow.Set("case_id", id);
        }
    });
    Faults faults;
    CheckFiles(faults);
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("tbtrialcaseflow.json"), HasSubstr("places 1, 2, 1, 1"),
                                              HasSubstr("more than a third"))));
}

TEST(CheckTest, FindsPointsThatAWallCutsOff) {
    // CheckPrisons needs a game to look into, so this test starts a GameDriver, where the tests of
    // CheckFiles make do with a TouchDriver.
    GameDriver game;
    Spoil("navigation/county_gaol.json",
          [](Engine::Json& ground) { ground.Find("walls")->Add(Engine::Json::Parse("[-99, 19.8, 99, 20.2]")); });
    Faults faults;
    CheckPrisons(faults, game);
    EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("county_gaol"), HasSubstr("cannot be reached on foot"))));
}

// A guide that named a room, item, event, instrument, jailer, rank or line that is not there would stop in the middle
// of a new player's game, so the check names each.
TEST(CheckTest, NamesEachIdOfTheGuidesThatTheFirstPrisonDoesNotHave) {
    GameDriver game;
    Spoil("config/TutorialConfig.json", [](Engine::Json& config) {
        // This room and item 1 below do exist: the room to build becomes the one the guide starts
        // with, and the item is the bed. The check must therefore ask whether an id fits its step,
        // and not only whether it can be found.
        config.Set("Simulation_BuildRoomId", config["Simulation_FirstRoomId"].AsNumber());
        config.Set("Simulation_FirstItemInstanceId", 1);
        config.Set("Event_TriggerEvent_ID", 999);
        config.Set("Penalty_TortureInstrumentId", 9999);
        config.Set("HoldJailer_GachaJailerID", 999);
        config.Set("SwitchMap_level", 4);
        config.Find("Task_Dialog1")->Find("DialogList")->Items()[0].Set("IDT", "no_such_line");
        // A dialog without lines names nothing that is missing, so it needs a rule of its own,
        // "has no lines".
        config.Find("Simulation_InitDialog")->Set("DialogList", Engine::Json::Array());
    });
    Faults faults;
    CheckPrisons(faults, game);
    for (const char* fault : {"Simulation_BuildRoomId", "its item 1 is the cell's bed", "Event_TriggerEvent_ID 999",
                              "no instrument 9999", "jailer 999", "rank 4", "no_such_line", "has no lines"})
        EXPECT_THAT(faults.List(), Contains(AllOf(HasSubstr("TutorialConfig.json"), HasSubstr(fault)))) << fault;
}

TEST(ScriptTest, AFailingStepNamesItsLine) {
    // Pairs a step with words of its error: an unknown step, a missing argument, an argument that
    // is no number, and a target that cannot be touched.
    const std::pair<const char*, const char*> cases[] = {{"dance", "no such step"},
                                                         {"wait", "wait SECONDS"},
                                                         {"wait soon", "not a usable number"},
                                                         {"tap Nothing", "hidden or covered"}};
    GameDriver game;
    for (const auto& [step, fault] : cases)
        EXPECT_THAT(ErrorOf([&] { RunScript(game, std::string("# A comment\n") + step, {}); }),
                    AllOf(HasSubstr("Line 2"), HasSubstr(fault)));
}

// A step that needs the prison waits for it to be entered, and one that waits for a page under a pop-up names the
// pop-up.
TEST(ScriptTest, StepsWaitForThePrisonAndNameWhatCoversTheirPage) {
    {
        // The inner block ends this game before the next driver starts its own. The script has no
        // step that waits for the prison first.
        GameDriver investigator;
        RunScript(investigator, "investigate 1\n", {});
        EXPECT_TRUE(investigator.TakesInput("TrialMiniGamePanel"));
    }

    GameDriver game;
    EXPECT_THAT(ErrorOf([&] { RunScript(game, "until MainPage\nbuild-all\nwait 5\naway 7200\nuntil MainPage\n", {}); }),
                AllOf(HasSubstr("Line 5"), HasSubstr("OfflinePage takes the touches")));
}

} // namespace
} // namespace Dev
