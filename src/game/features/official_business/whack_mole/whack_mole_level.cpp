/*
 * Runs a game of whack-a-mole: it prepares the holes, spawns moles by weighted draws, turns taps
 * into hits, and keeps the score and the clock. InitLevel must come before StartGame, whose loop
 * advances the timers and calls FrameBody once a frame until the countdown runs out. Taps arrive
 * outside that loop and change the same score and countdown, so a flag admits them only while the
 * game is on. Each hole's state holds its mole and hammer, and both are let go before the pools
 * can give them to another hole.
 */
#include "game/features/official_business/whack_mole/whack_mole_level.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr const char* kHoleLayer = "OfficialBusiness";

/// The first in order at which a uniform draw over the sum of the weights is reached.
template <class Weight>
int Draw(const std::vector<int>& candidates, Weight weight) {
    float total = 0;
    for (const int i : candidates)
        total += weight(i);
    const float r = Random::Range(0.0f, total);
    float sum = 0;
    for (const int i : candidates) {
        sum += weight(i);
        if (r <= sum)
            return i;
    }
    return candidates.back();
}

} // namespace

REGISTER_COMPONENT(WhackMoleLevel);

void WhackMoleLevel::OnCreate() {
    OfficialBusinessGameLevel::OnCreate();
    _gameConfig = &OfficialBusinessManager::Instance()->Config;
    Gestures::Instance().onTap.Add(this, &WhackMoleLevel::OnTap);
}

int WhackMoleLevel::TargetScore() const {
    return TruncateToInt(_levelConfig->TargetScore);
}

void WhackMoleLevel::InitLevel(int levelId) {
    const Ref<SceneObject> layer = Instantiate(WhackMoleWorldUiAsset, &Object());
    layer->SetPosition(Object().Position());
    layer->SetRotation(Camera->Object().Rotation());
    _worldUi = layer->GetComponent<WhackMoleWorldUi>();

    _levelConfig = &TableManager::TbWhackMoleLevel().GetById(levelId);
    const int holeLayer = LayerId(kHoleLayer);
    _holeStates.clear();
    for (int i = 0; i < static_cast<int>(HolePosList.size()); ++i) {
        SceneObject& hole = *HolePosList[i];
        // The holes get a layer of their own so that the ray of a tap meets nothing else, and a
        // flat box as large as the area that should answer.
        hole.SetLayer(holeLayer);
        const Ref<BoxCollider> box = hole.GetOrAddComponent<BoxCollider>();
        box->size = Vec3(HoleClickSize, 1, HoleClickSize);
        const auto& weights = _gameConfig->MoleHoleWeightList;
        // States are added in the order of HolePosList, so that one index serves both. A hole
        // beyond the configured weights counts as 1.
        _holeStates.push_back({hole.Position(), i < static_cast<int>(weights.size()) ? weights[i] : 1});
    }
    // Zero means ready: every kind of mole can be drawn from the first frame.
    _moleCd.assign(_levelConfig->MoleList.size(), 0);
    _playTime = 0;
    _score = 0;
    _countdown = _levelConfig->Time;
    _speed = OfficialBusinessRules::WhackMoleSpeed(_gameConfig->WhackMoleSpeedParams, 0);
    _canWhackMole = false;
    _page = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    _gameUi = _page->WhackMoleScreen();
    _gameUi->Init(this);
    LoadAsset();
}

void WhackMoleLevel::LoadAsset() {
    if (!_moleAssets.empty())
        return;
    // Kept in the order of the level's mole list, because RandomMole uses one index for the
    // cooldown, the ratio, the row and the template.
    for (const Cfg::Gaolwick::Mole* row : _levelConfig->MoleList_Ref) {
        Template source(row->PrefabPath);
        source.Preload();
        _moleAssets.push_back(std::move(source));
    }
}

void WhackMoleLevel::ReleaseAsset() {
    _moleAssets.clear();
}

void WhackMoleLevel::OnDestroy() {
    if (_isQuit)
        return;
    // The game routine is stopped first, so that it can't spawn or score while the moles and
    // hammers are being destroyed.
    StopAllCoroutines();
    if (_worldUi)
        _worldUi->Object().DestroyNow();
    Mole::ReleaseAllMoles();
    Hammer::ReleaseAllHammers();
    ReleaseAsset();
}

void WhackMoleLevel::SetPause(bool pause) {
    for (HoleState& hole : _holeStates) {
        if (hole.CurrentMole)
            hole.CurrentMole->SetPause(pause);
        if (hole.CurrentHammer)
            hole.CurrentHammer->SetPause(pause);
    }
    if (_gameUi)
        _gameUi->SetPause(pause);
}

Routine WhackMoleLevel::StartGame() {
    co_await _gameUi->PlayStartAnim();
    _canWhackMole = true;
    float spawnCountdown = 0;
    // Run once before any time has passed; with the spawn countdown at 0 the first mole is tried
    // for at once.
    bool isOver = FrameBody(spawnCountdown);
    while (!isOver) {
        co_await NextFrame();
        const float delta = Time::UnscaledDelta();
        // Play time and countdown follow real seconds, while cooldowns run faster with the speed:
        // at speed 2 a cooldown of 4 is over in 2 seconds.
        _playTime += delta;
        _countdown -= delta;
        spawnCountdown -= delta * _speed;
        for (float& cooldown : _moleCd)
            cooldown -= delta * _speed;
        isOver = FrameBody(spawnCountdown);
    }

    // Closed before the end animation, so that a late tap can't change the score the result is
    // judged by.
    _canWhackMole = false;
    AudioManager::StopCurrentMusic(0.5f);
    co_await _gameUi->PlayTimeEndAnim();

    // Reaching the target exactly is a win.
    const bool isWon = _score >= TargetScore();
    if (isWon)
        co_await _gameUi->OpenSettlementSuccessUi();
    else
        co_await _gameUi->OpenSettlementFailUi();
    ReportToHost(isWon, _gameUi->Settlement()->SettlementState == WhackMoleSettlementState::Retry);
}

