/*
 * Checks the configuration assets in two ways: the shipped instances must hold usable tuning, and
 * lookups must answer bad input in their own fixed manner. An index outside a list or an unknown
 * store id gives an empty result, a type without an icon throws, and a sprite that cannot be
 * loaded still completes its callback. The identity of weak asset references is tested without the
 * engine.
 */
#include "engine/assets/assets.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/assets/weak_asset_reference.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/economy/economy_config.h"
#include "support/engine_test.h"

namespace Gaolwick {

namespace {

using ConfigAssetsTest = EngineTest;
using testing::HasSubstr;

TEST_F(ConfigAssetsTest, TheShippedTuningSwitchesOnWhatTheDefaultsLeaveOff) {
    const GameConfig& config = GameConfig::Instance();
    const EconomyConfig& economy = EconomyConfig::Instance();
    const StaffConfig& staff = StaffConfig::Instance();
    EXPECT_TRUE(economy.EnableOfflineEarning);
    EXPECT_FALSE(config.OpenLevelList.empty());
    EXPECT_EQ(staff.LoadBoundaryList.size(), 4u);
    // Both lists must be one entry longer than AllowanceConstantList, for instance 4 entries to
    // its 3. Whoever adds an entry to one has to extend the other two.
    EXPECT_EQ(economy.AllowanceConstantCaluList1.size(), economy.AllowanceConstantList.size() + 1);
    EXPECT_EQ(economy.AllowanceConstantCaluList2.size(), economy.AllowanceConstantList.size() + 1);
    // Runs over the enum and not over a fixed list, so a new attribute without tuning fails here.
    // A zero in either factor makes the product zero.
    for (const PrisonAttributeType type : Engine::EnumValues<PrisonAttributeType>())
        EXPECT_GT(config.MaxPrisonerAttributes[type] * config.PrisonerAttributesFalloff[type], 0);
}

TEST_F(ConfigAssetsTest, AnInstrumentIndexOutsideTheListPlaysNothing) {
    const AudioConfig& audio = AudioConfig::Instance();
    // The two nearest indexes outside the list: one before its start, and its size, which is one
    // past its end.
    EXPECT_FALSE(audio.GetTortureInstrumentClip(-1));
    EXPECT_FALSE(audio.GetTortureInstrumentClip(static_cast<int>(audio.TortureInstrumentClips.size())));
    // A default-built config, not the shipped one, has no music to choose from and must return an
    // empty clip.
    EXPECT_FALSE(AudioConfig().GetRandomMusic());
}

TEST_F(ConfigAssetsTest, EveryKindOfAttributeFindsItsPropertyIcon) {
    UIConfig config;
    // Labels each icon with its own name, so that the address returned tells which icon was
    // chosen.
    for (const PropertyIcon icon : Engine::EnumValues<PropertyIcon>())
        config.PropertyInfos[icon].IconUrl1 = Engine::EnumName(icon);

    // The mapping does not go by equal names: a Gem shows the Gold icon, and a Subsidy below shows
    // Money.
    EXPECT_EQ(config.GetPropertyIconInfo(CostType::Gem).IconUrl1, "Gold");
    EXPECT_EQ(config.GetPropertyIconInfo(PrisonCostAttributeType::Water).IconUrl1, "Water");
    EXPECT_EQ(config.GetPropertyIconInfo(RoomSupplyAttribute::Capacity).IconUrl1, "Capacity");
    EXPECT_EQ(config.GetPropertyIconInfo(PrisonItemAttributeType::Subsidy).IconUrl1, "Money");
    for (const PrisonItemAttributeType type : Engine::EnumValues<PrisonItemAttributeType>())
        EXPECT_NO_THROW(config.GetPropertyIconInfo(type));
    EXPECT_THAT(ErrorOf([&] { config.GetPropertyIconInfo(CostType::Nil); }), HasSubstr("costInfoType"));
    EXPECT_THAT(ErrorOf([&] { config.GetPropertyIconInfo(PrisonAttributeType(6)); }), HasSubstr("out of range"));
}

TEST_F(ConfigAssetsTest, AFailedSpriteLoadCompletesLaterWithNone) {
    std::optional<Engine::Sprite> result;
    // This type has no name, so the path is built without one, as the error below shows. The
    // callback writes to a local by reference, so it has to run before the test ends.
    UIConfig().GetDispatchSprite(DispatchType(7),
                                 UIConfig::SpriteCallback::Unowned([&](Engine::Sprite sprite) { result = sprite; }));
    // The failure is not reported inside the call itself but in a later frame. The optional tells
    // "not called yet" from "called with an empty sprite".
    EXPECT_FALSE(result.has_value());
    RunFrames();
    EXPECT_EQ(result, Engine::Sprite());
    EXPECT_THAT(TakeErrors(), HasSubstr("Dispatch/Icon/.png"));
}

TEST_F(ConfigAssetsTest, ProductsAreFoundByTheirStoreId) {
    // Must be provided before TableManager::Init, which reads it. The ids run 2, 1, so the
    // expected ["b","a"] shows that the list keeps the table's order and is not sorted by id.
    Engine::Assets::Provide("data/gaolwick_tbiap.json", R"([{"iap_id": 2, "sku": "b", "price": 1, "rewards": []},
                                                           {"iap_id": 1, "sku": "a", "price": 1, "rewards": []}])");
    TableManager::Init();
    const AppConfig& app = AppConfig::Instance();
    EXPECT_EQ(app.GetIAPSkuJsonInfo(), R"(["b","a"])");
    EXPECT_EQ(app.GetIAPDataBySKU("a")->IapId, IAPId::NoAds);
    EXPECT_EQ(app.GetIAPDataBySKU("c"), nullptr);
}

TEST(WeakAssetReferenceTest, AllFourWordsInTheirOrderMakeTheIdentity) {
    const WeakAssetReference reference{1, 2, 3, 4};
    // The first four differ from the reference in one word each; the last has the same words in
    // reverse.
    const WeakAssetReference others[] = {{0, 2, 3, 4}, {1, 0, 3, 4}, {1, 2, 0, 4}, {1, 2, 3, 0}, {4, 3, 2, 1}};
    const std::hash<WeakAssetReference> hash;
    EXPECT_EQ(reference, (WeakAssetReference{1, 2, 3, 4}));
    EXPECT_EQ(hash(reference), hash({1, 2, 3, 4}));
    for (const WeakAssetReference& other : others) {
        EXPECT_NE(reference, other);
        // Would catch a hash that skips a word or ignores their order: a plain xor gives 4 for
        // both 1, 2, 3, 4 and 4, 3, 2, 1.
        EXPECT_NE(hash(reference), hash(other));
    }
}

} // namespace

} // namespace Gaolwick
