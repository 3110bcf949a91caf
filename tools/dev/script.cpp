/*
 * Works through a script from top to bottom, acting on a running game through GameDriver.
 * RunScript cuts off one line at a time and splits it into a Call, and Run looks up its first word
 * in kSteps, where the usage text gives both the step's name and its number of arguments. A step
 * reads its arguments from the Call by position and may leave a Json result there, which is
 * printed once the step has passed without a fault. Nothing is undone between lines, so a step
 * starts from the game as the earlier ones left it.
 */
#include "dev/script.h"

#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/player/player.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/root/cheats.h"

#include <cmath>

namespace Dev {
namespace {

using Engine::Error;
using Engine::Json;

/// One line of a script as it is carried out.
struct Call {
    GameDriver& driver;
    // Views into the script's own text, which must outlive the Call. The first word is the step's
    // name, the rest are its arguments.
    std::vector<std::string_view> words;
    // Stays null for a step with nothing to report, and RunScript then prints nothing.
    Json result{};

    // Arguments count from 0 after the step's name: in "hold door 2", Text(0) is "door" and
    // Number(1) is 2. The index is not checked here, because Run has already matched the number of
    // words to the usage.
    std::string Text(std::size_t index) const { return std::string(words[index + 1]); }
    // The comparison is negated so that it refuses a NaN too, which is not less than anything. The
    // bound also keeps the value within an int's range for Whole.
    double Number(std::size_t index) const {
        const std::optional<double> number = Engine::ParseNumber(words[index + 1]);
        if (!number || !(std::abs(*number) < 1e9))
            throw Error(Engine::Format("\"{0}\" is not a usable number", words[index + 1]));
        return *number;
    }
    int Whole(std::size_t index) const { return Engine::TruncateToInt(Number(index)); }
    // Uses up two arguments, so a second point starts at index 2, and what follows two points is
    // at index 4, as in "turn".
    Engine::Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }
};

struct Step {
    /// The step's name and the names of its arguments.
    std::string_view usage;
    // A plain function pointer, so the lambdas in kSteps capture nothing and get what they need
    // from the Call.
    void (*run)(Call&);
};

// For instruments the amount is added for each row of the table, not shared out among them: 3
// gives three of every instrument.
void Grant(Call& call) {
    if (call.Text(0) == "cash")
        Gaolwick::Cheats::AddCash(call.Whole(1));
    else if (call.Text(0) == "gems")
        Gaolwick::Cheats::AddGems(call.Whole(1));
    else if (call.Text(0) == "exp")
        Gaolwick::Cheats::AddExp(call.Whole(1));
    else if (call.Text(0) == "instruments")
        for (const auto& instrument : Gaolwick::TableManager::TbPrisonTortureInstrument().DataList())
            Gaolwick::AccountManager::Instance()->AddTortureInstrumentCount(instrument.Id, call.Whole(1));
    else
        throw Error("Only cash, gems, exp and instruments can be given");
}

// The one argument serves twice: as the enumeration's name for the page to open, and as the name
// that the driver then waits for.
void Open(Call& call) {
    const auto id = Engine::ParseEnum<Gaolwick::UIPageID>(call.Text(0));
    if (!id)
        throw Error("There is no such page");
    Gaolwick::UIManager::Instance()->OpenPage(*id);
    call.driver.Until(call.Text(0));
}

Gaolwick::OfficialEventType MiniGameType(const Call& call) {
    const auto type = Engine::ParseEnum<Gaolwick::OfficialEventType>(call.Text(0));
    if (!type)
        throw Error("There is no such mini-game");
    return *type;
}

void PlayMiniGame(Call& call) {
    if (!Gaolwick::OfficialBusinessManager::Instance()->EnterRandomGame(MiniGameType(call)))
        throw Error("That mini-game cannot be played now");
    call.driver.Until("OfficialBusinesLevelPage");
}

// A random event of the wanted type lends its id and timeout, while the level comes from the
// script. Both checks come before StartEnterGame, because the event is moved into it and cannot be
// looked at afterwards.
void PlayMiniGameLevel(Call& call) {
    Gaolwick::OfficialBusinessManager& host = *Gaolwick::OfficialBusinessManager::Instance();
    const auto any = host.GetRandomEvent(MiniGameType(call));
    auto event =
        Gaolwick::OfficialEventState::New(std::nullopt, any->OfficialEventId, call.Whole(1), any->EventTimeout);
    if (!event->IsValid)
        throw Error("That mini-game has no such level");
    if (host.State != Gaolwick::OfficialBusinesState::Activation)
        throw Error("That mini-game cannot be played now");
    host.StartEnterGame(std::move(event));
    call.driver.Until("OfficialBusinesLevelPage");
}

// As the court's page of the debug console enters one: outside any case, back to the prison when it is left. Like the
// console, it waits for a prison to have been entered.
void Investigate(Call& call) {
    call.driver.UntilInPrison();
    Gaolwick::TrialManager& trials = *Gaolwick::TrialManager::Instance();
    // An unknown id fails here at once, before any waiting for an earlier hearing or
    // investigation.
    if (!Gaolwick::TableManager::TbTrialMiniGame().GetOrDefault(call.Whole(0)))
        throw Error("There is no investigation of that id");
    call.driver.WaitUntil([&] { return !trials.IsTrialProcessing(); }, "the hearing or investigation to end", 5);
    trials.Start(trials.EnterMiniGameDebug(call.Whole(0)));
    call.driver.Until("TrialMiniGamePanel");
}

// The arguments are X and Z on the ground, with the height fixed at 0, then the half height of the
// view. A frame is run after the camera is set, before the next step begins.
void Look(Call& call) {
    const Engine::Vec3 ground{call.Number(0), 0, call.Number(1)};
    Gaolwick::CameraManager::Instance()->CurrLevelCameraController()->DirectSet(ground,
                                                                                static_cast<float>(call.Number(2)));
    call.driver.Frame();
}

// The script gives a percentage and the record takes a fraction: 35 becomes 0.35, while 150 is
// held at 1 and -5 at 0.
void SetNeeds(Call& call) {
    for (const auto& prisoner : Gaolwick::PrisonerManager::Current()->AllPrisoner())
        prisoner->Record->Attributes.SetPercentage(Engine::Clamp01(static_cast<float>(call.Number(0)) / 100));
}

// The camera goes to the victim, so that a following picture is centred on the fight.
void Fight(Call&) {
    const auto victim = Gaolwick::PrisonerManager::Current()->TriggerFightEvent().Victim;
    if (!victim)
        throw Error("No two cellmates are free and close enough to fight");
    Gaolwick::CameraManager::Instance()->CurrLevelCameraController()->DirectSet(victim->Position(), 0);
}

// The rebellion starts in the cell area of the first prisoner in the list, so an empty list has to
// be refused before front() is called.
void Rebel(Call&) {
    Gaolwick::PrisonerManager& prisoners = *Gaolwick::PrisonerManager::Current();
    if (prisoners.IsRebellion() || prisoners.AllEnterCompletePrisoner().empty())
        throw Error("There is a rebellion already, or nobody to start one");
    prisoners.RebellionContext().Start(prisoners.AllEnterCompletePrisoner().front()->OwnerCellAreaId());
}

// The word decides the cause of the penalty, not who is picked: a prisoner is drawn at random
// either way.
void Punish(Call& call) {
    const auto& prisoners = Gaolwick::PrisonerManager::Current()->AllEnterCompletePrisoner();
    const auto cause = call.Text(0) == "all" ? Gaolwick::PenaltyCause::TeachLesson : Gaolwick::PenaltyCause::Fight;
    Gaolwick::PenaltyWindow::Open(*Engine::Random::Pick(prisoners), cause);
    call.driver.Until("PenaltyPage");
}

// Marks the set's cases as won one by one, without a hearing being played.
void WinSet(Call& call) {
    const auto* set = Gaolwick::TableManager::TbTrialVitalCaseSet().GetOrDefault(call.Whole(0));
    if (!set)
        throw Error("There is no such set of main cases");
    for (const auto& c : set->CaseList)
        Gaolwick::TrialManager::Instance()->SetVitalCasePass(set->Id, c.Id);
}

// The word is checked first, so that the last branch below can stand for "search" and not for a
// misspelling.
void Choose(Call& call) {
    const std::string kind = call.Text(0);
    if (kind != "right" && kind != "wrong" && kind != "search")
        throw Error("An option is chosen right, wrong or to search");
    call.driver.ChooseOption(kind == "right" ? Choice::Win : kind == "wrong" ? Choice::Lose : Choice::Search);
}

void Play(Call& call) {
    Player player(call.driver);
    player.Play(call.Number(0));
    call.result = player.Notes().ToJson();
}

// Run takes the first entry whose name equals the whole first word, so "tap" does not catch
// "tap-at". An argument with alternatives is written without blanks, as in "one|all", since a
// blank would count as one more argument.
const Step kSteps[] = {
    {"wait SECONDS", [](Call& c) { c.driver.Wait(c.Number(0)); }},
    {"until PAGE", [](Call& c) { c.driver.Until(c.Text(0)); }},
    {"tap NAME", [](Call& c) { c.driver.Tap(c.Text(0)); }},
    {"hold NAME SECONDS", [](Call& c) { c.driver.Hold(c.Text(0), c.Number(1)); }},
    {"tap-room ID", [](Call& c) { c.driver.TapRoom(c.Whole(0)); }},
    {"tap-at X Y", [](Call& c) { c.driver.TapAt(c.Point(0)); }},
    {"drag X1 Y1 X2 Y2", [](Call& c) { c.driver.Drag(c.Point(0), c.Point(2)); }},
    {"turn CX CY X Y DEGREES", [](Call& c) { c.driver.Turn(c.Point(0), c.Point(2), c.Number(4)); }},
    {"zoom FACTOR", [](Call& c) { c.driver.Zoom(static_cast<float>(c.Number(0))); }},
    {"away SECONDS", [](Call& c) { c.driver.Away(c.Number(0)); }},
    {"restart", [](Call& c) { c.driver.Restart(); }},
    {"prison ID", [](Call& c) { c.driver.EnterPrison(c.Whole(0)); }},
    {"give cash|gems|exp|instruments AMOUNT", &Grant},
    {"rank LEVEL", [](Call& c) { Gaolwick::AccountManager::Instance()->DebugLevelUp(c.Whole(0)); }},
    {"build-all", [](Call&) { Gaolwick::Cheats::BuildEverything(); }},
    {"hire-all", [](Call&) { Gaolwick::Cheats::HireEveryone(); }},
    {"fill ID", [](Call& c) { FillPrison(c.driver, c.Whole(0)); }},
    {"look-all", [](Call& c) { LookAtWholePrison(c.driver); }},
    {"clock HOUR MINUTE", [](Call& c) { Gaolwick::SimGameTimer::Instance()->SetGameTime(c.Whole(0), c.Whole(1)); }},
    {"speed FACTOR", [](Call& c) { Gaolwick::AppUtil::ScaleTime(static_cast<float>(c.Number(0))); }},
    {"carriage", [](Call&) { Gaolwick::PrisonerSpawnManager::Current()->StartPrisonerSpawn(); }},
    {"needs PERCENT", &SetNeeds},
    {"fight", &Fight},
    {"rebellion", &Rebel},
    {"punish one|all", &Punish},
    {"event ID",
     [](Call& c) {
         // The event belongs to a prison, so the step first waits until the driver is in one.
         c.driver.UntilInPrison();
         Gaolwick::PrisonEventManager::Instance()->StartEventDebug(c.Whole(0), false);
     }},
    {"open PAGE", &Open},
    {"minigame WhackMole|SpotIt|PlayCards", &PlayMiniGame},
    {"minigame-level WhackMole|SpotIt|PlayCards ID", &PlayMiniGameLevel},
    {"investigate ID", &Investigate},
    {"look X Z HALFHEIGHT", &Look},
    {"choose right|wrong|search", &Choose},
    {"won-set ID", &WinSet},
    {"play MINUTES", &Play},
    {"guide", [](Call& c) { c.driver.FollowGuides(); }},
    {"guide-touches COUNT", [](Call& c) { c.driver.FollowGuides(c.Whole(0)); }},
    {"monkey TOUCHES", [](Call& c) { c.driver.Monkey(c.Whole(0)); }},
    {"shot FILE", [](Call& c) { c.driver.Shot(c.Text(0)); }},
    {"locate NAME",
     [](Call& c) {
         const Engine::Vec2 at = c.driver.Require(c.Text(0));
         c.result.Set("x", Engine::RoundToInt(at.x)).Set("y", Engine::RoundToInt(at.y));
     }},
    {"locate-guide",
     [](Call& c) {
         // GuideTouch may be empty while no guide asks for anything, so the wait has to come
         // before it is dereferenced.
         c.driver.WaitUntil([&c] { return c.driver.GuideTouch().has_value(); }, "a guide to ask for a touch");
         const Engine::Vec2 at = *c.driver.GuideTouch();
         c.result.Set("x", Engine::RoundToInt(at.x)).Set("y", Engine::RoundToInt(at.y));
     }},
    {"ui", [](Call& c) { c.result = c.driver.Ui(); }},
    {"record", [](Call& c) { c.result = c.driver.Record(); }},
    {"stats", [](Call& c) { c.result = c.driver.Stats(); }},
};

void Run(Call& call) {
    for (const Step& step : kSteps) {
        const std::vector<std::string_view> usage = Engine::Split(step.usage, " ");
        if (usage.front() != call.words.front())
            continue;
        // Both counts include the step's name. "tap-at 100" has two words against three in the
        // usage, and is answered with "Write it as: tap-at X Y".
        if (usage.size() != call.words.size())
            throw Error("Write it as: " + std::string(step.usage));
        return step.run(call);
    }
    throw Error("There is no such step");
}

} // namespace

