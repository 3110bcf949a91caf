/*
 * Checks how the config tables are read from JSON, which faults stop a load, how rows refer to one
 * another, and which row wins when several fit. The first tests build the tables from short JSON
 * texts, with each table not named left empty, and compare the text of the error thrown. The later
 * ones go through the table manager, where replaced files must be provided before Init reads them.
 * The schedule test needs no files and asks a hand-made day for its stage.
 */
#include "engine/assets/assets.h"
#include "game/config/record_text.h"
#include "game/config/table_manager.h"
#include "support/engine_test.h"

#include <map>

namespace Gaolwick {

namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Tables that are all empty but for the given files, named without their prefix.
std::unique_ptr<Tables> Load(const std::map<std::string, std::string>& files) {
    // The reader is asked for full names, so "gaolwick_tbiap" loses its first 11 characters and is
    // looked up as "iap". A misspelt key in the map is never asked for, and its table just stays
    // empty.
    return std::make_unique<Tables>([&](const std::string& fileName) {
        const auto file = files.find(fileName.substr(std::string_view("gaolwick_tb").size()));
        return file == files.end() ? Json::Array() : Json::Parse(file->second);
    });
}

// Catches format errors alone; another kind of exception escapes and fails the test. A load that
// succeeds gives "no error", which then shows in the failed match.
std::string FormatErrorOf(const std::string& table, const std::string& text) {
    try {
        Load({{table, text}});
    } catch (const TableFormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(TablesTest, ReadsLenientlyOnlyWhereTheFormatAllows) {
    // Fractions are cut toward zero, so 2.9 becomes 2 and -2.9 becomes -2, not -3. The number 99
    // is kept as it is, and the unknown key "note" is passed over.
    const auto tables = Load({{"actorbubble", R"([{"id": 2.9, "BubbleType": 99, "TextList": [], "note": "ignored"},
                                                 {"id": -2.9, "BubbleType": 1, "TextList": [1, 2]}])"}});
    const auto& bubbles = tables->TbActorBubble;
    EXPECT_EQ(static_cast<int>(bubbles.GetById(2).BubbleType), 99);
    // Item counts positions from 0 while GetById goes by key, so Item(1) is the row whose id is
    // -2.
    EXPECT_EQ(ToString(bubbles.Item(1)), "{ Id:-2,BubbleType:JailerPatrol,TextList:[1,2],}");
    // A missing key gives null here but throws from GetById, and a position outside the list
    // throws at either end.
    EXPECT_EQ(bubbles.GetOrDefault(3), nullptr);
    EXPECT_EQ(ErrorOf([&] { bubbles.GetById(3); }), "TbActorBubble has no row with the key 3");
    EXPECT_NE(ErrorOf([&] { bubbles.Item(2); }), "");
    EXPECT_NE(ErrorOf([&] { bubbles.Item(-1); }), "");
}

TEST(TablesTest, AFaultNamesTheTableTheRowAndTheKey) {
    // Each row follows a good row with id 1, so the fault must be placed in row 2: rows count from
    // 1, but places inside a list from 0, as in TextList.1. Keys are case-sensitive, so "Id"
    // leaves id missing, and 2147483648 is one more than a signed 32-bit integer can hold.
    const std::pair<const char*, const char*> secondRows[] = {
        {R"({"id": "5", "BubbleType": 1, "TextList": []})", ", key id: expected a number, found \"5\""},
        {R"({"Id": 5, "BubbleType": 1, "TextList": []})", ", key id: expected a number, found nothing"},
        {R"({"id": 2147483648, "BubbleType": 1, "TextList": []})", ", key id: expected a 32-bit integer"},
        {R"({"id": 5, "BubbleType": -1e12, "TextList": []})", ", key BubbleType: expected a 32-bit integer"},
        {R"({"id": 5, "BubbleType": 1, "TextList": [1, "2"]})", ", key TextList.1: expected a number"},
        {R"({"id": 5, "BubbleType": 1, "TextList": null})", ", key TextList: expected a list"},
        {R"({"id": 1, "BubbleType": 1, "TextList": []})", ": an earlier row has the same key, 1"},
        {"7", ": expected an object"},
    };
    for (const auto& [row, fault] : secondRows) {
        const std::string file = std::string(R"([{"id": 1, "BubbleType": 1, "TextList": []}, )") + row + "]";
        EXPECT_THAT(FormatErrorOf("actorbubble", file),
                    HasSubstr(std::string("gaolwick_tbactorbubble, row 2") + fault));
    }
    EXPECT_THAT(FormatErrorOf("iap", R"([{"iap_id": 1, "sku": 4}])"), HasSubstr("key sku: expected a text"));
    // 1e39 is a valid JSON number but beyond the range of a 32-bit float, which ends near 3.4e38.
    EXPECT_THAT(FormatErrorOf("iap", R"([{"iap_id": 1, "sku": "", "price": 1e39}])"), HasSubstr("key price"));
    // The fault lies in the file as a whole, so the message names no row.
    EXPECT_THAT(FormatErrorOf("iap", "{}"), HasSubstr("gaolwick_tbiap: expected a list"));
}

TEST(TablesTest, TheTypeKeyChoosesAnActorsKind) {
    // The keys under test go in after the common ones, so $type must be found wherever it stands
    // in the object.
    const auto actor = [](const std::string& keys) {
        return R"([{"id": 1, "type": {"speed": 2, "prefab_path": "x", "probability_spawn_garbage": 0.5, )" + keys +
               "}}]";
    };
    const auto tables = Load({{"actor", actor(R"("$type": "CookActor", "hp": 3)")}});
    const Actor& cook = tables->TbActor.GetById(1);
    EXPECT_EQ(cook.Type->GetTypeId(), -1644178043);
    EXPECT_EQ(cook.As<Prisoner>(), nullptr);
    // A missing level prints as empty, and hp, which this kind does not have, is ignored.
    EXPECT_EQ(ToString(cook), "{ Id:1,Type:{ Speed:2,PrefabPath:x,Level:,ProbabilitySpawnGarbage:0.5,},}");

    EXPECT_THAT(FormatErrorOf("actor", actor(R"("$type": "cookActor")")), HasSubstr("key type.$type"));
    // Level may be left out, but if it is there it must be a number; a Jailer, unlike a cook,
    // cannot do without hp.
    EXPECT_THAT(FormatErrorOf("actor", actor(R"("$type": "CookActor", "level": "3")")), HasSubstr("key type.level"));
    EXPECT_THAT(FormatErrorOf("actor", actor(R"("$type": "Jailer")")), HasSubstr("key type.hp"));
}

TEST(TablesTest, AReferenceToAMissingRowStaysEmpty) {
    const auto tables = Load({{"whackmolelevel", R"([{"id": 1, "describe_idt": "", "mole_list": [5, 99, 5],
                                  "mole_ratio_list": [], "time": 30, "target_score": 9, "prefab_path": ""}])"},
                              {"moles", R"([{"id": 5, "name_idt": "", "hp": 1, "score": 1, "reward_time": 0,
                                  "stay_duration": 1, "spawn_interval": 1, "prefab_path": ""}])"}});
    const Mole* mole = &tables->TbMoles.GetById(5);
    // The list of references keeps the length and order of the ids 5, 99, 5: a null stands for the
    // missing 99, and both fives point to the same row. Code that walks such a list must test for
    // null.
    EXPECT_THAT(tables->TbWhackMoleLevel.GetById(1).MoleList_Ref, ElementsAre(mole, nullptr, mole));
}

TEST(TablesTest, ReadsTheFilesInTheirOrderAndStopsAtTheFirstFault) {
    std::vector<std::string> read;
    Tables all([&](const std::string& fileName) {
        read.push_back(fileName);
        return Json::Array();
    });
    // The count and the four sampled places pin the reading order; a table added before one of
    // them moves it along.
    ASSERT_EQ(read.size(), 47u);
    EXPECT_EQ(read[0], "gaolwick_tbactorbubble");
    EXPECT_EQ(read[10], "gaolwick_tbnewyearslotrewarde");
    EXPECT_EQ(read[25], "gaolwick_tbprisonlevel");
    EXPECT_EQ(read[46], "gaolwick_tbtrialminigame");

    read.clear();
    EXPECT_NE(ErrorOf([&] {
                  // The return type is written out because the body only throws, and would
                  // otherwise be taken to return void.
                  Tables broken([&](const std::string& fileName) -> Json {
                      read.push_back(fileName);
                      throw Engine::Error("No such file");
                  });
              }),
              "");
    EXPECT_THAT(read, ElementsAre("gaolwick_tbactorbubble"));
}

TEST(ScheduleTest, TheFirstStageThatCoversTheTimeWins) {
    using enum ScheduleStageType;
    PrisonerSchedule day;
    // Sleep runs over midnight, and Canteen lies inside Work but is listed first, so it wins from
    // 10:00 until 10:30. An end is not part of its stage: at 6:00 Sleep is over, Work has not
    // begun, and there is no stage.
    day.StageList = {{Sleep, {22, 0}, {6, 0}, ""}, {Canteen, {10, 0}, {10, 30}, ""}, {Work, {7, 0}, {18, 0}, ""}};
    EXPECT_EQ(day.StageAt(23, 30)->Type, Sleep);
    EXPECT_EQ(day.StageAt(5, 59)->Type, Sleep);
    EXPECT_EQ(day.StageAt(6, 0), nullptr);
    EXPECT_EQ(day.StageAt(10, 29)->Type, Canteen);
    EXPECT_EQ(day.StageAt(10, 30)->Type, Work);
    // Equal start and end cover the whole day, so 3:00 lies within 8:00 to 8:00.
    EXPECT_TRUE(IsWithin({3, 0}, {8, 0}, {8, 0}));
    // A stage may end at 24:00, and then it does not run over midnight.
    EXPECT_TRUE(IsWithin({23, 59}, {20, 0}, {24, 0}));
    EXPECT_FALSE(IsWithin({0, 0}, {20, 0}, {24, 0}));
}

using TableManagerTest = EngineTest;

TEST_F(TableManagerTest, TheShippedTablesLoadAndReferToEachOther) {
    TableManager::Init();
    for (const PrisonLevelInfo& prison : TableManager::TbPrisonLevel().DataList()) {
        ASSERT_TRUE(prison.PlayerLevel_Ref);
        // The lookup gives one prison for a level, so no two shipped prisons above level 1 may
        // share a player level.
        EXPECT_EQ(TableExtensions::GetUnlockMap(*prison.PlayerLevel_Ref), prison.PlayerLevel == 1 ? -1 : prison.Id);
        for (const PrisonRoomInstance* room : prison.RoomInstanceList_Ref) {
            // Stops the test here, because the lines below follow these pointers.
            ASSERT_TRUE(room && room->PrototypeId_Ref);
            for (const PrisonItemInstance* item : room->ItemInstanceList_Ref)
                ASSERT_TRUE(item && item->PrototypeId_Ref && item->PrototypeId_Ref->Id_Ref);
        }
    }
}

TEST_F(TableManagerTest, OneBrokenFileLeavesNothingLoaded) {
    // This file is read last, so the other 46 have already been read when it breaks; TbActor must
    // still be refused, not served from a half-finished load.
    Engine::Assets::Provide("data/gaolwick_tbtrialminigame.json", "[{");
    EXPECT_THAT(ErrorOf(TableManager::Init), HasSubstr("gaolwick_tbtrialminigame"));
    EXPECT_THAT(ErrorOf(TableManager::TbActor), HasSubstr("not been loaded"));
}

TEST_F(TableManagerTest, TheDerivedLookupsKeepTheFirstRow) {
    const auto goods = [](int id, int type, int costType, int cost) {
        // Doubled braces come out as single ones; {0} to {3} take the arguments.
        return Engine::Format(R"({{"id": {0}, "key": "", "item_type": {1}, "item_value": 3101, "item_para": 0,
            "purchases_num": 1, "cost_type": {2}, "cost_value": {3}, "main_icon": ""}})",
                              id, type, costType, cost);
    };
    // The first penalty row sets the price, though it is paid by video.
    Engine::Assets::Provide("data/gaolwick_tbshop.json",
                            "[" + goods(1, 1, 0, 7) + "," + goods(2, 2, 1, 20) + "," + goods(3, 2, 0, 50) + "]");
    // Serves both items and rooms, whose picture key differs in name and so is passed in.
    const auto kind = [](int id, int type, const char* name, const char* picture) {
        return Engine::Format(R"({{"id": {0}, "type": {1}, "name": "{2}", "description": "", "{3}": "",
            "room_supply_attribute": [], "max_garbage_count": 0, "associated_item_id": null, "is_buff": false}})",
                              id, type, name, picture);
    };
    Engine::Assets::Provide("data/gaolwick_tbprisonitem.json", "[" + kind(1, 7, "first_bucket", "icon_name") + "," +
                                                                   kind(2, 7, "second_bucket", "icon_name") + "]");
    Engine::Assets::Provide("data/gaolwick_tbprisonroom.json",
                            "[" + kind(1, 14, "first_group", "preview_image_name") + "," +
                                kind(2, 14, "second_group", "preview_image_name") + "]");
    Json prisons = Json::Array();
    for (const auto& [id, officerLevel] : {std::pair(1, 1), std::pair(2, 5), std::pair(3, 5)}) {
        // Starts from a shipped row so that the other keys are all present. It must be read before
        // the file is replaced below.
        Json prison = Engine::Assets::LoadJson("Data/gaolwick_tbprisonlevel").Items().front();
        prison.Set("id", id);
        prison.Set("player_level", officerLevel);
        prisons.Add(std::move(prison));
    }
    Engine::Assets::Provide("data/gaolwick_tbprisonlevel.json", prisons.Dump());
    TableManager::Init();
    TakeWarnings(); // The terms above are not translated.

    // Row 1 has the same item value but another item type, so row 2 is the first that fits and
    // gives 20, not the 50 of row 3. No row names 3102, which gets the fallback of 30.
    EXPECT_EQ(TableManager::GetPenaltyPrice(3101), 20);
    EXPECT_EQ(TableManager::GetPenaltyPrice(3102), 30);
    EXPECT_EQ(TableManager::GetItemName(PrisonItemType::BathBucket), "first_bucket");
    EXPECT_EQ(TableManager::GetItemName(PrisonItemType::Bed), "");
    EXPECT_EQ(TableManager::GetRoomName(PrisonRoomType::CellGroup), "first_group");
    EXPECT_EQ(TableManager::GetRoomName(PrisonRoomType::Cell), "");
    TakeWarnings();

    // Only the id is filled in, which is enough for the lookup. No prison has level 3, giving -1,
    // while prisons 2 and 3 share level 5 and the first of them wins.
    PrisonOfficerLevelInfo officer;
    for (const auto& [level, unlocked] : {std::pair(1, -1), std::pair(3, -1), std::pair(5, 2)}) {
        officer.Id = level;
        EXPECT_EQ(TableExtensions::GetUnlockMap(officer), unlocked) << level;
    }
}

} // namespace

} // namespace Gaolwick
