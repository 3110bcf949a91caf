// Dispatch and the collected jailers, by touches alone: the entry opens with the rank, jailers are drawn for ingots
// and for videos, one is raised with cash and pieces, the book and a jailer's page are read, a team too weak is refused
// and a strong one sent, the player leaves while it is away, collects, takes a special reward, and finds it all again
// after a restart. The game's objects are only read, apart from the shortcut to the rank before dispatch
// and to the ingots that quests pay until then.
#include "dev/player/hands.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/game_test.h"
#include "game/tutorial/tutorial_config.h"

#include <algorithm>

namespace Gaolwick {
namespace {

class DispatchJourney : public GameTest {
protected:
    static HoldJailerManager& Jailers() { return *HoldJailerManager::Instance(); }
    static DispatchManager& Missions() { return *DispatchManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }

    int Owned() const { return static_cast<int>(Jailers().JailerDetailClassList().size()); }
    /// The most pieces that one jailer holds.
    int PiecesHeld() const {
        int pieces = 0;
        for (const auto& jailer : Jailers().JailerDetailClassList())
            pieces = std::max(pieces, jailer->Record->Pieces);
        return pieces;
    }

    /// One opening of the draw: the first card for ingots, the other two for videos.
    void DrawThreeCards() {
        game.Tap("drawBtn");
        game.Until("GachaPage");
        for (const char* card : {"Card1", "Card2", "Card3"}) {
            const int gems = Account().Gem();
            game.Tap(card);
            if (card != std::string_view("Card1")) {
                WatchVideo();
            } else {
                EXPECT_EQ(Account().Gem(), gems - 20) << "The first card costs ingots";
            }
            game.Until("HoldJailerGainPage");
            game.Tap("closeBtn");
            game.Wait(1.5);
        }
        game.Tap("closeBtn");
        game.Until("HoldJailerHandBookPage");
    }

    /// Where the book puts a jailer: owned ones first, then by rarity, level and picture.
    static int BookPlace(int id) {
        const auto key = [](const HoldJailerInfo& row) {
            const HoldJailerData& data = *Jailers().GetHoldJailerData(row.Id);
            return std::tuple(data.Level == 0, -static_cast<int>(row.Rarity), -data.Level, row.IconName);
        };
        const HoldJailerInfo& target = HoldJailerManager::GetJailerInfo(id);
        int place = 0;
        for (const HoldJailerInfo& row : TableManager::TbHoldJailer().DataList())
            place += key(row) < key(target);
        return place;
    }

    static std::string Cell(const std::string& name, int place) {
        return place == 0 ? name : name + "#" + std::to_string(place);
    }

    void WatchVideo() {
        game.WaitUntil([this] { return game.Locate("getVideoReward").has_value(); }, "the video", 10);
        game.Tap("getVideoReward");
    }

    /// The setup page of the mission at that point, from the open map.
    void OpenMission(int point) {
        game.Tap("Point" + std::to_string(point));
        game.Until("DispatchHandlePage");
    }

    /// Puts the jailers at these places of the setup page's list into the team.
    void Choose(const std::vector<int>& places) {
        game.Tap("Slot1");
        for (const int place : places)
            game.Tap(place == 0 ? std::string("HandleJailerCell") : "HandleJailerCell#" + std::to_string(place));
    }
};

TEST_F(DispatchJourney, JailersAreDrawnRaisedAndSentOutAndEverythingOutlastsARestart) {
    // The entry shows, locked, a rank before dispatch opens. By then quests have paid some ingots.
    Account().DebugLevelUp(TutorialConfig::Instance().HoldJailer_WaitForUnlockLevel);
    Account().SetGem(200);
    Dev::Hands hands(game);
    hands.ReturnToMainPage();
    game.Tap("dispatchButton");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("DispatchPage"));
    EXPECT_TRUE(game.Shows("Opens when you are")) << "It says which rank opens it";
    Account().AddExp(Account().CurrentLevelInfo().Exp);
    Account().AddOfficerPrisonerMoralize(Account().CurrentLevelInfo().PrisonerNeeded);
    for (int i = 0; i < Account().CurrentLevelInfo().CaseNeeded; ++i)
        Account().AddOfficerCase();
    hands.TakePromotion();
    ASSERT_TRUE(Missions().IsUnlocked());

    // Drawn for ingots and for videos, until someone has a piece to spare.
    game.Tap("holdJaierHandBookButton");
    game.Until("HoldJailerHandBookPage");
    for (int round = 0; round < 8 && (PiecesHeld() < 2 || Owned() < 3); ++round)
        DrawThreeCards();
    ASSERT_GE(Owned(), 2);
    const auto best = std::ranges::max_element(Jailers().JailerDetailClassList(), {},
                                               [](const auto& jailer) { return jailer->Record->Pieces; });
    const std::shared_ptr<HoldJailerData> raised = (*best)->Record;
    ASSERT_GE(raised->Pieces, 2) << "A jailer drawn twice more";

