/*
 * Plays scripted tours through the game and takes a picture at each stop, checking the visible
 * texts and the reported errors there. A Tour holds one game, the page files seen in it and the
 * number of pictures, and the free functions lead it through one area each. Stops made with Then
 * build on the state left by the stop before, while those made with Visit begin at the main page,
 * so the order matters. Side tours in games of their own hand their results to the main one, which
 * finally reports the page files that none of them showed.
 */
#include "dev/gallery/gallery.h"

#include "dev/check/check.h"
#include "dev/game_driver.h"
#include "dev/player/hands.h"
#include "dev/player/investigator.h"
#include "dev/script.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "engine/ui/inspect.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/config/records/officer_records.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/pages/dispatch_special_reward_page.h"
#include "game/features/festival/cai_shen.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/pages/quest_reward_popup.h"
#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/minigames/mirrors.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/save/game_record.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/prison/actors/citizen_controller.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/pages/tips_page.h"

#include <set>

namespace Dev {
namespace {

using namespace Gaolwick;

/// Long enough for a page to open and for what is on it to come to rest.
constexpr double kSettleSeconds = 0.7;
// The first leaf opens with the page; the other five are reached by NextButton.
constexpr int kHelpLeaves = 6;

/// No text for players has an underscore or a brace, and terms and unfilled arguments do.
bool LooksRaw(std::string_view text) {
    return text.find_first_of("_{") != text.npos;
}

// Drives one game from stop to stop and keeps the record of what was pictured. The faults are held
// by reference, so their collector must outlive the tour.
class Tour {
public:
    Tour(std::string folder, const DriverOptions& options, Faults& faults)
        : _folder(std::move(folder)), _faults(faults), _game(options) {}

    int PictureCount() const { return _pictureCount; }
    GameDriver& Game() { return _game; }

    /// Goes on from wherever the tour is, and takes a picture. A stop that fails is a fault, but does not end the tour.
    void Then(const std::string& name, const std::function<void()>& reach) {
        // When the way throws, neither the picture nor its checks happen, and pages open at that
        // moment are not counted as shown. The name becomes the PNG's name, so each stop in the
        // shared folder needs its own.
        _faults.Try(name, [&] {
            reach();
            _game.Wait(kSettleSeconds);
            Picture(name);
        });
    }
    void Then(const std::string& name, std::string_view script) {
        Then(name, [&] { RunScript(_game, script, [](const std::string&) {}); });
    }

    /// The same, but from the main page.
    template <class Way>
    void Visit(const std::string& name, const Way& way) {
        // Returning is tried separately from the stop: if it fails, that is a fault of its own,
        // and the stop is still attempted from wherever the game is. The template passes a script
        // or a function on to the matching Then.
        _faults.Try(name, [this] { ReturnToMainPage(); });
        Then(name, way);
    }

    const std::set<std::string>& PicturedFiles() const { return _picturedFiles; }
    /// Counts what an earlier tour pictured as pictured here too.
    void Absorb(const std::set<std::string>& files, int pictureCount) {
        // A page seen in both games counts once, while every picture counts. This must come before
        // ExpectEveryPagePictured, or pages seen only on a side tour are reported as missed.
        _picturedFiles.insert(files.begin(), files.end());
        _pictureCount += pictureCount;
    }

    void ExpectEveryPagePictured() {
        for (const std::string& path : Engine::Assets::List("pages", ".xml")) {
            // Pages are matched by bare file name: a path such as pages/shop/UI_ShopPanel.xml is
            // looked up as UI_ShopPanel.xml. Files without the UI_ prefix are let pass.
            const std::string file = path.substr(path.rfind('/') + 1);
            _faults.Expect(!file.starts_with("UI_") || _picturedFiles.contains(file), path,
                           "the tour does not show it");
        }
    }

private:
    void ReturnToMainPage() {
        // The stop before may have left the game in the middle of a level change, as the clouds
        // stop can, so the prison is awaited before the hands look for a way back.
        _game.UntilInPrison();
        Hands(_game).ReturnToMainPage();
    }

