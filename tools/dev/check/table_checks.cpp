// The rules of the tables and the configuration that hold for the whole game.
#include "dev/check/check.h"

#include "engine/assets/assets.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/economy/economy_config.h"

namespace Dev {
namespace {

using namespace Gaolwick;

// Names the place of a fault for the values read in CheckTableConfig, those of the economy, the
// staff and the prison events included; the two keys of the interface's colours are reported under
// a path of their own.
constexpr std::string_view kGameConfig = "config/GameConfig.json";
// CheckEvents counts the events of positive weight against this, so an event of weight 0 adds
// nothing to the count.
constexpr int kFewestRandomEvents = 4;

// Holds the configuration against the tables and enums that its entries refer to. Each Expect
// takes the condition that must hold, the place to report and a message whose {0} is filled from
// the arguments after it, so a condition here states the good case and not the fault.
void CheckTableConfig(Faults& faults) {
    const GameConfig& config = GameConfig::Instance();
    const EconomyConfig& economy = EconomyConfig::Instance();
    const StaffConfig& staff = StaffConfig::Instance();
    const PrisonEventConfig& events = PrisonEventConfig::Instance();
    // The count has to be exactly 1, so a prison listed twice fails as well as one left out: with
    // prisons 1 and 2 and the list 1, 1, 2, prison 1 is counted twice and reported.
    for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList())
        faults.Expect(std::ranges::count(config.OpenLevelList, level.Id) == 1, kGameConfig,
                      "OpenLevelList lacks prison {0}", level.Id);
    faults.Expect(economy.EnableOfflineEarning && economy.OfflineThresholdInSecond > 0, kGameConfig,
                  "offline earnings need to be on, with a threshold");
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        // All three values have to be above zero, so a 0 in any one of them is reported as if it
        // had not been written. The message names the attribute and leaves it to the reader to
        // find which of the three is at fault.
        const bool isAuthored = config.MaxPrisonerAttributes[type] > 0 && config.InitPrisonerAttributes[type] > 0 &&
                                config.PrisonerAttributesFalloff[type] > 0;
        faults.Expect(isAuthored, kGameConfig, "{0} needs a maximum, a starting value and a fall-off",
                      Engine::EnumName(type));
    }
    faults.Expect(staff.LoadBoundaryList.size() == 4 && std::ranges::is_sorted(staff.LoadBoundaryList), kGameConfig,
                  "LoadBoundaryList needs four ascending bounds");
    // Breakpoints cut a range into one band more than their own number: 3 breakpoints make 4
    // bands, so both lists need 4 entries. With no breakpoints at all, bands is 1 and the check
    // fails even if each list has a single entry.
    const std::size_t bands = economy.AllowanceConstantList.size() + 1;
    faults.Expect(bands > 1 && economy.AllowanceConstantCaluList1.size() == bands &&
                      economy.AllowanceConstantCaluList2.size() == bands,
                  kGameConfig, "the two allowance lists need one entry more than there are breakpoints");

    for (const auto& [key, anim] : config.AllActorAnim)
        faults.Expect(!anim.Name.empty(), kGameConfig, "the animation {0} names no clip", key);
    // The key and the clip have to be the same text, so Walk mapped to the clip Run fails although
    // both are real animations.
    for (const char* key : {"Idle", "Walk", "Run", "Sick", "Eat", "Knock", "Manure", "Plough", "Sleep"})
        faults.Expect(config.AllActorAnim.GetOr(key).Name == key, kGameConfig,
                      "AllActorAnim needs {0}, playing the clip of that name", key);
    // Goes through the enum and not through the dictionary, so a show type added to the enum is
    // looked up here without a change to this loop. The first half of its entry is a key of
    // AllActorAnim, which ties the two configurations together.
    for (const PrisonEventShowType type : Engine::EnumValues<PrisonEventShowType>())
        faults.Expect(config.AllActorAnim.Contains(events.EventShowDic.GetOr(type).first), kGameConfig,
                      "EventShowDic needs an animation for {0}", Engine::EnumName(type));

