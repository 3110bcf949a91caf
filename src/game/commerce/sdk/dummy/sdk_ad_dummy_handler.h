// Ads without a host: they play on a test canvas. Like a real network, it is now and then out of videos.
#pragma once

#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class AdsDummyCanvas;

class SdkAdDummyHandler : public Singleton<SdkAdDummyHandler>, public ISdkAdHandler {
public:
    void Init() override;
    bool IsRewardVideoReady() override { return _isRewardVideoReady; }
    void ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) override;
    /// The canvas calls it when the player takes the reward.
    void OnRewardVideoWatched();

    // The other kinds of ad, which the game does not show. Each readiness is the toss of a coin.
    bool IsInterVideoReady() const;
    bool IsNativeAdReady() const;
    void ShowSplash(const std::string& sceneID) const;
    void ShowBanner(const std::string& sceneID, BannerPos position) const;
    void HideBanner() const;
    void ShowInterVideo(const std::string& sceneID) const;
    void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) const;
    void HideNativeAd() const;

private:
    Engine::Routine KeepDrawingReadiness();

    Engine::Ref<AdsDummyCanvas> _canvas;
    Engine::Callback<> _onWatched;
    bool _isRewardVideoReady = false;
};

} // namespace Gaolwick
