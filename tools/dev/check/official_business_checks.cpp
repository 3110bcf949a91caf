// The rules of official business: its events, the levels of its games, and the templates that they name.
#include "dev/check/check.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_config.h"
#include "game/features/official_business/play_cards/play_cards_level.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/features/official_business/spot_it/spot_it_level.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/features/official_business/whack_mole/mole.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"

#include <glm/geometric.hpp>

namespace Dev {
namespace {

using namespace Gaolwick;
using LevelRow = Cfg::Gaolwick::WhackMoleLevel;
using MoleRow = Cfg::Gaolwick::Mole;

constexpr std::string_view kBusinessConfig = "config/GameConfig.json, OfficialBusiness";
/// The games are played this far from the middle of the prison, which keeps running and drawing.
constexpr float kFarFromThePrison = 150;
/// The first score band must lie beyond any score, or the best players would get the last band's factor.
constexpr int kUnreachableFactor = 10;

/// Runs `inspect` on the component of a clone of the template that is never activated.
template <class T, class Inspector>
void Inspect(Faults& faults, std::string_view where, const std::string& address, Inspector inspect) {
    // A missing template is recorded once here, and the return after it keeps the cloning from
    // failing for the same reason.
    faults.ExpectTemplate(where, address);
    if (!Engine::Template(address).Exists())
        return;
    faults.Try(where, [&] {
        const Engine::Ref<Engine::SceneObject> clone =
            Engine::Instantiate(Engine::Template(address), {}, Engine::Activation::Inactive);
        // The component is looked for on the clone's root object and not among its children, so a
        // template that has it further down is reported as having none.
        const Engine::Ref<T> component = clone->GetComponent<T>();
        faults.Expect(static_cast<bool>(component), where, "\"{0}\" has no {1}", address, typeid(T).name());
        // The missing component has been recorded, but the clone must still be destroyed below, so
        // this skips `inspect` and does not return.
        if (component)
            inspect(*component);
        clone->DestroyNow();
    });
}

void CheckEventRows(Faults& faults) {
    // These three ids are tied to their games, so reordering the table's rows does no harm but
    // renumbering them does. Further events may follow under other ids.
    constexpr std::pair<int, OfficialEventType> kFixed[] = {
        {1, OfficialEventType::WhackMole}, {2, OfficialEventType::SpotIt}, {3, OfficialEventType::PlayCards}};
    for (const auto& [id, type] : kFixed) {
        const OfficialEvent* row = TableManager::TbOfficialEvent().GetOrDefault(id);
        faults.Expect(row && row->Type == type, RowOf("officialevent", id), "it must be the event of {0}",
                      Engine::EnumName(type));
    }
    for (const OfficialEvent& row : TableManager::TbOfficialEvent().DataList())
        for (const OfficialEventReward& reward : row.OfficialEventRewardList)
            faults.Expect(reward.Value > 0, RowOf("officialevent", row.Id), "a reward must be positive");
}

// Gives 0 for a type outside the three games, which the caller reports in the same way as a game
// whose table is empty.
int LevelsOf(OfficialEventType type) {
    switch (type) {
    case OfficialEventType::WhackMole:
        return TableManager::TbWhackMoleLevel().Count();
    case OfficialEventType::SpotIt:
        return TableManager::TbSpotItLevel().Count();
    case OfficialEventType::PlayCards:
        return TableManager::TbPlayCardsLevel().Count();
    }
    return 0;
}

void CheckConfig(Faults& faults, const OfficialBusinessConfig& config) {
    // The length is the distance from the origin, which is taken as the middle of the prison. A
    // position of (90, 0, 120) is exactly 150 away and passes.
    faults.Expect(glm::length(config.LevelInstancePosition) >= kFarFromThePrison, kBusinessConfig,
                  "LevelInstancePosition must lie at least {0} m from the prison", kFarFromThePrison);
    faults.Expect(config.AdRewardMultiple >= 2, kBusinessConfig,
                  "a video must at least double a reward (AdRewardMultiple)");
    faults.Expect(config.MoleCreateInterval > 0, kBusinessConfig, "MoleCreateInterval must be positive");
    const auto& speeds = config.WhackMoleSpeedParams;
    faults.Expect(!speeds.empty(), kBusinessConfig, "WhackMoleSpeedParams needs an entry");
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        faults.Expect(speeds[i].SpeedParam > 0, kBusinessConfig, "WhackMoleSpeedParams[{0}] must be positive", i);
        // The first entry has none before it, and testing for that first keeps the index from
        // going below 0. Equal times fail as well: 10, 20, 20 is faulted at [2].
        faults.Expect(i == 0 || speeds[i].EndTime > speeds[i - 1].EndTime, kBusinessConfig,
                      "WhackMoleSpeedParams must end later and later, not at [{0}]", i);
    }
    const auto& bands = config.WhackMoleScoreParams;
    faults.Expect(!bands.empty(), kBusinessConfig, "WhackMoleScoreParams needs an entry");
    // Starts at the second band because each is compared with the one before. Scores of 5000, 300,
    // 100 pass, and two equal scores do not.
    for (std::size_t i = 1; i < bands.size(); ++i)
        faults.Expect(bands[i].EndScore < bands[i - 1].EndScore, kBusinessConfig,
                      "WhackMoleScoreParams must be in descending EndScore, not at [{0}]", i);
    // The highest target of all the levels is needed because they share one list of score bands.
    float highestTarget = 0;
    for (const LevelRow& level : TableManager::TbWhackMoleLevel().DataList())
        highestTarget = std::max(highestTarget, level.TargetScore);
    // As the bands descend, the first has the highest score and is the one to test. With a highest
    // target of 120 it must be at least 1200. An empty list fails here as well as above, and is
    // never read.
    faults.Expect(!bands.empty() && static_cast<float>(bands.front().EndScore) >= highestTarget * kUnreachableFactor,
                  kBusinessConfig, "WhackMoleScoreParams must open with an EndScore that nobody reaches");
}

// Checks a mole's row against its own template, since the hit points are in the table but the
// looks that go with them are in the template.
void CheckMole(Faults& faults, const MoleRow& mole) {
    const std::string row = RowOf("moles", mole.Id);
    faults.ExpectTerm(row, mole.NameIdt);
    faults.Expect(mole.Hp >= 1, row, "a mole needs a hit point");
    faults.Expect(mole.StayDuration > 0, row, "a mole must stay up a while");
    faults.Expect(mole.SpawnInterval >= 0, row, "the interval cannot be negative");
    // The time may be negative, for a mole that costs time when hit. What fails is a mole that has
    // neither a score nor an effect on the time.
    faults.Expect(mole.Score > 0 || mole.RewardTime != 0, row, "a mole must give a score or time");
    Inspect<Gaolwick::Mole>(faults, row, mole.PrefabPath, [&](const Gaolwick::Mole& template_) {
        const auto& hps = template_.StayTimelineHps;
        // The two lists are read side by side, so the timeline and the hit points at one index
        // belong together.
        faults.Expect(!template_.StayTimelines.empty() && hps.size() == template_.StayTimelines.size(), row,
                      "its template needs a stay timeline with its hit points for each look");
        // Equal neighbours pass: 3, 2, 2 is in order, while 2, 3 is not.
        faults.Expect(std::ranges::is_sorted(hps, std::greater<>()), row,
                      "its template's stay timelines must be in descending hit points");
        // The first entry is the highest when the order above holds, so it alone shows whether a
        // fresh mole has a look. A mole with 3 hit points needs a first entry of 3 or more.
        faults.Expect(!hps.empty() && hps.front() >= mole.Hp, row,
                      "its template has no stay timeline for {0} hit points", mole.Hp);
        faults.Expect(static_cast<bool>(template_.DeadTimeline), row, "its template needs a death timeline");
        faults.Expect(template_.MaxHeight > template_.MinHeight && template_.UpTime > 0 && template_.DownTime > 0, row,
                      "its template must rise above where it starts, in some time");
    });
}

void CheckWhackMoleLevel(Faults& faults, const LevelRow& level, const OfficialBusinessConfig& config) {
    const std::string row = RowOf("whackmolelevel", level.Id);
    faults.ExpectTerm(row, level.DescribeIdt);
    faults.Expect(level.Time > 0 && level.TargetScore >= 1, row, "it needs a time and a target");
    // The weights belong to the moles by position. Three moles with two weights would leave the
    // last one without a weight.
    faults.Expect(!level.MoleList.empty() && level.MoleRatioList.size() == level.MoleList.size(), row,
                  "it needs a weight for each of its moles");
    faults.Expect(std::ranges::all_of(level.MoleRatioList, [](float weight) { return weight > 0; }), row,
                  "every weight must be positive");
    // The references stand for the ids in `MoleList`, and one is null where the moles' table has
    // no such id. That is recorded here but does not end the function, so the search below tests
    // for null again.
    faults.Expect(std::ranges::none_of(level.MoleList_Ref, [](const auto* mole) { return mole == nullptr; }), row,
                  "a mole of it is not in the moles' table");
    // One mole must meet both conditions. A level with a scoring mole that has to rest and another
    // that never rests but gives just time does not pass.
    const bool scores = std::ranges::any_of(
        level.MoleList_Ref, [](const auto* mole) { return mole && mole->Score > 0 && mole->SpawnInterval == 0; });
    faults.Expect(scores, row, "it needs a scoring mole that never rests, or the target may be out of reach");
    Inspect<Gaolwick::WhackMoleLevel>(faults, row, level.PrefabPath, [&](const Gaolwick::WhackMoleLevel& template_) {
        faults.Expect(!template_.HolePosList.empty(), row, "its template has no holes");
        // The weights are set once for the whole game, while the holes are counted in each level's
        // template. All the levels must therefore have the same number of holes, and adding one to
        // a single template gives a fault there.
        faults.Expect(config.MoleHoleWeightList.size() == template_.HolePosList.size(), row,
                      "MoleHoleWeightList has {0} weights for {1} holes", config.MoleHoleWeightList.size(),
                      template_.HolePosList.size());
        faults.Expect(static_cast<bool>(template_.Camera), row, "its template needs a camera");
        // The level's template names two more templates, which are checked under the level's row
        // so that the fault leads back to it.
        faults.ExpectTemplate(row, template_.HammerAsset.Address());
        faults.ExpectTemplate(row, template_.WhackMoleWorldUiAsset.Address());
    });
}

void CheckPlayCardsLevel(Faults& faults, const Cfg::Gaolwick::PlayCardsLevel& level) {
    const std::string row = RowOf("playcardslevel", level.Id);
    faults.ExpectTerm(row, level.DescribeIdt);
    faults.Expect(level.NpcTakeCardParam > 0, row, "the opponent must draw sometimes (npc_take_card_param)");
    // Equal times are allowed and make the wait fixed. From 1 to 3 passes, and from 3 to 1 does
    // not.
    faults.Expect(level.NpcMinWaitTime >= 0 && level.NpcMinWaitTime <= level.NpcMaxWaitTime, row,
                  "the opponent's thinking time must run from its least to its most");
    Inspect<Gaolwick::PlayCardsLevel>(faults, row, level.PrefabPath, [&](const Gaolwick::PlayCardsLevel& template_) {
        faults.Expect(static_cast<bool>(template_.Camera), row, "its template needs a camera");
    });
}

/// A picture shows 9 to 14 differences, each an image under its "Source".
constexpr int kFewestDifferences = 9;
// Both ends are allowed, so pictures with 9 and with 14 differences pass.
constexpr int kMostDifferences = 14;

// Does its own cloning because `Inspect` looks for a component on the root, whereas a picture is
// known by a child object with a given name.
void CheckSpotItLevel(Faults& faults, const Cfg::Gaolwick::SpotItLevel& level) {
    const std::string row = RowOf("spotitlevel", level.Id);
    faults.ExpectTerm(row, level.DescribeIdt);
    faults.Expect(level.Time > 0, row, "it needs a time");
    faults.ExpectTemplate(row, level.PrefabPath);
    if (!Engine::Template(level.PrefabPath).Exists())
        return;
    faults.Try(row, [&] {
        const Engine::Ref<Engine::SceneObject> picture =
            Engine::Instantiate(Engine::Template(level.PrefabPath), {}, Engine::Activation::Inactive);
        // The clone is never activated, so what is looked at here is the template's layout as it
        // was loaded.
        const Engine::Ref<Engine::SceneObject> source = picture->Find("Source");
        faults.Expect(static_cast<bool>(source), row, "its picture \"{0}\" has no child \"Source\"", level.PrefabPath);
        if (source) {
            // Counts the direct children. An image nested deeper is not a difference, and an empty
            // object directly under "Source" is counted but fails the test for an image below.
            const int count = source->ChildCount();
            faults.Expect(count >= kFewestDifferences && count <= kMostDifferences, row,
                          "its picture has {0} differences, not {1} to {2}", count, kFewestDifferences,
                          kMostDifferences);
            for (int i = 0; i < count; ++i)
                faults.Expect(static_cast<bool>(source->Child(i).GetComponent<Engine::Image>()), row,
                              "difference \"{0}\" of its picture has no image", source->Child(i).Name());
        }
        picture->DestroyNow();
    });
}

/// The one level of every spot-the-difference game, and the penalty mark that its screen shows.
void CheckSpotItTemplates(Faults& faults) {
    // The template's address also serves as the place in the fault, as this template belongs to no
    // row of a table.
    Inspect<Gaolwick::SpotItLevel>(
        faults, kSpotItLevelTemplate, kSpotItLevelTemplate, [&](const Gaolwick::SpotItLevel& template_) {
            faults.Expect(static_cast<bool>(template_.Camera), kSpotItLevelTemplate, "its template needs a camera");
        });
    constexpr std::string_view kMark = "pages/official_business/SpotItWrong.xml";
    faults.ExpectTemplate(kMark, "official_business/SpotItWrong");
    if (!Engine::Template("official_business/SpotItWrong").Exists())
        return;
    faults.Try(kMark, [&] {
        const Engine::Ref<Engine::SceneObject> mark =
            Engine::Instantiate(Engine::Template("official_business/SpotItWrong"), {}, Engine::Activation::Inactive);
        const Engine::Ref<Engine::SceneObject> label = mark->FindDescendant("TimePunishment");
        // The label is tested before its component is asked for, so a mark without the label gives
        // this fault and not a failed access.
        faults.Expect(label && label->GetComponent<Engine::Text>(), kMark,
                      "the penalty mark needs a text \"TimePunishment\"");
        mark->DestroyNow();
    });
}

/// The card screen's talk, tips and results, which the level page carries.
void CheckPlayCardsScreen(Faults& faults) {
    constexpr std::string_view kPage = "pages/official_business/PlayCardsScreen.xml";
    // The lines of talk are fields of the screen's component and in no table, so the template has
    // to be cloned to read them.
    Inspect<PlayCardsUi>(faults, kPage, "official_business/PlayCardsScreen", [&](const PlayCardsUi& screen) {
        // The lists are held by pointer, so that going through them copies none. All six share one
        // message, which does not say which list is empty.
        for (const auto* talks : {&screen.DealCardsTalks, &screen.PlayerWinTalks, &screen.NpcWinTalks,
                                  &screen.NpcScoreTalks_1_6, &screen.NpcScoreTalks_7_10, &screen.NpcScoreTalks_11_13}) {
            faults.Expect(!talks->empty(), kPage, "every list of talk needs a line");
            for (const NpcTalkInfo& talk : *talks) {
                faults.ExpectTerm(kPage, talk.Idt);
                faults.ExpectSprite(kPage, talk.Head);
            }
        }
        for (const std::string* term :
             {&screen.GameTips_PlayerTurnIdt, &screen.GameTips_NpcTurnIdt, &screen.GameTips_BothTurnEndIdt,
              &screen.GameTips_PlayerStopIdt, &screen.GameTips_NpcStopIdt, &screen.NpcBoomIdt, &screen.PlayerWinIdt,
              &screen.PlayerBoomIdt, &screen.PlayerFailIdt})
            faults.ExpectTerm(kPage, *term);
    });
}

} // namespace