    void Picture(const std::string& name) {
        // Hidden before every shot, since it would otherwise be in the picture and its texts in
        // the checks below.
        if (const auto console = Engine::Scenes::FindObject("GMCanvas"))
            console->SetActive(false);
        _game.Shot(_folder + "/" + name + ".png");
        ++_pictureCount;
        for (const std::string& page : _game.Pages())
            _picturedFiles.insert("UI_" + page + ".xml");

        for (const Engine::Inspect::SeenText& seen : Engine::Inspect::VisibleTexts()) {
            const std::string where = Engine::Format("{0}, {1} \"{2}\"", name, seen.object->Name(), seen.text);
            _faults.Expect(!seen.overflows, where, "it overflows");
            // Two separate signs: characters that only raw text has, and a term that the language
            // table does not know. A text without a term is judged by its characters alone.
            _faults.Expect(!LooksRaw(seen.text) && (seen.term.empty() || Loc::HasTerm(seen.term)), where,
                           "it is a raw term");
            const std::string missing = Engine::MissingGlyphs(seen.text);
            _faults.Expect(missing.empty(), where, "the font lacks {0}", missing);
        }
        // Taken at each stop, so that errors are charged to the stop during which they arose;
        // those from the return to the main page count for the stop that follows it.
        const std::string errors = _game.TakeErrors();
        _faults.Expect(errors.empty(), name, "{0}", errors);
    }

