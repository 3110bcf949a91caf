/*
 * Drives the hub's pages by taps in a running game, then reads the outcome from the page objects
 * and from the audio, performance and language managers. Each test starts on the main page that
 * the fixture waits for, and Press pauses after each tap so that the next control is there to
 * find. What must be saved is checked after Restart, so a value held only in memory fails.
 */
#include "engine/ui/inspect.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/ui/main/pages/tips_page.h"
#include "hub_fixture.h"

namespace Gaolwick {
namespace {

using HubPagesTest = HubFixture;

TEST_F(HubPagesTest, EverySettingSurvivesARestart) {
    // Order matters: chinese is only a choice on the language page until btnOk confirms it.
    for (const char* control :
         {"btnSetting", "btnMusic", "btnSound", "qualityLow", "fps40", "btnLanguage", "chinese", "btnOk"})
        Press(control);
    EXPECT_TRUE(game.Shows("音乐"));

    Restart();
    EXPECT_FALSE(AudioManager::IsMusicEnabled());
    EXPECT_FALSE(AudioManager::IsAudioEnabled());
    EXPECT_EQ(PerformanceManager::Instance()->CurrQualityLevelIndex(), 0);
    EXPECT_EQ(PerformanceManager::Instance()->CurrTargetFPSIndex(), 0);
    EXPECT_TRUE(LanguageManager::IsChinese());

    // The checks above need only the managers, but tapping needs the main page up again.
    game.Until("MainPage");
    Press("btnSetting");
    const auto knobX = [] { return Part(UIPageID::SettingsPage, "btnMusic").Find("Knob")->LocalPosition().x; };
    // Music came back switched off, so this is the knob's off position; the tap below must move it
    // more than 40 units right.
    const float offX = knobX();
    Press("btnMusic");
    EXPECT_TRUE(AudioManager::IsMusicEnabled());
    EXPECT_GT(knobX(), offX + 40);
}

TEST_F(HubPagesTest, ALanguageThatIsNotConfirmedIsDropped) {
    // The language page is opened a second time and confirmed without a choice, so a pick left
    // over from the closed page would show up as Chinese.
    for (const char* control :
         {"btnSetting", "btnLanguage", "chinese", "UI_LanguagePage/closeBtn", "btnLanguage", "btnOk"})
        Press(control);
    EXPECT_FALSE(LanguageManager::IsChinese());
}

TEST_F(HubPagesTest, TheHelpIsSteppedAndSwipedAndItsFirstOpeningIsSaved) {
    EXPECT_TRUE(Part(UIPageID::MainPage, "effectGameHelp").IsActiveSelf());
    Press("btnGameHelp");
    EXPECT_FALSE(game.Locate("PrevButton"));
    // Five steps lead from leaf 0 to leaf 5, the last, where NextButton is gone.
    for (int leaf = 1; leaf < 6; ++leaf) {
        Press("NextButton");
        EXPECT_TRUE(Engine::Inspect::OverflowingTexts().empty()) << leaf;
    }
    EXPECT_TRUE(game.Shows("Rise in rank"));
    EXPECT_FALSE(game.Locate("NextButton"));

    // A rightward swipe goes back one leaf, from 5 to 4.
    game.Drag({150, 600}, {600, 600});
    game.Wait(1);
    Press("CloseButton");
    Press("btnGameHelp");
    EXPECT_TRUE(game.Shows("Trouble") && !game.Shows("Rise in rank"));
    // Reopening kept leaf 4, so four steps back reach leaf 0.
    for (int leaf = 4; leaf > 0; --leaf)
        Press("PrevButton");
    EXPECT_TRUE(game.Shows("Keep them"));

    Restart();
    EXPECT_FALSE(Part(UIPageID::MainPage, "effectGameHelp").IsActiveSelf());
}

TEST_F(HubPagesTest, TheScheduleOpensOnTheFirstMinuteOfAStageAndMovesOn) {
    SetClock(10);
    Press("btnSchedule");
    EXPECT_EQ(TextOf(UIPageID::SchedulePage, "textCurrent"), "Meal");
    EXPECT_EQ(TextOf(UIPageID::SchedulePage, "timeText"), "Snake hour, 10:00");
    EXPECT_TRUE(Part(UIPageID::SchedulePage, "rectTransCursor").IsActiveSelf());

    SetClock(13);
    // The page stays open, so it has to pick up the new hour by itself within this wait.
    game.Wait(1.2);
    EXPECT_EQ(TextOf(UIPageID::SchedulePage, "textCurrent"), "Work");
    EXPECT_NEAR(FillOf(UIPageID::SchedulePage, "imageProgress"), 0.5f, 0.02f);
}

TEST_F(HubPagesTest, EveryTipFitsInBothLanguages) {
    for (const DefaultLanguage language : {DefaultLanguage::English, DefaultLanguage::Chinese_Simplified}) {
        LanguageManager::ChangeLanguageTo(language);
        // The loop runs from 0 through CellAreaTips, so a style numbered after it would go
        // untested.
        for (int style = 0; style <= static_cast<int>(TipsPageStyle::CellAreaTips); ++style) {
            TipsPage::Show(static_cast<TipsPageStyle>(style));
            game.Wait(0.4);
            for (const auto& label : Engine::Inspect::VisibleTexts()) {
                EXPECT_FALSE(label.overflows) << label.text;
                EXPECT_THAT(label.text, testing::Not(testing::HasSubstr("_")));
            }
        }
    }
}

TEST_F(HubPagesTest, AReusedTipsRowShowsTheIconThatWasAskedForLast) {
    const auto tips = UIManager::Instance()->OpenPage<TipsPage>(UIPageID::TipsPage);
    // The second picture is in memory and the first is not, so the first would arrive last.
    const Engine::Sprite wood = Engine::Sprite::Load("icons/wood");
    // No wait separates the two calls, so the first icon can still be loading when the second is
    // asked for.
    tips->SetData("First", {}, {{"prisons/3", "", ""}});
    tips->SetData("Second", {}, {{"icons/wood", "", ""}});
    game.Wait(0.5);
    const auto row = tips->GetComponentInChildren<TipsPageIconDesc>();
    EXPECT_TRUE(row->Object().Find("imgIcon")->GetComponent<Engine::Image>()->GetSprite() == wood);
}

} // namespace
} // namespace Gaolwick
