// The catalogue of everything that the game reports about its players. Features name what happened; this turns it into
// events, user properties and attribution tokens. Without a publisher's host they go no further than the log.
#pragma once

#include "game/commerce/video_scene_id.h"
#include "game/config/enums/trial_enums.h"
#include "game/framework/account/reward_result.h"

#include <cstdint>

namespace Gaolwick::AnalyticsUtil {

/// Listens to the host's notices of videos and purchases. After SdkAnalyticsManager::Init.
void Init();

void OnGameStart();
void OnAppPause(bool isPause);
void OnGameExit();
void OnCashChanged();
void OnGemChanged();

void QorUserSet(std::string_view key, std::string_view value);
void QorUserSetOnce(std::string_view key, std::string_view value);
void QorUserAdd(std::string_view key, std::string_view value);

inline constexpr int kResourceUse = 0;
inline constexpr int kResourceGain = 1;

/// Call it after the change. `resourceType` is "coin", "yuanbao" (gems), "exp" or "item" (an instrument); only an item
/// needs `valueNow` and `itemId`. `resPosition` names the source, such as "Up_DecCash". `lastNumber` is not sent.
void OnResourceChange(int changeType, std::string_view resourceType, std::string_view resPosition, int changeNumber,
                      int valueNow = 0, int lastNumber = 0, int itemId = 0);

void OnUIButtonClick(std::string_view buttonName, bool isMain);
void OnGuide(int stateID, std::string_view desc = {});
void OnOfficerLevelUp(int currentLevel, float costTime);
/// `uptype` is "quality" for a finished room, and "level" for an upgraded item.
void BuildLevelUp(int sceneid, int buffid, std::string_view uptype, int level);
void OnMapEnter();
/// `battleresult` is 0 on arrival in a prison, and 3 when it has been passed.
void OnMapEvent(int battleid, int battleresult, float costtime);
void OnTaskEvent(int taskid, std::string_view taskType, std::string_view taskStatus);
void OnTrialEvent(int id, std::string_view type, CaseMethod caseMethod, std::string_view status);
void OnGetSevenDaysBonus(int day, bool isDouble);
void OnGetOnlineReward();
void OnBuySucc(IAPId iapId, const std::vector<RewardResult>& rewardResults);

/// A page that offers a video sends the status "show_button". Nothing is sent for a player with no-ads or a ticket.
void QorVideo(VideoSceneId sid, std::string_view status, std::string_view platform = {}, double revenue = 0);
/// `isFake`: the reward came without a video.
void OnGetVideoReward(VideoSceneId sid, bool isFake);

// The host's notices.
void OnAdShowSucc(const std::string& adPlatform, const std::string& adType, const std::string& vid);
void OnAdClicked(const std::string& adPlatform, const std::string& adType, const std::string& vid);
void OnAdRevenuePaid(double revenue);
void OnPurchaseVerifyFinish(const std::string& json);

// These three report nothing at present.
inline void OnMoneyFlow(std::string_view /*reason*/, std::string_view /*subreason*/, int /*moneytype*/,
                        int /*addorreduce*/, int /*change*/, int /*left*/) {}
inline void OnItemFlow(std::string_view /*reason*/, std::string_view /*subreason*/, int /*itemid*/, int /*addorreduce*/,
                       int /*change*/, int /*left*/) {}
inline void OnOfficialBusinessComplete(std::string_view /*activityType*/, std::string_view /*actid*/) {}

/// "debug" or "online".
std::string GetIsDebugString();
/// Unix seconds.
std::int64_t GetTimeStampNow();

} // namespace Gaolwick::AnalyticsUtil