    // Read as plain JSON and asked just for the presence of the keys; their values are not looked
    // at.
    const Engine::Json ui = Engine::Assets::LoadJson("UIConfig");
    for (const char* key : {"commonGreen", "commonRed"})
        faults.Expect(ui.Find(key) != nullptr, "config/UIConfig.json", "{0} must be authored", key);
}

// Compares each level with the one in the row after it, so the order of the rows matters as much
// as their content. An empty table passes without a report, as the loop has no row to look at.
void CheckOfficerLevels(Faults& faults) {
    const std::vector<PrisonOfficerLevelInfo>& levels = TableManager::TbPrisonOfficerLevel().DataList();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PrisonOfficerLevelInfo& level = levels[i];
        const std::string row = RowOf("prisonofficerlevel", level.Id);
        // The index counts from 0 and the ids from 1, so the row at index 2 must have id 3. A gap
        // or a swap is reported at each row that it displaces.
        faults.Expect(level.Id == static_cast<int>(i) + 1, row, "ids must run from 1 without gaps");
        // A CaseNeeded of 0 or less stands for no demand and passes whether trials are on or off;
        // a positive one would block the rank while no case can be heard.
        faults.Expect(level.CaseNeeded <= 0 || TrialConfig::Instance().TrialSystemEnable, row,
                      "no rank can need a case while there are no trials");
        faults.ExpectTerm(row, level.Name);
        faults.ExpectSprite(row, level.Icon);
        for (const int effect : level.RewardShow)
            faults.Expect(TableManager::TbPrisonOfficerLevelEffect().Contains(effect), row,
                          "there is no reward effect {0}", effect);
        // The last row has no successor, so it gets rules of its own and the loop ends here; going
        // on would read past the end of the vector below.
        if (i + 1 == levels.size()) {
            faults.Expect(level.Rank == 1 && level.RewardShow.empty(), row,
                          "the top level has rank 1 and lists no reward");
            break;
        }
        const PrisonOfficerLevelInfo& next = levels[i + 1];
        // Ranks count down as levels go up: after rank 5 may come 5 or 4, but not 3 and not 6.
        // Together with the top level's rank of 1, this makes the ranks run down to 1 without a
        // gap.
        faults.Expect(next.Rank == level.Rank || next.Rank == level.Rank - 1, row,
                      "the next level's rank must be the same or one less");
        // When i + 2 equals the size, the next level is the top one, and the step to it is exempt.
        // With experience of 100, 250 and 0 in three rows, the first step compares 250 with 100,
        // and the second is let through, so the 0 of the last row is no fault.
        faults.Expect(i + 2 == levels.size() || (next.Exp >= level.Exp && next.PrisonerNeeded >= level.PrisonerNeeded),
                      row, "requirements are running totals, but the next level asks for less");
    }
    // Goes through the whole effect table, so an effect that no level lists needs its texts and
    // picture too.
    for (const PrisonOfficerLevelEffectInfo& effect : TableManager::TbPrisonOfficerLevelEffect().DataList()) {
        const std::string row = RowOf("prisonofficerleveleffect", effect.Id);
        faults.ExpectTerm(row, effect.Name);
        faults.ExpectTerm(row, effect.Desc);
        faults.ExpectSprite(row, effect.Icon);
    }
}

