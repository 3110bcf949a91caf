// The court of a prison while it sits: the judge, the counsellor and six jailers walk in at the court's opening and out
// at its close; the litigants of the cases that can be heard beat the drum and queue by number; a case brings its
// litigants to the bar, and the verdict sends them home or has them led away. By night, the underworld's litigants and
// judge fade in for their case alone.
#pragma once

#include "game/features/trial/court/court_actors.h"
#include "game/features/trial/court/trial_court_places.h"

namespace Gaolwick {

class TrialManager;

class TrialCourt {
public:
    static constexpr int MaxShowGeneralLitigant = 4;
    static constexpr float litigantSpawnInterval = 1.3f;

    struct LitigantData {
        int CaseID = 0;
        bool IsVitalCase = false;
        CaseActorInfo MetaData;
        std::optional<int> QueueNumber;

        /// The same litigant of the same case.
        bool operator==(const LitigantData& other) const {
            return CaseID == other.CaseID && MetaData.ActorId == other.MetaData.ActorId;
        }
    };

    explicit TrialCourt(TrialManager& manager) : _manager(manager) {}

    /// At each entry into a prison whose court sits: finds its places, and fills the court if it is sitting.
    void InitCinematic();
    void OnExitGameLevel();
    bool IsReady() const { return static_cast<bool>(_pathCollector); }

    void StartTrialCinematic(bool isCut);
    void EndTrialCinematic(bool isCut);
    void ForceCompleteStartTrialCinematic();
    /// The guide's staged first opening: see `TrialManager::StartTutorialTrialCinematic`.
    void StartTutorialTrialCinematic(float charaDrumSec, float lastLitiToDrum, float orvEnterTime,
                                     float pellithEnterTime);
    void ReplenishLitigantActor();
    bool IsTrialStartCinematicProcessing() const { return _isStartProcessing; }

    std::vector<LitigantData> GetAllLitigantData(bool giveQueueNumber);
    void DispatchQueueNumber(std::vector<LitigantData>& list);
    void ReOrderQueue();
    Engine::Ref<Engine::SceneObject> GetSlotTransInQueue(const TrialLitigantActorController& actor) const;
    Engine::Ref<Engine::WaypointPath> GetEnterPathRandom() const;
    Engine::Ref<Engine::WaypointPath> GetExitPathRandom() const;
    void OnGameDayPass() { _generalCaseQueueNumber = kFirstGeneralNumber; }
    /// Takes the litigants of that case out of the queue and the court, for a case completed from the console.
    void RemoveLitigantsOfCase(int caseId);

    // A case before the bar.
    Engine::Routine EnterCaseCinematic(const TrialCaseData& caseData, bool isHell);
    void ExitCaseCinematic(const std::optional<std::vector<int>>& captureActorsID, bool isHell);
    void PlayLitigantTalk(const DialogueLine& line);
    void StopLitigantTalk();

    const std::vector<Engine::Ref<TrialLitigantActorController>>& Litigants() const { return _currLitigantList; }
    const std::vector<Engine::Ref<TrialLitigantActorController>>& Queue() const { return _queuedLitigantList; }
    const std::vector<Engine::Ref<TrialJailerActorController>>& Jailers() const { return _currTrialJailerList; }
    const std::vector<Engine::Ref<TrialFixedActorController>>& FixedActors() const { return _currTrialFixedActorList; }
    Engine::Ref<TrialLitigantActorController> ActorAtBar(bool isLeft) const {
        return isLeft ? _currCaseActorL : _currCaseActorR;
    }

private:
    static constexpr int kFirstGeneralNumber = 1000;

    template <class T>
    Engine::Ref<T> Generate(int actorId);
    Engine::Ref<TrialLitigantActorController> GenLitigantActor(const LitigantData& data, bool isAddToCache);
    void GenAllJailerActor();
    void GenAllFixedActor();
    void CheckTrialStartCinematicFinish();
    Engine::Routine ReleaseLitigants(int generation);
    Engine::Routine TutorialOpening(int generation, float charaDrumSec, float lastLitiToDrum, float orvEnterTime,
                                    float pellithEnterTime);
    Engine::Routine CloseCourt(bool isCut);
    Engine::Routine NormalCaseEnter(std::vector<Engine::Ref<TrialLitigantActorController>> litigants);
    Engine::Routine FadeOutAndRemove(std::vector<Engine::Ref<CommonActorController>> actors);
    void Clear();
    /// Sends away at once the court's people who are still in place, as when the clock passed the court's closing
    /// without its alarm, so that the next sitting does not stand a second court beside them.
    void DismissSitting();

    TrialManager& _manager;
    Engine::Ref<TrialPathCollector> _pathCollector;
    Engine::Ref<TrialActorQueue> _queuePosCollector;
    std::vector<Engine::Ref<TrialLitigantActorController>> _currLitigantList;
    std::vector<Engine::Ref<TrialLitigantActorController>> _queuedLitigantList;
    std::vector<Engine::Ref<TrialJailerActorController>> _currTrialJailerList;
    std::vector<Engine::Ref<TrialFixedActorController>> _currTrialFixedActorList;
    Engine::Ref<TrialLitigantActorController> _currCaseActorL;
    Engine::Ref<TrialLitigantActorController> _currCaseActorR;
    Engine::Ref<TrialFixedActorController> _tempActorOrv;
    bool _isInCaseCinematicProcessing = false;
    bool _isStartProcessing = false;
    /// Raised by a forced completion, so that a running release of litigants ends.
    int _generation = 0;
    int _generalCaseQueueNumber = kFirstGeneralNumber;
};

} // namespace Gaolwick
