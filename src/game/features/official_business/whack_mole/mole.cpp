/*
 * Runs one mole's life from rising out of a hole to going back into a pool, and the shorter life
 * of the hammer. A mole's position and state are driven by routines, its look by timelines, and
 * its fade by a value that the death timeline writes and a routine copies to the material. Spare
 * moles, hammers and materials are kept in run-wide state, so a reused object has to be put back
 * to its starting look before it is seen again. A kill ends the rising routine and starts the
 * dying one, which pools the mole itself; a mole that sinks unhurt stays active until the level
 * calls Disappear on it.
 */
#include "game/features/official_business/whack_mole/mole.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "game/features/official_business/official_business_config.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/tasks/waits.h"
#include "game/framework/vibration_manager.h"

#include <map>

namespace Gaolwick {

using namespace Engine;

namespace {

const PropertyId kShaderPropertyColor("_Color");

struct MolePools {
    Ref<SceneObject> molesPoolContainer;
    // Keyed by the template's address, so that a spare is reused only for the prefab it was made
    // from.
    std::map<std::string, std::vector<Ref<Mole>>> molesPool;
    Ref<SceneObject> hammersPoolContainer;
    std::vector<Ref<Hammer>> hammersPool;
};

/// Spare mole materials, for the whole run.
struct MoleMaterials {
    std::vector<std::shared_ptr<Material>> stack;
};

Ref<SceneObject> Container(Ref<SceneObject>& container, const char* name) {
    if (!container)
        container = SceneObject::Create(name, &OfficialBusinessManager::Instance()->Object());
    return container;
}

// Takes spares from the back and drops empty references on the way, so an object destroyed while
// pooled is never handed out. Only when no spare is left is a new one made under the container.
template <class T>
Ref<T> TakeOrMake(std::vector<Ref<T>>& pool, const Template& source, Ref<SceneObject> container) {
    while (!pool.empty()) {
        const Ref<T> taken = pool.back();
        pool.pop_back();
        if (taken) {
            taken->Object().SetActive(true);
            return taken;
        }
    }
    const Ref<T> made = Instantiate(source, container, Activation::Active)->template GetComponent<T>();
    if (!made)
        throw Error(Format("\"{0}\" has no {1}", source.Address(), typeid(T).name()));
    return made;
}

} // namespace

REGISTER_COMPONENT(Mole);
REGISTER_COMPONENT(Hammer);

// Every field that a former life may have changed is set here before MoleUp starts, since a pooled
// mole still carries its last hit points, speed and hole. The row is kept by pointer and must
// outlive the mole's use of it.
Ref<Mole> Mole::Create(const Template& source, Vec3 holePosition, const Cfg::Gaolwick::Mole& row, float speed,
                       Ref<WhackMoleLevel> level) {
    MolePools& pools = RunState<MolePools>();
    const Ref<Mole> mole = TakeOrMake(pools.molesPool[source.Address()], source,
                                      Container(pools.molesPoolContainer, "MolesPoolContainer"));
    mole->_config = &row;
    mole->_source = source;
    mole->_speed = speed;
    mole->_hp = row.Hp;
    mole->_initHeight = holePosition.y;
    mole->_level = level;
    mole->_life += 1;
    mole->Object().SetPosition(holePosition);
    mole->StartCoroutine(mole->MoleUp());
    // Only moles worth points get a hit point display. It is given the rise and sink times already
    // divided by speed, so that it keeps step with the mole.
    if (row.Score > 0 && level && level->WorldUi())
        level->WorldUi()->ShowHp(holePosition + level->HpUiOffset, mole->UpTime / speed, mole->DownTime / speed, mole);
    return mole;
}

// The lists are emptied before the container is destroyed, and the container reference is cleared
// so that the next Create builds a new one. Moles still in play hang under the same container and
// go with it.
void Mole::ReleaseAllMoles() {
    MolePools& pools = RunState<MolePools>();
    pools.molesPool.clear();
    if (pools.molesPoolContainer)
        pools.molesPoolContainer->DestroyNow();
    pools.molesPoolContainer = nullptr;
}

void Mole::OnCreate() {
    for (const Ref<PlayableDirector>& timeline :
         Object().GetComponentsInChildren<PlayableDirector>(Search::IncludeInactive)) {
        timeline->SetRealTime(true);
        timeline->Stop();
    }
    // Each mole has a material of its own, shared by all its renderers, so that one mole can fade
    // without fading the others. A spare from a destroyed mole is preferred to another copy.
    _alpha = Alpha;
    std::vector<std::shared_ptr<Material>>& spare = RunState<MoleMaterials>().stack;
    if (!spare.empty()) {
        _material = spare.back();
        spare.pop_back();
    } else {
        _material = std::make_shared<Material>(
            *Material::Load(OfficialBusinessSection::Instance().OfficialBusiness.MoleMaterial));
    }
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        renderer->SetMaterial(_material);
    // Remembered before any life begins, because timelines may leave the children displaced;
    // MoleUp puts them back from here.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        _childInitTransforms.push_back({child.LocalPosition(), child.LocalRotation(), child.LocalScale()});
    }
}

