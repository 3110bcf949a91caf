/*
 * Drives the running game for tools by finding what is on screen and touching it as a player
 * would. Pages are read afresh from the scene tree at each query, so no list of them is kept
 * between calls. The waiting methods poll such queries until they hold or time runs out, and the
 * tapping methods turn a control, a guide or a room into a screen point and tap there. The
 * constructor must set the switches before it starts the game, and work inside a prison has to
 * follow a successful wait for one to be entered.
 */
#include "dev/game_driver.h"

#include "dev/court_reading.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/commerce/commerce_switches.h"
#include "game/features/dispatch/gacha_manager.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/start_game.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Dev {
namespace {

using Engine::Json;
using Engine::SceneObject;
using Engine::Vec2;

// Scene objects carry this prefix, while callers name pages without it: "UI_GachaPage" is asked
// for, and reported, as "GachaPage".
constexpr std::string_view kPagePrefix = "UI_";

// Walks depth first and stops at the first prefixed object on a branch, so a page nested inside
// another page is not listed. An inactive object hides its whole subtree.
void CollectPages(SceneObject& object, std::vector<Engine::Ref<SceneObject>>& pages) {
    if (!object.IsActiveInHierarchy())
        return;
    if (object.Name().starts_with(kPagePrefix))
        return pages.push_back(object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectPages(object.Child(i), pages);
}

std::vector<Engine::Ref<SceneObject>> OpenPages() {
    std::vector<Engine::Ref<SceneObject>> pages;
    for (const Engine::Ref<SceneObject>& root : Engine::Scenes::Roots())
        CollectPages(*root, pages);
    return pages;
}

Engine::Ref<SceneObject> FindPage(std::string_view name) {
    // Cutting the prefix off is valid because CollectPages lets through just the names that start
    // with it. If two open pages share a name, the first in scene order wins; an empty reference
    // means that none is open.
    for (const Engine::Ref<SceneObject>& page : OpenPages())
        if (page->Name().substr(kPagePrefix.size()) == name)
            return page;
    return {};
}

bool IsLoading() {
    return std::ranges::any_of(Engine::Scenes::Roots(),
                               [](const auto& root) { return root->Name() == "SplashCanvas"; });
}

/// A free spot of the screen at which a tap selects the room.
std::optional<Vec2> PointOnRoom(const Gaolwick::RoomInstance& room, Vec2 screen) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Bounds& box = room.ArtInfo().BoundBox;
    // Tries nine spots on the box, its centre first, then 0.3 of its size to either side. On a box
    // 10 wide, x is tried at 0, -3 and +3 from the centre. The height stays that of the centre.
    for (const float x : {0.0f, -0.3f, 0.3f}) {
        for (const float z : {0.0f, -0.3f, 0.3f}) {
            const Vec2 point(camera.WorldToScreenPoint(box.Center() + box.Size() * Engine::Vec3(x, 0, z)));
            // A spot off the screen or under a UI object is passed over, since a tap there would
            // not reach the room.
            if (!Engine::Rect{Vec2(0), screen}.Contains(point) || Engine::Inspect::HitTest(point).object)
                continue;
            // The ray must meet this very room: another room may stand in front of the spot as the
            // camera sees it.
            const auto hit = Engine::Raycast(camera.ScreenPointToRay(point), Engine::LayerBit(Gaolwick::kRoomLayer));
            if (hit && hit->collider->GetComponentInParent<Gaolwick::RoomInstance>() == &room)
                return point;
        }
    }
    return std::nullopt;
}

/// A point near `point` where a finger takes hold of the ground: a drag that begins on a control, such as a widget
/// over somebody who stands there, does not move the camera.
Vec2 GroundNear(Vec2 point, Vec2 screen) {
    // The offsets are fractions of the screen, and the point itself is tried first. On a 1000 by
    // 600 screen the next try lies 90 pixels away in y, and later ones 200 in x.
    for (const float x : {0.0f, -0.2f, 0.2f}) {
        for (const float y : {0.0f, -0.15f, 0.15f}) {
            const Vec2 near = point + screen * Vec2(x, y);
            if (!Engine::Inspect::HitTest(near).object)
                return near;
        }
    }
    // With all nine spots covered, the drag starts at the given point after all.
    return point;
}

Json ToList(const std::vector<std::string>& texts) {
    Json list = Json::Array();
    for (const std::string& text : texts)
        list.Add(text);
    return list;
}

} // namespace

