// The rules of the shop, the store's products, the timed rewards and the seasonal event.
#include "dev/check/check.h"

#include "game/commerce/sdk/attribution_config.h"
#include "game/commerce/shop/shop_config.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/app_config.h"

#include <set>

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr int kProducts = 13;
constexpr int kSlots = 8;
constexpr int kWheelSectors = 8;
constexpr int kCharms = 5;
// Counts the video completion token together with those of the four milestone tables, so a new
// milestone means a new number here.
constexpr int kTokens = 84;
constexpr int kTokenLength = 6;
/// The gift packs that the shop's gift-pack panes show.
constexpr int kShownGiftPacks[] = {1, 2, 3};
/// The products that the ad-ticket pane sells in its cells.
constexpr IAPId kCellProducts[] = {IAPId::AdTicker1, IAPId::AdTicker2, IAPId::AdTicker3};

// A missing instrument is blamed on the row that names it, at `where`, but a missing icon on the
// instrument's own row. As `Faults::Add` drops repeats, an instrument without an icon that five
// rows name is reported once.
void ExpectInstrument(Faults& faults, std::string_view where, int id) {
    const TortureInstrumentInfo* row = TableManager::TbPrisonTortureInstrument().GetOrDefault(id);
    faults.Expect(row != nullptr, where, "there is no instrument {0}", id);
    if (row) {
        faults.Expect(!row->ShopIcon.empty(), RowOf("prisontortureinstrument", id), "the shop needs its icon");
        // An empty address has just been recorded, so it is not looked up as a picture too.
        if (!row->ShopIcon.empty())
            faults.ExpectSprite(RowOf("prisontortureinstrument", id), row->ShopIcon);
    }
}

void CheckProducts(Faults& faults) {
    std::set<std::string> skus;
    // The ids are cast straight to `IAPId`, so the products must be numbered from 1 to `kProducts`
    // without a gap.
    for (int id = 1; id <= kProducts; ++id)
        faults.Expect(TableManager::TbIap().Contains(static_cast<IAPId>(id)), RowOf("iap", id), "it is missing");
    for (const IapData& row : TableManager::TbIap().DataList()) {
        const std::string where = RowOf("iap", static_cast<int>(row.IapId));
        // The insertion comes first, so it happens for an empty sku too. Of two rows with the same
        // sku, the later one gets the fault.
        faults.Expect(skus.insert(row.Sku).second && !row.Sku.empty(), where, "its sku must be unique");
        faults.Expect(!row.Rewards.empty(), where, "it must grant something");
    }
    for (const int id : kShownGiftPacks)
        faults.Expect(TableManager::TbGiftPack().Contains(id), RowOf("giftpack", id), "the shop shows it");
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        faults.Expect(TableManager::TbIap().Contains(pack.IapId), RowOf("giftpack", pack.Id), "it sells no product");
    // The link runs from pack to product, so each cell's product is searched for among the packs.
    // A product that is in the store's table but in no pack still fails.
    for (const IAPId product : kCellProducts)
        faults.Expect(std::ranges::any_of(TableManager::TbGiftPack().DataList(),
                                          [product](const GiftPackData& pack) { return pack.IapId == product; }),
                      "data/gaolwick_tbgiftpack.json", "{0} is sold in a cell, and needs a gift pack",
                      Engine::EnumName(product));
}

