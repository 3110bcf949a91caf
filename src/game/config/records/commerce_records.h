// The shop, the store products, the timed rewards and the seasonal event.
#pragma once

#include "game/config/enums/commerce_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

struct PrisonShopInfo {
    int Id = 0;
    std::string Key; ///< "coin1", "gold6", "instruments2"...
    ShopItemType ItemType{};
    int ItemValue = 0;    ///< Cash (-1 to derive it from ItemPara), gems, or an instrument's id.
    float ItemPara = 0;   ///< An allowance factor.
    int PurchasesNum = 0; ///< Between two refreshes; negative for no limit.
    ShopCostType CostType{};
    int CostValue = 0; ///< Gems, a number of videos, or an IAPId.
    std::string MainIcon;

    FIELDS(Id, Key, ItemType, ItemValue, ItemPara, PurchasesNum, CostType, CostValue, MainIcon)
};

struct CommonRewardData {
    CommonRewardType RewardType{};
    int Value = 0;

    FIELDS(RewardType, Value)
};

/// A product of the store.
struct IapData {
    IAPId IapId{};
    std::string Sku;
    float Price = 0; ///< US dollars, for the books only; the player sees the store's own price.
    std::vector<CommonRewardData> Rewards;

    FIELDS(IapId, Sku, Price, Rewards)
};

struct GiftPackData {
    int Id = 0;
    IAPId IapId{};
    int RefreshMode = 0; ///< 1 renews the limit daily.
    int TimesLimit = 0;  ///< -1 for no limit.

    FIELDS(Id, IapId, RefreshMode, TimesLimit)
};

struct RewardContentData {
    OnlineRewardType RewardType{};
    std::vector<int> RewardIdGroup; ///< One is drawn at random.
    float RewardNumber = 0;

    FIELDS(RewardType, RewardIdGroup, RewardNumber)
};

struct OnlineRewardInfo {
    int Id = 0;
    int UnlockRewardTime = 0; ///< Minutes online since the chain began.
    RewardContentData RewardContent;

    FIELDS(Id, UnlockRewardTime, RewardContent)
};

/// Rows 1 to 7 are the first week; row 8 repeats ever after.
struct SevenDaysBonusInfo {
    int Id = 0;
    SevenDaysBonusType BonusType{};
    std::vector<int> BonusIdGroup;
    int BonusNumber = 0;

    FIELDS(Id, BonusType, BonusIdGroup, BonusNumber)
};

struct RedEnvelopeInfo {
    int Id = 0;
    NewYearRewardType RewardType{};
    float RewardValue = 0; ///< An allowance factor, gems, or an instrument's id.
    int Weight = 0;

    FIELDS(Id, RewardType, RewardValue, Weight)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct NewYearSlotQuestInfo {
    int Id = 0;
    NewYearQuestType QuestType{};
    int QuestValue = 0;
    int Fu = 0; ///< The charm, 1 to 5, that it awards.

    FIELDS(Id, QuestType, QuestValue, Fu)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct NewYearSlotRewardInfo {
    int Id = 0;
    NewYearRewardType RewardType{};
    float RewardValue = 0; ///< As for a red envelope.
    int Weight = 0;

    FIELDS(Id, RewardType, RewardValue, Weight)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

} // namespace Cfg::Gaolwick