// A mole that died faded out comes back from the pool through here, and a spare material may also
// hold an old alpha; both start again opaque.
void Mole::OnEnable() {
    Alpha = 1;
    ApplyAlpha(1);
}

// The routines are stopped before the material is given up, as the fade routine writes to it.
void Mole::OnDestroy() {
    StopAllCoroutines();
    if (_material)
        RunState<MoleMaterials>().stack.push_back(std::move(_material));
}

void Mole::ApplyAlpha(float alpha) {
    _alpha = alpha;
    if (_material)
        _material->properties.SetColor(kShaderPropertyColor, Color(1, 1, 1, alpha));
}

void Mole::StartCoroutine(Routine routine) {
    // Finished handles are cleared out on each start, so the list doesn't grow over the many lives
    // of a pooled mole.
    std::erase_if(_allCoroutines, [](const CoroutineHandle& handle) { return !handle.IsRunning(); });
    _allCoroutines.push_back(CoroutineEx::Start(std::move(routine), CoroutinePausedType::OfficialBusiness));
}

void Mole::StopAllCoroutines() {
    // Released from a copy: the routine that asks may be one of them.
    std::vector<CoroutineHandle> handles = std::exchange(_allCoroutines, {});
    for (CoroutineHandle& handle : handles)
        handle.Release();
}

// Picks the lowest threshold that is not below `hp`, relying on the descending order. With
// thresholds 3, 2, 1 and 2 hit points, the first two match and the second is kept; with 5 none
// matches and the first timeline stands. The list must not be empty.
Ref<PlayableDirector> Mole::StayTimelineFor(int hp) const {
    Ref<PlayableDirector> chosen = StayTimelines.front();
    for (std::size_t i = 0; i < StayTimelines.size() && i < StayTimelineHps.size(); ++i)
        if (StayTimelineHps[i] >= hp)
            chosen = StayTimelines[i];
    return chosen;
}

// Only one timeline may pose the mole at a time, so the former one is stopped first. Starting from
// the end with a holding wrap shows the final pose at once, without playing the motion that leads
// to it.
void Mole::PlayTimeline(Ref<PlayableDirector> timeline, bool fromEnd, DirectorWrap wrap) {
    if (_playableDirector && _playableDirector != timeline)
        _playableDirector->Stop();
    _playableDirector = timeline;
    timeline->SetWrap(wrap);
    timeline->SetSpeed(_speed);
    timeline->PlayFrom(fromEnd ? timeline->Duration() : 0);
}

