// The one way to a reward for watching a video.
//
//     AdMgr::Instance()->ShowRewardVideo(VideoSceneId::allowance, {this, &AllowancePanel::Grant});
//
// The reward comes inside that call (with no-ads or a ticket), later (after the video), or never (it was closed early).
// A new request replaces one that is still waiting.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/commerce/video_scene_id.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class AdMgr : public Singleton<AdMgr> {
public:
    /// For greying a video button. `ShowRewardVideo` does not ask.
    bool HasRewardVideo() const;
    void ShowRewardVideo(VideoSceneId sid, Engine::Callback<> onReward);

    static std::string GetVid(VideoSceneId sid) { return Engine::EnumName(sid); }
    /// In any letter case; PARSE_ERROR for a name that is no placement's.
    static VideoSceneId GetSid(std::string_view vid);

    /// The placement of the latest request.
    VideoSceneId GetVideoSceneIdNow() const { return _sid; }
    /// No placement has a cooldown.
    bool IsInCd(VideoSceneId) const { return false; }
    /// The real time at which a real video last paid out there.
    std::optional<double> LastShowTime(VideoSceneId sid) const { return _lastShowTimes.GetOr(sid); }

    /// The debug console's switch: every reward comes without its video.
    bool HideAllAds() const { return _hideAllAds; }
    void SetHideAllAds(bool hide) { _hideAllAds = hide; }

private:
    void OnCreate() override;
    bool AreVideosSkipped() const;
    void OnVideo();
    void DrawDebug();

    VideoSceneId _sid = VideoSceneId::PARSE_ERROR;
    Engine::Callback<> _onReward;
    Engine::OrderedMap<VideoSceneId, std::optional<double>> _lastShowTimes;
    /// The latest reward was earned by no-ads or a ticket.
    bool _isFakeAdMode = false;
    bool _hideAllAds = false;
};

} // namespace Gaolwick