    // His page, from the book: cash takes him to level 2, and two pieces to level 3, his second star.
    hands.ReturnToMainPage();
    game.Tap("holdJaierHandBookButton");
    game.Until("HoldJailerHandBookPage");
    game.Tap(Cell("HandBookCell", BookPlace(raised->Id)));
    game.Until("HoldJailerDetailPage");
    ASSERT_TRUE(game.IsOpen("HoldJailerDetailPage"));
    const int cash = Account().CurrLevelCash();
    const int cost = Jailers().GetLevelInfo(raised->Id, 2)->CostAmount;
    ASSERT_GE(cash, cost) << "The prison has earned enough for the first level";
    game.Tap("LevelUp/Button");
    EXPECT_EQ(raised->Level, 2);
    EXPECT_EQ(Account().CurrLevelCash(), cash - cost);
    const int pieces = raised->Pieces;
    game.Tap("LevelUp/Button");
    EXPECT_EQ(raised->Level, 3);
    EXPECT_EQ(raised->Pieces, pieces - 2);
    EXPECT_EQ(Jailers().GetJailerStar(raised->Id), 2);
    hands.ReturnToMainPage();

    // The first missions come with time; the player is away meanwhile.
    game.Away(30 * 60);
    hands.ReturnToMainPage();
    game.Tap("dispatchButton");
    game.Until("DispatchPage");
    ASSERT_FALSE(Missions().Records().empty());
    const auto mission = Missions().Records().front();
    const int point = mission->AreaId;

    // One jailer alone is refused; the whole band is sent.
    OpenMission(point);
    Choose({Owned() - 1});
    game.Tap("dispatchBtn");
    EXPECT_EQ(mission->StageType, DispatchStageType::NotStarted) << "Too weak a team stays at home";
    EXPECT_TRUE(game.Shows("not strong enough"));
    std::vector<int> everyone;
    for (int i = 0; i < std::min(Owned() - 1, 3); ++i)
        everyone.push_back(i);
    for (const int i : everyone)
        game.Tap(i == 0 ? std::string("HandleJailerCell") : "HandleJailerCell#" + std::to_string(i));
    game.Tap("dispatchBtn");
    ASSERT_EQ(mission->StageType, DispatchStageType::Dispatching);
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("DispatchHandlePage"));

    // A restart in the middle keeps the mission, the team and the jailers.
    const int level = raised->Level;
    Restart();
    hands.ReturnToMainPage();
    ASSERT_TRUE(Missions().GetDispatchRecord(point));
    EXPECT_EQ(Missions().GetDispatchRecord(point)->StageType, DispatchStageType::Dispatching);
    EXPECT_EQ(Jailers().GetHoldJailerData(raised->Id)->Level, level);

    // Away until it is done, and collected; missions go on until one brings a special reward.
    bool isSpecialTaken = false;
    for (int round = 0; round < 10 && !isSpecialTaken; ++round) {
        game.Away(TableManager::TbDispatchPoint().GetById(point).Time + 60);
        hands.ReturnToMainPage();
        game.Tap("dispatchButton");
        game.Until("DispatchPage");
        game.Wait(1);
        for (const auto& record : std::vector(Missions().Records())) {
            if (record->StageType == DispatchStageType::Completed) {
                const bool isSpecial = record->IsSpecialReward;
                const int gems = Account().Gem();
                game.Tap("Point" + std::to_string(record->AreaId));
                game.Until("DispatchCompletePage");
                game.Tap("getBtn");
                game.Wait(2);
                EXPECT_NE(Missions().GetDispatchRecord(record->AreaId), record) << "Collected";
                EXPECT_GE(Account().Gem(), gems);
                if (isSpecial) {
                    game.Until("DispatchSpecialRewardPage");
                    game.Tap("choiceA");
                    game.Wait(1);
                    if (game.Locate("getVideoReward"))
                        game.Tap("getVideoReward");
                    game.Wait(1);
                    if (game.IsOpen("DispatchSpecialRewardUnknownPage"))
                        game.Tap("getBtn");
                    game.Wait(1);
                    if (game.IsOpen("HoldJailerGainPage"))
                        game.Tap("closeBtn");
                    game.Wait(1);
                    EXPECT_FALSE(game.IsOpen("DispatchSpecialRewardPage"));
                    isSpecialTaken = true;
                }
            }
        }
        game.Wait(1);
        for (const auto& record : std::vector(Missions().Records())) {
            if (record->StageType != DispatchStageType::NotStarted)
                continue;
            OpenMission(record->AreaId);
            game.Tap("Slot1");
            for (int i = 0; i < std::min(Owned(), 4); ++i)
                game.Tap(i == 0 ? std::string("HandleJailerCell") : "HandleJailerCell#" + std::to_string(i));
            game.Tap("dispatchBtn");
            if (game.IsOpen("DispatchHandlePage"))
                game.Tap("closeBtn");
            game.Wait(0.5);
        }
        hands.ReturnToMainPage();
    }
    EXPECT_TRUE(isSpecialTaken) << "No mission brought a special reward";

    const Engine::Json before = game.Record();
    Restart();
    hands.ReturnToMainPage();
    const Engine::Json after = game.Record();
    EXPECT_EQ(after["HoldJailerDataDic"].Dump(), before["HoldJailerDataDic"].Dump());
    EXPECT_EQ(after["dispatchRecordDic"].Dump(), before["dispatchRecordDic"].Dump());
    EXPECT_EQ(after["occupiedJailerList"].Dump(), before["occupiedJailerList"].Dump());
    game.Tap("holdJaierHandBookButton");
    game.Until("HoldJailerHandBookPage");
    EXPECT_TRUE(game.Shows(Loc::GetText(HoldJailerManager::GetJailerInfo(raised->Id).NameIdt)));
}

} // namespace
} // namespace Gaolwick
