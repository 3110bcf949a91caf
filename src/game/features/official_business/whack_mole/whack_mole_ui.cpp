/*
 * Shows a running whack-a-mole round by reading score and countdown from the level every frame;
 * the level tells the screen only about gained or lost time, banners, pauses and the settlement.
 * Init hands the screen its level, and OnDisable drops it again, after which the per-frame work
 * stops until the next Init. The world part takes floating words and hit-point bars from pools,
 * and a coroutine moves or fades each one and then gives it back. Those coroutines use the pools,
 * so they are released before the pools are destroyed.
 */
#include "game/features/official_business/whack_mole/whack_mole_ui.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/motion/animated_property.h"
#include "engine/scene/registry.h"
#include "game/features/official_business/official_event_state.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/framework/language/loc.h"

#include <cmath>
#include <stdexcept>

namespace Gaolwick {

using namespace Engine;

// Rounds up, so 0.3 seconds left still reads 00:01 and 00:00 appears only once the time is really
// out. Negative time is held at zero.
std::string FormatCountdown(float seconds) {
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

REGISTER_COMPONENT(WhackMoleUi);
REGISTER_COMPONENT(MoleHpList);
REGISTER_COMPONENT(WhackMoleWorldUi);

void WhackMoleUi::OnCreate() {
    for (const Ref<PlayableDirector>& anim : {StartAnim, TimeEndAnim, CountdownWarningAnim})
        anim->SetRealTime(true);
    StartAnim->Stopped.Add(this, [this] { StartUI->SetActive(false); });
    TimeEndAnim->Stopped.Add(this, [this] { TimeEndUI->SetActive(false); });
    // Stopping alone would leave the clock in whatever pose the warning had reached, so the
    // timeline is rewound and its first frame applied.
    CountdownWarningAnim->Stopped.Add(this, [this] {
        CountdownWarningAnim->SetTime(0);
        CountdownWarningAnim->Evaluate();
    });
}

// The order matters. The level is set first because UpdateAllUi does nothing without it, and the
// clock's colour and scale come last, so that they override what the stopped warning timeline left
// on the text.
void WhackMoleUi::Init(Ref<WhackMoleLevel> level) {
    _level = level;
    _lastScore = 0;
    _currentProgressOffset = 0;
    _currentProgress = 1;
    CountdownWarningAnim->Stop();
    UpdateAllUi();
    StartUI->SetActive(false);
    TimeEndUI->SetActive(false);
    // Handed over as a callback, so the reward follows the score at the moment the panel asks and
    // not the score at Init.
    SettlementUI->Init(level->TargetEventState, [this](bool isAd) { return Reward(isAd); });
    CountdownText->SetColor(Color(1, 1, 1, 1));
    CountdownText->Object().SetLocalScale(Vec3(1));
}

// Experience first, chips second, each worked out from the score and cut to a whole number. Both
// are zero when there is no level or no event state.
std::pair<int, int> WhackMoleUi::Reward(bool isAd) const {
    if (!_level || !_level->TargetEventState)
        return {0, 0};
    const OfficialEventState& event = *_level->TargetEventState;
    const auto score = static_cast<float>(_level->Score());
    return {TruncateToInt(event.GetWhackMoleReward(OfficialEventRewardType::Exp, score, isAd)),
            TruncateToInt(event.GetWhackMoleReward(OfficialEventRewardType::Chip, score, isAd))};
}

// Both helpers use the level unchecked, so callers must make sure there is one, as here and in
// OnUpdate.
void WhackMoleUi::UpdateAllUi() {
    if (!_level)
        return;
    UpdateUi_Static();
    UpdateUi_Dynamic();
}

void WhackMoleUi::UpdateUi_Static() {
    TargetScoreText->SetText(std::to_string(_level->TargetScore()));
    TargetScoreText2->SetText(std::to_string(_level->TargetScore()));
}

void WhackMoleUi::OnUpdate() {
    if (_level)
        UpdateUi_Dynamic();
}

// Without a level, OnUpdate and AddRewardTime return at once, so a hidden screen no longer touches
// the round.
void WhackMoleUi::OnDisable() {
    _level = nullptr;
    CountdownWarningAnim->Stop();
}

void WhackMoleUi::UpdateUi_Dynamic() {
    const int score = _level->Score();
    // Plays on a change in either direction, but not at zero, so a fresh round starts without it.
    if (score != 0 && score != _lastScore)
        ScoreAnim->Play();
    _lastScore = score;
    CurrentScoreText->SetText(std::to_string(score));

    const float countdown = _level->Countdown();
    CountdownText->SetText(FormatCountdown(countdown));

    // The share of the full time that is left. MaxCountdown is the divisor and has to be above
    // zero.
    _currentProgress = countdown / _level->MaxCountdown();
    const float o = _currentProgressOffset;
    const auto clamp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    // The offset is the part of a recent gain or loss that has not settled yet. With 30 of 60
    // seconds left after a gain of 6, progress is 0.5 and the offset 0.1: blue fills to 0.4 and
    // green to 0.5. After a loss of 6 instead, the offset is -0.1: blue fills to 0.5 and red to
    // 0.6, where the bar stood before.
    ProgressBar_Blue->SetFillAmount(o > 0 ? clamp(_currentProgress - o) : clamp(_currentProgress));
    ProgressBar_Red->SetFillAmount(o < 0 ? clamp(_currentProgress - o) : 0);
    ProgressBar_Green->SetFillAmount(o > 0 ? clamp(_currentProgress) : 0);

    const float step = ProgressBarOffsetSpeed * Time::UnscaledDelta();
    // Moves the offset towards zero without ever crossing it. At the default speed of 0.5, an
    // offset of 0.1 is gone in 0.2 seconds.
    _currentProgressOffset = o > 0 ? std::max(0.0f, o - step) : std::min(0.0f, o + step);

    // The warning starts half a second ahead of the configured mark: at 10.5 seconds left with the
    // default of 10.
    const float threshold = _level->TimeEndFlashRed + 0.5f;
    if (countdown <= threshold) {
        if (CountdownWarningAnim->IsPlaying()) {
            // A single run started by a loss of time is already on, so it is turned into the loop
            // without starting over.
            CountdownWarningAnim->SetWrap(DirectorWrap::Loop);
        } else {
            CountdownAnim->Pause();
            CountdownWarningAnim->SetWrap(DirectorWrap::Loop);
            // Starts as far into the timeline as the clock is past the threshold. If a loss drops
            // the clock to 8 with a threshold of 10.5, it begins at 2.5, keeping the flashes in
            // step with the clock.
            CountdownWarningAnim->PlayFrom(threshold - countdown);
        }
    } else if (CountdownWarningAnim->IsPlaying() && CountdownWarningAnim->Wrap() == DirectorWrap::Loop) {
        // Gained time has lifted the clock above the threshold again. Only the loop is stopped; a
        // single run after a loss may play to its end.
        CountdownWarningAnim->Stop();
    }
}

Vec3 WhackMoleUi::Bars() const {
    return {ProgressBar_Blue->FillAmount(), ProgressBar_Red->FillAmount(), ProgressBar_Green->FillAmount()};
}

// Changes only what is shown; the countdown itself belongs to the level. Offsets add up, so with a
// full time of 60, a gain of 6 followed at once by a loss of 3 leaves 0.05 to settle.
void WhackMoleUi::AddRewardTime(float time) {
    if (!_level)
        return;
    _currentProgressOffset += time / _level->MaxCountdown();
    // The offset above still counts, but a warning that is already running is not interrupted or
    // replaced.
    if (CountdownWarningAnim->IsPlaying())
        return;
    if (time < 0) {
        CountdownAnim->Pause();
        CountdownWarningAnim->SetWrap(DirectorWrap::None);
        CountdownWarningAnim->PlayFrom(0.2f);
    } else if (time > 0) {
        CountdownAnim->Play();
    }
}

// The banners were set to real time in OnCreate, so they are held and resumed here by hand.
void WhackMoleUi::SetPause(bool pause) {
    for (const Ref<PlayableDirector>& anim : {StartAnim, TimeEndAnim}) {
        if (pause)
            anim->Pause();
        else
            anim->Resume();
    }
}

Routine WhackMoleUi::PlayBanner(Ref<SceneObject> banner, Ref<PlayableDirector> anim) {
    banner->SetActive(true);
    anim->SetWrap(DirectorWrap::None);
    anim->PlayFrom(0);
    // A paused timeline is not playing either, so both states are checked; otherwise a pause would
    // end the wait early. A destroyed timeline ends it too. The Stopped handler from OnCreate
    // hides the banner.
    co_await Until([anim] { return !anim || (!anim->IsPlaying() && !anim->IsPaused()); });
}

Routine WhackMoleUi::PlayStartAnim() {
    return PlayBanner(StartUI, StartAnim);
}

Routine WhackMoleUi::PlayTimeEndAnim() {
    return PlayBanner(TimeEndUI, TimeEndAnim);
}

void WhackMoleUi::ShowFinalScore() {
    if (_level)
        SettlementUI->SetScoreText(
            Format(Loc::GetText("ob_whack_final_score"), _level->Score(), _level->TargetScore()));
}

// Not a coroutine itself: the score text is written at the call, before the returned routine opens
// the panel.
Routine WhackMoleUi::OpenSettlementSuccessUi() {
    ShowFinalScore();
    return SettlementUI->OpenSettlementSuccessUi();
}

Routine WhackMoleUi::OpenSettlementFailUi() {
    ShowFinalScore();
    return SettlementUI->OpenSettlementFailUi();
}

// With 2 hit points the first two pips show. Zero or less hides them all, and more than there are
// pips shows them all.
void MoleHpList::SetHp(int hp) {
    for (int i = 0; i < static_cast<int>(HpList.size()); ++i)
        HpList[i]->Object().SetActive(i < hp);
}

void WhackMoleWorldUi::OnCreate() {
    _blueTextPool = GameObjectPool::CreatePool(blueTextUiAsset);
    _redTextPool = GameObjectPool::CreatePool(redTextUiAsset);
    _greenTextPool = GameObjectPool::CreatePool(greenTextUiAsset);
    _missPool = GameObjectPool::CreatePool(missUiAsset);
    _moleHpPool = GameObjectPool::CreatePool(moleHpUiAsset);
}

// Float and FollowHp return elements to these pools, so no coroutine may outlive them.
void WhackMoleWorldUi::OnDestroy() {
    for (CoroutineHandle& handle : _allCoroutines)
        handle.Release();
    _allCoroutines.clear();
    for (GameObjectPool* pool : {&_blueTextPool, &_redTextPool, &_greenTextPool, &_missPool, &_moleHpPool})
        pool->DestroyPool();
}

void WhackMoleWorldUi::StartCoroutine(Routine routine) {
    // Handles of finished routines are dropped at each start, which keeps the list from growing
    // all through the round.
    std::erase_if(_allCoroutines, [](const CoroutineHandle& handle) { return !handle.IsRunning(); });
    _allCoroutines.push_back(CoroutineEx::Start(std::move(routine), CoroutinePausedType::OfficialBusiness));
}

// A pooled element still has the place and scale of its last use, so everything is set anew. The
// parent comes first, because the position after it is in world space.
Ref<SceneObject> WhackMoleWorldUi::Place(GameObjectPool& pool, Vec3 position) {
    const Ref<SceneObject> element = pool.Get();
    element->SetParent(&Object());
    element->SetPosition(position);
    element->SetLocalRotation(Quat(1, 0, 0, 0));
    element->SetLocalScale(Vec3(1));
    return element;
}

void WhackMoleWorldUi::ShowText(std::string text, TextColor color, Vec3 position, float endHeight, float duration,
                                float startAlphaPos) {
    GameObjectPool* pool = color == TextColor::Blue    ? &_blueTextPool
                           : color == TextColor::Red   ? &_redTextPool
                           : color == TextColor::Green ? &_greenTextPool
                                                       : nullptr;
    if (!pool)
        throw std::out_of_range("There is no floating text of that colour");
    const Ref<SceneObject> element = Place(*pool, position);
    if (const Ref<Text> label = element->GetComponentInChildren<Text>())
        label->SetText(text);
    StartCoroutine(Float(pool, element, endHeight, duration, startAlphaPos));
}

void WhackMoleWorldUi::ShowMissText(Vec3 position, float endHeight, float duration, float startAlphaPos) {
    StartCoroutine(Float(&_missPool, Place(_missPool, position), endHeight, duration, startAlphaPos));
}

// Rises to endHeight, an absolute world height and not a distance, and starts to fade at the share
// startAlphaPos of the duration. From 1.5 to 2.5 with a fade from 0.5, three quarters of the way
// through it is at 2.25 with alpha 0.5.
Routine WhackMoleWorldUi::Float(GameObjectPool* pool, Ref<SceneObject> element, float endHeight, float duration,
                                float startAlphaPos) {
    // A reused element was left fully transparent by its last flight.
    SetProperty(*element, AnimatedProperty::Alpha, Vec4(1));
    const Vec3 start = element->Position();
    const Vec3 end{start.x, endHeight, start.z};
    for (float elapsed = 0; elapsed <= duration;) {
        co_await NextFrame();
        // The element may have been destroyed during the wait; then there is nothing to give back.
        if (!element)
            co_return;
        elapsed += Time::UnscaledDelta();
        const float f = elapsed / duration;
        element->SetPosition(start + (end - start) * std::clamp(f, 0.0f, 1.0f));
        const float alpha =
            f < startAlphaPos ? 1 : 1 - std::clamp((f - startAlphaPos) / (1 - startAlphaPos), 0.0f, 1.0f);
        SetProperty(*element, AnimatedProperty::Alpha, Vec4(alpha));
    }
    element->SetPosition(end);
    if (const Ref<Text> label = element->GetComponentInChildren<Text>())
        label->SetText("");
    pool->ReturnToPool(element);
}

// The mole must exist. Its life number is taken now, so that FollowHp can tell this appearance
// from a later one of the same pooled object.
void WhackMoleWorldUi::ShowHp(Vec3 position, float fadeInTime, float fadeOutTime, Ref<Mole> mole) {
    const Ref<SceneObject> element = Place(_moleHpPool, position);
    const Ref<MoleHpList> bar = element->GetComponent<MoleHpList>();
    // Place has set the scale to one; the bar needs the scale it was built with.
    element->SetLocalScale(bar->InitLocalScale);
    SetProperty(*element, AnimatedProperty::Alpha, Vec4(0));
    StartCoroutine(FollowHp(bar, fadeInTime, fadeOutTime, mole, mole->Life()));
}

Routine WhackMoleWorldUi::FollowHp(Ref<MoleHpList> bar, float fadeInTime, float fadeOutTime, Ref<Mole> mole, int life) {
    float fadeIn = 0;
    float fadeOut = 0;
    while (bar) {
        // Checked before drawing, so the bar goes back only after its fade-out time has passed.
        // The small minimum avoids dividing by zero when a fade time is zero.
        if (fadeOut / std::max(fadeOutTime, 1e-3f) > 1) {
            _moleHpPool.ReturnToPool(&bar->Object());
            co_return;
        }
        // A mole that has gone back to its pool may already be up in another tunnel: it is no longer this one.
        const bool isHers = mole && mole->Life() == life && mole->Object().IsActiveSelf();
        // Once the mole is gone or reused, the pips keep their last count while the bar fades.
        if (isHers)
            bar->SetHp(mole->Hp());
        float alpha = 0;
        if (isHers && (mole->State == MoleState::Up || mole->State == MoleState::Stay)) {
            alpha = std::clamp(fadeIn / std::max(fadeInTime, 1e-3f), 0.0f, 1.0f);
            fadeIn += Time::UnscaledDelta();
        } else {
            alpha = 1 - std::clamp(fadeOut / std::max(fadeOutTime, 1e-3f), 0.0f, 1.0f);
            fadeOut += Time::UnscaledDelta();
        }
        SetProperty(bar->Object(), AnimatedProperty::Alpha, Vec4(alpha));
        co_await NextFrame();
    }
}

} // namespace Gaolwick