// One whole unhurt life: rise, stay, sink. Each step divides by `_speed` when it begins, so a
// change of speed leaves the step under way as it is and shortens or lengthens the next ones.
Routine Mole::MoleUp() {
    for (int i = 0; i < Object().ChildCount() && i < static_cast<int>(_childInitTransforms.size()); ++i) {
        SceneObject& child = Object().Child(i);
        child.SetLocalPosition(_childInitTransforms[i].position);
        child.SetLocalRotation(_childInitTransforms[i].rotation);
        child.SetLocalScale(_childInitTransforms[i].scale);
    }
    State = MoleState::Up;
    PlayTimeline(StayTimelineFor(_hp), true, DirectorWrap::Hold);
    Vec3 position = Object().Position();
    position.y = _initHeight + MinHeight;
    Object().SetPosition(position);
    co_await MoveTo(MaxHeight, UpTime / _speed);

    State = MoleState::Stay;
    WaitForSecondsRealtime_Delta stay(_config->StayDuration / _speed);
    co_await stay.Wait();

    State = MoleState::Down;
    // Moles with a negative RewardTime cost the player time when killed, so letting one go is no
    // miss and shows no text.
    if (_config->RewardTime >= 0 && _level && _level->WorldUi()) {
        const Vec3 at = Object().Position();
        _level->WorldUi()->ShowMissText({at.x, _initHeight + _level->WorldUiStartHeight, at.z},
                                        _initHeight + _level->WorldUiEndHeight, _level->WorldUiDuration,
                                        _level->WorldUiStartAlphaPos);
    }
    co_await MoveTo(MinHeight, DownTime / _speed);
    // The mole is still active and not yet pooled; this state tells the level that the hole can be
    // freed.
    State = MoleState::Disappear;
}

// Each frame closes a growing share of the gap that remains, so the mole moves fast at first and
// settles gently. With a duration of 0.4 and frames of 0.1 the shares are 0.25, 0.5, 0.75 and 1,
// leaving 75%, 37.5%, about 9% and then nothing of the way. The last share is clamped to 1, which
// lands it exactly on the target.
Routine Mole::MoveTo(float height, float duration) {
    if (duration <= 0)
        co_return;
    const float target = _initHeight + height;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        Vec3 position = Object().Position();
        position.y += (target - position.y) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        Object().SetPosition(position);
    }
}

// Counts only while the mole is rising or staying, so one that is sinking, dying or pooled can't
// be hit. A mole with 2 hit points returns false on the first hit and true on the second.
bool Mole::Hit() {
    if (State != MoleState::Up && State != MoleState::Stay)
        return false;
    if (HitSound)
        AudioManager::PlaySound(HitSound);
    _hp -= 1;
    PlayTimeline(StayTimelineFor(_hp), false, DirectorWrap::Hold);
    if (_hp > 0)
        return false;

    // MoleUp has to end before the death begins, or it would go on moving the mole and overwrite
    // the Dead state.
    StopAllCoroutines();
    StartCoroutine(MoleDead());
    const float rewardTime = _config->RewardTime;
    if (!_level)
        return true;
    // This only tells the screen; the level changes its own countdown once Hit has returned true.
    if (rewardTime != 0 && _level->GameUi())
        _level->GameUi()->AddRewardTime(rewardTime);
    const Ref<WhackMoleWorldUi> worldUi = _level->WorldUi();
    const Vec3 at = Object().Position();
    const Vec3 start{at.x, _initHeight + _level->WorldUiStartHeight, at.z};
    const float end = _initHeight + _level->WorldUiEndHeight;
    if (!worldUi)
        return true;
    // One text at most is shown, and points go before time: a mole with both a score and a reward
    // time shows only its score.
    if (_config->Score > 0)
        worldUi->ShowText(Format("+{0}", _config->Score), TextColor::Green, start, end, _level->WorldUiDuration,
                          _level->WorldUiStartAlphaPos);
    else if (rewardTime > 0)
        worldUi->ShowText(Format("+{0}s", rewardTime), TextColor::Blue, start, end, _level->WorldUiDuration,
                          _level->WorldUiStartAlphaPos);
    else if (rewardTime < 0)
        worldUi->ShowText(Format("{0}s", rewardTime), TextColor::Red, start, end, _level->WorldUiDuration,
                          _level->WorldUiStartAlphaPos);
    return true;
}

