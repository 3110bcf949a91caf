// Icons, colours and world-UI templates, authored in content/config/UIConfig.json. Fields marked "unused" belong to
// the file's format, but nothing reads them.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"
#include "game/config/enums/actor_enums.h"
#include "game/config/enums/commerce_enums.h"
#include "game/config/enums/dispatch_enums.h"
#include "game/config/enums/prison_enums.h"
#include "game/config/enums/quest_enums.h"
#include "game/framework/assets/property_icon.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

// Sprites reach a caller in two ways. Getters that return an `Engine::Sprite` answer at once,
// while those that take a `SpriteCallback` answer later, so the statement after such a call must
// not count on the result. Members with an initialiser hold that value until something replaces
// it; maps and templates without one start out empty.
struct UIConfig : ScriptableObjectSingleton<UIConfig> {
    using SpriteCallback = Engine::Callback<Engine::Sprite>;

    // These paths are compiled in and are not among the `FIELDS`, so moving or renaming one of the
    // images means changing the constant here, not the authored file.
    static constexpr const char* coinIconPath = "Assets/UI/Sprites/Prison/Property/coin.png";
    static constexpr const char* goldIngotPath = "Assets/UI/Sprites/Prison/Property/yuanbao.png";
    static constexpr const char* expIconPath = "Assets/UI/Sprites/Prison/Property/lingpai_icon_1.png";
    // Unlike its neighbours, this is a folder. The closing slash lets a file name be appended as
    // it is.
    static constexpr const char* dispatchIconPath = "Assets/UI/Sprites/Prison/Dispatch/Icon/";
    static constexpr const char* Penalty6Path = "Assets/UI/Sprites/Prison/Property/instruments.png";

    Engine::Color textEnableColor{1, 1, 1, 1}; ///< Unused, like the next three.
    Engine::Color textDisableColor{0.87f, 0.87f, 0.87f, 1};
    Engine::Color textShopEnableColor{0.494f, 0.1647f, 0.0235f, 1};
    Engine::Color textShopDisableColor{0.47843f, 0.5137f, 0.494f, 1};
    // The `.0f` keeps the division in floating point: 94 / 255.0f is about 0.369, whereas the
    // integer division 94 / 255 would be 0 and turn the channel off.
    Engine::Color commonGreen{94 / 255.0f, 152 / 255.0f, 24 / 255.0f, 1};      ///< Gains.
    Engine::Color commonVividGreen{62 / 255.0f, 249 / 255.0f, 53 / 255.0f, 1}; ///< Unused.
    Engine::Color commonRed{195 / 255.0f, 39 / 255.0f, 13 / 255.0f, 1};        ///< Losses and shortfalls.
    Engine::Color commonPurple{234 / 255.0f, 61 / 255.0f, 199 / 255.0f, 1};    ///< Unused, like the next two.
    std::vector<std::string> spriteAtlas;
    std::vector<Engine::Sprite> sprites;
    float TextAnimSpeed = 10;

