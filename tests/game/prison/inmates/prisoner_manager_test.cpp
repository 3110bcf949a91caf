/*
 * Checks how prisoners are added to a prison, wear down in it, are released from it and come
 * through a save. The tests act through the fixture's shortcuts and read the result from the
 * manager's counts, the account, the messages or, for the pay of a release, the copies that
 * SaveSpy takes of each save. A restart or a change of prison replaces the live prisoners, so no
 * reference taken before one is used after it.
 */
#include "engine/scene/scenes.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/actors/citizen_controller.h"
#include "game/prison/inmates/prisoner_rules.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/prison/inmates/release_effects.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/root/cheats.h"
#include "game/ui/main/fly_item.h"
#include "prisoners_fixture.h"

#include <cmath>
#include <functional>

namespace Gaolwick {
namespace {

using PrisonerManagerTest = PrisonersFixture;

// Accepts a fly item anywhere below an active root, whatever it carries.
bool IsRewardFlying() {
    return std::ranges::any_of(Engine::Scenes::Roots(), [](const Engine::Ref<Engine::SceneObject>& root) {
        return root->IsActiveSelf() && root->GetComponentInChildren<FlyItem>();
    });
}
using testing::Each;
using testing::ElementsAre;

/// Keeps the first prison's part of every save.
class SaveSpy : public IRecorder, public Engine::Referable {
public:
    // Values copied at the moment of saving, because the record goes on changing afterwards. The
    // equality lets a test match a save as a whole, so that cash, counts and prisoners must fit
    // together.
    struct Seen {
        int cash;
        unsigned released;
        int releasedForRank;
        std::size_t prisoners;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> saves;