GameDriver::GameDriver(const DriverOptions& options) : TouchDriver(options), _guideShots(options.guideShots) {
    // The switches are set ahead of StartGame, so that the game already finds them when it starts.
    Gaolwick::SetTutorialSwitch(options.tutorial);
    Gaolwick::CommerceSwitches::Switches& switches = Gaolwick::CommerceSwitches::Get();
    switches.isSignInGreetingMuted = !options.signInGreets;
    switches.isActivityForcedOpen = options.festivalOpen;
    Gaolwick::StartGame();
}

void GameDriver::Restart(double awaySeconds) {
    // The time away passes before the engine restarts, so the new run starts with the later clock.
    Host().Advance(awaySeconds);
    RestartEngine();
    Gaolwick::StartGame();
}

std::vector<std::string> GameDriver::Pages() const {
    std::vector<std::string> names;
    for (const Engine::Ref<SceneObject>& page : OpenPages())
        names.push_back(page->Name().substr(kPagePrefix.size()));
    return names;
}

bool GameDriver::IsOpen(std::string_view page) const {
    return static_cast<bool>(FindPage(page));
}

bool GameDriver::TakesInput(std::string_view name) const {
    const Engine::Ref<SceneObject> page = FindPage(name);
    // Being open is not enough: at least one control that can be pressed now must lie inside the
    // page. A page under a pop-up can therefore be open and still give false, which is the
    // difference Until reports.
    return page && !IsLoading() && std::ranges::any_of(Engine::Inspect::PressableControls(), [&](const auto& control) {
               return control.object->IsChildOf(*page);
           });
}

void GameDriver::Until(std::string_view name) {
    try {
        WaitUntil([&] { return TakesInput(name); }, name);
    } catch (const Engine::Error& error) {
        // Most often a pop-up, such as the welcome back, waits over it for a touch.
        std::string over;
        for (const std::string& page : Pages())
            if (page != name && TakesInput(page))
                over += (over.empty() ? "" : ", ") + page;
        // The first error stands if the page is not open at all, or if no other page takes
        // touches, because then there is nothing to add to it.
        if (!IsOpen(name) || over.empty())
            throw;
        throw Engine::Error(Engine::Format("{0}: it is open, but {1} takes the touches", error.what(), over));
    }
}

void GameDriver::UntilInPrison() {
    // A valid level alone does not count as entered: the splash canvas must be gone and the cloud
    // load page closed too.
    auto isReady = [this] {
        return !IsLoading() && Gaolwick::GameLevelManager::GameLevelValid() && !IsOpen("CloudLoadPage");
    };
    WaitUntil(isReady, "a prison to be entered", 30);
}

void GameDriver::EnterPrison(int levelId) {
    // Waits first so that the current level can be compared, then again for the level that may
    // have been loaded. If the wanted level is already current, nothing is reloaded.
    UntilInPrison();
    const auto levels = Gaolwick::GameLevelManager::Instance();
    if (levels->CurrLevelID() != levelId)
        levels->LoadGameLevel(levelId, false);
    UntilInPrison();
}

// Gives the point the running guide wants touched, or nothing when there is none yet. The order
// matters: an open dialog comes before a waiting tip, and both come before the highlighted
// buttons. FollowGuides takes an empty result as a reason to let a frame pass.
std::optional<Engine::Vec2> GameDriver::GuideTouch() const {
    using namespace Gaolwick;
    if (!TutorialManager::IsGuideRunning())
        return std::nullopt;
    if (const auto dialog = TutorialDialogManager::Instance(); dialog && dialog->IsOpen())
        if (const Engine::Ref<SceneObject> next = dialog->Object().Find("NextButton"))
            return Engine::Inspect::PressPoint(*next);
    if (const auto tip = TutorialTipManager::Instance(); tip && tip->IsWaiting())
        return Engine::Inspect::PressPoint(tip->ConfirmButton()->Object());
    const auto input = TutorialInputManager::Instance();
    // This guide shows no input layer during its free draw, so the touch is worked out from the
    // open pages instead. Once the layer is active, its buttons are used as for other guides.
    if (TutorialManager::IsGuideRunning(GuideId::HoldJailer) && (!input || !input->Object().IsActiveInHierarchy()))
        return FreeDrawTouch();
    if (!input || !input->Object().IsActiveInHierarchy())
        return std::nullopt;
    for (const Engine::Ref<TutorialButton>& button : input->Buttons())
        if (button->Object().IsActiveInHierarchy())
            if (const std::optional<Engine::Vec2> point = Engine::Inspect::PressPoint(button->Object()))
                return point;
    return std::nullopt;
}

