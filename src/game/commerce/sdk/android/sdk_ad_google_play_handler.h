// Videos through the Android host, which answers to this object by its name.
// The host says nothing about a video that fails or is closed early: its callback waits until the next replaces it.
#pragma once

#include "game/commerce/sdk/host_bridge.h"
#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class SdkAdGooglePlayHandler : public Singleton<SdkAdGooglePlayHandler>,
                               public ISdkAdHandler,
                               public HostMessageReceiver {
public:
    void Init() override {}
    bool IsRewardVideoReady() override { return CallActivity("IsRewardVideoReady").AsBool(); }
    void ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) override;

    bool OnHostMessage(std::string_view message, const std::string& argument) override;

    // The host offers other kinds of ad as well. The game shows none of them.
    void ShowBanner(const std::string& sceneID, BannerPos position) const {
        CallActivity("ShowBanner", sceneID, Engine::EnumName(position));
    }
    void HideBanner() const { CallActivity("HideBanner"); }
    void ShowMREC(const std::string& sceneID) const { CallActivity("ShowMREC", sceneID); }
    void HideMREC() const { CallActivity("HideMREC"); }
    bool IsInterstitialReady() const { return CallActivity("IsInterstitialReady").AsBool(); }
    void ShowInterstitial(const std::string& sceneID) const { CallActivity("ShowInterstitial", sceneID); }
    bool IsNativeAdReady() const { return CallActivity("IsNativeAdReady").AsBool(); }
    void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) const {
        CallActivity("ShowNativeAd", sceneID, x, y, width, height);
    }
    void HideNativeAd() const { CallActivity("HideNativeAd"); }

private:
    static void OnAdRevenuePaid(const std::string& json);

    Engine::Callback<> _onWatched;
    /// The placement of the video that is being shown.
    std::string _rewardVideoId;
};

} // namespace Gaolwick
