/*
 * Stages a sitting: it spawns the court and the litigants, brings them in, calls the parties of a
 * case to the bar and sends people away again. _currLitigantList holds those who wait, and
 * _queuedLitigantList is its sorted copy, from which slots are given, so a change to the first has
 * to be followed by ReOrderQueue or by clearing the second. Those called to the bar are held as
 * the left and right case actor until ExitCaseCinematic. The openings run as coroutines that carry
 * a generation number, and raising _generation makes older ones stop at their next check.
 */
#include "game/features/trial/court/trial_court.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/mlog.h"
#include "game/framework/progress/guide_progress.h"

#include <algorithm>

namespace Gaolwick {

namespace {

constexpr float kCharaHellFadeTime = 2.3f;
// The time for closing up after a case is called; kQueueMoveUpSeconds is for making room when new
// litigants join.
constexpr float kQueueCloseUpSeconds = 0.75f;
constexpr float kQueueMoveUpSeconds = 0.5f;
constexpr float kQueueTurnSeconds = 0.2f;
constexpr float kExitInterval = 1.3f;
constexpr float kTutorialLitigantInterval = 0.8f;

} // namespace

// Makes an actor of the asked type at the spawn point. _pathCollector must be set, and callers
// must expect null for an id without a usable row.
template <class T>
Engine::Ref<T> TrialCourt::Generate(int actorId) {
    const Actor* row = TableManager::TbActor().GetOrDefault(actorId);
    // The row must also be a CommonActor; an actor of another sort is refused just like an unknown
    // id.
    if (!row || !row->As<CommonActor>()) {
        Engine::Log::Error(Engine::Format("通常角色生成失败，通常角色缓存中没有下列ID角色: {0}", actorId));
        return nullptr;
    }
    const TrialConfig& config = TrialConfig::Instance();
    // The type alone picks the prefab, and a type that is neither litigant nor fixed actor falls
    // through to the jailer's.
    const Engine::Template& prefab = std::is_same_v<T, TrialLitigantActorController> ? config.TrialLitigantActorPrefab
                                     : std::is_same_v<T, TrialFixedActorController>  ? config.TrialFixedActorPrefab
                                                                                     : config.TrialJailerActorPrefab;
    const auto actor = ActorController::GetNewActor<T>(prefab);
    if (_pathCollector->SpawnPoint)
        actor->Object().SetPosition(_pathCollector->SpawnPoint->Position());
    actor->Init(actorId);
    return actor;
}

// Starts from an empty court and looks up the level's paths and slots. A level that lacks either
// gets no court.
void TrialCourt::InitCinematic() {
    Clear();
    _pathCollector = FindInScenes<TrialPathCollector>();
    _queuePosCollector = FindInScenes<TrialActorQueue>();
    if (!_pathCollector || !_queuePosCollector)
        return;
    // General numbers begin anew here and not with each sitting, so they go on rising from one
    // sitting to the next within a level.
    _generalCaseQueueNumber = kFirstGeneralNumber;
    // When the level is entered in the middle of a trial, everybody is put in place at once
    // instead of walking in.
    if (Progress::HasSeenCourt() && _manager.TimeState() == TrialTimeState::NormalTrial)
        StartTrialCinematic(true);
}

void TrialCourt::OnExitGameLevel() {
    // Ends openings that are still waiting: they compare their number after the wait and leave
    // before they touch the emptied lists.
    ++_generation;
    Clear();
    _pathCollector = nullptr;
    _queuePosCollector = nullptr;
}

// Only lets go of the references. Actors still on the scene are not switched off here, which is
// the work of DismissSitting.
void TrialCourt::Clear() {
    _currLitigantList.clear();
    _queuedLitigantList.clear();
    _currTrialJailerList.clear();
    _currTrialFixedActorList.clear();
    _currCaseActorL = _currCaseActorR = nullptr;
    _tempActorOrv = nullptr;
    _isInCaseCinematicProcessing = false;
    _isStartProcessing = false;
}

// Lists the people of the current vital case first, if its state calls for them, and then those of
// the active general cases. That order is also the order of the litigant list.
std::vector<TrialCourt::LitigantData> TrialCourt::GetAllLitigantData(bool giveQueueNumber) {
    std::vector<LitigantData> list;
    try {
        if (const VitalCaseSetData* set = _manager.GetCurrCaseSet()) {
            const VitalCaseProgress progress = _manager.GetCaseProgressInCaseSet(set->Id);
            const TrialCaseState state = progress.CaseState;
            if (state == TrialCaseState::Normal || state == TrialCaseState::Ads ||
                state == TrialCaseState::NotAvailable)
                for (const CaseActorInfo& actor : progress.CaseData->RelevantActors)
                    list.push_back({progress.CaseData->Id, true, actor, std::nullopt});
        }
        const auto& active = _manager.ActiveGeneralCaseList;
        // The limit counts cases and not people: a case with two actors takes one place under it
        // and adds two entries.
        for (std::size_t i = 0; i < active.size() && i < MaxShowGeneralLitigant; ++i)
            for (const CaseActorInfo& actor : TableManager::TbTrialGeneralCase().GetById(active[i]).RelevantActors)
                list.push_back({active[i], false, actor, std::nullopt});
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // A failed lookup gives no litigants at all and not half a list; the judge and the jailers
        // can still take their places.
        return {};
    }
    // Numbering uses up general numbers, so a caller that has yet to drop some entries asks for
    // none and calls DispatchQueueNumber later.
    if (giveQueueNumber)
        DispatchQueueNumber(list);
    return list;
}

void TrialCourt::DispatchQueueNumber(std::vector<LitigantData>& list) {
    int vital = 0;
    // Vital numbers start at 0 on each call, while general ones go on from the last. With the
    // counter at N, two vital and two general entries get 0, 1, N and N+1, and the next general
    // arrival gets N+2, behind those already there.
    for (LitigantData& data : list)
        data.QueueNumber = data.IsVitalCase ? vital++ : _generalCaseQueueNumber++;
}

// A stable sort, with those that have no number yet first.
void TrialCourt::ReOrderQueue() {
    // Empty references and actors back in the pool go first, because the comparison below uses the
    // actors without a test.
    std::erase_if(_currLitigantList, [](const auto& actor) { return !actor || !actor->Object().IsActiveSelf(); });
    // Only the copy is sorted. The litigant list keeps its order, by which the opening releases
    // people and a case picks its left and right party.
    _queuedLitigantList = _currLitigantList;
    std::ranges::stable_sort(_queuedLitigantList, [](const auto& a, const auto& b) {
        return a->QueueNumber.value_or(-1) < b->QueueNumber.value_or(-1);
    });
}

Engine::Ref<Engine::SceneObject> TrialCourt::GetSlotTransInQueue(const TrialLitigantActorController& actor) const {
    if (!_queuePosCollector || _queuePosCollector->SlotList.empty())
        return nullptr;
    const auto& slots = _queuePosCollector->SlotList;
    const int last = static_cast<int>(slots.size()) - 1;
    // Somebody who is not on the list, such as a litigant already called out, gets the last slot.
    if (std::ranges::none_of(_currLitigantList, [&](const auto& other) { return other.Get() == &actor; }))
        return slots.back();
    const auto at = std::ranges::find_if(_queuedLitigantList, [&](const auto& other) { return other.Get() == &actor; });
    // One who is on the list but not yet sorted in is given the front slot.
    const int index = at == _queuedLitigantList.end() ? 0 : static_cast<int>(at - _queuedLitigantList.begin());
    // With more people than slots the rest share the last one: of 8 slots, place 10 is held to
    // index 7.
    return slots[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Engine::Ref<Engine::WaypointPath> TrialCourt::GetEnterPathRandom() const {
    if (!_pathCollector)
        return nullptr;
    // The side is drawn first and then a path on it. If that side has none the result is null,
    // even when the other side has some, and the litigant then goes straight to the queue.
    const auto& paths = Engine::Random::Value() > 0.5f ? _pathCollector->PeopleEnterL : _pathCollector->PeopleEnterR;
    return paths.empty() ? nullptr : paths[static_cast<std::size_t>(Engine::Random::Index(paths.size()))];
}

// Drawn like the way in; on null the litigant is switched off at once instead of walking away.
Engine::Ref<Engine::WaypointPath> TrialCourt::GetExitPathRandom() const {
    if (!_pathCollector)
        return nullptr;
    const auto& paths = Engine::Random::Value() > 0.5f ? _pathCollector->PeopleExitL : _pathCollector->PeopleExitR;
    return paths.empty() ? nullptr : paths[static_cast<std::size_t>(Engine::Random::Index(paths.size()))];
}

Engine::Ref<TrialLitigantActorController> TrialCourt::GenLitigantActor(const LitigantData& data, bool isAddToCache) {
    const auto actor = Generate<TrialLitigantActorController>(data.MetaData.ActorId);
    if (!actor)
        return nullptr;
    actor->InitData(data.CaseID, data.IsVitalCase, data.MetaData, _pathCollector->PeopleToQueue);
    // Has to come after InitData, which clears the number.
    actor->QueueNumber = data.QueueNumber;
    // Left out for those who never queue, as in the underworld, and for late arrivals, whom
    // ReplenishLitigantActor adds itself.
    if (isAddToCache)
        _currLitigantList.push_back(actor);
    return actor;
}

void TrialCourt::GenAllFixedActor() {
    using Kind = TrialFixedActorController::ActorType;
    const TrialConfig& config = TrialConfig::Instance();
    for (const auto& [id, kind, path, seat] : {std::tuple{config.TrialOrvGongActorID, Kind::OrvDaRen,
                                                          _pathCollector->OrvGongPath, _pathCollector->OrvGongTrans},
                                               std::tuple{config.TrialPellithActorID, Kind::Pellith,
                                                          _pathCollector->PellithPath, _pathCollector->PellithTrans}}) {
        // An id that cannot be spawned leaves that seat empty and the other one is still filled.
        if (const auto actor = Generate<TrialFixedActorController>(id)) {
            actor->InitData(kind, path, seat);
            _currTrialFixedActorList.push_back(actor);
        }
    }
}

void TrialCourt::GenAllJailerActor() {
    const int id = TrialConfig::Instance().TrialJailerActorID;
    // The left side is filled before the right, and ExitCaseCinematic picks its guards by index,
    // so this order matters. With three posts a side, 0 to 2 stand on the left and 3 to 5 on the
    // right.
    for (const auto* side : {&_pathCollector->JailerPathL, &_pathCollector->JailerPathR}) {
        const auto& posts =
            side == &_pathCollector->JailerPathL ? _pathCollector->JailerTransL : _pathCollector->JailerTransR;
        // Path and post belong together by index, so a path without a post, or a post without a
        // path, gets no jailer.
        for (std::size_t i = 0; i < side->size() && i < posts.size(); ++i)
            if (const auto actor = Generate<TrialJailerActorController>(id)) {
                actor->InitData((*side)[i], posts[i]);
                _currTrialJailerList.push_back(actor);
            }
    }
}

void TrialCourt::StartTrialCinematic(bool isCut) {
    // A second call while people are still walking in is ignored, or it would dismiss them
    // halfway.
    if (_isStartProcessing || !IsReady())
        return;
    _isStartProcessing = !isCut;
    // People left from the last sitting go back to the pool first, so nobody stands there twice.
    DismissSitting();
    GenAllFixedActor();
    GenAllJailerActor();
    const auto finish = [this] { CheckTrialStartCinematicFinish(); };
    for (const auto& actor : _currTrialFixedActorList)
        isCut ? actor->StopCinematicAndToPosCut() : actor->StartEnterCinematic(finish);
    for (const auto& actor : _currTrialJailerList)
        isCut ? actor->StopCinematicAndToPosCut() : actor->StartEnterCinematic(finish);
    for (const LitigantData& data : GetAllLitigantData(true))
        GenLitigantActor(data, true);
    // Needed before the cut below, which asks for slots by each litigant's place in the sorted
    // queue.
    ReOrderQueue();
    if (isCut) {
        for (const auto& litigant : _currLitigantList)
            litigant->StopCinematicAndToPosCut();
    } else {
        // The raised number does two things: it ends an older release that is still waiting and
        // marks this one as current.
        _manager.Start(ReleaseLitigants(++_generation));
    }
}

void TrialCourt::DismissSitting() {
    // The member is emptied before the actors are switched off, so the list no longer names those
    // who are leaving.
    for (const auto& actor : std::exchange(_currTrialFixedActorList, {}))
        if (actor)
            actor->DisableSelf();
    for (const auto& actor : std::exchange(_currTrialJailerList, {}))
        if (actor)
            actor->DisableSelf();
    for (const auto& actor : std::exchange(_currLitigantList, {}))
        if (actor)
            actor->DisableSelf();
    _queuedLitigantList.clear();
}

// Litigants go in one after another; a forced completion or the court's closing ends the release.
Engine::Routine TrialCourt::ReleaseLitigants(int generation) {
    // The list is indexed and its size read anew on each turn, because a case may be removed or
    // litigants added during the wait, which iterators would not survive.
    for (std::size_t i = 0; i < _currLitigantList.size(); ++i) {
        // Checked after each wait and before the next litigant is sent, so one who has been cut to
        // his slot is not set walking again.
        if (generation != _generation)
            co_return;
        if (const auto litigant = _currLitigantList[i])
            litigant->StartEnterCinematic([this] { CheckTrialStartCinematicFinish(); });
        co_await Engine::Seconds(litigantSpawnInterval);
    }
}

// Runs as people arrive and looks at the flags of all three lists. While somebody is still on the
// way the opening goes on; the arrival that finds nobody ends it and lets the guide continue.
void TrialCourt::CheckTrialStartCinematicFinish() {
    _isStartProcessing = false;
    const auto isOnTheWay = [](const auto& actor) { return actor && actor->IsEnterCinematicProcessing; };
    _isStartProcessing = std::ranges::any_of(_currTrialFixedActorList, isOnTheWay) ||
                         std::ranges::any_of(_currTrialJailerList, isOnTheWay) ||
                         std::ranges::any_of(_currLitigantList, isOnTheWay);
    if (!_isStartProcessing)
        _manager.RaiseTutorialCanContinue();
}

// The first litigant waits beside the drum while the second beats it, and the court comes out once the guide has shown
// the drum. The litigants of the other cases come along the street a little later, quicker than on other days.
void TrialCourt::StartTutorialTrialCinematic(float charaDrumSec, float lastLitiToDrum, float orvEnterTime,
                                             float pellithEnterTime) {
    if (!IsReady())
        return;
    // Lowered before the wait begins, so a signal from earlier is not taken for this opening's.
    _manager.TutorialCinematicCanContinueFlag = false;
    DismissSitting();
    for (const LitigantData& data : GetAllLitigantData(true))
        GenLitigantActor(data, true);
    ReOrderQueue();
    // Both are placed by list order, which puts the people of a vital case in front. A case list
    // with only one person leaves the drum without a player.
    if (!_currLitigantList.empty() && _pathCollector->DrumToQueueStartPoint)
        _currLitigantList[0]->TeleportToPos(*_pathCollector->DrumToQueueStartPoint);
    if (_currLitigantList.size() > 1 && _pathCollector->DrumPoint) {
        _currLitigantList[1]->TeleportToPos(*_pathCollector->DrumPoint);
        _currLitigantList[1]->PlayAnim("Durm");
    }
    _manager.Start(TutorialOpening(++_generation, charaDrumSec, lastLitiToDrum, orvEnterTime, pellithEnterTime));
}

Engine::Routine TrialCourt::TutorialOpening(int generation, float charaDrumSec, float lastLitiToDrum,
                                            float orvEnterTime, float pellithEnterTime) {
    co_await Engine::Until([this] { return _manager.TutorialCinematicCanContinueFlag; });
    // The guide may take long to signal, and the court may have closed or started afresh by then.
    if (generation != _generation)
        co_return;
    _manager.TutorialCinematicCanContinueFlag = false;
    const auto finish = [this] { CheckTrialStartCinematicFinish(); };
    // Judge, counsellor and jailers are spawned only after the signal, so they are not in view
    // while the guide shows the drum.
    GenAllFixedActor();
    for (const auto& actor : _currTrialFixedActorList) {
        const bool isJudge = actor->IsJudge();
        actor->StartTutorialEnterCinematic(isJudge ? _pathCollector->OrvGongPath_Tutorial
                                                   : _pathCollector->PellithPath_Tutorial,
                                           isJudge ? orvEnterTime : pellithEnterTime, finish);
    }
    GenAllJailerActor();
    for (const auto& actor : _currTrialJailerList)
        actor->StartEnterCinematic(finish);
    co_await Engine::Seconds(charaDrumSec);
    if (generation != _generation)
        co_return;
    // Works on a copy, so a change to the court's list during the waits does not shift who is
    // first and second.
    const std::vector<Engine::Ref<TrialLitigantActorController>> litigants = _currLitigantList;
    for (std::size_t i = 0; i < litigants.size(); ++i) {
        if (generation != _generation)
            co_return;
        if (!litigants[i])
            continue;
        // The two at the drum set off together, without the interval: the second (i = 1) takes the
        // queue's path and the first goes straight to his slot.
        if (i < 2) {
            litigants[i]->TutorialMoveToLobby(i == 1, finish);
            continue;
        }
        // The rest walk the street in the time passed in and not in LitigantToDrumSec, one after
        // the other at the interval below.
        litigants[i]->StartEnterCinematic(finish, lastLitiToDrum);
        co_await Engine::Seconds(kTutorialLitigantInterval);
    }
}

void TrialCourt::ForceCompleteStartTrialCinematic() {
    if (!_isStartProcessing)
        return;
    // Comes before the cuts, so the release stops sending people whom this loop puts in their
    // slots.
    ++_generation;
    for (const auto& actor : _currTrialFixedActorList)
        actor->StopCinematicAndToPosCut();
    for (const auto& actor : _currTrialJailerList)
        actor->StopCinematicAndToPosCut();
    for (const auto& actor : _currLitigantList)
        actor->StopCinematicAndToPosCut();
    // A cut calls no finish callback, so the state has to be cleared here.
    _isStartProcessing = false;
}

void TrialCourt::EndTrialCinematic(bool isCut) {
    if (IsReady())
        _manager.Start(CloseCourt(isCut));
}

Engine::Routine TrialCourt::CloseCourt(bool isCut) {
    // A case being heard is played to its end before the court closes.
    while (_manager.IsTrialProcessing())
        co_await Engine::NextFrame();
    // Raised after the wait, so that an opening that still runs sends nobody else in.
    ++_generation;
    _isStartProcessing = false;
    for (const auto& actor : std::exchange(_currTrialFixedActorList, {}))
        if (actor)
            isCut ? actor->DisableSelf() : actor->StartExitCinematic();
    for (const auto& actor : std::exchange(_currTrialJailerList, {}))
        if (actor)
            isCut ? actor->DisableSelf() : actor->StartExitCinematic();
    // The leavers move to a local list and the court's own is empty at once. They can go one by
    // one over many frames while the court no longer counts them.
    const auto litigants = std::exchange(_currLitigantList, {});
    _queuedLitigantList.clear();
    for (std::size_t i = 0; i < litigants.size(); ++i) {
        if (!litigants[i])
            continue;
        // On a cut there is no interval, so the whole queue is gone within the same frame.
        if (isCut) {
            litigants[i]->DisableSelf();
            continue;
        }
        litigants[i]->StartExitCinematic();
        co_await Engine::Seconds(kExitInterval);
    }
}

// Reaches only those in the queue, since people at the bar have already left the list. Those who
// stay get new places here but walk to them only when the queue next moves.
void TrialCourt::RemoveLitigantsOfCase(int caseId) {
    for (const auto& actor : _currLitigantList)
        if (actor && actor->CaseID == caseId)
            actor->DisableSelf();
    std::erase_if(_currLitigantList, [caseId](const auto& actor) { return !actor || actor->CaseID == caseId; });
    ReOrderQueue();
}

void TrialCourt::ReplenishLitigantActor() {
    // With no judge or counsellor on the scene no court is sitting, so there is no queue to fill.
    if (!IsReady() || !_manager.CheckIsInTrialTime(true) || _currTrialFixedActorList.empty())
        return;
    std::vector<LitigantData> fresh = GetAllLitigantData(false);
    // A person counts as present when both case and actor match, so one actor can still appear for
    // two different cases.
    std::erase_if(fresh, [this](const LitigantData& data) {
        return std::ranges::any_of(_currLitigantList, [&](const auto& actor) {
            return actor && actor->CaseID == data.CaseID && actor->ActorID == data.MetaData.ActorId;
        });
    });
    // Numbered only after the known ones are dropped, so general numbers go to newcomers alone.
    DispatchQueueNumber(fresh);
    std::vector<Engine::Ref<TrialLitigantActorController>> added;
    for (const LitigantData& data : fresh)
        if (const auto actor = GenLitigantActor(data, false))
            added.push_back(actor);
    // Taken before the newcomers are added, because the two groups move differently: those present
    // go straight to their new slots and the others come in along the path.
    const auto before = _currLitigantList;
    _currLitigantList.insert(_currLitigantList.end(), added.begin(), added.end());
    ReOrderQueue();
    // One who is still walking in is left alone, as he asks for his slot on arrival and gets the
    // new one.
    for (const auto& actor : before)
        if (actor && !actor->IsEnterCinematicProcessing)
            actor->Start(actor->MoveToAndAlign(GetSlotTransInQueue(*actor), kQueueMoveUpSeconds, kQueueTurnSeconds));
    for (const auto& actor : added)
        actor->JoinMidwayCinematic();
}

Engine::Routine TrialCourt::EnterCaseCinematic(const TrialCaseData& caseData, bool isHell) {
    if (!IsReady())
        co_return;
    if (isHell) {
        _currCaseActorL = _currCaseActorR = nullptr;
        _isInCaseCinematicProcessing = true;
        const auto& actors = caseData.RelevantActors;
        for (std::size_t i = 0; i < actors.size() && i < 2; ++i) {
            // The underworld's parties are made for the case and stay off the litigant list, so
            // the queue outside is not disturbed.
            const auto actor = GenLitigantActor({caseData.Id, true, actors[i], std::nullopt}, false);
            if (!actor)
                continue;
            // Run a second time to take away the path to the queue, which these two do not use.
            actor->InitData(caseData.Id, true, actors[i], nullptr);
            actor->InitInCaseData();
            // Both appear at the left place; the second walks over to the right one after the
            // fade.
            actor->TeleportToPos(*_pathCollector->ActiveLitigantTransL);
            actor->ResetTalkAnim();
            (i == 0 ? _currCaseActorL : _currCaseActorR) = actor;
        }
        if (actors.empty())
            co_return;
        _tempActorOrv = Generate<TrialFixedActorController>(TrialConfig::Instance().TrialOrvGongActorID);
        if (_tempActorOrv) {
            _tempActorOrv->InitData(TrialFixedActorController::ActorType::OrvDaRen, _pathCollector->OrvGongPath,
                                    _pathCollector->OrvGongTrans);
            _tempActorOrv->StopCinematicAndToPosCut();
        }
        // The underworld's court gathers out of the dark.
        std::vector<Engine::TaskHandle> fades;
        // The fades are all started before the wait, so they run side by side and take 2.3 seconds
        // together, not one after another.
        for (const Engine::Ref<CommonActorController> actor :
             {Engine::Ref<CommonActorController>(_currCaseActorL), Engine::Ref<CommonActorController>(_currCaseActorR),
              Engine::Ref<CommonActorController>(_tempActorOrv)})
            if (actor)
                fades.push_back(actor->Start(actor->Fade(true, kCharaHellFadeTime)));
        while (std::ranges::any_of(fades, [](const Engine::TaskHandle& fade) { return fade.IsRunning(); }))
            co_await Engine::NextFrame();
        // Names come up only when the figures are fully visible.
        if (_currCaseActorL)
            _currCaseActorL->SetNameUIActive(true, true);
        if (_currCaseActorR) {
            _currCaseActorR->Start(_currCaseActorR->OutQueueToFront(_pathCollector->ActiveLitigantTransR));
            _currCaseActorR->SetNameUIActive(true, false);
        }
        co_return;
    }
    // Takes at most two people in list order: the first goes to the left and the second to the
    // right.
    std::vector<Engine::Ref<TrialLitigantActorController>> picked;
    for (const auto& actor : _currLitigantList) {
        const bool isOfCase = actor && actor->CaseID == caseData.Id &&
                              std::ranges::count(caseData.RelevantActors, actor->ActorID, &CaseActorInfo::ActorId) > 0;
        if (isOfCase && picked.size() < 2)
            picked.push_back(actor);
    }
    // With nobody of the case in the queue, no case counts as being staged, and the calls for talk
    // and exit then do nothing.
    if (!picked.empty())
        co_await NormalCaseEnter(std::move(picked));
}

// Needs at least one litigant, as the first is taken without a test. Returns when both have
// reached the bar.
Engine::Routine TrialCourt::NormalCaseEnter(std::vector<Engine::Ref<TrialLitigantActorController>> litigants) {
    _isInCaseCinematicProcessing = true;
    // One still on his way in is cut to his slot, or the end of his walk would send him back to
    // the queue. This has to happen while he is on the list, since his slot is looked up there.
    for (const auto& actor : litigants)
        if (actor->IsEnterCinematicProcessing)
            actor->StopCinematicAndToPosCut();
    _currCaseActorL = litigants[0];
    _currCaseActorR = litigants.size() > 1 ? litigants[1] : nullptr;
    for (const auto& actor : litigants) {
        actor->InitInCaseData();
        // Off the list, they no longer take up a place, so the sort below closes the gap.
        std::erase(_currLitigantList, actor);
        MLog::Log("Trial", std::to_string(actor->ActorID) + "演员出列，从当前当事人引用中移除");
    }
    const Engine::TaskHandle left =
        _currCaseActorL->Start(_currCaseActorL->OutQueueToFront(_pathCollector->ActiveLitigantTransL));
    _currCaseActorL->SetNameUIActive(true, true);
    // Stays empty for a case with one person, and the wait at the end then depends on the left one
    // alone.
    Engine::TaskHandle right;
    if (_currCaseActorR) {
        right = _currCaseActorR->Start(_currCaseActorR->OutQueueToFront(_pathCollector->ActiveLitigantTransR));
        _currCaseActorR->SetNameUIActive(true, false);
    }
    // Gives those called time to step out before the others move up into their slots.
    co_await Engine::Seconds(litigantSpawnInterval);
    ReOrderQueue();
    for (std::size_t i = 0; i < _queuedLitigantList.size(); ++i)
        if (const auto actor = _queuedLitigantList[i])
            actor->Start(actor->MoveToAndAlign(GetSlotTransInQueue(*actor), kQueueCloseUpSeconds, kQueueTurnSeconds));
    // The queue closes up on its own; only the walks to the bar are waited for.
    while (left.IsRunning() || right.IsRunning())
        co_await Engine::NextFrame();
}

void TrialCourt::ExitCaseCinematic(const std::optional<std::vector<int>>& captureActorsID, bool isHell) {
    // The flag is lowered at once, so a second call for the same case does nothing.
    if (!_isInCaseCinematicProcessing)
        return;
    _isInCaseCinematicProcessing = false;
    for (const auto& actor : {_currCaseActorL, _currCaseActorR})
        if (actor)
            actor->SetNameUIActive(false, true);
    if (isHell) {
        std::vector<Engine::Ref<CommonActorController>> staged;
        for (const auto& actor : {_currCaseActorL, _currCaseActorR})
            if (actor)
                staged.push_back(actor);
        if (_tempActorOrv)
            staged.push_back(_tempActorOrv);
        // The list moves into the routine, which keeps these actors for the fade while the members
        // below are cleared for the next case.
        _manager.Start(FadeOutAndRemove(std::move(staged)));
    } else {
        const auto isCaptured = [&](const Engine::Ref<TrialLitigantActorController>& actor) {
            // No list of captured actors means that everybody walks out freely.
            return captureActorsID && std::ranges::count(*captureActorsID, actor->ActorID) > 0;
        };
        // Places in the jailer list, which is filled left side first: with three on each side
        // these are the last on the left and the last on the right.
        const std::size_t left = 2, right = 5;
        for (const auto& [actor, jailer, path] :
             {std::tuple{_currCaseActorL, left, _pathCollector->ActorCapturePathL},
              std::tuple{_currCaseActorR, right, _pathCollector->ActorCapturePathR}}) {
            if (!actor)
                continue;
            // With too few jailers for that place, a convict leaves by the ordinary way out
            // instead of waiting for a guard.
            if (isCaptured(actor) && _currTrialJailerList.size() > jailer && _currTrialJailerList[jailer]) {
                // He holds this pose while the jailer walks up, until BeCaptureLeave sets him
                // walking.
                actor->PlayAnim("Beated");
                const auto guard = _currTrialJailerList[jailer];
                guard->Start(guard->CaptureLitigant(actor, path));
            } else {
                actor->StartExitCinematic();
            }
        }
    }
    _currCaseActorL = _currCaseActorR = nullptr;
    _tempActorOrv = nullptr;
}

Engine::Routine TrialCourt::FadeOutAndRemove(std::vector<Engine::Ref<CommonActorController>> actors) {
    std::vector<Engine::TaskHandle> fades;
    for (const auto& actor : actors)
        if (actor)
            fades.push_back(actor->Start(actor->Fade(false, kCharaHellFadeTime)));
    while (std::ranges::any_of(fades, [](const Engine::TaskHandle& fade) { return fade.IsRunning(); }))
        co_await Engine::NextFrame();
    // Done after all the fades have ended, so the figures go back to the pool together.
    for (const auto& actor : actors)
        if (actor)
            actor->DisableSelf();
}

void TrialCourt::PlayLitigantTalk(const DialogueLine& line) {
    // Lines marked IsOS leave both figures as they are, as do lines spoken while no case is at the
    // bar.
    if (!_isInCaseCinematicProcessing || line.IsOS)
        return;
    // The side may be empty, as in a case with one litigant, and then nobody moves.
    if (const auto& speaker = line.IsLeft ? _currCaseActorL : _currCaseActorR)
        speaker->SetInCaseTalkAnim(line.Anim);
}

// Puts both back into the pose the case sets for them, whichever of them spoke last.
void TrialCourt::StopLitigantTalk() {
    if (!_isInCaseCinematicProcessing)
        return;
    for (const auto& actor : {_currCaseActorL, _currCaseActorR})
        if (actor)
            actor->ResetTalkAnim();
}

} // namespace Gaolwick
