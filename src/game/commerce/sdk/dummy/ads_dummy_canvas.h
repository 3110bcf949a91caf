// Stands in for an ad network's views. A full-screen one covers everything, swallows all input and mutes the game.
#pragma once

#include "engine/ui/ui.h"
#include "game/commerce/sdk/sdk_records.h"

namespace Gaolwick {

class AdsDummyCanvas : public Engine::Component {
public:
    /// The player took the reward. Closing the video instead calls nothing.
    Engine::Callback<> onVideoWatched;

    void ShowRewardedVideo() { SetFullScreen(*_rewardedVideoObject, true); }
    void CloseRewardedVideo() { SetFullScreen(*_rewardedVideoObject, false); }
    void ShowInterstitial() { SetFullScreen(*_interstitialObject, true); }
    void CloseInterstitial() { SetFullScreen(*_interstitialObject, false); }

    void ShowBanner(BannerPos position);
    void SetBannerPosition(BannerPos position);
    void HideBanner() { _bannerObject->Object().SetActive(false); }

    /// In screen pixels from the top left.
    void ShowNativeAd(int x, int y, int width, int height);
    void CloseNativeAd() { _nativeContainer->SetActive(false); }

private:
    void OnCreate() override;
    void GetVideoReward();
    static void SetFullScreen(Engine::SceneObject& view, bool isShown);

    Engine::Ref<Engine::RectTransform> _bannerObject;
    Engine::Ref<Engine::SceneObject> _interstitialObject;
    Engine::Ref<Engine::SceneObject> _rewardedVideoObject;
    Engine::Ref<Engine::SceneObject> _nativeContainer;
    Engine::Ref<Engine::RectTransform> _nativeObject;
    Engine::Ref<Engine::Button> _closeInterstitial;
    Engine::Ref<Engine::Button> _closeRewardedVideo;
    Engine::Ref<Engine::Button> _closeNativeAd;
    Engine::Ref<Engine::Button> _getVideoReward;

    FIELDS(_bannerObject, _interstitialObject, _rewardedVideoObject, _nativeContainer, _nativeObject,
           _closeInterstitial, _closeRewardedVideo, _closeNativeAd, _getVideoReward)
};

} // namespace Gaolwick