void CheckGoods(Faults& faults) {
    std::set<std::string> keys;
    int fireworks = 0;
    int otherInstruments = 0;
    // What `CostValue` and `ItemValue` mean depends on the row's types: a price is a product's id
    // for `IAP` and a number of videos for `AD`, and an item's value is an instrument's id for
    // `Penalty`. Each rule therefore tests the type before it reads the value.
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        const std::string where = RowOf("shop", row.Id);
        keys.insert(row.Key);
        faults.Expect(row.PurchasesNum > 0, where, "it must be bought at least once between refreshes");
        if (row.CostType == ShopCostType::IAP)
            faults.Expect(TableManager::TbIap().Contains(static_cast<IAPId>(row.CostValue)), where,
                          "its price must be a product of the store");
        if (row.CostType == ShopCostType::AD)
            faults.Expect(row.ItemType == ShopItemType::Gem, where, "only gems are paid with videos");
        if (row.ItemType == ShopItemType::Penalty) {
            ExpectInstrument(faults, where, row.ItemValue);
            (row.ItemValue == ShopManager::YanhuoID ? fireworks : otherInstruments) += 1;
        }
        if (row.ItemType == ShopItemType::Cash && row.ItemValue == -1)
            faults.Expect(row.ItemPara > 0, where, "big cash needs its allowance factor");
    }
    // The counts come from the `Penalty` rows above. A second firework row is as much a fault as
    // none, while the other instruments need just one row or more.
    faults.Expect(fireworks == 1 && otherInstruments > 0, "data/gaolwick_tbshop.json",
                  "the shop needs one firework row and another instrument");
    // The number of videos that each gem row costs, from gold1 to gold6. The key's number is one
    // more than the index, so gold4 must cost `kLadder[3]`, which is 4 videos.
    constexpr int kLadder[] = {0, 1, 2, 4, 8, 16};
    for (int i = 1; i <= 6; ++i) {
        const std::string key = "gold" + std::to_string(i);
        const auto row = std::ranges::find(TableManager::TbShop().DataList(), key, &PrisonShopInfo::Key);
        // The test against the end must stay first, as the others read the row that was found.
        faults.Expect(row != TableManager::TbShop().DataList().end() && row->ItemType == ShopItemType::Gem &&
                          row->CostType == ShopCostType::AD && row->CostValue == kLadder[i - 1],
                      "data/gaolwick_tbshop.json", "{0} must give gems for {1} videos", key, kLadder[i - 1]);
    }
    for (const char* key : {"coin1", "coin2", "coin3", "instruments1", "instruments2", "instruments3", "instruments4",
                            "instruments5", "instruments6"})
        faults.Expect(keys.contains(key), "data/gaolwick_tbshop.json", "there is no row {0}", key);
    faults.Expect(!ShopConfig::Instance().ShopDiscountRate.empty(), "config/GameConfig.json, Shop",
                  "ShopDiscountRate is empty");
}

void CheckTimedRewards(Faults& faults) {
    constexpr SevenDaysBonusType kCash = SevenDaysBonusType::Cash;
    constexpr SevenDaysBonusType kGem = SevenDaysBonusType::Gem;
    for (int day = 1; day <= kSlots; ++day) {
        const SevenDaysBonusInfo* row = TableManager::TbSevenDaysBonus().GetOrDefault(day);
        const std::string where = RowOf("sevendaysbonus", day);
        faults.Expect(row != nullptr, where, "it is missing");
        // The rest of the loop reads the row, so a missing day is reported once and passed over.
        if (!row)
            continue;
        faults.Expect(!row->BonusIdGroup.empty() && row->BonusNumber > 0, where, "it needs ids and a number");
        // Days 2 and 6 are bound to cash and days 3, 5 and 8 to gems. Days 1, 4 and 7 may give a
        // reward of any type, but an instrument there must exist and have its icon.
        const bool isCash = day == 2 || day == 6;
        const bool isGem = day == 3 || day == 5 || day == 8;
        if (isCash || isGem)
            faults.Expect(row->BonusType == (isCash ? kCash : kGem), where, "it must give {0}",
                          isCash ? "cash" : "gems");
        if (row->BonusType == SevenDaysBonusType::TortureInstrument)
            for (const int id : row->BonusIdGroup)
                ExpectInstrument(faults, where, id);
    }
    // Starting from 0 holds the first row to the same rule as the others, so it must unlock after
    // 1 to 59 minutes.
    int lastMinutes = 0;
    for (const OnlineRewardInfo& row : TableManager::TbOnlineReward().DataList()) {
        const std::string where = RowOf("onlinereward", row.Id);
        // The rows are compared in the table's order, not sorted first. Minutes of 5, 20 and 79
        // pass with gaps of 5, 15 and 59, but 5, 20 and 80 fail at the last row, whose gap is 60.
        faults.Expect(row.UnlockRewardTime > lastMinutes && row.UnlockRewardTime - lastMinutes < 60, where,
                      "its minutes must follow the last row's by less than an hour");
        // This moves on after a fault too, so the next row is measured from its neighbour and not
        // from the last good row.
        lastMinutes = row.UnlockRewardTime;
        faults.Expect(!row.RewardContent.RewardIdGroup.empty() && row.RewardContent.RewardNumber > 0, where,
                      "it needs ids and a number");
        if (row.RewardContent.RewardType == OnlineRewardType::TortureInstrument)
            for (const int id : row.RewardContent.RewardIdGroup)
                ExpectInstrument(faults, where, id);
    }
    faults.Expect(TableManager::TbOnlineReward().Count() > 0, "data/gaolwick_tbonlinereward.json", "it is empty");
}