// Blank lines and lines with just a comment are counted too, so the number in a message is the one
// an editor shows.
void RunScript(GameDriver& driver, std::string_view script, const std::function<void(const std::string&)>& print) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The extra 1 takes the line break along. A last line without one has none to take, and
        // removing more than is left would be undefined: for a final "ui", min(3, 2) removes 2.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        // The carriage return is among the separators so that a script with Windows line ends does
        // not carry it into the last word.
        Call call{driver, Engine::Split(line, " \t\r")};
        // A comment begins where a word begins with "#": "tap door # open it" keeps two words,
        // while "tap door#2" keeps its whole name.
        call.words.erase(std::ranges::find_if(call.words, [](std::string_view word) { return word.starts_with('#'); }),
                         call.words.end());
        if (call.words.empty())
            continue;

        // Gathers what the step threw and what the game logged. The log is taken even after a
        // throw, since it often tells why the step failed.
        std::string fault;
        try {
            Run(call);
        } catch (const std::exception& error) {
            fault = std::string(error.what()) + '\n';
        }
        if (const std::string logged = driver.TakeErrors(); !logged.empty())
            fault += "The game logged:\n" + logged;
        if (!fault.empty())
            throw Error(Engine::Format("Line {0}, \"{1}\": {2}", number, Engine::Trim(line), Engine::Trim(fault)));
        // Reached when there was no fault, so a failed step prints no half-made result.
        if (!call.result.IsNull())
            print(call.result.Dump());
    }
}

} // namespace Dev
