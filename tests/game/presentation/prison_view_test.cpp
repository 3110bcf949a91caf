/*
 * Plays the whole game through the GameTest driver and checks what the player sees: panning and
 * zooming, nightfall, merged furniture and the number of draw calls. The cheats fill the prison,
 * and a frame or a wait lets the scene settle before it is measured.
 */
#include "engine/render/rendering.h"
#include "engine/scene/template.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/presentation/crowd/character.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/presentation/performance/mesh_merger_state.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

class PrisonViewTest : public GameTest {
protected:
    // Looked up afresh on each call, so no test holds on to a camera from before it entered
    // another prison.
    static Ref<OrthoCamera> View() { return CameraManager::Instance()->CurrLevelCameraController()->GetOrthoCamera(); }
};

TEST_F(PrisonViewTest, ThePlayerPansZoomsAndSeesNightFall) {
    const Vec3 start = View()->FinalOffset();
    const float size = View()->Size();
    game.Drag({360, 700}, {360, 600});
    game.Zoom(2);
    EXPECT_GT(View()->FinalOffset().z, start.z + 1);
    // Zooming by 2 halves the camera's size, give or take 0.5.
    EXPECT_NEAR(View()->Size(), size / 2, 0.5);

    SimGameTimer::Instance()->SetGameTime(21, 0);
    game.Frame();
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Night);
}

TEST_F(PrisonViewTest, FurnitureIsMergedAsItIsBuilt) {
    Cheats::BuildEverything();
    game.Frame();
    // A renderer may stay enabled only if it could not be merged anyway.
    for (const auto& [id, item] : RoomInstanceManager::Current()->ItemInstanceMap())
        for (const Ref<MeshRenderer>& mesh : item->ItemArt()->GetComponentsInChildren<MeshRenderer>())
            EXPECT_FALSE(mesh->IsActiveAndEnabled() && MeshMergerState::CanMerge(*mesh)) << mesh->Object().Path();
}

TEST_F(PrisonViewTest, TheLargestPrisonWithACrowdStaysWithinAHundredDrawCalls) {
    game.EnterPrison(3);
    Cheats::BuildEverything();
    Cheats::HireEveryone();
    for (int index = 0; index < 90; ++index) {
        // Three figures in three looks give nine combinations, so index 4 is the dirty Prisoner_2.
        const std::string look = std::array{"", "_Dirty", "_Naked"}[index / 3 % 3];
        const Ref<SceneObject> figure = Instantiate("characters/Prisoner_" + std::to_string(index % 3 + 1) + look);
        // Ten figures stand in a row, 6 apart: index 47 is column 7 of row 4, at (42, 0, 24).
        figure->SetPosition(Vec3(index % 10, 0, index / 10) * 6.0f);
        figure->GetComponent<Character>()->PlayAnim(index % 2 ? "Walk" : "Eat");
    }
    game.Wait(5);

    for (float x = 0; x <= 60; x += 15) {
        for (float z = 0; z <= 60; z += 15) {
            // The camera looks at 25 points across the crowd at its largest size, where the most
            // is in view.
            View()->DirectSet({x, 0, z}, View()->sizeMinMax.y);
            game.Frame();
            EXPECT_LE(Rendering::Get().BuildFrame().Stats().drawCalls, 100) << "looking at " << x << ", " << z;
        }
    }
}

} // namespace
