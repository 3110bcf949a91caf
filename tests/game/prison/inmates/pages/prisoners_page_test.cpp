/*
 * Opens the prisoners page over a live prison and checks that it follows admissions, needs,
 * releases and rebellions without being reopened. The tests look up objects by name in the open
 * page, so the page has to be opened before anything is asked of it.
 */
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/pages/prisoners_page.h"
#include "game/prison/inmates/prisoners_fixture.h"

namespace Gaolwick {
namespace {

class PrisonersPageTest : public PrisonersFixture {
protected:
    void Open() {
        _page = UIManager::Instance()->OpenPage(UIPageID::PrisonersPage);
        game.Until("PrisonersPage");
    }

    // Searches the page at any depth for the name, then looks for the child under that object. An
    // object under an inactive parent counts as hidden, even if it is active itself.
    bool IsShown(std::string_view name, std::string_view child = {}) const {
        const auto object = _page->Object().FindDescendant(name);
        return (child.empty() ? object : object->Find(child))->IsActiveInHierarchy();
    }

private:
    UIManager::Page _page;
};

TEST_F(PrisonersPageTest, FollowsThePrisonWhileItIsOpen) {
    Open();
    EXPECT_TRUE(game.Shows("0/2"));
    EXPECT_FALSE(IsShown("TeachLessonButton") || IsShown("DisableTeachLessonButton"));

    PrisonerController& prisoner = Admit();
    EXPECT_TRUE(game.Shows("1/2"));
    EXPECT_TRUE(IsShown("TeachLessonButton"));
    EXPECT_FALSE(IsShown("animVeryAngryEmoji"));

    // Five values drop to 10 and the sixth to 40, so that both sides of the outline show: attr_1
    // gets one, attr_6 does not.
    prisoner.Record->Attributes = {10, 10, 10, 10, 10, 40};
    SetClock(SimGameTimer::Instance()->GameHour() + 5);
    EXPECT_TRUE(IsShown("animVeryAngryEmoji"));
    EXPECT_TRUE(IsShown("attr_1", "progressOutline"));
    EXPECT_FALSE(IsShown("attr_6", "progressOutline"));

    // The term has to end before the prisoner can be sent off.
    EndTerm(prisoner);
    prisoner.StartReleaseMove();
    EXPECT_TRUE(game.Shows("0/2"));
    EXPECT_FALSE(IsShown("TeachLessonButton"));
}

TEST_F(PrisonersPageTest, TheLessonLeadsToThePenaltyPage) {
    Admit();
    Open();
    game.Tap("TeachLessonButton");
    game.Until("PenaltyPage");
    game.Wait(1);
    EXPECT_FALSE(UIManager::Instance()->IsPageOpen(UIPageID::PrisonersPage));
}

TEST_F(PrisonersPageTest, ARebellionGreysTheLessonOutAndATapSaysWhyForAWhile) {
    const PrisonerController& prisoner = Admit();
    // At normal speed the tip can be timed: it is up right after the tap and gone after a wait of
    // 3.1.
    AppUtil::ScaleTime(1);
    Open();
    Manager().RebellionContext().Start(prisoner.OwnerCellAreaId());
    game.Tap("DisableTeachLessonButton");
    const std::string tip = Loc::GetText("DisableTeachLessonTipText_Rebellion");
    EXPECT_TRUE(game.Shows(tip));
    game.Wait(3.1);
    EXPECT_FALSE(game.Shows(tip));
}

} // namespace
} // namespace Gaolwick
