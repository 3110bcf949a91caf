/*
 * Turns the game clock into two global shader values, and fades them to and from a fixed look for
 * hell. OnEnterGameLevelPost has to run first, since OnUpdate does nothing before it; from then on
 * OnUpdate publishes again when the stored hour or minute changes. The state sits in run state
 * beside the current manager, where the static CurState reads it, and DayNightSwitchItem polls it
 * in its own update.
 */
#include "game/presentation/lighting/day_night_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "game/framework/time/sim_game_timer.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr PropertyId kNightColor = "_NightColor";
constexpr PropertyId kNightRatio = "_NightRatio";
// The gap between the two limits keeps the state from flickering: at a ratio of 0.5 it is still
// Night when coming down from 0.9, and still Day when coming up from 0.1.
constexpr float kDayBelowRatio = 0.2f;
constexpr float kNightAboveRatio = 0.8f;
constexpr float kHellFadeSeconds = 0.8f;
constexpr int kNoon = 12;

struct Sky {
    Ref<DayNightManager> manager;
    DayNightState state = DayNightState::Day;
};

// 18:30 gives (0.5 + 18) / 24, about 0.77.
float FractionOfDay(int hour, int minute) {
    return (static_cast<float>(minute) / 60 + static_cast<float>(hour)) / 24;
}

} // namespace

REGISTER_COMPONENT(DayNightManager);
REGISTER_COMPONENT(DayNightSwitchItem);

Ref<DayNightManager> DayNightManager::Current() {
    return RunState<Sky>().manager;
}

DayNightState DayNightManager::CurState() {
    return RunState<Sky>().state;
}

void DayNightManager::OnEnterGameLevelPost() {
    PublishMask();
    // SetNightColor only moves between Day and Night, so a Hell left over from before would stay
    // without this reset.
    RunState<Sky>().state = DayNightState::Day;
    ReadClock();
    SetNightColor();
    _isInitted = true;
}

void DayNightManager::SetHellEnbale(bool isOn) {
    if (!isOn && !HellEnbale())
        return;
    ShowHellEffect(isOn);
    // Set before the fade starts, because it is this state that stops OnUpdate from following the
    // clock. Leaving hell gives Night at whatever hour; the next SetNightColor makes it Day if the
    // ratio is below 0.2.
    RunState<Sky>().state = isOn ? DayNightState::Hell : DayNightState::Night;

    const Look hell{_hellColor, 1};
    if (isOn) {
        // The fade starts from what is published now, so the picture does not jump.
        const PropertyBlock& globals = Rendering::Get().Globals();
        SetColorGradual({globals.GetColor(kNightColor), globals.GetFloat(kNightRatio)}, hell, kHellFadeSeconds);
    } else {
        // The clock is not read during hell. Without this, OnUpdate would find a changed time and
        // publish the hour's look at once, over the fade.
        ReadClock();
        SetColorGradual(hell, GetCurrNightColorAndRatio(), kHellFadeSeconds);
    }
}

// Blends the two tints around the time. 13:00 is 13/24, so place is 6.5 and index 6: halfway
// between the tints of 12:00 and 14:00. Rounding up and taking one off keeps index at 11 for a
// time of 1, where the blend ends on the first tint again.
Color DayNightManager::EvaluateColor(float time) const {
    const float place = Clamp01(time) * static_cast<float>(_skyColor.size());
    const int index = std::max(0, CeilToInt(place) - 1);
    return Lerp(_skyColor[index], _skyColor[(index + 1) % _skyColor.size()], place - static_cast<float>(index));
}

DayNightManager::Look DayNightManager::GetCurrNightColorAndRatio() const {
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    return EvaluateLook(FractionOfDay(clock->GameHour(), clock->GameMinute()));
}

void DayNightManager::Publish(const Look& look) {
    PropertyBlock& globals = Rendering::Get().Globals();
    globals.SetColor(kNightColor, look.color);
    globals.SetFloat(kNightRatio, look.ratio);
}

void DayNightManager::OnCreate() {
    RunState<Sky>().manager = this;
}

void DayNightManager::OnUpdate() {
    if (!_isInitted)
        return;
    if (LockMiddleDay) {
        // The stored time is overwritten as well, so that outside hell ReadClock sees a change
        // once the lock is lifted, and the true hour's look returns. At 12:00 there is no change,
        // but the look is already right.
        _hourOfDay = kNoon;
        _minuteOfHour = 0;
        SetNightColor();
    } else if (!HellEnbale() && ReadClock()) {
        SetNightColor();
    }
}

bool DayNightManager::ReadClock() {
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    const std::pair before(_hourOfDay, _minuteOfHour);
    _hourOfDay = clock->GameHour();
    _minuteOfHour = clock->GameMinute();
    return before != std::pair(_hourOfDay, _minuteOfHour);
}

void DayNightManager::SetNightColor() {
    const Look look = EvaluateLook(FractionOfDay(_hourOfDay, _minuteOfHour));
    Publish(look);
    DayNightState& state = RunState<Sky>().state;
    if (state == DayNightState::Night && look.ratio < kDayBelowRatio)
        state = DayNightState::Day;
    else if (state == DayNightState::Day && look.ratio > kNightAboveRatio)
        state = DayNightState::Night;
}

void DayNightManager::PublishMask() const {
    std::shared_ptr<Texture> mask;
    if (_maskMap) {
        const Bitmap picture = _maskMap.Rasterise(CeilToInt(_maskMap.Size().x), CeilToInt(_maskMap.Size().y));
        mask = std::make_shared<Texture>(picture.width, picture.height);
        mask->Write(0, 0, picture.width, picture.height, picture.pixels.data());
    }
    Rendering::Get().Globals().SetTexture("_MaskMap", std::move(mask));
    Rendering::Get().Globals().SetFloat("_MaskHalfLength", _maskHalfLength * 0.5f);
}

void DayNightManager::ShowHellEffect(bool isShown) const {
    if (_hellEffect)
        _hellEffect->SetActive(isShown);
}

Async<> DayNightManager::SetColorGradual(Look origin, Look target, float time) {
    // The steps stop short of the target, so the last Publish sets it exactly. A time of zero
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        Publish({Lerp(origin.color, target.color, elapsed / time), Lerp(origin.ratio, target.ratio, elapsed / time)});
        co_await EndOfFrame();
    }
    Publish(target);
}

void DayNightSwitchItem::OnUpdate() {
    if (!items) {
        Log::Info("Day night item is null");
        return;
    }
    const DayNightState state = DayNightManager::CurState();
    // Hell and Disable leave the object as it was.
    if (state == DayNightState::Day || state == DayNightState::Night)
        items->SetActive(state == DayNightState::Night);
}

} // namespace Gaolwick