// The collected-jailer guide leaves its free draw to the player: he turns the first card, takes the jailer, and
// leaves the draw. Before it begins, it waits for him to come back to the main screen.
std::optional<Engine::Vec2> GameDriver::FreeDrawTouch() const {
    using namespace Gaolwick;
    // Names are tried in the order given, and a control that is missing, inactive or without a
    // press point gives way to the next.
    const auto pressIn = [](const char* page, std::initializer_list<const char*> names) -> std::optional<Engine::Vec2> {
        const Engine::Ref<SceneObject> found = FindPage(page);
        for (const char* name : names)
            if (const Engine::Ref<SceneObject> control = found ? found->FindDescendant(name) : nullptr)
                if (control->IsActiveInHierarchy())
                    if (const std::optional<Engine::Vec2> point = Engine::Inspect::PressPoint(*control))
                        return point;
        return std::nullopt;
    };
    // Checked ahead of the draw page, so that the gained jailer is dismissed first if both are
    // open.
    if (IsOpen("HoldJailerGainPage"))
        return pressIn("HoldJailerGainPage", {"closeBtn"});
    if (!IsOpen("GachaPage")) {
        // The guide that comes with a promotion waits for the main screen, which the player gets back to.
        if (UIManager::Instance()->IsMainScreenTopmost())
            return std::nullopt;
        // Some other page is in the way, so the first of these buttons that can be located is used
        // to leave it.
        for (const char* wayOut : {"getButton", "closeBtn", "btnClose", "closeButton", "exitButton"})
            if (const std::optional<Engine::Vec2> point = Locate(wayOut))
                return point;
        return std::nullopt;
    }
    if (GachaManager::Instance()->GachaStage() == 1)
        return pressIn("GachaPage", {"Card1"});
    return pressIn("GachaPage", {"giveUpBtn", "closeBtn"});
}

void GameDriver::ChooseOption(Choice choice) {
    // Filled by the condition below on the very poll that succeeds. A timeout throws out of
    // WaitUntil, so the point is set whenever the tap is reached.
    std::optional<Engine::Vec2> point;
    WaitUntil(
        [&] {
            const std::optional<int> place = PlaceToChoose(choice);
            const auto page = Gaolwick::UIManager::Instance()->GetPage<Gaolwick::TrialDialogueFlowPanel>(
                Gaolwick::UIPageID::TrialDialogueFlowPanel);
            if (!place || !page)
                return false;
            const Engine::Ref<Engine::Button> button = page->GetCurrOptionBtn(*place);
            point = button ? Engine::Inspect::PressPoint(button->Object()) : std::nullopt;
            return point.has_value();
        },
        choice == Choice::Win    ? "an option that wins the case"
        : choice == Choice::Lose ? "an option that loses it"
                                 : "an option that searches",
        60);
    TapAt(*point);
    Wait(0.1);
}

// With a positive count, returns after that many taps. With 0, the countdown goes to -1 and below
// and does not meet the zero test, so the loop ends when no guide runs or play is left to the
// player.
void GameDriver::FollowGuides(int touches, double timeoutSeconds) {
    constexpr double kBetweenTouches = 0.4;
    // Adds up over the whole call and is not reset by a touch: at 0.4 s a touch, a limit of 20 s
    // is used up after about 50 touches, even if the guides keep advancing.
    double waited = 0;
    // A count of touches waits for a guide to begin; without one, following ends when no guide runs.
    while (touches > 0 || Gaolwick::TutorialManager::IsGuideRunning()) {
        if (waited > timeoutSeconds) {
            const auto guide = Gaolwick::TutorialManager::Instance()->CurrentGuide();
            throw Engine::Error(Engine::Format(
                "The guides asked for no touch, or did not end, in {0} s{1}", static_cast<int>(timeoutSeconds),
                guide ? ": " + Engine::EnumName(*guide) + " waits on " + Ui().Dump() : std::string()));
        }
        if (const std::optional<Engine::Vec2> point = GuideTouch()) {
            // The picture is taken before the tap, so it shows the screen the guide was waiting
            // on. Counting from 10000 keeps the numbers at five digits, so the files sort by name
            // in the order taken: 10001, 10002 and so on.
            if (!_guideShots.empty()) {
                const auto guide = Gaolwick::TutorialManager::Instance()->CurrentGuide();
                Shot(Engine::Format("{0}/{1}-{2}.png", _guideShots, 10000 + ++_guideShotCount,
                                    guide ? Engine::EnumName(*guide) : "None"));
            }
            TapAt(*point);
            Wait(kBetweenTouches);
            if (--touches == 0)
                return;
            waited += kBetweenTouches;
        } else if (Gaolwick::TutorialManager::IsLeftToPlayer()) {
            // The guide waits for the player to play on his own, as in a search; it takes up again afterwards.
            return;
        } else {
            Frame();
            waited += kFrameSeconds;
        }
    }
}