void CheckKinds(Faults& faults) {
    // One check for prisons, rooms and items, which share the names of their two text fields but
    // not that of their picture: it is Icon, PreviewImageName or IconName, so the caller hands it
    // over.
    auto checkShown = [&faults](const std::string& row, const auto& kind, const std::string& picture) {
        faults.ExpectTerm(row, kind.Name);
        faults.ExpectTerm(row, kind.Description);
        faults.ExpectSprite(row, picture);
    };
    for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList())
        checkShown(RowOf("prisonlevel", level.Id), level, level.Icon);
    for (const PrisonRoomInfo& room : TableManager::TbPrisonRoom().DataList())
        checkShown(RowOf("prisonroom", room.Id), room, room.PreviewImageName);
    for (const PrisonItemInfo& item : TableManager::TbPrisonItem().DataList()) {
        checkShown(RowOf("prisonitem", item.Id), item, item.IconName);
        // The reference is tested before its level data is read, so an item whose id has no linked
        // row is reported in the same way as one whose curve is empty.
        faults.Expect(item.Id_Ref && !item.Id_Ref->LevelData.empty(), RowOf("prisonitem", item.Id),
                      "it has no level curve");
    }
}

// Looks up what an actor, a bubble or an instrument needs in order to be shown: templates by path,
// texts by term and sprites by name. A path or term that leads nowhere is reported at the row that
// names it.
void CheckActors(Faults& faults) {
    for (const Actor& actor : TableManager::TbActor().DataList()) {
        const std::string row = RowOf("actor", actor.Id);
        faults.ExpectTemplate(row, actor.Type->PrefabPath);
        // As gives null for an actor of another kind, so just prisoners are asked for the three
        // further looks that they change between.
        if (const Prisoner* prisoner = actor.As<Prisoner>())
            for (const std::string& look :
                 {prisoner->NakedPrefabPath, prisoner->DirtyPrefabPath, prisoner->CitizenPrefabPath})
                faults.ExpectTemplate(row, look);
    }
    // The table holds bare numbers, and the term is put together from them: text 12 is looked up
    // as ActorBubble_12. A change to this prefix has to go along with the terms themselves.
    for (const ActorBubbleInfo& bubble : TableManager::TbBubble().DataList())
        for (const int text : bubble.TextList)
            faults.ExpectTerm(RowOf("actorbubble", bubble.Id), "ActorBubble_" + std::to_string(text));

    // The ids are written out here, so an instrument added to the table is not checked until its
    // id joins this list.
    for (const int id : {3001, 3101, 3102, 3103, 3104, 3201}) {
        const std::string row = RowOf("prisontortureinstrument", id);
        faults.Try(row, [&] {
            // GetById hands back a reference, which leaves no null to test, so each instrument is
            // looked up inside a Try of its own under its own row name.
            const TortureInstrumentInfo& instrument = TableManager::TbPrisonTortureInstrument().GetById(id);
            faults.ExpectTerm(row, instrument.Name);
            faults.ExpectSprite(row, instrument.Icon);
            faults.ExpectTemplate(row, instrument.TimeLinePrefabPath);
            faults.Expect(static_cast<bool>(AudioConfig::Instance().GetTortureInstrumentClip(instrument.AudioIndex)),
                          row, "it has no sound");
        });
    }
}

