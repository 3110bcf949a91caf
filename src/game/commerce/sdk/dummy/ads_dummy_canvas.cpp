#include "game/commerce/sdk/dummy/ads_dummy_canvas.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(AdsDummyCanvas);

void AdsDummyCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    HideBanner();
    CloseNativeAd();
    // Hidden directly, since the close methods would also set the listener volume to 1.
    _interstitialObject->SetActive(false);
    _rewardedVideoObject->SetActive(false);

    _closeInterstitial->onClick.Add(this, &AdsDummyCanvas::CloseInterstitial);
    _closeRewardedVideo->onClick.Add(this, &AdsDummyCanvas::CloseRewardedVideo);
    _closeNativeAd->onClick.Add(this, &AdsDummyCanvas::CloseNativeAd);
    _getVideoReward->onClick.Add(this, &AdsDummyCanvas::GetVideoReward);
}

void AdsDummyCanvas::SetFullScreen(Engine::SceneObject& view, bool isShown) {
    Engine::SetListenerVolume(isShown ? 0 : 1);
    view.SetActive(isShown);
}

void AdsDummyCanvas::GetVideoReward() {
    // Closes first, so that a callback which opens another video doesn't have it hidden again.
    CloseRewardedVideo();
    onVideoWatched();
}

void AdsDummyCanvas::ShowBanner(BannerPos position) {
    SetBannerPosition(position);
    _bannerObject->Object().SetActive(true);
}

void AdsDummyCanvas::SetBannerPosition(BannerPos position) {
    if (position != BannerPos::Top && position != BannerPos::Bottom)
        return;
    // Serves as both pivot and anchor, so the banner stretches along the top edge at 1 or the
    // bottom edge at 0.
    const float y = position == BannerPos::Top ? 1 : 0;
    _bannerObject->SetPivot({0.5f, y});
    _bannerObject->SetAnchors({0, y}, {1, y});
    _bannerObject->SetAnchoredPosition({0, 0});
}

void AdsDummyCanvas::ShowNativeAd(int x, int y, int width, int height) {
    // Converts pixels to canvas units and drops fractions. At a scale of 2, x 101 and y 50 give
    // (50, -25); y is negated because it counts downwards in pixels and upwards on the canvas.
    auto toUnits = [](int a, int b) { return glm::trunc(Engine::Vec2(a, b) / Engine::Screen::Scale()); };
    _nativeObject->SetAnchoredPosition(toUnits(x, -y));
    _nativeObject->SetSize(toUnits(width, height));
    _nativeContainer->SetActive(true);
}

} // namespace Gaolwick