void GameDriver::Monkey(int touches) {
    // The console is hidden during the run so that the touches cannot land on it.
    const Engine::Ref<SceneObject> console = Engine::Scenes::FindObject("GMCanvas");
    if (console)
        console->SetActive(false);
    TouchDriver::Monkey(touches);
    if (console)
        console->SetActive(true);
}

void GameDriver::TapWorld(Engine::Vec3 point) {
    TapAt(Vec2(Engine::Camera::Main()->WorldToScreenPoint(point)));
}

void GameDriver::TapRoom(int roomInstanceId) {
    if (!TryTapRoom(roomInstanceId))
        throw Engine::Error("Room " + std::to_string(roomInstanceId) + " is covered or cannot be tapped");
}

// Returns false when the room stays covered or out of reach after the drags, but throws when the
// prison has no such room, since dragging could not help there.
bool GameDriver::TryTapRoom(int roomInstanceId) {
    constexpr int kMaxDrags = 12;
    const auto registry = Gaolwick::RoomInstanceManager::Current();
    const Engine::Ref<Gaolwick::RoomInstance> room =
        registry ? registry->RoomInstanceMap().GetOr(roomInstanceId) : nullptr;
    if (!room)
        throw Engine::Error("This prison has no room " + std::to_string(roomInstanceId));

    const Vec2 screen = Host().screenSize;
    // Looks for a free spot before dragging, so a room already in view is tapped without moving
    // the camera.
    for (int drags = 0; drags <= kMaxDrags; ++drags) {
        if (const std::optional<Vec2> point = PointOnRoom(*room, screen)) {
            TapAt(*point);
            return true;
        }
        const Vec2 middle = screen * 0.5f;
        // The way from the room to the middle of the screen is also the way to drag, as the ground
        // follows the finger.
        const Vec2 toMiddle =
            middle - Vec2(Engine::Camera::Main()->WorldToScreenPoint(room->ArtInfo().BoundBox.Center()));
        const Vec2 from = GroundNear(middle, screen);
        // One drag covers at most 0.4 of the screen on each axis, so a far room takes several.
        // With a screen 1000 wide and the room at x 1700, the way is -1200, cut to -400: the
        // finger goes from 500 to 100. The outer clamp keeps the end on the screen when the start
        // was moved aside.
        Drag(from, glm::clamp(from + glm::clamp(toMiddle, screen * -0.4f, screen * 0.4f), Vec2(0), screen), 0.8);
        Wait(0.5);
    }
    return false;
}

Json GameDriver::Ui() const {
    return Json().Set("pages", ToList(Pages())).Set("texts", ToList(Texts())).Set("controls", ToList(Controls()));
}

Json GameDriver::Record() {
    // Writes still under way must finish first, or the folder could lack the latest save.
    if (const auto saver = Gaolwick::RecordManager::Current())
        saver->WaitForWrites();
    const Gaolwick::SaveFolder folder(Gaolwick::RecordManager::SaveFolderPath());
    const std::vector<std::string> files = folder.List();
    if (files.empty())
        throw Engine::Error("The game has not been saved yet");
    // The last file listed is the one read. Its content is encrypted, so it is decrypted before it
    // is parsed.
    return Json::Parse(Gaolwick::IOUtils::RijndaelDecrypt(folder.Read(files.back())), files.back());
}

Json GameDriver::Stats() {
    // Builds a frame of its own to count what is drawn, so the draw figures describe the scene at
    // the moment of the call.
    const Engine::DrawStats drawn = Engine::Rendering::Get().BuildFrame().Stats();
    const auto saver = Gaolwick::RecordManager::Current();
    const auto prisoners = Gaolwick::PrisonerManager::Current();
    return Json()
        .Set("frames", Engine::Time::Frame())
        .Set("errors", Log().Count(Engine::Log::Level::Error))
        .Set("warnings", Log().Count(Engine::Log::Level::Warning))
        .Set("actors", Gaolwick::ActorController::Actors().size())
        .Set("prisoners", prisoners ? prisoners->PrisonerCount() : 0)
        .Set("pressure", prisoners ? prisoners->AveragePressureCache() : 0)
        .Set("drawCalls", drawn.drawCalls)
        .Set("triangles", drawn.triangles)
        .Set("saves", saver ? saver->SaveCount() : 0);
}

} // namespace Dev