    // It sees the saves from its construction on, so a test creates it after its own preparations.
    SaveSpy() { RecordManager::Current()->AddRecorder(this); }
    bool Validate(const GameRecord&) override { return true; }
    void Save(GameRecord& record) override {
        const GameLevelRecordData& level = record.gameLevelRecordData.At(1);
        Seen seen{level.Cash, level._finalMoralizeCount, record.officerPrisonerMoralize, 0};
        // The prisoners are filed by cell, so the total is the sum over all cells.
        for (const auto& [cellId, cell] : level.PrisonerRoomRecord)
            seen.prisoners += cell.PrisonerList.size();
        saves.push_back(seen);
    }
};

TEST_F(PrisonerManagerTest, TheCarriageComesOnTimeAndBringsOneMoreThanItsNumberWhileThereAreBeds) {
    PrisonerSpawnManager& carriage = *PrisonerSpawnManager::Current();
    const auto until = [&](CarriageState state) {
        game.WaitUntil([&] { return carriage.CurrentCarriageState() == state; }, "the carriage");
    };
    // The fixture has cleared the alarms; this call sets the carriage's time again.
    carriage.OnEnterGameLevelPost();
    until(CarriageState::PrisonerSpawn);
    EXPECT_EQ(SimGameTimer::Instance()->GameMinute(), Level().PrisonerSpawnTime.at(1).Minutes);
    until(CarriageState::Null);
    const int firstBeds = Manager().TotalBedCount();
    // The first trip can only show the limit set by the beds if there are no more beds than the
    // carriage's number.
    ASSERT_LE(firstBeds, Level().CarriagePrisonersNum);
    EXPECT_EQ(Manager().PrisonerCount(), firstBeds);

    Cheats::BuildEverything();
    carriage.StartPrisonerSpawn();
    // The second call comes while the first trip is under way and must not add another load.
    carriage.StartPrisonerSpawn();
    until(CarriageState::Null);
    // With beds to spare the load is one more than the configured number: a number of 4 would
    // bring 5.
    EXPECT_EQ(Manager().PrisonerCount(), firstBeds + Level().CarriagePrisonersNum + 1);
}

TEST_F(PrisonerManagerTest, ANewcomerTakesTheFirstFreePlaceAndOnlyTheFirstFewServeAShortTerm) {
    Cheats::BuildEverything();
    PrisonerController& first = Admit();
    // A copy, because the prisoner and his record are gone when the two places are compared.
    const PrisonerRecord place = *first.Record;
    EXPECT_EQ(Admit().BedIndex, 1);
    Manager().DestroyPrisoner(first);
    // The place just given up comes before the places not used yet, so the next one gets it and
    // not the third bed.
    const PrisonerController& next = Admit();
    EXPECT_EQ(next.Record->BedItemInstanceId, place.BedItemInstanceId);
    EXPECT_EQ(next.BedIndex, place.BedIndex);

    // TrySpawn returns false when no bed is left, which ends the loop. Any object will do as the
    // place to appear at.
    while (Manager().TrySpawn(next.Object())) {
    }
    EXPECT_EQ(Manager().VacantBedCount(), 0);
    const auto termOf = [](int index) {
        // The term is kept in seconds and the configuration is in hours.
        return Manager().AllPrisoner().at(static_cast<std::size_t>(index))->Record->EducationTime / 3600;
    };
    // The destroyed first prisoner used up one short term, and the index counts from 0. With an
    // amount of 5, the second to fifth arrivals are left with short terms, at indexes 0 to 3, and
    // 3 is 5 - 2.
    const int lastShort = GameConfig::Instance().PrisonerRleaseInAdvanceAmount - 2;
    EXPECT_EQ(termOf(lastShort), GameConfig::Instance().PrisonerRleaseInAdvanceHour);
    EXPECT_EQ(termOf(lastShort + 1), Level().MaxEducationTime);
}

TEST_F(PrisonerManagerTest, OnlyAdmittedPrisonersWearDownAndTheirRoomsItemsTopThemUp) {
    Cheats::BuildEverything();
    PrisonerController& admitted = Admit();
    const PrisonerController& newcomer = Arrive();
    const PrisonerAttributes start = admitted.Record->Attributes;
    // Put into his cell so that its items reach him; the buff list checked below must then hold
    // the cell.
    admitted.Object().SetPosition(admitted.Cell().ArtInfo().SpawnPoint);
    admitted.EnterEvent(PrisonEventShowType::Angry);
    game.Wait(0.5);

    // Newcomers begin with equal attributes, so the start of the admitted one serves for both.
    EXPECT_EQ(newcomer.Record->Attributes, start);
    EXPECT_THAT(admitted.ItemBuffList, testing::Contains(Engine::Ref(&admitted.Cell())));
    EXPECT_LT(admitted.Record->Attributes.Satiety, start.Satiety);
    const PrisonerAttributes change = PrisonerAttributes::Difference(start, admitted.Record->Attributes);
    // Satiety gets no help from the cell, so at least one of the three that its items raise must
    // come out better than satiety.
    EXPECT_GT(std::max({change.Mood, change.Comfort, change.Safety}), change.Satiety);
}

TEST_F(PrisonerManagerTest, HighPressureRaisesATip) {
    PrisonerController& prisoner = Admit();
    int tips = 0;
    Messages::OnMainPageInfo.AddListener(&prisoner, [&tips](std::shared_ptr<MainPageInfoDataBase> line) {
        const auto tip = std::dynamic_pointer_cast<MainPageTextData>(line);
        // The cast gives null for other kinds of line, and the condition then adds 0.
        tips += tip && tip->ID == 2;
    });
    game.Frame();
    EXPECT_EQ(tips, 0);
    prisoner.Record->Attributes.SetPercentage(0.25f);
    // The term offers a pressure of 1, but the total stops at 1. With all attributes at a quarter
    // the static part is about 0.75, so 0.25 of the term is left.
    prisoner.AddDynamicPressure({.Type = DynamicPressureType::Add_Current, .TotalAddPressure = 1});
    game.Frame();
    EXPECT_EQ(tips, 1);
    EXPECT_NEAR(Manager().AveragePressureCache(), 1, 1e-3);
    EXPECT_NEAR(prisoner.GetDynamicPressure(), 0.25, 1e-2);
    // The listener holds a reference to a local variable, so it has to go before the test returns.
    Messages::OnMainPageInfo.RemoveListeners(&prisoner);
}

// The static pressure is kept from one frame to the next while the attributes stay as they were.
TEST_F(PrisonerManagerTest, TheStaticPressureFollowsEveryChangeOfTheAttributes) {
    PrisonerController& prisoner = Admit();
    PrisonerAttributes& attributes = prisoner.Record->Attributes;
    // Setting the same value twice covers the kept result. The steps to the nearest float are the
    // smallest changes there are, and a comparison with a tolerance would miss them.
    const std::vector<std::function<void()>> changes = {
        [&] { attributes.SetPercentage(0.5f); },
        [&] { attributes.SetPercentage(0.5f); },
        [&] { attributes.Comfort = std::nextafter(attributes.Comfort, 0.0f); },
        [&] { attributes.Cleanliness = 0; },
        [&] { attributes.Health = std::nextafter(attributes.Health, 1e9f); },
        [&] { attributes.SetPercentage(0.5f); },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        game.Frame();
        // The expected value is worked out afresh from the attributes after the frame and compared
        // exactly, so a value kept one change too long fails.
        EXPECT_EQ(prisoner.GetStaticPressure(), PrisonerRules::StaticPressure(prisoner.Record->Attributes))
            << "after change " << step;
        EXPECT_EQ(prisoner.FinalPressureCache,
                  std::min(prisoner.GetStaticPressure() + prisoner.GetDynamicPressure(), 1.0f))
            << "after change " << step;
    }
}

TEST_F(PrisonerManagerTest, AReleaseRemovesPaysAndCountsInOneSaveAndTheManWalksOff) {
    PrisonerController& prisoner = Admit();
    EndTerm(prisoner);
    const int cash = Cash();
    const int exp = PrisonerRules::ReleaseExp(Level(), prisoner.HazardLevel());
    SaveSpy spy;
    prisoner.StartReleaseMove();
    // The second call must have no effect: a repeated release would show as another save or a
    // second payment.
    prisoner.StartReleaseMove();

    // Exactly one save, in which the cash, both counts and the removal are already together. A
    // save between these steps would leave a half-done release on disk.
    EXPECT_THAT(spy.saves, ElementsAre(SaveSpy::Seen{cash + Level().ReleaseCashReward, 1, 1, 0}));
    EXPECT_EQ(AccountManager::Instance()->OfficerExp(), exp);
    EXPECT_TRUE(Manager().AllReleasePrisoner().empty());
    const auto& citizens = Manager().GetComponent<ReleaseEffects>()->AllCitizen();
    ASSERT_EQ(citizens.size(), 1u);
    // Taken now, because the list is empty by the time his position is read.
    const Engine::Ref<CitizenController> citizen = citizens.front().Get();
    game.WaitUntil([&] { return citizens.empty(); }, "the citizen to leave");
    EXPECT_GT(glm::distance(citizen->Position(), prisoner.Position()), 30);
}

TEST_F(PrisonerManagerTest, AnUntappedReleaseCompletesAfterItsHoursAsSoonAsNothingHoldsHim) {
    PrisonerController& prisoner = Admit();
    EndTerm(prisoner);
    const auto passAnHour = [] { SimGameTimer::Instance()->Advance(3600); };
    // Stops one hour short of the limit. With a limit of 3, two hours pass here, the third passes
    // during the event below and the fourth releases him.
    for (int hour = 1; hour < GameConfig::Instance().AutoRleaseHour; ++hour)
        passAnHour();
    EXPECT_EQ(Manager().PrisonerCount(), 1);

    // The release falls due while he is in an event. It must wait for the end of the event and not
    // be dropped.
    prisoner.EnterEvent(PrisonEventShowType::Angry);
    passAnHour();
    EXPECT_EQ(Manager().PrisonerCount(), 1);
    prisoner.ExitEvent();
    passAnHour();
    EXPECT_EQ(Manager().PrisonerCount(), 0);
}

TEST_F(PrisonerManagerTest, APrisonerReleasedBeforeHisRegistrationLeavesNoGhost) {
    // He is still a newcomer here, since Arrive does not take him past the registry. Releasing him
    // must not leave him in the count of completed entries.
    PrisonerController& prisoner = Arrive();
    EndTerm(prisoner);
    prisoner.StartReleaseMove();
    EXPECT_EQ(Manager().EnterCompletePrisonerCount(), 0);
    // This newcomer's term is still running, so he is refused.
    EXPECT_FALSE(Arrive().StartReleaseFromPrison());
}

TEST_F(PrisonerManagerTest, AReleaseLeftPendingIsPaidOnceOnReturnWithoutExperienceInAPassedPrison) {
    EndTerm(Admit());
    game.EnterPrison(2);
    // Read from the first prison's own record, since Cash() now gives the cash of the second
    // prison.
    const int cash = GameLevelManager::Instance()->GetGameLevel(1).Cash;
    SaveSpy spy;
    game.EnterPrison(1);

    const SaveSpy::Seen pending{cash, 0, 0, 1};
    const SaveSpy::Seen paid{cash + Level().ReleaseCashReward, 1, 1, 0};
    // Each save must show the release either wholly pending or wholly done. Paid but still in his
    // cell, or gone but unpaid, matches neither.
    EXPECT_THAT(spy.saves, Each(testing::AnyOf(pending, paid)));
    EXPECT_EQ(AccountManager::Instance()->OfficerExp(), 0);
    // Loading the save once more shows that the payment was stored with the release and is not
    // made a second time.
    Restart();
    EXPECT_EQ(Cash(), paid.cash);
    EXPECT_EQ(Manager().FinalMoralizeCount(), 1u);
    EXPECT_EQ(Manager().PrisonerCount(), 0);
}

// A release still pending when the game was closed is paid as the prison opens again, and the player sees it paid
// as soon as the prison is in view: after the welcome back, when that greets him.
TEST_F(PrisonerManagerTest, AReleaseLeftPendingAtQuitIsSeenPaidOnceThePrisonIsInView) {
    struct Case {
        double awaySeconds;
        bool isGreeted;
    };
    // Both cases run in the same game, one after the other, so the cash is read anew in each
    // round. One minute away brings no greeting and ten minutes do.
    for (const Case& away : {Case{60, false}, Case{600, true}}) {
        SCOPED_TRACE(away.awaySeconds);
        EndTerm(Admit());
        const int cash = Cash();
        Restart(away.awaySeconds);
        // The money is there directly after the restart, before the prison is in view; only the
        // showing of it waits.
        EXPECT_EQ(Cash(), cash + Level().ReleaseCashReward);
        EXPECT_EQ(Manager().PrisonerCount(), 0);
        if (away.isGreeted) {
            game.Until("OfflinePage");
            game.Wait(1);
            // After a second behind the greeting the notice must still be held back, or the player
            // would miss it.
            EXPECT_FALSE(game.Shows(Loc::GetText("ui_prisoner_out")));
            game.Tap("btnContinue");
        }
        game.UntilInPrison();
        game.Wait(0.5);
        EXPECT_TRUE(game.Shows(Loc::GetText("ui_prisoner_out")));
        EXPECT_TRUE(IsRewardFlying());
        game.Wait(4);
        EXPECT_FALSE(game.Shows(Loc::GetText("ui_prisoner_out")));
    }
}

TEST_F(PrisonerManagerTest, ARestartBringsEverybodyBackAdmittedAndCountsEachOnce) {
    PrisonerController& admitted = Admit();
    admitted.Record->Attributes.SetPercentage(0.5f);
    Arrive();
    EXPECT_EQ(Manager().EnterPrisonerCount(), 1u);

    Restart();
    // The second restart would show a count that grows with each loading.
    Restart();
    ASSERT_EQ(Manager().EnterCompletePrisonerCount(), 2);
    // The one who was still a newcomer when the game closed now counts as entered too.
    EXPECT_EQ(Manager().EnterPrisonerCount(), 2u);
    for (const auto& prisoner : Manager().AllPrisoner()) {
        EXPECT_TRUE(prisoner->PrisonerSM->IsIn(PrisonerState::Schedule));
        // The first bed belongs to the prisoner set to half, which is 50 of 100; the other kept
        // the starting value of 70. The margin of 1 leaves room for a little wear.
        EXPECT_NEAR(prisoner->Record->Attributes.Satiety, prisoner->BedIndex == 0 ? 50 : 70, 1);
    }
}

TEST_F(PrisonerManagerTest, ASavedPrisonerWhoCannotBePlacedIsKeptInTheSave) {
    const PrisonerController& prisoner = Admit();
    const int cellId = prisoner.Cell().Id();
    // Two ways of having no place: a copy filed under an id that no cell answers to, and below it
    // a bed index beyond the beds of the cell.
    Manager().GetPrisonerRoomRecord(12345).PrisonerList.push_back(std::make_shared<PrisonerRecord>(*prisoner.Record));
    prisoner.Record->BedIndex = 9;
    // Saved now, so that the restart loads the changed records.
    RecordManager::Current()->Save(ETransactionName::GameHourPass, true);

    Restart();
    EXPECT_EQ(Manager().PrisonerCount(), 0);
    // Neither man appears in the prison, but both records must still be there, or the next save
    // would lose them for good.
    EXPECT_EQ(Manager().GetPrisonerRoomRecord(cellId).PrisonerList.size(), 1u);
    EXPECT_EQ(Manager().GetPrisonerRoomRecord(12345).PrisonerList.size(), 1u);
}

} // namespace
} // namespace Gaolwick