void CheckOfficialBusiness(Faults& faults) {
    const OfficialBusinessConfig& config = OfficialBusinessSection::Instance().OfficialBusiness;
    CheckEventRows(faults);
    CheckConfig(faults, config);
    // The moles are checked from their own table and not through the levels, so a mole that no
    // level uses is checked too, and one in several levels is checked once.
    for (const MoleRow& mole : TableManager::TbMoles().DataList())
        CheckMole(faults, mole);
    for (const LevelRow& level : TableManager::TbWhackMoleLevel().DataList())
        CheckWhackMoleLevel(faults, level, config);
    for (const Cfg::Gaolwick::PlayCardsLevel& level : TableManager::TbPlayCardsLevel().DataList())
        CheckPlayCardsLevel(faults, level);
    CheckPlayCardsScreen(faults);
    for (const Cfg::Gaolwick::SpotItLevel& level : TableManager::TbSpotItLevel().DataList())
        CheckSpotItLevel(faults, level);
    CheckSpotItTemplates(faults);
    // An event offers two choices and either may start a game, so both are looked at.
    for (const PrisonEventInfo& event : TableManager::TbEvent().DataList())
        for (const PrisonEventChoiceInfo* choice : {&event.ChoiceInfoA, &event.ChoiceInfoB}) {
            const PrisonEventActionType action = choice->ActionType;
            // Relies on the order of the enumeration: the actions that start a game must lie
            // together from `WhackMole` to `SpotIt`, with `PlayCards` between them. One added
            // inside that range would be taken for `SpotIt` below, and one added outside it would
            // be passed over.
            if (action < PrisonEventActionType::WhackMole || action > PrisonEventActionType::SpotIt)
                continue;
            const OfficialEventType game = action == PrisonEventActionType::WhackMole   ? OfficialEventType::WhackMole
                                           : action == PrisonEventActionType::PlayCards ? OfficialEventType::PlayCards
                                                                                        : OfficialEventType::SpotIt;
            // A choice that starts a game is a fault when the game's table is empty. Two choices
            // of one event that lead to the same empty game give the same text, which
            // `Faults::Add` keeps once.
            faults.Expect(LevelsOf(game) > 0, RowOf("prisonevent", event.Id), "there is no level of {0} to play",
                          Engine::EnumName(game));
        }
}

} // namespace Dev