Routine Mole::MoleDead() {
    // Set before the fade routine starts, since that runs only as long as the state is Dead.
    State = MoleState::Dead;
    StartCoroutine(StartUpdateAlpha());
    PlayTimeline(DeadTimeline, false, DirectorWrap::None);
    // A paused timeline isn't playing either, so both are asked; otherwise pausing during the
    // death would pool the mole early.
    co_await Until([this] { return !_playableDirector->IsPlaying() && !_playableDirector->IsPaused(); });
    Disappear();
}

// The timeline writes `Alpha` through SetAnimatedField; this compares it with the last applied
// `_alpha` and touches the material only on a change.
Routine Mole::StartUpdateAlpha() {
    while (State == MoleState::Dead) {
        if (Alpha != _alpha)
            ApplyAlpha(Alpha);
        co_await NextFrame();
    }
}

// None means already pooled, so a second call does nothing and the mole can't enter the pool
// twice. Deactivating comes last because OnDisable stops the routines, and MoleDead, which calls
// this, is one of them.
void Mole::Disappear() {
    if (State == MoleState::None)
        return;
    State = MoleState::None;
    if (_playableDirector)
        _playableDirector->Stop();
    RunState<MolePools>().molesPool[_source.Address()].push_back(this);
    Object().SetActive(false);
}

void Mole::SetSpeed(float speed) {
    _speed = speed;
    if (_playableDirector)
        _playableDirector->SetSpeed(speed);
}

// Holds the timeline only. The routines are started with the OfficialBusiness pause type and are
// not handled here.
void Mole::SetPause(bool pause) {
    if (!_playableDirector)
        return;
    if (pause)
        _playableDirector->Pause();
    else
        _playableDirector->Resume();
}

void Mole::GenerateVibration() {
    VibrationManager::PlayPreset_FullPlatform(VibrationPresetType::Warning);
}

bool Mole::OnAnimationEvent(std::string_view name) {
    if (name != "GenerateVibration")
        return false;
    GenerateVibration();
    return true;
}

bool Mole::SetAnimatedField(std::string_view name, float value) {
    if (name != "Alpha")
        return false;
    Alpha = value;
    return true;
}

Ref<Hammer> Hammer::Create(const Template& source, Vec3 holePosition, Ref<WhackMoleLevel> level) {
    MolePools& pools = RunState<MolePools>();
    const Ref<Hammer> hammer =
        TakeOrMake(pools.hammersPool, source, Container(pools.hammersPoolContainer, "HammersPoolContainer"));
    hammer->_level = level;
    hammer->Object().SetPosition(holePosition);
    return hammer;
}

void Hammer::ReleaseAllHammers() {
    MolePools& pools = RunState<MolePools>();
    pools.hammersPool.clear();
    if (pools.hammersPoolContainer)
        pools.hammersPoolContainer->DestroyNow();
    pools.hammersPoolContainer = nullptr;
}

void Hammer::OnCreate() {
    _playableDirector = Object().GetComponentInChildren<PlayableDirector>(Search::IncludeInactive);
    if (!_playableDirector)
        throw Error(Object().Name() + " has no timeline to swing with");
    _playableDirector->SetRealTime(true);
    _playableDirector->SetWrap(DirectorWrap::None);
    // The end of the swing is what returns the hammer to the pool; nobody has to wait for it.
    _playableDirector->Stopped.Add(this, &Hammer::Disappear);
}

void Hammer::Play() {
    _playableDirector->PlayFrom(0);
}

void Hammer::SetPause(bool pause) {
    if (pause)
        _playableDirector->Pause();
    else
        _playableDirector->Resume();
}

// An inactive hammer is already pooled, which keeps it from being added twice. The level is told
// so that the hole lets go of a hammer that another hole may take next.
void Hammer::Disappear() {
    if (!Object().IsActiveSelf())
        return;
    RunState<MolePools>().hammersPool.push_back(this);
    if (_level)
        _level->OnHammerReturned(*this);
    Object().SetActive(false);
}

} // namespace Gaolwick
