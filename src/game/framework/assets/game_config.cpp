/*
 * Reads one JSON document into GameConfig and its sections, giving each only the keys it owns.
 * GameConfigFile keeps the document for the run, and Members filters it by the field names that
 * the section types report. ReadConfigAsset decodes GameConfig from what no section claims, then
 * touches every section's Instance, which leads back to ReadGameConfigSection. The section list
 * drives the claimed keys, the eager read and the template instantiations alike.
 */
#include "game/framework/assets/game_config.h"

#include "engine/core/codec.h"
#include "engine/core/strings.h"
#include "game/commerce/shop/shop_config.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/official_business/official_business_config.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/features/quests/quest_config.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/config_asset_reader.h"
#include "game/prison/actors/world_ui/bubble_config.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/penalty/penalty_config.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/economy/economy_config.h"

#include <algorithm>

namespace Gaolwick {

namespace {

/// Every section of the file: a new one is added here.
#define GAOLWICK_GAME_CONFIG_SECTIONS(X)                                                                               \
    X(FightConfig)                                                                                                     \
    X(RebellionConfig)                                                                                                 \
    X(StaffConfig)                                                                                                     \
    X(PenaltyConfig)                                                                                                   \
    X(EconomyConfig)                                                                                                   \
    X(BubbleConfig)                                                                                                    \
    X(QuestConfig)                                                                                                     \
    X(PrisonEventConfig)                                                                                               \
    X(TrialConfig)                                                                                                     \
    X(OfficialBusinessSection)                                                                                         \
    X(DispatchConfig)                                                                                                  \
    X(ShopConfig)                                                                                                      \
    X(TimedRewardConfig)

// Calls the visitor once per section type, in list order. The type is passed as a template
// argument alone, so a visitor is a lambda with a template parameter and no ordinary ones.
template <class Visit>
void ForEachSection(Visit&& visit) {
#define GAOLWICK_VISIT(Section) visit.template operator()<Section>();
    GAOLWICK_GAME_CONFIG_SECTIONS(GAOLWICK_VISIT)
#undef GAOLWICK_VISIT
}

/// The file, read once a run for GameConfig and all its sections.
struct GameConfigFile {
    ResourcesManager::Asset asset = ResourcesManager::GetAsset(typeid(GameConfig));
};

template <class T>
std::vector<std::string_view> FieldNames() {
    std::vector<std::string_view> names;
    // VisitFields needs an object, though only the names are kept. The views outlive this probe,
    // so a field's name must not be stored inside it.
    T probe;
    probe.VisitFields([&](std::string_view name, auto&) { names.push_back(name); });
    return names;
}

bool Names(std::string_view key, const std::vector<std::string_view>& fields) {
    return std::ranges::any_of(fields, [key](std::string_view field) { return Engine::SameName(key, field); });
}

/// The members of `document` whose keys name one of `fields`, or, with `keep` false, none of them.
Engine::Json Members(const Engine::Json& document, const std::vector<std::string_view>& fields, bool keep) {
    // Anything but an object has no members to sort, so it goes on whole and the decoder is the
    // one to judge it.
    if (!document.IsObject())
        return document;
    Engine::Json members = Engine::Json::Object();
    // With the keys GameTimeScale and TrialSystemEnable, the read of GameConfig (keep false)
    // retains the first, and that of TrialConfig (keep true) only the second.
    for (const Engine::Json::Member& member : document.Members())
        if (Names(member.key, fields) == keep)
            members.Members().push_back(member);
    return members;
}

} // namespace

template <>
void Detail::ReadConfigAsset<GameConfig>(GameConfig& asset) {
    const ResourcesManager::Asset& file = Engine::RunState<GameConfigFile>().asset;
    std::vector<std::string_view> sectionKeys;
    // A key claimed by any section is withheld from GameConfig, so a field name must not occur in
    // both: GameConfig's field would never receive the value.
    ForEachSection([&]<class T>() { std::ranges::copy(FieldNames<T>(), std::back_inserter(sectionKeys)); });
    Engine::Decoder(Engine::Decoder::Rules::Authored)
        .ReadDocument(Members(file.contents, sectionKeys, false), asset, file.path);
    // An exception from one section ends this read too. The sections take the file from RunState
    // and not from GameConfig::Instance(), as the read of GameConfig has not finished here.
    ForEachSection([]<class T>() { T::Instance(); });
}

template <class T>
void Detail::ReadGameConfigSection(T& section) {
    const ResourcesManager::Asset& file = Engine::RunState<GameConfigFile>().asset;
    Engine::Decoder(Engine::Decoder::Rules::Authored)
        .ReadDocument(Members(file.contents, FieldNames<T>(), true), section, file.path);
}

// The template's body is visible in this file alone, so other files link against these
// instantiations. A section left out of the list fails at link time.
#define GAOLWICK_INSTANTIATE(Section) template void Detail::ReadGameConfigSection<Section>(Section&);
GAOLWICK_GAME_CONFIG_SECTIONS(GAOLWICK_INSTANTIATE)
#undef GAOLWICK_INSTANTIATE

} // namespace Gaolwick
