// The rules of dispatch missions and collected jailers: the jailers and their levels, the map's points, the missions,
// the special rewards, the draw's chances and the pages that rely on them.
#include "dev/check/check.h"

#include "engine/assets/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/dispatch_handle_page.h"
#include "game/features/dispatch/pages/dispatch_page.h"
#include "game/features/dispatch/pages/gacha_page.h"
#include "game/tutorial/tutorial_config.h"

#include <algorithm>
#include <set>

namespace Dev {
namespace {

using namespace Gaolwick;
using Cfg::Gaolwick::DispatchSpecialRewardChoiceInfo;

constexpr std::string_view kConfig = "config/GameConfig.json";
/// What the setup page, the draw page and the collected-jailer guide are laid out for.
constexpr int kDispatchSlots = 4;
// `CheckPages` compares this with the number of cards that the draw page really holds.
constexpr int kCards = 3;
/// The guide grants this much cash for the levels of its jailer.
constexpr int kGuideCash = 1500;
constexpr int kGuideForce = 30;
// The guide raises its jailer to this level. `CheckJailers` adds up the cost of levels 2 to 5 and
// compares the Force at level 5 with `kGuideForce`.
constexpr int kGuideLevel = 5;

/// Runs `inspect` on every component T of a clone of the template that is never activated.
template <class T, class Inspector>
void InspectAll(Faults& faults, std::string_view where, const std::string& address, Inspector inspect) {
    // This records a missing template. The test after it then leaves early, so that cloning does
    // not add a second fault for the same cause.
    faults.ExpectTemplate(where, address);
    if (!Engine::Template(address).Exists())
        return;
    // Whatever the cloning or `inspect` throws becomes a fault at `where`, and the caller goes on
    // with its next check.
    faults.Try(where, [&] {
        const auto clone = Engine::Instantiate(Engine::Template(address), {}, Engine::Activation::Inactive);
        // The clone stays inactive, so the search has to take in inactive objects or it could pass
        // over the very components it is after.
        const auto found = clone->GetComponentsInChildren<T>(Engine::Search::IncludeInactive);
        faults.Expect(!found.empty(), where, "\"{0}\" has no {1}", address, typeid(T).name());
        for (const auto& component : found)
            inspect(*component);
        clone->DestroyNow();
    });
}

void CheckJailers(Faults& faults) {
    // This stays 0 when the star row's template or its component is missing. Each jailer with a
    // level that costs pieces then gets a fault too, as a result of that first one.
    int stars = 0;
    InspectAll<HoldJailerStarLayer>(faults, "dispatch/StarRow", "dispatch/StarRow",
                                    [&](const HoldJailerStarLayer& row) { stars = row.Capacity(); });
    std::set<HoldJailerRarity> rarities;
    std::set<std::string> icons;
    for (const auto& jailer : TableManager::TbHoldJailer().DataList()) {
        const std::string row = RowOf("holdjailer", jailer.Id);
        rarities.insert(jailer.Rarity);
        faults.ExpectTerm(row, jailer.NameIdt);
        faults.ExpectTerm(row, jailer.DesIdt);
        // The first jailer with a picture passes, and a later one that shares it gets the fault.
        faults.Expect(icons.insert(jailer.IconName).second, row, "another jailer has the picture {0}", jailer.IconName);
        faults.ExpectSprite(row, HoldJailerManager::PortraitAddress(jailer.Id));
        faults.ExpectSprite(row, HoldJailerManager::ThumbnailAddress(jailer.Id));
        const auto* levels = TableManager::TbHoldJailerLvUp().GetOrDefault(jailer.Id);
        faults.Expect(levels != nullptr, row, "it has no row in gaolwick_tbholdjailerlvup");
        // The curve is read from here on, so a jailer without one is left after its single fault.
        if (!levels)
            continue;
        const std::string curve = RowOf("holdjailerlvup", jailer.Id);
        int pieceLevels = 0;
        for (std::size_t i = 0; i < levels->LevelInfo.size(); ++i) {
            const auto& level = levels->LevelInfo[i];
            // Other code here finds a level by its position, with level 1 at index 0 and level 5
            // at index 4. A gap or a swap would make those reads land on another level.
            faults.Expect(level.Level == static_cast<int>(i) + 1, curve, "the levels must run from 1 without gaps");
            faults.Expect(level.CostAmount >= 0, curve, "level {0} costs less than nothing", level.Level);
            // The comparison adds 1 for a level that costs pieces and 0 for one that costs cash.
            pieceLevels += level.CostType == HoldJailerCostType::Pieces;
        }
        // The test for emptiness guards the reads of the first entry that follow it. A first level
        // that costs two pieces fails, and so does one that costs cash.
        faults.Expect(!levels->LevelInfo.empty() && levels->LevelInfo[0].CostType == HoldJailerCostType::Pieces &&
                          levels->LevelInfo[0].CostAmount == 1,
                      curve, "level 1 must cost one piece, or the first piece would not unlock the jailer");
        // A curve with five levels that cost pieces needs a star row with a capacity of at least
        // 5.
        faults.Expect(pieceLevels <= stars, curve, "{0} levels cost pieces, but a row of stars shows only {1}",
                      pieceLevels, stars);
    }
    for (const HoldJailerRarity rarity :
         {HoldJailerRarity::Normal, HoldJailerRarity::Rare, HoldJailerRarity::SuperRare})
        faults.Expect(rarities.contains(rarity), "data/gaolwick_tbholdjailer.json", "no jailer is {0}",
                      Engine::EnumName(rarity));

    // The jailer that the guide hands out has stricter rules than the rest, because the guide pays
    // for its levels with a fixed sum and then sends it on a mission.
    const int guide = TutorialConfig::Instance().HoldJailer_GachaJailerID;
    const std::string row = RowOf("holdjailerlvup", guide);
    const auto* levels = TableManager::TbHoldJailerLvUp().GetOrDefault(guide);
    faults.Expect(levels && levels->LevelInfo.size() >= kGuideLevel, row, "the guide's jailer needs {0} levels",
                  kGuideLevel);
    // The lines below read up to index 4 without another test, so a short or missing curve must
    // end the function here.
    if (!levels || levels->LevelInfo.size() < kGuideLevel)
        return;
    int cash = 0;
    // Level 1 is paid with a piece, so the sum starts at level 2. Costs of 0, 300, 500 and 700 add
    // up to 1500 and just pass, while one more would fail.
    for (int level = 2; level <= kGuideLevel; ++level) {
        const auto& info = levels->LevelInfo[static_cast<std::size_t>(level - 1)];
        faults.Expect(info.CostType == HoldJailerCostType::Coin, row, "level {0} must cost cash", level);
        cash += info.CostAmount;
    }
    // Index 1 is level 2.
    faults.Expect(levels->LevelInfo[1].CostAmount == 0, row,
                  "level 2 must cost nothing: the guide's cash comes after the page has been drawn");
    faults.Expect(cash <= kGuideCash, row, "levels 2 to {0} cost {1}, more than the guide's {2}", kGuideLevel, cash,
                  kGuideCash);
    faults.Expect(levels->LevelInfo[kGuideLevel - 1].Force >= kGuideForce, row,
                  "Force at level {0} must be at least {1}, what the guide's first mission asks", kGuideLevel,
                  kGuideForce);
}

// Compares the points on the map's page with the rows of the table in both directions: a row
// without a point is caught in the first loop, and a point without a row in the second.
void CheckPoints(Faults& faults) {
    // As a set, this does not show two points on the map that have the same id.
    std::set<int> onMap;
    InspectAll<DispatchPoint>(faults, "UI_DispatchPage", "UI_DispatchPage",
                              [&](const DispatchPoint& point) { onMap.insert(point.PointID); });
    std::set<int> inTable;
    for (const auto& point : TableManager::TbDispatchPoint().DataList()) {
        const std::string row = RowOf("dispatchpoint", point.Id);
        inTable.insert(point.Id);
        faults.ExpectTerm(row, point.NameIdt);
        faults.Expect(onMap.contains(point.Id), row, "the map has no point with this id");
        faults.Expect(point.Time > 0 && point.StockMax > 0 && point.DispatchMax > 0 && point.Weight > 0, row,
                      "its time, stock, most missions and weight must be positive");
        faults.Expect(TableManager::TbPrisonOfficerLevel().GetOrDefault(point.UnlockOL) != nullptr, row,
                      "no officer level {0} unlocks it", point.UnlockOL);
    }
    for (const int id : onMap)
        faults.Expect(inTable.contains(id), "UI_DispatchPage", "the point {0} has no row", id);
    // Both points must be open at the officer level that unlocks collected jailers. If that level
    // were 6, a point that opens at 7 would fail here.
    for (const int id : {1, 2}) {
        const auto* point = TableManager::TbDispatchPoint().GetOrDefault(id);
        faults.Expect(point && point->UnlockOL <= TutorialConfig::Instance().HoldJailer_UnlockLevel,
                      RowOf("dispatchpoint", id), "the collected-jailer guide needs it open when dispatch opens");
    }
}

void CheckMissions(Faults& faults) {
    bool isAnyDrawn = false;
    for (const auto& mission : TableManager::TbDispatch().DataList()) {
        const std::string row = RowOf("dispatch", mission.Id);
        // A mission with no weight is allowed, as long as at least one in the table has a positive
        // weight.
        isAnyDrawn |= mission.Weight > 0;
        for (const auto& term : {mission.NameIdt, mission.DesIdt, mission.ResultIdt})
            faults.ExpectTerm(row, term);
        const auto& needs = mission.RequireTypes;
        faults.Expect(!needs.empty() && needs.size() <= 2, row, "it must ask for one or two properties");
        faults.Expect(std::ranges::find(needs, HoldJailerPropertyType::None) == needs.end(), row,
                      "it asks for nothing");
        // The length is tested first, so the second property is read only when there is one.
        faults.Expect(needs.size() != 2 || needs[0] != needs[1], row, "it asks for one property twice");
        faults.Expect(!mission.RewardType.empty() && mission.RewardType.size() <= 2 &&
                          mission.RewardType.size() == mission.RewardAmount.size(),
                      row, "it needs one or two rewards, each with its amount");
        // A fault does not stop the checks, so the two lists may still differ in length here. The
        // shorter one sets the limit: with two types and one amount, just the first pair is looked
        // at. For a `Penalty` the amount is not a quantity but the instrument's id.
        for (std::size_t i = 0; i < std::min(mission.RewardType.size(), mission.RewardAmount.size()); ++i)
            if (mission.RewardType[i] == DispatchRewardType::Penalty)
                faults.Expect(TableManager::TbPrisonTortureInstrument().GetOrDefault(
                                  static_cast<int>(mission.RewardAmount[i])) != nullptr,
                              row, "no instrument has the id {0}", mission.RewardAmount[i]);
        faults.Expect(mission.SpecialRewardRate >= 0 && mission.SpecialRewardRate <= 1, row,
                      "its special reward rate must lie from 0 to 1");
    }
    faults.Expect(isAnyDrawn, "data/gaolwick_tbdispatch.json", "no mission can be drawn");
    // The collected-jailer guide places these two, and pays their cash.
    for (const auto& [id, need] : {std::pair{1, HoldJailerPropertyType::Force}, {11, HoldJailerPropertyType::IQ}}) {
        const auto* mission = TableManager::TbDispatch().GetOrDefault(id);
        // The comparison is with a list of exactly one property, so a mission that asks for Force
        // and IQ fails even though it includes the right one. Cash may stand beside another
        // reward.
        faults.Expect(mission && mission->RequireTypes == std::vector{need} &&
                          std::ranges::find(mission->RewardType, DispatchRewardType::Coin) != mission->RewardType.end(),
                      RowOf("dispatch", id), "the guide needs it to ask for {0} alone and to pay cash",
                      Engine::EnumName(need));
    }
}

// Checks one side of a special reward. The same rules serve for the reward that is shown and for
// the one that a hidden reward turns into, which is why they sit in `checkReward`.
void CheckChoice(Faults& faults, const std::string& row, const DispatchSpecialRewardChoiceInfo& choice) {
    faults.ExpectTerm(row, choice.DesIDT);
    const auto checkReward = [&](DispatchSpecialRewardType type, const std::vector<float>& values) {
        // These two types hold an id and then an amount, so {3, 2} gives two of number 3. The
        // other types take a single value, except `Unknown`, for which any number of values passes
        // because its real reward is held elsewhere.
        const bool isPair = type == DispatchSpecialRewardType::Penalty || type == DispatchSpecialRewardType::HoldJailer;
        faults.Expect(isPair ? values.size() == 2 : type == DispatchSpecialRewardType::Unknown || values.size() == 1,
                      row, "a reward of {0} needs {1}", Engine::EnumName(type),
                      isPair ? "an id and an amount" : "a value");
        // A wrong number of values has been recorded but not stopped, and the next line reads the
        // first one.
        if (values.empty())
            return;
        // The values are floats whatever they mean, so an id has to be cast before it can be
        // looked up, which drops any fraction.
        const int id = static_cast<int>(values[0]);
        if (type == DispatchSpecialRewardType::Penalty)
            faults.Expect(TableManager::TbPrisonTortureInstrument().GetOrDefault(id) != nullptr, row,
                          "no instrument has the id {0}", id);
        if (type == DispatchSpecialRewardType::HoldJailer)
            faults.Expect(TableManager::TbHoldJailer().GetOrDefault(id) != nullptr, row, "no jailer has the id {0}",
                          id);
        if (isPair && values.size() == 2)
            faults.Expect(values[1] >= 1, row, "it gives fewer than one");
    };
    checkReward(choice.RewardType, choice.RewardValue);
    // A hidden reward passes the call above without a look at its values. What it reveals is
    // checked here, with the text that goes with it.
    if (choice.RewardType == DispatchSpecialRewardType::Unknown) {
        faults.Expect(choice.UnkonwnRewardType != DispatchSpecialRewardType::Unknown, row,
                      "a hidden reward must turn out to be something");
        checkReward(choice.UnkonwnRewardType, choice.UnkonwnRewardValue);
        faults.ExpectTerm(row, choice.SPDesIDT);
    }
}

void CheckSpecialRewards(Faults& faults) {
    for (const auto& special : TableManager::TbDispatchSpecialReward().DataList()) {
        const std::string row = RowOf("dispatchspecialreward", special.Id);
        faults.ExpectTerm(row, special.DesIdt);
        CheckChoice(faults, row, special.ChoiceA);
        CheckChoice(faults, row, special.ChoiceB);
        // Cash on one side alone is fine. With cash on both, the two choices would have to share
        // the one amount.
        faults.Expect(special.ChoiceA.RewardType != DispatchSpecialRewardType::Coin ||
                          special.ChoiceB.RewardType != DispatchSpecialRewardType::Coin,
                      row, "both choices pay cash, but the page works out one amount for both");
    }
    faults.Expect(!TableManager::TbDispatchSpecialReward().DataList().empty(),
                  "data/gaolwick_tbdispatchspecialreward.json", "a special mission needs a reward to offer");
}

void CheckConfig(Faults& faults) {
    const DispatchConfig& config = DispatchConfig::Instance();
    faults.Expect(config.GachaEnable, kConfig, "GachaEnable must be true: the draw is how jailers are found");
    faults.Expect(!config.DispatchRequireList.empty(), kConfig, "DispatchRequireList is missing");
    for (const auto& para : config.DispatchRequireList)
        faults.Expect(para.m >= 1 && para.n >= para.m, kConfig, "DispatchRequireList: ranks {0} to {1}", para.m,
                      para.n);
    faults.Expect(config.DispatchRequire_x > 0 && config.DispatchStockRecoverMin > 0, kConfig,
                  "DispatchRequire_x and DispatchStockRecoverMin must be positive");
    // Each table is paired with its key in the file, so that a fault can say which of the three is
    // wrong.
    const std::pair<const char*, const Engine::OrderedMap<HoldJailerRarity, int>*> tables[] = {
        {"FirstGachaChanceDic", &config.FirstGachaChanceDic},
        {"SecondGachaChanceDic", &config.SecondGachaChanceDic},
        {"ThirdGachaChanceDic", &config.ThirdGachaChanceDic}};
    for (const auto& [name, table] : tables) {
        const int* superRare = table->Find(HoldJailerRarity::SuperRare);
        const int* rare = table->Find(HoldJailerRarity::Rare);
        faults.Expect(superRare && rare, kConfig, "{0} needs SuperRare and Rare", name);
        // The sum may stay below 100 but not pass it: 60 and 40 are accepted, 60 and 41 are not.
        // Both entries must have been found before they are read through their pointers.
        if (superRare && rare)
            faults.Expect(*superRare >= 0 && *rare >= 0 && *superRare + *rare <= 100, kConfig,
                          "{0}: the chances must lie within 100", name);
    }
    // A chance of 0 is within the limits tested above, so the table of the first draw needs this
    // extra rule.
    const int* first = config.FirstGachaChanceDic.Find(HoldJailerRarity::SuperRare);
    faults.Expect(first && *first > 0, kConfig,
                  "FirstGachaChanceDic: SuperRare must be above 0, as the draw page "
                  "divides by it");
}

void CheckPages(Faults& faults) {
    // The templates are measured, not the code of the pages, so a slot or card added to a layout
    // has to be matched by the constants at the top.
    InspectAll<DispatchHandlePage>(faults, "UI_DispatchHandlePage", "UI_DispatchHandlePage",
                                   [&](const DispatchHandlePage& page) {
                                       faults.Expect(page.SlotCount() == kDispatchSlots, "UI_DispatchHandlePage",
                                                     "it needs {0} slots", kDispatchSlots);
                                   });
    InspectAll<GachaPage>(faults, "UI_GachaPage", "UI_GachaPage", [&](const GachaPage& page) {
        faults.Expect(static_cast<int>(page.Cards().size()) == kCards, "UI_GachaPage", "it needs {0} cards", kCards);
    });
}

} // namespace

// Each part reads the loaded tables or the configuration for itself and records what it finds
// without stopping the next, so one run can show faults from all of them.
void CheckDispatch(Faults& faults) {
    CheckJailers(faults);
    CheckPoints(faults);
    CheckMissions(faults);
    CheckSpecialRewards(faults);
    CheckConfig(faults);
    CheckPages(faults);
}

} // namespace Dev
