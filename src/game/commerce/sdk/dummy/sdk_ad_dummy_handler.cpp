/*
 * Plays ads on a test canvas and simulates their availability. `Init` creates the canvas that the
 * show and hide methods use, so it must run before them. A rewarded video's callback waits here
 * until the canvas reports that the reward was taken.
 */
#include "game/commerce/sdk/dummy/sdk_ad_dummy_handler.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tasks/routine.h"
#include "game/commerce/sdk/dummy/ads_dummy_canvas.h"
#include "game/framework/mlog.h"

namespace Gaolwick {
namespace {

// The chance that one draw finds a video ready; the result holds until the next draw.
constexpr float kVideoReadyChance = 0.82f;
constexpr float kReadinessSeconds = 3;

void Log(std::string_view text) {
    MLog::Log("SdkAdDummyHandler", text);
}

// Draws afresh on each call, so two questions in a row can get different answers.
bool TossAndLog(const std::string& question) {
    const bool answer = Engine::Random::Range(0, 2) == 0;
    Log(question + ' ' + Engine::ToText(answer));
    return answer;
}

} // namespace

void SdkAdDummyHandler::Init() {
    Log("SdkAdDummyHandler-Init()");
    _canvas = Engine::Instantiate("UI/AdsDummyCanvas")->GetComponent<AdsDummyCanvas>();
    _canvas->onVideoWatched = {this, &SdkAdDummyHandler::OnRewardVideoWatched};
    Start(KeepDrawingReadiness());
}

// Runs without end and redraws every three seconds. `IsRewardVideoReady` just reads the stored
// result, so callers that ask between two draws agree.
Engine::Routine SdkAdDummyHandler::KeepDrawingReadiness() {
    for (;;) {
        _isRewardVideoReady = Engine::Random::Value() < kVideoReadyChance;
        co_await Engine::RealSeconds(kReadinessSeconds);
    }
}

// Doesn't look at the readiness, so the video opens even after a draw that found none. If the
// player closes it without the reward, the callback stays until the next video replaces it.
void SdkAdDummyHandler::ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) {
    Log("ShowRewardVideo " + sceneID);
    _onWatched = std::move(onWatched);
    _canvas->ShowRewardedVideo();
}

void SdkAdDummyHandler::OnRewardVideoWatched() {
    Log("OnRewardVideoWatched");
    _onWatched.CallOnce();
}

bool SdkAdDummyHandler::IsInterVideoReady() const {
    return TossAndLog("IsInterVideoReady");
}

bool SdkAdDummyHandler::IsNativeAdReady() const {
    return TossAndLog("IsNativeAdReady");
}

void SdkAdDummyHandler::ShowSplash(const std::string&) const {
    Log("SdkAdDummyHandler ShowSplash");
}

void SdkAdDummyHandler::ShowBanner(const std::string&, BannerPos position) const {
    _canvas->ShowBanner(position);
}

void SdkAdDummyHandler::HideBanner() const {
    Log("HideBanner");
    _canvas->HideBanner();
}

void SdkAdDummyHandler::ShowInterVideo(const std::string&) const {
    _canvas->ShowInterstitial();
}

void SdkAdDummyHandler::ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) const {
    Log("ShowNativeAd " + sceneID);
    _canvas->ShowNativeAd(x, y, width, height);
}

void SdkAdDummyHandler::HideNativeAd() const {
    Log("HideNativeAd");
    _canvas->CloseNativeAd();
}

} // namespace Gaolwick
