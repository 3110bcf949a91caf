/*
 * Pays out video rewards, one request at a time. `ShowRewardVideo` stores the placement and the
 * callback, then either runs `OnVideo` itself or hands it to the SDK to call later. Both ways meet
 * in `OnVideo`, which pays the callback and then reports to analytics, so a new way to a reward
 * needs only to end there.
 */
#include "game/commerce/ad_mgr.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/build_config.h"

namespace Gaolwick {

REGISTER_COMPONENT(AdMgr);

VideoSceneId AdMgr::GetSid(std::string_view vid) {
    return Engine::ParseEnum<VideoSceneId>(vid).value_or(VideoSceneId::PARSE_ERROR);
}

bool AdMgr::AreVideosSkipped() const {
    return _hideAllAds || BuildConfig::Instance().IsScreenShotMode;
}

// The network is asked last, only when no way without a video is open.
bool AdMgr::HasRewardVideo() const {
    const AccountManager& account = *AccountManager::Instance();
    return AreVideosSkipped() || account.IsNoAds() || account.HasAdTicket() || SdkAdManager::IsRewardVideoReady();
}

void AdMgr::ShowRewardVideo(VideoSceneId sid, Engine::Callback<> onReward) {
    Engine::Log::Info(" AdMgr ShowRewardVideo : " + GetVid(sid));
    _sid = sid;
    _onReward = std::move(onReward);
    if (AreVideosSkipped())
        return OnVideo();

    AccountManager& account = *AccountManager::Instance();
    // With no-ads the second test is skipped, so no ticket is spent. Otherwise `UseAdTicket` both
    // spends the ticket and decides whether a video must play. The result is stored first because
    // `OnVideo` reads it.
    _isFakeAdMode = account.IsNoAds() || account.UseAdTicket(1);
    if (_isFakeAdMode)
        OnVideo();
    else
        SdkAdManager::ShowRewardVideo(GetVid(sid), {this, &AdMgr::OnVideo});
}

void AdMgr::OnVideo() {
    // The callback may ask for another video, which replaces both of these.
    const VideoSceneId sid = _sid;
    const bool isFake = _isFakeAdMode;

    Engine::Log::Info(" AdMgr OnVideo : " + GetVid(sid));
    // With no-ads or a ticket, the placement keeps the time of its last real video.
    if (!isFake)
        _lastShowTimes[sid] = Engine::Time::Real();
    // Once only: a late report of an abandoned video must not pay again for a request that a ticket has settled.
    _onReward.CallOnce();
    AnalyticsUtil::OnGetVideoReward(sid, isFake);
}

void AdMgr::OnCreate() {
    if (BuildConfig::Instance().Debug)
        GMManager::OnDrawInstruct().Add(this, &AdMgr::DrawDebug);
}

void AdMgr::DrawDebug() {
    DebugGui::Space();
    DebugGui::Label("去除所有广告: " + Engine::ToText(_hideAllAds));
    DebugGui::Space();
    if (DebugGui::Button("开/关 所有广告"))
        _hideAllAds = !_hideAllAds;
    if (DebugGui::Button("增加10个广告券"))
        AccountManager::Instance()->AddAdTicket(10);
    DebugGui::Space();
}

} // namespace Gaolwick
