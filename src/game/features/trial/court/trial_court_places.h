// The court's places in a prison, as its scene lays them out: the walks of the litigants, jailers, judge and
// counsellor, their posts and seats, the two places at the bar, and the queue before the drum.
#pragma once

#include "engine/motion/waypoint_path.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Gaolwick {

/// The first of these components in the loaded scenes, shown or hidden.
template <class T>
Engine::Ref<T> FindInScenes() {
    for (const auto& root : Engine::Scenes::Roots())
        if (const auto found = root->GetComponentInChildren<T>(Engine::Search::IncludeInactive))
            return found;
    return nullptr;
}

class TrialPathCollector : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::WaypointPath>> PeopleEnterL;
    std::vector<Engine::Ref<Engine::WaypointPath>> PeopleEnterR;
    Engine::Ref<Engine::WaypointPath> PeopleToQueue;
    std::vector<Engine::Ref<Engine::WaypointPath>> PeopleExitL;
    std::vector<Engine::Ref<Engine::WaypointPath>> PeopleExitR;
    std::vector<Engine::Ref<Engine::WaypointPath>> JailerPathL;
    std::vector<Engine::Ref<Engine::SceneObject>> JailerTransL;
    std::vector<Engine::Ref<Engine::WaypointPath>> JailerPathR;
    std::vector<Engine::Ref<Engine::SceneObject>> JailerTransR;
    Engine::Ref<Engine::WaypointPath> OrvGongPath;
    /// The judge's shorter walk in the guide's staged first opening; the counsellor's likewise.
    Engine::Ref<Engine::WaypointPath> OrvGongPath_Tutorial;
    Engine::Ref<Engine::SceneObject> OrvGongTrans;
    Engine::Ref<Engine::WaypointPath> PellithPath;
    Engine::Ref<Engine::WaypointPath> PellithPath_Tutorial;
    Engine::Ref<Engine::SceneObject> PellithTrans;
    Engine::Ref<Engine::SceneObject> ActiveLitigantTransL;
    Engine::Ref<Engine::SceneObject> ActiveLitigantTransR;
    Engine::Ref<Engine::WaypointPath> ActorCapturePathL;
    Engine::Ref<Engine::WaypointPath> ActorCapturePathR;
    /// Where the first litigant of the staged opening waits, beside the drum.
    Engine::Ref<Engine::SceneObject> DrumToQueueStartPoint;
    Engine::Ref<Engine::SceneObject> DrumPoint;
    Engine::Ref<Engine::SceneObject> SpawnPoint;

    FIELDS(PeopleEnterL, PeopleEnterR, PeopleToQueue, PeopleExitL, PeopleExitR, JailerPathL, JailerTransL, JailerPathR,
           JailerTransR, OrvGongPath, OrvGongPath_Tutorial, OrvGongTrans, PellithPath, PellithPath_Tutorial,
           PellithTrans, ActiveLitigantTransL, ActiveLitigantTransR, ActorCapturePathL, ActorCapturePathR,
           DrumToQueueStartPoint, DrumPoint, SpawnPoint)
};

/// The places of the queue, its head first.
class TrialActorQueue : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> SlotList;

    FIELDS(SlotList)
};

} // namespace Gaolwick