    // Has no default entries, so an icon has no info here until the map is filled.
    Engine::OrderedMap<PropertyIcon, PropertyIconInfo> PropertyInfos;
    // The keys listed here exist from the start with empty sprites. Finding a stage in the map
    // therefore does not prove that it has an image; the sprite itself has to be tested.
    Engine::OrderedMap<ScheduleStageType, Engine::Sprite> ScheduleStageSpriteDic{
        {ScheduleStageType::Bathhouse, {}},
        {ScheduleStageType::Canteen, {}},
        {ScheduleStageType::Sleep, {}},
        {ScheduleStageType::Work, {}},
        {ScheduleStageType::CellDetention, {}}};
    // Seeded like the stage map above: both backgrounds have a key by default, but no image.
    Engine::OrderedMap<PrisonEventChoiceBGType, Engine::Sprite> PrisonEventChoiceBGDic{
        {PrisonEventChoiceBGType::Yellow, {}}, {PrisonEventChoiceBGType::Grey, {}}};
    // From here on the sprite maps start without keys, so a reader has to cope with a missing
    // entry as well as with an empty sprite.
    Engine::OrderedMap<PrisonEventActionType, Engine::Sprite> PrisonEventChoicePenaltySpriteDic;
    Engine::OrderedMap<DispatchType, Engine::Sprite> DispatchTypeSpriteDic;
    Engine::OrderedMap<HoldJailerPropertyType, Engine::Sprite> HoldJailerPropertyTypeSpriteDic;
    // The key is a plain int where the maps above use enums, so the compiler cannot tell a wrong
    // kind of number from a valid key.
    Engine::OrderedMap<int, Engine::Sprite> DispatchPenaltySpriteDic; ///< By instrument.
    Engine::Sprite DispatchCoinIcon;
    Engine::Sprite DispatchGemIcon;
    Engine::Sprite DispatchUnkonwnRewardIcon;
    std::vector<Engine::Sprite> NewYearFuSprites;
    Engine::Sprite NewYearUnknowHoldJailerSprite;
    Engine::Sprite NewYearCoinIcon;
    Engine::Sprite NewYearhGemIcon;

    // What floats over actors and rooms.
    Engine::Template InteractionCountDownItemPrefab;
    Engine::Template RunTipsPrefab;
    Engine::Template WaitTipsPrefab;
    Engine::Template PressureValuePrefab;
    Engine::Template AttributeChangeProcessPrefab;
    Engine::Template AttributeChangePrefab;
    Engine::Template HpPrefab;
    Engine::Template FightCountDownItemPrefab;
    Engine::Template FightWaitProcessTimeoutPrefab;
    Engine::Template ActorBubblePrefab;
    Engine::Template ReleasedFromPrisonPrefab;
    Engine::Template RedEnvelopeWorldUIPrefab;
    Engine::Template AngryTipsPrefab; ///< Unused.
    Engine::Template CleanClothesCount;
    Engine::Template FoodCount;
    Engine::Template TrialEntryPrefab; ///< Unused.
    Engine::Template TrialActorName;
    Engine::Template RoomUnlockingSceneUi;
    float RoomUnlockingSceneUiHeight = 2.1f;
    // Scale and offset are held per room type, whereas the height above is one value for all
    // rooms. Both maps start empty, so a room type may have no entry in either.
    Engine::OrderedMap<PrisonRoomType, float> RoomUnlockingSceneUiScale;
    Engine::OrderedMap<PrisonRoomType, Engine::Vec3> RoomUnlockingSceneUiOffset;

    // The pulsing preview of a selected model.
    std::vector<std::string> AllowHighlightMesh; ///< The shaders whose meshes may take it.
    // Held as text and not as a material, so it has to be resolved before it can be drawn with,
    // and a misspelt value shows up only at run time.
    std::string HighlightMaterial;
    // The default is white at half opacity. The built colour below has the same default, so the
    // two previews look different only once at least one of them is authored.
    Engine::Color HighlightColor{1, 1, 1, 0.5f};
    /// The same for a model that stands built, so that it is not taken for one still to be built.
    Engine::Color HighlightBuiltColor{1, 1, 1, 0.5f};
    float HighlightColorAlpha = 0;
    float HighlightInterval = 0.8f;

    /// These call `done` in a later frame. A failed load is logged and gives no sprite.
    void GetSprite(const std::string& path, SpriteCallback done) const;
    // The wrappers with a fixed path move the callback on into `GetSprite`, so they share its
    // deferred call and its handling of a failed load. Whatever the callback captures must still
    // be alive in that later frame.
    void GetCoinSprite(SpriteCallback done) const { GetSprite(coinIconPath, std::move(done)); }
    void GetGoldIngotSprite(SpriteCallback done) const { GetSprite(goldIngotPath, std::move(done)); }
    void GetExpSprite(SpriteCallback done) const { GetSprite(expIconPath, std::move(done)); }
    void GetPenalty6Sprite(SpriteCallback done) const { GetSprite(Penalty6Path, std::move(done)); }
    // Answers through the callback, whereas `GetDispatchTypeSprite` returns its sprite directly.
    // The two are separate ways to an image for the same `DispatchType`, so pick by whether the
    // caller can wait.
    void GetDispatchSprite(DispatchType type, SpriteCallback done) const;

