// Now and then has somebody say a line that suits what he is doing. Each kind of character waits a while after it has
// spoken. Everything here runs in scaled time, and stands still with the prison and during a guide.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/singleton.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class ActorBubbleManager : public Singleton<ActorBubbleManager> {
public:
    /// At each level entry.
    void Init();
    /// Closes every bubble and makes every kind ready to speak.
    void ResetAll();

    /// Those whose bubble is up, in the order in which they spoke.
    const std::vector<Engine::Lease<ActorController>>& BubbleShowedActors() const { return _bubbleShowedActors; }
    static bool IsActorEmpty(BubbleActorType type);
    /// One of that kind who has something to say and is not saying it yet. Empty when there is none.
    Engine::Ref<ActorController> GetRandomActor(BubbleActorType type);
    void ShowBubble(ActorController& actor) const;

    void OnUpdate() override;

private:
    struct BubbleActorTypeClass {
        /// Seconds until the kind may speak again.
        float TimeCount = 0;
        int PersonCount = 0;
    };

    void AgeBubbles(float seconds);
    void ChooseSpeakers();
    bool IsFull() const;
    bool CanSpeak(const ActorController& actor) const;

    std::vector<Engine::Lease<ActorController>> _bubbleShowedActors;
    Engine::OrderedMap<BubbleActorType, BubbleActorTypeClass> _bubbleActorTypeCD;
    Engine::OrderedMap<ActorBubbleType, std::vector<int>> _bubbleTextDic;
    float _updateTimeCount = 0;
    bool _isInited = false;

    // Kept between choices, so that a choice allocates nothing.
    std::vector<BubbleActorType> _candidateKinds;
    std::vector<Engine::Ref<ActorController>> _candidateActors;
};

} // namespace Gaolwick