bool WhackMoleLevel::FrameBody(float& spawnCountdown) {
    // Checked before spawning, so no mole comes up once the time is gone.
    if (_countdown <= 0)
        return true;
    const float speed = OfficialBusinessRules::WhackMoleSpeed(_gameConfig->WhackMoleSpeedParams, _playTime);
    // Moles already up are told only when the speed changes; new ones receive it in Create.
    if (speed != _speed) {
        _speed = speed;
        for (HoleState& hole : _holeStates)
            if (hole.CurrentMole)
                hole.CurrentMole->SetSpeed(speed);
    }
    if (spawnCountdown <= 0) {
        // Reset even if no hole is free or no mole is ready, so a failed try waits for the next
        // interval instead of repeating every frame.
        spawnCountdown = _gameConfig->MoleCreateInterval * (1 / _speed);
        if (HoleState* hole = RandomMoleHole()) {
            const auto [row, source] = RandomMole();
            if (row) {
                hole->CurrentMole = Mole::Create(source, hole->Pos, *row, _speed, this);
                // Sent after the mole is stored, so that listeners find it in the hole.
                Messages::OnMoleUp.Broadcast(*hole);
            }
        }
    }
    return false;
}

// Frees the holes whose mole has sunk or died, then draws among the empty ones. All holes are gone
// through before a mole is created, so a mole taken from the pool is never still held by its
// former hole.
HoleState* WhackMoleLevel::RandomMoleHole() {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(_holeStates.size()); ++i) {
        HoleState& hole = _holeStates[i];
        if (hole.CurrentMole &&
            (hole.CurrentMole->State == MoleState::Disappear || hole.CurrentMole->State == MoleState::None)) {
            hole.CurrentMole->Disappear();
            hole.CurrentMole = nullptr;
        }
        if (!hole.CurrentMole)
            candidates.push_back(i);
    }
    if (candidates.empty())
        return nullptr;
    const int chosen = Draw(candidates, [this](int i) { return _holeStates[i].Weight; });
    // Free holes that were passed over grow likelier. With weights 1, 1, 1 and an addition of 1,
    // choosing the first leaves 1, 2, 2, so its next chance is 1 in 5. Occupied holes gain
    // nothing.
    for (const int i : candidates)
        if (i != chosen)
            _holeStates[i].Weight += _gameConfig->MoleHoleWeightAdd;
    return &_holeStates[chosen];
}

std::pair<const Cfg::Gaolwick::Mole*, Template> WhackMoleLevel::RandomMole() {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(_moleCd.size()); ++i)
        if (_moleCd[i] <= 0)
            candidates.push_back(i);
    if (candidates.empty())
        return {nullptr, {}};
    const int chosen = Draw(candidates, [this](int i) { return _levelConfig->MoleRatioList.at(i); });
    const Cfg::Gaolwick::Mole* row = _levelConfig->MoleList_Ref.at(chosen);
    // The cooldown starts with the draw, not when the mole leaves, so the same kind may return
    // while the first is still up.
    _moleCd[chosen] = row->SpawnInterval;
    return {row, _moleAssets.at(chosen)};
}

void WhackMoleLevel::OnTap(Vec2 screenPoint) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera || !_canWhackMole)
        return;
    const auto hit = Raycast(camera->ScreenPointToRay(screenPoint), LayerBit(kHoleLayer));
    if (!hit)
        return;
    for (int i = 0; i < static_cast<int>(HolePosList.size()); ++i)
        if (&hit->collider->Object() == HolePosList[i].Get())
            WhackMole(i);
}

void WhackMoleLevel::WhackMole(int holeIndex) {
    if (!_canWhackMole || holeIndex < 0 || holeIndex >= static_cast<int>(_holeStates.size()))
        return;
    HoleState& hole = _holeStates[holeIndex];
    // A tap during a swing restarts the hole's own hammer rather than taking a second one.
    if (!hole.CurrentHammer || !hole.CurrentHammer->Object().IsActiveSelf())
        hole.CurrentHammer = Hammer::Create(HammerAsset, hole.Pos, this);
    hole.CurrentHammer->Play();
    // Score and time change only on the killing hit. The clock can't rise above the level's full
    // time: with 60 in all and 58 left, a reward of 5 gives 60, while a reward of -5 gives 53.
    if (hole.CurrentMole && hole.CurrentMole->Hit()) {
        _score += hole.CurrentMole->Row().Score;
        _countdown = std::min(_countdown + hole.CurrentMole->Row().RewardTime, _levelConfig->Time);
    }
}

void WhackMoleLevel::OnHammerReturned(const Hammer& hammer) {
    for (HoleState& hole : _holeStates)
        if (hole.CurrentHammer.Get() == &hammer)
            hole.CurrentHammer = nullptr;
}

} // namespace Gaolwick
