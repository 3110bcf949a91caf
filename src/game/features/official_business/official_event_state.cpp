/*
 * Turns the ids of an official event into the table rows behind them, and answers from those rows
 * what the event pays, how it is described and which template its level loads. New sets IsValid
 * and at most one of the three level pointers. The text and template getters tell the games apart
 * by testing those pointers in turn, not by the event type. The free functions at the end read a
 * factor for a score or a play time from a configured list of bands.
 */
#include "game/features/official_business/official_event_state.h"

#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"

namespace Gaolwick {

std::shared_ptr<OfficialEventState> OfficialEventState::New(std::optional<int> priorityOfficialEventId,
                                                            int officialEventId, int officialEventLevelId,
                                                            float eventTimeout) {
    auto state = std::make_shared<OfficialEventState>();
    state->PriorityOfficialEventId = priorityOfficialEventId;
    state->OfficialEventId = officialEventId;
    state->OfficialEventLevelId = officialEventLevelId;
    state->EventTimeout = eventTimeout;
    state->OfficialEventInfo = TableManager::TbOfficialEvent().GetOrDefault(officialEventId);
    // The result is never null: with no event row it keeps its ids but stays invalid, and
    // EventType must not be called on it, since it reads through OfficialEventInfo.
    if (!state->OfficialEventInfo)
        return state;
    switch (state->OfficialEventInfo->Type) {
    case OfficialEventType::WhackMole:
        state->WhackMoleLevelInfo = TableManager::TbWhackMoleLevel().GetOrDefault(officialEventLevelId);
        state->IsValid = state->WhackMoleLevelInfo != nullptr;
        break;
    case OfficialEventType::SpotIt:
        state->SpotItLevelInfo = TableManager::TbSpotItLevel().GetOrDefault(officialEventLevelId);
        state->IsValid = state->SpotItLevelInfo != nullptr;
        break;
    case OfficialEventType::PlayCards:
        state->PlayCardsLevelInfo = TableManager::TbPlayCardsLevel().GetOrDefault(officialEventLevelId);
        state->IsValid = state->PlayCardsLevelInfo != nullptr;
        break;
    }
    return state;
}

float OfficialEventState::GetBaseReward(OfficialEventRewardType rewardType) const {
    if (!IsValid)
        return 0;
    const auto& rewards = OfficialEventInfo->OfficialEventRewardList;
    const auto reward = std::ranges::find(rewards, rewardType, &OfficialEventReward::Type);
    if (reward == rewards.end())
        return 0;
    if (rewardType == OfficialEventRewardType::Exp)
        return reward->Value * AccountManager::Instance()->CurrentLevelInfo().OfficialEventRewardExpFactor;
    return reward->Value;
}

float OfficialEventState::GetWhackMoleReward(OfficialEventRewardType rewardType, float score, bool isAd) const {
    const OfficialBusinessConfig& config = OfficialBusinessSection::Instance().OfficialBusiness;
    float reward = GetBaseReward(rewardType);
    // Only experience follows the score; chips are paid in full however low it is. With a base of
    // 100 experience, a score factor of 0.5 and an ad multiple of 3, a video pays 150.
    if (rewardType == OfficialEventRewardType::Exp)
        reward *= OfficialBusinessRules::WhackMoleScoreFactor(config.WhackMoleScoreParams, score);
    return isAd ? reward * static_cast<float>(config.AdRewardMultiple) : reward;
}

float OfficialEventState::GetSpotItReward(OfficialEventRewardType rewardType, float scorePercentage, bool isAd) const {
    float reward = GetBaseReward(rewardType);
    // Experience is all or nothing, chips are in proportion. A base of 100 experience and 50 chips
    // at a score of 0.4 pays 100 and 20, so the score must come as a fraction of one.
    if (rewardType == OfficialEventRewardType::Exp && scorePercentage == 0)
        reward = 0;
    else if (rewardType == OfficialEventRewardType::Chip)
        reward *= scorePercentage;
    return isAd ? reward * static_cast<float>(OfficialBusinessSection::Instance().OfficialBusiness.AdRewardMultiple)
                : reward;
}

std::string OfficialEventState::GetDescribeText() const {
    if (!IsValid)
        return "无效事件";
    if (WhackMoleLevelInfo)
        return Loc::GetText(WhackMoleLevelInfo->DescribeIdt);
    if (SpotItLevelInfo)
        return Loc::GetText(SpotItLevelInfo->DescribeIdt);
    // Neither of the other games matched and the event is valid, so New has set this pointer.
    return Loc::GetText(PlayCardsLevelInfo->DescribeIdt);
}

std::string OfficialEventState::GetLevelPrefabPath() const {
    if (!IsValid)
        return {};
    if (WhackMoleLevelInfo)
        return WhackMoleLevelInfo->PrefabPath;
    if (SpotItLevelInfo)
        return kSpotItLevelTemplate;
    return PlayCardsLevelInfo->PrefabPath;
}

namespace OfficialBusinessRules {

float WhackMoleScoreFactor(const std::vector<WhackMoleScoreParam>& bands, float score) {
    if (bands.empty())
        return 1;
    float factor = bands.back().ScoreParam;
    // There is no early exit, so a later match replaces an earlier one and the order of the list
    // matters. With ends 30, 20, 10 and factors 3, 2, 1, a score of 15 gives 2, and a score of 20
    // gives 3 because an end does not belong to its own band.
    for (const WhackMoleScoreParam& band : bands)
        if (static_cast<float>(band.EndScore) > score)
            factor = band.ScoreParam;
    return factor;
}

float WhackMoleSpeed(const std::vector<WhackMoleSpeedParam>& bands, float playTime) {
    // The first match wins, so bands must be listed by rising end time, and an end belongs to its
    // band. With ends 10 and 20 and factors 1 and 1.5, a time of 10 gives 1, and 25 falls through
    // to 1.5.
    for (const WhackMoleSpeedParam& band : bands)
        if (playTime <= band.EndTime)
            return band.SpeedParam;
    return bands.empty() ? 1 : bands.back().SpeedParam;
}

} // namespace OfficialBusinessRules
} // namespace Gaolwick