    std::string _folder;
    Faults& _faults;
    GameDriver _game;
    std::set<std::string> _picturedFiles;
    int _pictureCount = 0;
};

RoomInstance& FirstRoom(PrisonRoomType type, bool isBuilt) {
    // Throws when there is none, so it belongs inside a stop's function, where the throw becomes a
    // fault of that stop.
    for (const Engine::Ref<RoomInstance>& room : RoomInstanceManager::Current()->RoomInstanceList())
        if (room->Type() == type && room->IsUnlocked() == isBuilt)
            return *room;
    throw Engine::Error("The prison has no such room");
}

/// Shows a page that has no way out of its own, and takes it away again.
void Glimpse(Tour& tour, UIPageID id, const std::string& name) {
    tour.Visit(name, [id] { UIManager::Instance()->OpenPage(id); });
    // Stands outside the stop, so the page is taken away even when its picture failed and cannot
    // cover the stops that follow.
    UIManager::Instance()->ClosePage(id, false);
}

void TourFirstDay(Tour& tour) {
    tour.Then("hub-new", "until MainPage\nwait 2");
    tour.Visit("quests", "open QuestPanel");
    tour.Visit("room-kitchen", [] { FirstRoom(PrisonRoomType::Kitchen, true).OpenSelectedUi(); });
    tour.Visit("room-cell", [] { FirstRoom(PrisonRoomType::Cell, true).OpenSelectedUi(); });
    // The cash is given first, so that the button can be used on the cell's page left open by the
    // stop before.
    tour.Then("quest-done", "give cash 1000\ntap Tutorial_UpgradeButton");
    tour.Visit("offer-cash", [] { QuestRewardPopup::Offer(false); });
    tour.Visit("offer-gems", [] { QuestRewardPopup::Offer(true); });
    tour.Visit("map", "tap btnLevels");
    tour.Visit("rank", "tap gradeButton");
    tour.Visit("settings", "tap btnSetting");
    tour.Then("language", "tap btnLanguage");
    // Closed directly, since it was opened from the settings and the next visit starts from the
    // main page.
    UIManager::Instance()->ClosePage(UIPageID::LanguagePage, false);
    tour.Visit("help-1", "tap btnGameHelp");
    for (int leaf = 2; leaf <= kHelpLeaves; ++leaf)
        tour.Then(Engine::Format("help-{0}", leaf), "tap NextButton");
    for (const TipsPageStyle style : Engine::EnumValues<TipsPageStyle>())
        tour.Visit(Engine::Format("tips-{0}", Engine::EnumName(style)), [style] { TipsPage::Show(style); });
}

/// The first main case: its docket, a wrong verdict heard again, and the win.
void TourCourt(Tour& tour) {
    // From the second stop on, each goes on with the same case, so a failure here carries over to
    // those after it.
    tour.Visit("court-docket", "clock 6 59\nwait 5\ntap trialEntry");
    tour.Then("court-hearing", "tap btnEnter\nuntil TrialDialogueFlowPanel\nwait 7");
    tour.Then("court-lost", "choose wrong\nuntil TrialResultPopup\nwait 1");
    tour.Then("court-again", "tap btnTryAgain\nwait 1");
    tour.Then("court-search", "choose right\nchoose right\nchoose right\nuntil TrialMiniGamePanel\nwait 2");
    tour.Then("court-search-skip", "tap btnSkip\nuntil TrialMiniGameAdsPopup");
    tour.Then("court-search-clue", [&tour] {
        // The stop before asked to skip the search; cancelling leads back into it.
        RunScript(tour.Game(), "tap btnCancel\nwait 1", [](const std::string&) {});
        const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
        tour.Game().TapWorld(hunt->Clues().front()->Object().Position());
        tour.Game().Until("TrialMiniGameCluePopup");
    });
    tour.Then("court-search-done", [&tour] {
        RunScript(tour.Game(), "tap btnClueConfirm\nwait 1", [](const std::string&) {});
        const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
        // Goes through the clues not yet found, which leaves out the one tapped at the last stop.
        // Each popup is confirmed before the next tap, as it would lie in the way.
        for (const auto& clue : hunt->Clues())
            if (clue->TriggerCount() == 0) {
                tour.Game().TapWorld(clue->Object().Position());
                RunScript(tour.Game(), "until TrialMiniGameCluePopup\ntap btnClueConfirm\nwait 1",
                          [](const std::string&) {});
            }
        tour.Game().Until("TrialMiniGameResultPopup");
    });
    tour.Then("court-won", "tap btnCloseCase\nchoose right\nuntil TrialResultPopup\nwait 1");
    tour.Then("court-collected", "tap btnGet\nwait 2");
}

/// The investigations that have ways of their own, each at its start, while its own way is followed, and solved;
/// outside any case.
void TourCaseGames(Tour& tour) {
    // Bounds the mirror searches, so that one that makes no progress goes on to the wait for the
    // result and does not loop for ever.
    constexpr int kMostTouches = 20;
    GameDriver& game = tour.Game();
    const auto readClue = [&game] {
        RunScript(game, "until TrialMiniGameCluePopup\ntap btnClueConfirm\nwait 1", [](const std::string&) {});
    };
    // What each shows while it is played: the heap gone, or the last swing of the stick.
    const std::function<void()> storeroom = [&game] {
        while (TouchCaseGame(game))
            game.Wait(0.5);
    };
    const std::function<void()> robe = [&] {
        // Reads the clue after each swing but the last, so that the picture catches the last
        // swing; its clue is left for the solving stop, which is why the robe is solved by a
        // single readClue.
        for (int swing = 0; swing < HitClothController::kHits - 1; ++swing) {
            TouchCaseGame(game);
            readClue();
        }
        TouchCaseGame(game);
        game.Wait(0.3);
    };
    // And how the rest is found.
    const std::function<void()> lookAround = [&] {
        const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
        for (const auto& clue : hunt->Clues())
            if (clue->TriggerCount() == 0) {
                game.TapWorld(clue->Object().Position());
                readClue();
            }
    };
    // The mirror woken and over its first clue, before it has looked long enough; and the other turned round.
    const std::function<void()> inn = [&] {
        TouchCaseGame(game);
        const auto mirror = TrialManager::Instance()->CurrMiniGame()->GetComponentInChildren<AncientMirrorController>();
        const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
        const auto screen = [](Engine::Vec3 point) {
            return Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(point));
        };
        // The middle of the clue's collider, which need not be the object's own position.
        const Engine::Vec3 under = hunt->Clues().front()->GetComponent<Engine::BoxCollider>()->WorldBounds().Center();
        game.Drag(screen(mirror->Object().Position()), screen(under), 0.4);
    };
    const std::function<void()> shrine = [&] { TouchCaseGame(game); };
    const std::function<void()> mirrorShows = [&] {
        // A clue popup is read before anything else is touched, and reading takes a turn of the
        // twenty as a touch does. When nothing can be touched yet, half a second passes before the
        // next look.
        for (int touch = 0; touch < kMostTouches && !game.IsOpen("TrialMiniGameResultPopup"); ++touch) {
            if (game.IsOpen("TrialMiniGameCluePopup"))
                readClue();
            else if (!TouchCaseGame(game))
                game.Wait(0.5);
        }
    };
    // Each row gives the number to investigate, the picture's name, the way to play and the way to
    // solve. The lambda readClue is wrapped because the rows must all have one type.
    for (const auto& [id, name, play, solve] :
         {std::tuple(4, "storeroom", storeroom, lookAround), std::tuple(5, "robe", robe, std::function(readClue)),
          std::tuple(6, "inn", inn, mirrorShows), std::tuple(7, "shrine", shrine, mirrorShows)}) {
        tour.Visit(Engine::Format("search-{0}", name), Engine::Format("investigate {0}\nwait 1", id));
        tour.Then(Engine::Format("search-{0}-played", name), play);
        tour.Then(Engine::Format("search-{0}-solved", name), [&] {
            solve();
            game.Until("TrialMiniGameResultPopup");
        });
    }
}

/// The warehouse that is looked round, at its start, with its strongbox open and the mark over the tallies, and solved.
void TourWarehouse(Tour& tour) {
    // Finds up to count more clues. Those already found are skipped without being counted, so
    // find(3) after find(2) goes on where the first left off. The count is tested before the tap:
    // at the third unfound clue, find(2) returns.
    const auto find = [&tour](int count) {
        const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
        for (const auto& clue : hunt->Clues()) {
            if (clue->TriggerCount() > 0)
                continue;
            if (count-- <= 0)
                return;
            // The strongbox's first tap shoves the cloth before it aside.
            for (int tap = 0; tap < 2 && !tour.Game().IsOpen("TrialMiniGameCluePopup"); ++tap) {
                tour.Game().TapWorld(clue->Object().Position());
                tour.Game().Wait(1.2);
            }
            RunScript(tour.Game(), "until TrialMiniGameCluePopup\ntap btnClueConfirm\nwait 1",
                      [](const std::string&) {});
        }
    };
    tour.Visit("search-warehouse", [&tour] {
        // The search before may have been left at its result.
        if (tour.Game().IsOpen("TrialMiniGameResultPopup"))
            tour.Game().Tap("btnCloseCase");
        // A new investigation is started only once the trial manager has let go of the old one.
        tour.Game().WaitUntil([] { return !TrialManager::Instance()->IsTrialProcessing(); }, "the search before to end",
                              20);
        RunScript(tour.Game(), "investigate 20\nwait 1", [](const std::string&) {});
    });
    tour.Then("search-warehouse-found", [find] { find(2); });
    tour.Then("search-warehouse-solved", [&tour, find] {
        find(3);
        tour.Game().Until("TrialMiniGameResultPopup");
    });
}

void TourPromotion(Tour& tour) {
    AccountManager& account = *AccountManager::Instance();
    // Grants the full needs of the current level, so the promotion does not depend on what the
    // stops before have earned.
    account.AddExp(account.CurrentLevelInfo().Exp);
    account.AddOfficerPrisonerMoralize(account.CurrentLevelInfo().PrisonerNeeded);
    tour.Visit("promotion", "tap gradeButton\nwait 1\ntap levelUpButton\nwait 2");
    tour.Visit("room-plot", [] {
        RoomInstance& plot = FirstRoom(PrisonRoomType::Cinic, false);
        plot.ApplyState(RoomState::Allow);
        plot.OpenSelectedUi();
    });
    tour.Then("room-rising", "give cash 5000\ntap Tutorial_BuildButton\nwait 2");
}

void TourFullPrison(Tour& tour) {
    // The prison is given 25 seconds at speed 4 to come to life, and the speed is set back to 1 so
    // that later stops run at the ordinary pace.
    tour.Visit("hub-full", "build-all\nhire-all\ngive cash 50000\ncarriage\nspeed 4\nwait 25\nspeed 1\nneeds 60");
    tour.Visit("schedule", "tap btnSchedule");
    tour.Visit("staff", "tap btnOfficers");
    tour.Visit("prisoners", "tap btnPrisoners");
    Glimpse(tour, UIPageID::PrisonersInfoPage, "prisoner-info");
    tour.Visit("statistics", "tap btnStatistics");
    tour.Then("statistics-prisoners", "tap prisonerDetailButton");
    tour.Then("statistics-staff", "tap backButton\nwait 1\ntap occupationDetailButton");
    tour.Then("statistics-works", "tap backButton\nwait 1\ntap buildDetailButton");
    UIManager::Instance()->ClosePage(UIPageID::StatisticsPage, false);
    tour.Visit("double-gain", "open DoubleGainPanel");
    tour.Visit("allowance", "open AllowancePanel");
    tour.Visit("speed-up", "open SuperAccelerationPanel");
}

void TourTrouble(Tour& tour) {
    constexpr int kEventId = 1;
    /// The one that leads to spot-the-difference.
    constexpr int kInspectionEventId = 23;
    const auto visitEvent = [&tour](const std::string& picture, int eventId) {
        tour.Visit(picture, [eventId] {
            PrisonEventManager::Instance()->StartEventDebug(eventId, true);
            PrisonEventManager::Instance()->FocusEvent();
        });
        // Ended outside the stop, so that a failed picture does not leave the event running into
        // the next one.
        PrisonEventManager::Instance()->EndEvent(true);
    };
    visitEvent("event", kEventId);
    visitEvent("event-inspection", kInspectionEventId);
    tour.Visit("penalty", "give instruments 2\npunish all");
    tour.Then("penalty-scene", "tap Tutorial_PenaltyUseButton\nwait 1");
    tour.Then("penalty-result", "until PenaltyResultWindow\nwait 2");
    tour.Visit("rebellion", "needs 5\nrebellion\nwait 3");
    tour.Then("rebellion-end", "speed 4\nuntil RebellionSettlementWindow\nspeed 1\nwait 1");
    tour.Visit("rebellion-lost", "open RebellionFailureWindow");
}

void TourOfficialBusiness(Tour& tour) {
    // The script's waits come on top of the 0.7 seconds that each stop settles: this opening is
    // pictured about 2.3 seconds after the script starts the game.
    tour.Visit("whack-mole-opening", "minigame WhackMole\nwait 1.6");
    tour.Then("whack-mole-play", "wait 4\ntap-at 360 560\nwait 0.05");
    tour.Then("whack-mole-pause", "tap PauseButton\nuntil OfficialBusinesLevelPausePage");
    // Long enough untouched for the round to run out, so nothing has to be played to lose.
    tour.Then("whack-mole-lost", "tap ContinueButton\nwait 48");
    tour.Then("whack-mole-left", "tap SettlementExitBtn\nwait 2\nuntil MainPage");
    tour.Visit("cards-opening", "minigame PlayCards\nwait 1.2");
    tour.Then("cards-turn", "wait 5");
    tour.Then("cards-pause", "tap PauseButton\nuntil OfficialBusinesLevelPausePage");
    tour.Then("cards-settled", "tap ContinueButton\nwait 0.5\ntap StopTakeCardBtn\nwait 16");
    tour.Then("cards-left", "tap SettlementExitBtn\nwait 2\nuntil MainPage");
    tour.Visit("spot-it-opening", "minigame-level SpotIt 1\nwait 1.2");
    // The wrong tap goes wherever the picture itself takes a touch, at any size of the screen, and costs its time.
    tour.Then("spot-it-play", "wait 3\ntap SpotItSourceButton\nwait 0.3\ntap BgButton\nwait 0.2");
    tour.Then("spot-it-pause", "tap PauseButton\nuntil OfficialBusinesLevelPausePage");
    tour.Then("spot-it-time-up", "tap ContinueButton\nwait 80.2");
    tour.Then("spot-it-lost", "wait 3");
    tour.Then("spot-it-left", "tap SettlementExitBtn\nwait 2\nuntil MainPage");
    // The first 3.5 seconds let the opening pass before the first tap; the ten rounds of tap and
    // wait then add 2.5 seconds of pauses.
    std::string findEverything = "minigame-level SpotIt 2\nwait 3.5\n";
    for (int difference = 0; difference < 10; ++difference)
        findEverything += "tap SpotItSourceButton\nwait 0.25\n";
    tour.Visit("spot-it-found", findEverything + "wait 0.3");
    tour.Then("spot-it-won", "wait 3");
    tour.Then("spot-it-taken", "tap SettlementGetBtn\nwait 2\nuntil MainPage");
    tour.Visit("official-list", [] {
        // Only a record brings pending events.
        GameRecord record;
        record.OfficialBusiness.EventStates = {{std::nullopt, 1, 1, 125.5f}, {std::nullopt, 3, 2, 600}};
        OfficialBusinessManager::Instance()->Load(record);
        UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
    });
    tour.Then("official-list-empty", [] {
        // An empty record clears the two events again, so they do not stay for the stops that
        // follow.
        OfficialBusinessManager::Instance()->Load(GameRecord{});
        UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
    });
    tour.Visit("official-reward", [] {
        OfficialBusinessManager::Instance()->CompleteEvent(
            OfficialBusinessManager::Instance()->GetRandomEvent(OfficialEventType::WhackMole));
    });
    tour.Then("official-reward-taken", "tap GetRewardButton\nwait 1");
}

/// Dispatch once it opens: the draw, the book, a jailer's page, a mission sent and collected, and its special reward.
void TourDispatch(Tour& tour) {
    constexpr int kDispatchRank = 5;
    constexpr int kHiddenRewardRow = 4;
    DispatchManager& dispatch = *DispatchManager::Instance();
    tour.Visit("dispatch-map", [&] {
        // The rank and the stock come before the button is tapped, as the map must already find
        // dispatch open.
        AccountManager::Instance()->DebugLevelUp(kDispatchRank);
        dispatch.FullDispatchStock();
        RunScript(tour.Game(), "give gems 200\ngive cash 20000\nwait 1\ntap dispatchButton\nwait 1", {});
    });
    tour.Then("dispatch-locked", "tap Point7");
    tour.Then("handbook-empty", "tap handBookBtn");
    tour.Then("draw", "tap drawBtn");
    tour.Then("draw-gained", "tap Card1\nwait 1");
    tour.Then("draw-video", "tap closeBtn\nwait 1.5");
    tour.Then("draw-leave", "tap closeBtn");
    tour.Then("draw-odds", "tap giveUpBtn\nwait 1\ntap ratesBtn");
    // The book sorts its owned jailers to the front as it opens.
    tour.Then("handbook", "tap closeBtn\nwait 0.5\ntap closeBtn\nwait 1\ntap handBookBtn");
    tour.Then("jailer", "tap HandBookCell");
    tour.Then("jailer-raised", "tap LevelUp/Button\nwait 0.5");
    tour.Visit("dispatch-setup", "tap dispatchButton\nwait 1\ntap Point1");
    tour.Then("dispatch-team", "tap Slot1\nwait 0.3\ntap HandleJailerCell");
    tour.Then("dispatch-sent", "tap dispatchBtn");
    // Forces the mission to its end, so that the next stop can collect it without waiting.
    tour.Then("dispatch-running", [&] { dispatch.CompleteDispatch_Debug(); });
    tour.Then("dispatch-done", [&] {
        // Set before the point is tapped, because collecting this mission is what leads to the
        // special reward.
        dispatch.GetDispatchRecord(1)->IsSpecialReward = true;
        RunScript(tour.Game(), "wait 1\ntap Point1", {});
    });
    tour.Then("dispatch-special", "tap getBtn\nwait 1");
    // The special reward has no way out but a choice, which may ask for a video or reveal a hidden reward.
    tour.Then("dispatch-special-taken", [&] {
        GameDriver& game = tour.Game();
        RunScript(game, "tap choiceA\nwait 1", {});
        // The outcome decides which of these buttons appear, so each is tapped only if it is
        // there, and looked for only after the one before it has been dealt with.
        for (const char* next : {"getVideoReward", "getBtn", "closeBtn"})
            if (game.Locate(next))
                RunScript(game, Engine::Format("tap {0}\nwait 1", next), {});
    });
    tour.Visit("dispatch-hidden", [] {
        // Opened with the first choice of a fixed row, so the hidden reward is shown whatever the
        // choice above revealed.
        const auto& choice = TableManager::TbDispatchSpecialReward().GetById(kHiddenRewardRow).ChoiceA;
        if (const auto page = UIManager::Instance()->OpenPage<DispatchSpecialRewardUnknownPage>(
                UIPageID::DispatchSpecialRewardUnknownPage))
            page->SetData(choice);
    });
    tour.Then("dispatch-hidden-taken", "tap getBtn\nwait 1");
}

void TourComingAndGoing(Tour& tour) {
    tour.Visit("offline", "away 7200\nuntil OfflinePage\nwait 1");
    tour.Visit("message", [] {
        UiUtilities::CommonPopSingle(Loc::GetText("quest_offer_text"), {}, Loc::GetText("quest_offer_title"));
    });
    UIManager::Instance()->ClosePage(UIPageID::CommonPop, false);
    Glimpse(tour, UIPageID::NetWorkWaitingPop, "waiting");
    // Starts the change to level 2, where the stops from here on, those of TourOffers included,
    // are played; the return in the next visit waits for the prison.
    tour.Visit("clouds", [] { GameLevelManager::Instance()->LoadGameLevel(2, true); });
    tour.Visit("hub-second", "clock 21 0\nwait 5");
}

void TourOffers(Tour& tour) {
    tour.Visit("sign-in", "tap SignInButton");
    tour.Then("sign-in-taken", "tap btnGet\nwait 1");
    tour.Visit("online-reward", "tap onlineRewardEntry");
    tour.Visit("shop", "tap shopButton\nwait 1");
    // Switches panes on the shop left open by the stop before. The first entry spells out the pair
    // type, which the braces after it take over.
    for (const auto& [name, pane] : {std::pair{"shop-instruments", ShopPaneId::Penalty},
                                     {"shop-gems", ShopPaneId::Gold},
                                     {"shop-tickets", ShopPaneId::AdTicket},
                                     {"shop-cash", ShopPaneId::Coin}})
        tour.Then(name, [pane] { UIManager::Instance()->GetPage<ShopPanel>(UIPageID::ShopPanel)->SetChildPos(pane); });
    tour.Visit("no-ads", "tap noAdsButton");
}

/// The New Year event, which only a tour that forces it open can show.
void TourFestival(Tour& tour) {
    tour.Then("festival-hub", "until MainPage\nwait 2");
    tour.Visit("festival-wheel", "tap newYearSlotButton\nwait 1");
    tour.Then("festival-spin", "tap slotBtn\nwait 0.5\ntap getVideoReward\nwait 6");
    tour.Then("festival-dates", "tap tipBtn\nwait 1");
    tour.Visit("festival-god", [] {
        const Engine::Vec3 god = CaiShenManager::Current()->CaiShen()->Position();
        CameraManager::Instance()->CurrLevelCameraController()->DirectSet({god.x, 0, god.z}, 5);
    });
    tour.Visit("festival-envelope", [] {
        // An envelope is added first, so that the click has one to open.
        NewYearActivityManager::Instance()->AddRedEnvelope();
        CaiShenManager::Current()->OnCaiShenRedEnvelopeClick();
    });
    tour.Then("festival-envelope-open", "tap clickBtn\nwait 1");
}

/// A new game with the guides on: each touch that the opening guides ask for, and what it leads to.
void TourGuides(Tour& tour) {
    constexpr int kMostTouches = 120;
    tour.Then("guide-000", "wait 8");
    // Ends when no guide is running any more, or after 120 touches if they do not come to an end.
    for (int touch = 1; touch <= kMostTouches && TutorialManager::IsGuideRunning(); ++touch)
        tour.Then(Engine::Format("guide-{0}", 1000 + touch).erase(6, 1), "guide-touches 1");
}

/// What a tour of a game of its own pictured, for the main tour to count.
struct SideTour {
    std::set<std::string> pages;
    int pictures = 0;
};

/// Plays that tour in a game of its own, which ends before this returns.
SideTour TakeSideTour(const std::string& folder, const DriverOptions& options, Faults& faults, void (*walk)(Tour&)) {
    Tour tour(folder, options, faults);
    walk(tour);
    // Copies the results out before the tour and its game are destroyed at the closing brace.
    return {tour.PicturedFiles(), tour.PictureCount()};
}

} // namespace