    /// These give no sprite where none is authored. For an instrument, `value` is its id.
    Engine::Sprite GetDispatchTypeSprite(DispatchType type) const;
    Engine::Sprite GetHoldJailerPropertyTypeSprite(HoldJailerPropertyType type) const;
    Engine::Sprite GetDispatchRewardIcon(DispatchRewardType type, int value) const;
    // Takes a callback although `GetDispatchRewardIcon` returns directly, so code that handles
    // both reward kinds must allow for one icon arriving after the other.
    void GetDispatchSpecialRewardIcon(DispatchSpecialRewardType type, int value, SpriteCallback done) const;
    void GetRedEnvelopeRewardIcon(NewYearRewardType type, int value, SpriteCallback done) const;

    /// The tag that puts an icon into a text.
    std::string GetTMPIconByName(std::string_view name, bool tint) const;

    /// These throw for a value that has no entry.
    const PropertyIconInfo& GetPropertyIconInfo(PropertyIcon type) const;
    // The enum type of the argument picks the overload, so equal numbers from two enums may stand
    // for different icons. The result is a reference, not a copy, and must not be used after the
    // entry it refers to is gone.
    const PropertyIconInfo& GetPropertyIconInfo(CostType type) const;
    const PropertyIconInfo& GetPropertyIconInfo(PrisonCostAttributeType type) const;
    const PropertyIconInfo& GetPropertyIconInfo(PrisonAttributeType type) const;
    const PropertyIconInfo& GetPropertyIconInfo(RoomSupplyAttribute type) const;
    const PropertyIconInfo& GetPropertyIconInfo(PrisonItemAttributeType type) const;

    // Lists the data members that make up the authored format. A new authored member has to be
    // declared above and named here too; the path constants are left out because they are not
    // authored.
    FIELDS(textEnableColor, textDisableColor, textShopEnableColor, textShopDisableColor, commonGreen, commonVividGreen,
           commonRed, commonPurple, spriteAtlas, sprites, TextAnimSpeed, PropertyInfos, ScheduleStageSpriteDic,
           PrisonEventChoiceBGDic, PrisonEventChoicePenaltySpriteDic, DispatchTypeSpriteDic,
           HoldJailerPropertyTypeSpriteDic, DispatchPenaltySpriteDic, DispatchCoinIcon, DispatchGemIcon,
           DispatchUnkonwnRewardIcon, NewYearFuSprites, NewYearUnknowHoldJailerSprite, NewYearCoinIcon, NewYearhGemIcon,
           InteractionCountDownItemPrefab, RunTipsPrefab, WaitTipsPrefab, PressureValuePrefab,
           AttributeChangeProcessPrefab, AttributeChangePrefab, HpPrefab, FightCountDownItemPrefab,
           FightWaitProcessTimeoutPrefab, ActorBubblePrefab, ReleasedFromPrisonPrefab, RedEnvelopeWorldUIPrefab,
           AngryTipsPrefab, CleanClothesCount, FoodCount, TrialEntryPrefab, TrialActorName, RoomUnlockingSceneUi,
           RoomUnlockingSceneUiHeight, RoomUnlockingSceneUiScale, RoomUnlockingSceneUiOffset, AllowHighlightMesh,
           HighlightMaterial, HighlightColor, HighlightBuiltColor, HighlightColorAlpha, HighlightInterval)
};

} // namespace Gaolwick