void CheckQuests(Faults& faults) {
    Engine::OrderedMap<int, int> groupsByPrison;
    for (const PrisonQuestGroupInfo& group : TableManager::TbQuestGroup().DataList()) {
        const std::string row = RowOf("questgroup", group.Id);
        // The count of the prison's groups so far goes up inside the check and is the priority
        // expected of this row. Priorities 1, 2, 3 pass; 1, 3 fail at the second group, where 2 is
        // due; and 2, 1 fail at both, since groups are counted in table order. Groups of other
        // prisons may stand in between, as each prison has its own count.
        faults.Expect(group.Priority == ++groupsByPrison[group.Level], row,
                      "a prison's priorities must run from 1 without gaps");
        faults.ExpectTerm(row, group.Name);
    }
    // Counts on the loop above having gone through all the groups: a prison has an entry in the
    // map just when some group names it.
    for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList())
        faults.Expect(groupsByPrison.Contains(level.Id), RowOf("prisonlevel", level.Id), "it has no quests");
    for (const PrisonQuestInfo& quest : TableManager::TbQuest().DataList()) {
        const std::string row = RowOf("quest", quest.Id);
        faults.Expect(TableManager::TbQuestGroup().Contains(quest.Group), row, "there is no quest group {0}",
                      quest.Group);
        // Reads as an implication: a quest of the kind FinishTrial demands that trials are on, and
        // other kinds pass either way.
        faults.Expect(quest.QuestType != QuestType::FinishTrial || TrialConfig::Instance().TrialSystemEnable, row,
                      "no quest can need a trial while there are none");
    }

    // The pointer is tested first, so a missing quest 1001 is reported with the same message as
    // one that asks for something else. A DetailLv of 1 or 2 passes and 3 fails, as a single
    // upgrade would then not be enough.
    const PrisonQuestInfo* first = TableManager::TbQuest().GetOrDefault(1001);
    faults.Expect(first && first->QuestType == QuestType::UpdateItem && first->ItemType == PrisonItemType::Bed &&
                      first->DetailAmount == 1 && first->DetailLv <= 2,
                  RowOf("quest", 1001), "the first bed upgrade must fulfil it");
}

// Relies on the order of the enum: each action from Penalty to ZhenJiuXing, both included, counts
// as needing a prisoner. An action added between the two joins them without a change here, and
// moving either end changes the answer.
bool NeedsPrisoner(PrisonEventActionType action) {
    return action >= PrisonEventActionType::Penalty && action <= PrisonEventActionType::ZhenJiuXing;
}

// Looks at each event on its own first, then at what the table as a whole must offer, and last at
// the one event that is picked out by its id.
void CheckEvents(Faults& faults) {
    const std::vector<PrisonEventInfo>& events = TableManager::TbEvent().DataList();
    for (const PrisonEventInfo& event : events) {
        const std::string row = RowOf("prisonevent", event.Id);
        faults.ExpectTerm(row, event.Description);
        // Pointers to the two choices let both go through the same checks without being copied.
        for (const PrisonEventChoiceInfo* choice : {&event.ChoiceInfoA, &event.ChoiceInfoB}) {
            faults.ExpectTerm(row, choice->Description);
            // An empty reward text is allowed and means that there is no term to look up.
            if (!choice->RewardDescription.empty())
                faults.ExpectTerm(row, choice->RewardDescription);
            // An event triggered by JailerPatrol fails if either choice has an action in the range
            // of NeedsPrisoner; with actions outside that range it passes, as does any action
            // under another trigger.
            faults.Expect(!NeedsPrisoner(choice->ActionType) ||
                              event.TriggerType != PrisonEventTriggerType::JailerPatrol,
                          row, "a penalty needs a prisoner as the actor");
        }
    }
    const auto drawn = std::ranges::count_if(events, [](const PrisonEventInfo& event) { return event.Weight > 0; });
    faults.Expect(drawn >= kFewestRandomEvents, "data/gaolwick_tbprisonevent.json",
                  "at least {0} events need a positive weight", kFewestRandomEvents);
    // Asked for by its fixed id, so renumbering the events table breaks this rule even if the
    // fight itself stays as it was.
    const PrisonEventInfo* fight = TableManager::TbEvent().GetOrDefault(3);
    faults.Expect(fight && fight->IsFight && fight->ChoiceInfoA.ActionType == PrisonEventActionType::Penalty,
                  RowOf("prisonevent", 3), "it must be a fight whose first choice is Penalty");
}

} // namespace

// Runs each group of rules under a Try of its own. A new group needs the same signature, void with
// a Faults reference, since the type of the list is worked out from its entries, and it does
// nothing until it is listed here.
void CheckTables(Faults& faults) {
    for (const auto check : {CheckTableConfig, CheckOfficerLevels, CheckKinds, CheckActors, CheckQuests, CheckEvents})
        faults.Try("The tables", [&] { check(faults); });
}

} // namespace Dev
