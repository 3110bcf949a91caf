// One playable official event: which event, which level of its game, and what it pays.
#pragma once

#include "game/config/records/official_business_records.h"
#include "game/features/official_business/official_business_config.h"

#include <memory>
#include <optional>

namespace Gaolwick {

struct OfficialEventState {
    std::optional<int> PriorityOfficialEventId;
    int OfficialEventId = 0;
    int OfficialEventLevelId = 0;
    float EventTimeout = 0;
    /// Both its event row and its level row exist.
    bool IsValid = false;
    const OfficialEvent* OfficialEventInfo = nullptr;
    const WhackMoleLevel* WhackMoleLevelInfo = nullptr;
    const SpotItLevel* SpotItLevelInfo = nullptr;
    const PlayCardsLevel* PlayCardsLevelInfo = nullptr;

    /// Looks the rows up; a missing one leaves the event invalid.
    static std::shared_ptr<OfficialEventState> New(std::optional<int> priorityOfficialEventId, int officialEventId,
                                                   int officialEventLevelId, float eventTimeout);

    /// Only for a valid event.
    OfficialEventType EventType() const { return OfficialEventInfo->Type; }

    /// The first reward of that type in the event's row; experience grows with the officer level. 0 when invalid.
    float GetBaseReward(OfficialEventRewardType rewardType) const;
    float GetWhackMoleReward(OfficialEventRewardType rewardType, float score, bool isAd) const;
    float GetSpotItReward(OfficialEventRewardType rewardType, float scorePercentage, bool isAd) const;
    std::string GetDescribeText() const;
    /// Empty for an invalid event.
    std::string GetLevelPrefabPath() const;
};

/// The one spot-the-difference level; each level row names the pictures that it shows.
inline constexpr const char* kSpotItLevelTemplate = "Assets/Prefabs/OfficialBusiness/SpotIt/SpotIt.prefab";

namespace OfficialBusinessRules {

/// The factor of the last band whose `EndScore` is above the score, or the last band's when none is.
float WhackMoleScoreFactor(const std::vector<WhackMoleScoreParam>& bands, float score);
/// The factor of the first band that ends at or after that play time, or the last band's.
float WhackMoleSpeed(const std::vector<WhackMoleSpeedParam>& bands, float playTime);

} // namespace OfficialBusinessRules
} // namespace Gaolwick
