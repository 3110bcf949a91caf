// Drives sandbox.xml by touches. With GAOLWICK_SHOTS set to a folder, the picture is left there to be looked at.
#include "dev/touch_driver.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/input/gestures.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Turns a tap into a walk. The tapped screen point becomes a ray from the main camera, and the
// place where the ray meets the ground becomes the agent's destination.
class WalkToTap : public Component {
    void OnCreate() override {
        Gestures::Instance().onTap.Add(this, [this](Vec2 point) {
            const Ray ray = Camera::Main()->ScreenPointToRay(point);
            // On the ground y is 0, so origin.y + t * direction.y = 0 gives the t used here: from
            // a height of 10 with direction.y at -0.5, t is 20. A level ray would divide by zero.
            _agent->SetDestination(ray.At(-ray.origin.y / ray.direction.y));
            _figure->Play("Walk");
        });
    }

    Ref<NavMeshAgent> _agent;
    Ref<SkeletalPlayer> _figure;
    FIELDS(_agent, _figure)
};
REGISTER_COMPONENT(WalkToTap);

// Feeds the list as its source. The count starts at zero, so there are no rows until the button is
// pressed, and each press adds a hundred.
class Tally : public Component, public ListSource {
    void OnFirstFrame() override {
        _list->SetSource(this);
        _addButton->onClick.Add(this, [this] {
            _count += 100;
            _list->ReloadData();
        });
    }
    int GetNumberOfCells() override { return _count; }
    float GetCellViewSize(int) override { return _list->SizeOf(_sample); }
    Ref<ListCell> GetCellView(int index) override {
        // The cell may have shown another row before, so its text is set on every call; otherwise
        // it would keep the old number.
        const Ref<ListCell> cell = _list->TakeCell(_sample);
        cell->GetComponentInChildren<Text>()->SetText("Cell " + std::to_string(index) + " 号");
        return cell;
    }

    int _count = 0;
    Ref<RecyclingList> _list;
    Ref<ListCell> _sample;
    Ref<Button> _addButton;
    FIELDS(_list, _sample, _addButton)
};
REGISTER_COMPONENT(Tally);

TEST(SandboxJourney, AWalkerRoundsAWallAndAPageTakesTouches) {
    Dev::TouchDriver driver;
    Assets::Provide("sandbox.xml", ReadFile(GAOLWICK_TEST_FOLDER "/journeys/sandbox.xml"));
    // The room's back wall stands between the walker and his goal.
    Assets::Provide("sandbox_ground.json",
                    R"({"floors": [[-6, -6, 6, 6]], "walls": [[1.8, -2.3, 2.2, 2.3], [-2.2, 2, 2.2, 2.4]]})");
    Scenes::Load("sandbox", LoadSceneMode::Single);
    driver.Frame();

    const Ref<SceneObject> walker = Scenes::FindObject("Walker");
    const Vec3 goal{4, 0, -1};
    driver.TapAt(Vec2(Camera::Main()->WorldToScreenPoint(goal)));
    float nearestZ = 0;
    driver.WaitUntil(
        [&] {
            // The condition also records the lowest z on the way, as the final position alone
            // would not tell which way he went.
            nearestZ = std::min(nearestZ, walker->Position().z);
            return glm::distance(walker->Position(), goal) < 0.05f;
        },
        "the walker to arrive", 10);
    // The goal lies at z = -1 but the wall reaches down to z = -2.3, so a lower z proves the
    // detour.
    EXPECT_LT(nearestZ, -2.3f) << "He went round the wall's end";

    driver.Tap("addButton");
    EXPECT_TRUE(driver.Shows("典狱长到"));
    EXPECT_TRUE(driver.Shows("Cell 0 号"));
    driver.Drag({360, 160}, {360, 1200});
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Shows("Cell 0 号"));
    // One press made 100 rows, so fewer than ten cells, inactive ones included, means that
    // scrolling hands the same ones round.
    EXPECT_LT(Scenes::FindComponents<ListCell>(Search::IncludeInactive).size(), 10u) << "Cells are reused";
    EXPECT_LT(glm::distance(walker->Position(), goal), 0.05f) << "Touches on the page are no gestures";

    EXPECT_GT(Rendering::Get().BuildFrame().Stats().triangles, 500);
    const char* folder = std::getenv("GAOLWICK_SHOTS");
    driver.Shot((folder ? folder : driver.Host().dataFolder) + "/sandbox.png");
    // Taken last, so that errors from any step above, the picture included, fail the test.
    EXPECT_EQ(driver.TakeErrors(), "");
}

} // namespace
} // namespace Engine
