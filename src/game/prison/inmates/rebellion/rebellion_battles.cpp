// Who takes part in a rebellion, and who fights whom.
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/states/rebellion_combat.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

#include <limits>

namespace Gaolwick {
namespace {

using Participant = RebellionContext::Participant;

// Somebody without a group is never in a full one. With the default limit of 4, two jailers and
// two prisoners fill a group, as do one and three.
bool IsInFullBattle(const RebellionActorState& participant) {
    return participant.CurrentBattle &&
           participant.CurrentBattle->ActorCount() >= RebellionConfig::Instance().BattleMaxActorCount;
}

bool CanBeAttacked(const RebellionActorState& participant) {
    return participant.Actor && !participant.IsDead() && participant.Combat && participant.Combat->IsTarget();
}

// The searcher's own actor must exist, because his position is read unchecked. The result is empty
// when no candidate qualifies, and of two at the same distance the earlier in the list wins.
Participant Nearest(const RebellionContext::Participants& candidates, const RebellionActorState& searcher) {
    Participant nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Participant& candidate : candidates) {
        // A full group is closed to outsiders but not to its own members, who must still be able
        // to find each other.
        const bool isShutOut = IsInFullBattle(*candidate) && candidate->CurrentBattle != searcher.CurrentBattle;
        if (isShutOut || !CanBeAttacked(*candidate))
            continue;
        const float distance = glm::distance(candidate->Actor->Position(), searcher.Actor->Position());
        if (distance < shortest) {
            shortest = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

/// Whoever is attacked outside a group turns on his attacker.
bool Engage(RebellionActorState& attacker, RebellionActorState& attacked) {
    if (attacked.CurrentBattle) {
        if (attacked.CurrentBattle == attacker.CurrentBattle)
            return true;
        if (IsInFullBattle(attacked))
            return false;
        // JoinBattle takes the attacker out of his former group first, so he is never listed in
        // two. A group of three becomes full here.
        attacker.JoinBattle(attacked.CurrentBattle);
        return true;
    }
    // The attacked has no group at this point, so the attacker needs room for him in his own. If
    // he has none either, the two start a new group.
    if (IsInFullBattle(attacker))
        return false;
    if (!attacker.CurrentBattle)
        attacker.JoinBattle(std::make_shared<RebellionBattleState>());
    attacked.JoinBattle(attacker.CurrentBattle);
    if (attacked.Combat)
        attacked.Combat->SetStateToEnemy(attacker);
    return true;
}

} // namespace

Participant RebellionContext::Find(const ActorController& actor) const {
    const auto found = std::ranges::find_if(_records, [&actor](const auto& record) { return record->Actor == &actor; });
    return found == _records.end() ? nullptr : found->get();
}

// The newcomer is copied into a heap record of its own, so the Refs in side lists and groups stay
// good while _records grows. For somebody known the newcomer's values are ignored, his Hp among
// them. The newcomer's Actor must be set.
Participant RebellionContext::Join(const RebellionActorState& newcomer) {
    if (const Participant known = Find(*newcomer.Actor))
        return known;
    RebellionActorState& record = *_records.emplace_back(std::make_unique<RebellionActorState>(newcomer));
    SideOf(record).all.push_back(record);
    // Without this, the other side would not look at the newcomer after a fruitless search.
    SideOf(record).isDirty = true;
    return record;
}

void RebellionContext::OnExitRebellion(const ActorController& actor) {
    if (const Participant participant = Find(actor))
        Release(participant);
}

// The record goes before its owner is told, so it is gone whatever he does about it.
void RebellionContext::Release(Participant participant) {
    // Copied because the record that holds the callback is destroyed before the call.
    const Engine::Callback<> onExit = participant->OnExitRebellion;
    // Group and side lists are found through the record, so they are cleared while it still
    // exists. The parameter is a copy for a similar reason: OnEnd passes an element of the very
    // list that is shortened here.
    participant->LeaveBattle();
    std::erase(SideOf(*participant).all, participant);
    std::erase(SideOf(*participant).fallen, participant);
    std::erase_if(_records, [leaver = participant.Get()](const auto& record) { return record.get() == leaver; });
    onExit();
}

Participant RebellionContext::FindEnemy(const RebellionActorState& thisState) {
    if (const auto& battle = thisState.CurrentBattle)
        if (const Participant near =
                Nearest(thisState.IsPrisoner ? battle->JailerList : battle->PrisonerList, thisState))
            return near;

    Side& enemies = thisState.IsPrisoner ? _jailers : _prisoners;
    if (!enemies.isDirty)
        return nullptr;
    // A fruitless search clears the flag, and later calls return at once instead of measuring the
    // whole side again. Join and TryResetStartFindTarget set it anew. The search within the group
    // above neither reads nor changes it.
    const Participant found = Nearest(enemies.all, thisState);
    enemies.isDirty = static_cast<bool>(found);
    return found;
}

bool RebellionContext::OnStartAttack(RebellionActorState& attacker, RebellionActorState& attacked) {
    if (!attacker.Actor || !attacked.Actor)
        return false;
    // The countdown starts before Engage is tried, so even an attack that a full group turns away
    // ends the gathering.
    if (_stage == RebellionStage::Gathering)
        StartCountdown();
    if (!Engage(attacker, attacked))
        return false;
    // Groups may have gained or lost a member, which changes who is shut out, so both sides search
    // again.
    TryResetStartFindTarget(true, true);
    return true;
}

void RebellionContext::OnDead(RebellionActorState& enemy) {
    Side& side = SideOf(enemy);
    // A second report of the same death must not count twice, or the sizes compared below would
    // match too early.
    if (std::ranges::count(side.fallen, Participant(enemy)) > 0)
        return;
    side.fallen.push_back(enemy);
    enemy.OnDead.CallOnce();
    // The fallen stay in the list of all until they are released, so three fallen of three means
    // that nobody is left standing. Fallen prisoners make it a success, fallen jailers a failure.
    if (side.fallen.size() == side.all.size())
        Decide(enemy.IsPrisoner);
}

void RebellionContext::TryResetStartFindTarget(bool jailerDirty, bool prisonerDirty) {
    const auto announce = [](Side& changed, const Side& searchers) {
        // The flag is set before the searchers are told, so that a search begun at once is not
        // turned away by FindEnemy.
        changed.isDirty = true;
        for (const Participant& searcher : searchers.all)
            if (searcher->Combat)
                searcher->Combat->TryResetStartFindTarget();
    };
    if (jailerDirty)
        announce(_jailers, _prisoners);
    if (prisonerDirty)
        announce(_prisoners, _jailers);
}

} // namespace Gaolwick
