// Every chapter, quest and event is put on its page, in each language, to see that its words fit.
#include "game/game_test.h"

#include "engine/ui/inspect.h"
#include "engine/ui/recycling_list.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {
namespace {

// Runs each test once per language. The language goes to the game's constructor, so the pages are
// built in it from the start.
class QuestTextsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    QuestTextsTest() : GameTest({.dataDir = {}, .language = GetParam()}) {}

    // Draws a frame first so that new texts are laid out, then checks the visible texts of this
    // page only, passing over those of other pages.
    void ExpectTextsFit(const UIPage& page) {
        game.Frame();
        for (const Engine::Inspect::SeenText& seen : Engine::Inspect::VisibleTexts()) {
            if (!seen.object->IsChildOf(page.Object()))
                continue;
            EXPECT_FALSE(seen.overflows) << seen.text;
            // An underscore betrays the key of a term shown in place of its translation.
            EXPECT_THAT(seen.text, testing::Not(testing::HasSubstr("_"))) << "A term is missing";
        }
    }
};

TEST_P(QuestTextsTest, Quests) {
    QuestManager& quests = *QuestManager::Instance();
    for (const PrisonLevelInfo& prison : TableManager::TbPrisonLevel().DataList()) {
        // A new game already stands in prison 1, so only the others have to be entered.
        if (prison.Id != 1)
            game.EnterPrison(prison.Id);
        const UIManager::Page page = UIManager::Instance()->OpenPage(UIPageID::QuestPanel);
        game.Until("QuestPanel");
        const auto list = page->Object().GetComponentInChildren<Engine::RecyclingList>();
        while (!quests.GetQuestRecordData().IsGroupRewardGained) {
            // The list shows only part of its rows at a time; steps of three bring the rest into
            // view without a jump for each row.
            for (int row = 0; row < list->NumberOfCells(); row += 3) {
                list->JumpToDataIndex(row);
                ExpectTextsFit(*page);
            }
            // The quests come before their group, whose completion brings up the next one until
            // the last reward is taken.
            quests.CompleteAllCurrentQuest();
            quests.CompleteQuestGroup();
        }
    }
}

TEST_P(QuestTextsTest, Events) {
    const auto page = UIManager::Instance()->OpenPage<PrisonEventPage>(UIPageID::PrisonEventPage);
    game.Until("PrisonEventPage");
    for (const PrisonEventInfo& event : TableManager::TbEvent().DataList()) {
        // Fills the page straight from the table, so no event has to run and no actor is needed.
        page->Init(event);
        ExpectTextsFit(*page);
    }
}

using QuestWordingTest = GameTest;

// An amount of 1 is worded as a single task, while 2 brings in the number and the plural.
TEST_F(QuestWordingTest, EnglishTellsOneFromSeveral) {
    PrisonQuestInfo quest{};
    quest.QuestType = QuestType::BuildRoom;
    quest.RoomType = PrisonRoomType::Cell;
    quest.DetailAmount = 1;
    EXPECT_EQ(QuestData(quest).QuestDescription(), "Build the Cell");
    quest.DetailAmount = 2;
    EXPECT_EQ(QuestData(quest).QuestDescription(), "Have 2 Cells");
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestTextsTest, testing::Values("en", "zh-CN"));

} // namespace
} // namespace Gaolwick