void CheckFestival(Faults& faults) {
    const auto& wheel = TableManager::TbNewYearSlotRewarde().DataList();
    faults.Expect(static_cast<int>(wheel.size()) == kWheelSectors, "data/gaolwick_tbnewyearslotrewarde.json",
                  "the wheel has {0} sectors", kWheelSectors);
    // The position in the table has to agree with the id: index 0 holds sector 1 and index 7 holds
    // sector 8. Swapping two rows gives a fault for both.
    for (std::size_t i = 0; i < wheel.size(); ++i)
        faults.Expect(wheel[i].Id == static_cast<int>(i) + 1, RowOf("newyearslotrewarde", wheel[i].Id),
                      "the sectors' ids must run from 1 in order");
    std::set<int> charms;
    for (const NewYearSlotQuestInfo& row : TableManager::TbNewYearSlotQuest().DataList()) {
        const std::string where = RowOf("newyearslotquest", row.Id);
        faults.Expect(row.Fu >= 1 && row.Fu <= kCharms && row.QuestValue > 0, where, "it needs a charm and a count");
        // A charm outside 1 to 5 is counted here as well, but it has its own fault by then. When
        // no row has that fault, five different numbers can only be 1 to 5.
        charms.insert(row.Fu);
    }
    faults.Expect(static_cast<int>(charms.size()) == kCharms, "data/gaolwick_tbnewyearslotquest.json",
                  "the quests must award each of the five charms");
    for (const NewYearSlotRewardInfo& row : wheel)
        if (row.RewardType == NewYearRewardType::Penalty)
            ExpectInstrument(faults, RowOf("newyearslotrewarde", row.Id), static_cast<int>(row.RewardValue));
    int weights = 0;
    for (const RedEnvelopeInfo& row : TableManager::TbRedEnvelope().DataList()) {
        // A negative weight counts as 0, so it cannot cancel a good one: weights of -5 and 5 add
        // up to 5.
        weights += std::max(row.Weight, 0);
        if (row.RewardType == NewYearRewardType::Penalty)
            ExpectInstrument(faults, RowOf("redenvelope", row.Id), static_cast<int>(row.RewardValue));
    }
    faults.Expect(weights > 0, "data/gaolwick_tbredenvelope.json", "no red envelope can be drawn");
}

void CheckAddresses(Faults& faults) {
    const AppConfig& app = AppConfig::Instance();
    faults.Expect(!app.ProtocolURL.empty() && !app.PrivacyURL.empty(), "config/AppConfig.json",
                  "the terms and the privacy policy need their addresses");
    const AttributionConfig& attribution = AttributionConfig::Instance();
    std::vector<std::string> tokens{attribution.VideoCompletion};
    for (const auto* milestones :
         {&attribution.AdRevenue, &attribution.TotalRevenue, &attribution.OfficerLevel, &attribution.BuildingLevel})
        for (const auto& [threshold, token] : *milestones)
            tokens.push_back(token);
    // The list shows how many tokens there are and the set shows whether any repeat. With 84
    // tokens of which two are alike, the list has 84 but the set 83, and the check fails.
    const std::set<std::string> distinct(tokens.begin(), tokens.end());
    faults.Expect(static_cast<int>(tokens.size()) == kTokens && static_cast<int>(distinct.size()) == kTokens &&
                      std::ranges::all_of(tokens, [](const std::string& t) { return t.size() == kTokenLength; }),
                  "config/AttributionConfig.json", "it needs {0} distinct tokens of {1} characters", kTokens,
                  kTokenLength);
}

} // namespace

// These read the tables through `TableManager`, so they have to run after its `Init`. None uses
// what another finds, so their order affects only the order of the faults.
void CheckCommerce(Faults& faults) {
    CheckProducts(faults);
    CheckGoods(faults);
    CheckTimedRewards(faults);
    CheckFestival(faults);
    CheckAddresses(faults);
}

} // namespace Dev