int PicturePages(const std::string& folder, const DriverOptions& options, Faults& faults) {
    // One game at a time: the festival's tour ends before the main one begins.
    DriverOptions festivalOptions = options;
    // Each side tour changes one switch in its own copy, so the main game runs with the options as
    // given.
    festivalOptions.festivalOpen = true;
    const SideTour festival = TakeSideTour(folder, festivalOptions, faults, TourFestival);
    DriverOptions guidedOptions = options;
    guidedOptions.tutorial = true;
    const SideTour guided = TakeSideTour(folder, guidedOptions, faults, TourGuides);
    Tour tour(folder, options, faults);
    // A new game is needed here, so this tour goes first; later ones change the prison, the rank
    // and the level.
    TourFirstDay(tour);
    TourCourt(tour);
    TourCaseGames(tour);
    TourWarehouse(tour);
    TourPromotion(tour);
    TourFullPrison(tour);
    TourTrouble(tour);
    TourOfficialBusiness(tour);
    TourDispatch(tour);
    TourComingAndGoing(tour);
    TourOffers(tour);
    // Merged before the check and the count, so both cover all three games.
    tour.Absorb(festival.pages, festival.pictures);
    tour.Absorb(guided.pages, guided.pictures);
    tour.ExpectEveryPagePictured();
    return tour.PictureCount();
}

} // namespace Dev
