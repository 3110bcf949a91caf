/*
 * Times a notice by the real clock: `Show` notes the start and activates the object, and
 * `OnUpdate` does the rest.
 */
#include "game/commerce/pages/ads_inter_video_tip_canvas.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Gaolwick {
namespace {

constexpr double kSecondsBeforeVideo = 1;
constexpr double kSecondsShown = 1.5;

} // namespace

REGISTER_COMPONENT(AdsInterVideoTipCanvas);

void AdsInterVideoTipCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    Object().SetActive(false);
}

void AdsInterVideoTipCanvas::Show(Engine::Callback<> onShown) {
    _onShown = std::move(onShown);
    _openTime = Engine::Time::Real();
    Object().SetActive(true);
}

void AdsInterVideoTipCanvas::OnUpdate() {
    const double seconds = Engine::Time::Real() - _openTime;
    // This holds in many frames, hence `CallOnce`. After a two-second frame both steps happen in
    // one update, the callback first.
    if (seconds > kSecondsBeforeVideo)
        _onShown.CallOnce();
    if (seconds > kSecondsShown)
        Object().SetActive(false);
}

} // namespace Gaolwick
