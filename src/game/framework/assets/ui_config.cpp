/*
 * Resolves game values to sprites and to icon entries. Some sprite lookups return their result and
 * others hand it to a callback: GetSprite defers to the input phase, while the reward lookups
 * mostly answer inside the call, so a caller must cope with both. The GetPropertyIconInfo
 * overloads convert their enum to a PropertyIcon and end in the one that searches PropertyInfos. A
 * sprite that fails to load comes back empty, but a missing property icon throws.
 */
#include "game/framework/assets/ui_config.h"

#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(UIConfig);

using Engine::Sprite;

namespace {

[[noreturn]] void ThrowOutOfRange(const char* argument, const std::string& value) {
    throw Engine::Error(Engine::Format("The argument {0} is out of range: {1} has no property icon", argument, value));
}

/// Most attributes are shown with the property icon of the same name.
template <class Enum>
PropertyIcon SameNamed(Enum type) {
    // The link between the enums is the spelling: PrisonAttributeType::Mood gives "Mood", which
    // parses as PropertyIcon::Mood. An enumerator renamed on one side still compiles and throws at
    // run time.
    const std::string name = Engine::EnumName(type);
    const std::optional<PropertyIcon> icon = Engine::ParseEnum<PropertyIcon>(name);
    if (!icon)
        ThrowOutOfRange("type", name);
    return *icon;
}

const char* DispatchIconName(DispatchType type) {
    switch (type) {
    case DispatchType::Force:
        return "勇武悬赏";
    case DispatchType::IQ:
        return "智谋悬赏";
    case DispatchType::EQ:
        return "明断悬赏";
    case DispatchType::All:
        return "全能悬赏";
    }
    return "";
}

Sprite LoadOrLog(const std::string& path) {
    // A failed load is logged and gives an empty sprite, so that the waiting callback of GetSprite
    // still runs.
    try {
        return Sprite::Load(path);
    } catch (const std::exception& error) {
        Engine::Log::Error(" GetSprite失败: path : " + path + "，错误信息 " + error.what());
        return {};
    }
}

} // namespace

void UIConfig::GetSprite(const std::string& path, SpriteCallback done) const {
    // path is copied and done moved into the closure, because it runs later, when the caller's
    // string may be gone.
    Engine::NextTime(Engine::Phase::Input,
                     Engine::Callback<>::Unowned([path, done = std::move(done)] { done(LoadOrLog(path)); }));
}

void UIConfig::GetDispatchSprite(DispatchType type, SpriteCallback done) const {
    GetSprite(std::string(dispatchIconPath) + DispatchIconName(type) + ".png", std::move(done));
}

Sprite UIConfig::GetDispatchTypeSprite(DispatchType type) const {
    return DispatchTypeSpriteDic.GetOr(type);
}

Sprite UIConfig::GetHoldJailerPropertyTypeSprite(HoldJailerPropertyType type) const {
    return HoldJailerPropertyTypeSpriteDic.GetOr(type);
}

Sprite UIConfig::GetDispatchRewardIcon(DispatchRewardType type, int value) const {
    switch (type) {
    case DispatchRewardType::Coin:
        return DispatchCoinIcon;
    case DispatchRewardType::Gem:
        return DispatchGemIcon;
    case DispatchRewardType::Penalty:
        // value counts only for a penalty, as the key of its sprite.
        return DispatchPenaltySpriteDic.GetOr(value);
    }
    return {};
}

void UIConfig::GetDispatchSpecialRewardIcon(DispatchSpecialRewardType type, int value, SpriteCallback done) const {
    // Each case returns, or the call after the switch would run done a second time.
    switch (type) {
    case DispatchSpecialRewardType::Coin:
        return done(DispatchCoinIcon);
    case DispatchSpecialRewardType::Gem:
        return done(DispatchGemIcon);
    case DispatchSpecialRewardType::Penalty:
        return done(DispatchPenaltySpriteDic.GetOr(value));
    // The one case that hands done on instead of calling it here.
    case DispatchSpecialRewardType::HoldJailer:
        return HoldJailerManager::GetJailerThumbnail(value, std::move(done));
    case DispatchSpecialRewardType::Unknown:
        return done(DispatchUnkonwnRewardIcon);
    }
    // An unlisted type still gets an answer, an empty sprite, so no caller is left waiting.
    done({});
}

void UIConfig::GetRedEnvelopeRewardIcon(NewYearRewardType type, int value, SpriteCallback done) const {
    switch (type) {
    case NewYearRewardType::Coin:
        return done(NewYearCoinIcon);
    case NewYearRewardType::Gem:
        return done(NewYearhGemIcon);
    case NewYearRewardType::Penalty:
        return done(DispatchPenaltySpriteDic.GetOr(value));
    case NewYearRewardType::HoldJailer:
        return done(NewYearUnknowHoldJailerSprite);
    }
    // The fallback here is the coin, not an empty sprite as for the special dispatch rewards.
    done(DispatchCoinIcon);
}

std::string UIConfig::GetTMPIconByName(std::string_view name, bool tint) const {
    // The tint is written as a digit, so coin with tint true gives name="coin" tint=1 inside the
    // tag.
    return Engine::Format("<sprite name=\"{0}\" tint={1}>", name, tint ? 1 : 0);
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(PropertyIcon type) const {
    const PropertyIconInfo* info = PropertyInfos.Find(type);
    // Throwing here lets the overloads return a plain reference with no null case for callers to
    // test.
    if (!info)
        throw Engine::Error("UIConfig.PropertyInfos has no entry for " + Engine::EnumName(type));
    return *info;
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(CostType type) const {
    // Refusing the other cost types here keeps the choice below from showing gold for them.
    if (type != CostType::Cash && type != CostType::Gem)
        ThrowOutOfRange("costInfoType", Engine::EnumName(type));
    return GetPropertyIconInfo(type == CostType::Cash ? PropertyIcon::Money : PropertyIcon::Gold);
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(PrisonCostAttributeType type) const {
    return GetPropertyIconInfo(SameNamed(type));
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(PrisonAttributeType type) const {
    return GetPropertyIconInfo(SameNamed(type));
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(RoomSupplyAttribute type) const {
    return GetPropertyIconInfo(SameNamed(type));
}

const PropertyIconInfo& UIConfig::GetPropertyIconInfo(PrisonItemAttributeType type) const {
    // InteractioTime and Subsidy have no namesake in PropertyIcon, so they are mapped by hand
    // before SameNamed would throw.
    if (type == PrisonItemAttributeType::InteractioTime)
        return GetPropertyIconInfo(PropertyIcon::Time);
    if (type == PrisonItemAttributeType::Subsidy)
        return GetPropertyIconInfo(PropertyIcon::Money);
    return GetPropertyIconInfo(SameNamed(type));
}

} // namespace Gaolwick
