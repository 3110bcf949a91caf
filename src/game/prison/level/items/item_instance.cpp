/*
 * Runs one item of a room: its level, its model and its share in the prison's attributes. `Init`
 * must come first, as it sets the pointers to the table rows, the art data and the record that the
 * other methods read. Later changes of level go through `UpgradeToLevel`, and the upgrade methods
 * around it differ in what they check, charge and announce.
 */
#include "game/prison/level/items/item_instance.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/presentation/performance/grid_model_merger_manager.h"
#include "game/prison/level/economy/cost_utility.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {

using Engine::Format;

float ItemInstance::TotalProgress() {
    return RoomInstanceManager::Current()->TotalProgress();
}

void ItemInstance::Init(int itemInstanceId, RoomInstance& room, bool isIgnore) {
    _room = room;
    _isIgnore = isIgnore;
    _instanceInfo = &TableManager::TbPrisonItemInstance().GetById(itemInstanceId);
    _upInfo = &TableManager::TbPrisonItemUp().GetById(_instanceInfo->PrototypeId);
    _artInfo = &GameLevelConfig::Instance().AllItemArtInfo.At(itemInstanceId);
    _record = &RoomInstanceManager::Current()->GetItemRecord(itemInstanceId);
    // The default level has the last word: with a default of 1 and a maximum of 5, a saved 0
    // becomes 1 and a saved 7 becomes 5.
    _record->Level = std::max(std::min(_record->Level, MaxLevel()), _instanceInfo->DefaultLevel);

    Object().SetPosition(_artInfo->Position);
    Object().SetRotation(_artInfo->Rotation);
    Object().SetLocalScale(_artInfo->LocalScale);
    RoomInstanceManager::Current()->RegisterItem(*this);

    // While the model is inactive, the interaction in it stays unknown to the prison.
    _art = Engine::Instantiate(_artInfo->ModelPrefab, Object(), Engine::Activation::Inactive);
    _upgradeEffect = UpgradeEffect(*_art);
    ItemAttributeManager::Change(*this);
}

const PrisonItemLevelInfo& ItemInstance::LevelInfo(int level) const {
    if (level < 1 || level > MaxLevel())
        throw Engine::Error(Format("Item {0} has no level {1}", Id(), level));
    // Levels count from 1 and rows from 0, so level 1 is `LevelData[0]`. Level 0 has no row.
    return _upInfo->LevelData[level - 1];
}

bool ItemInstance::IsArtifact() const {
    const std::vector<CostInfo>& costs = LevelInfo(1).CostToReachLevel;
    return !costs.empty() && costs.front().Type == CostType::Gem;
}

ItemAttributes ItemInstance::GetLevelModifier(int level) const {
    // Levels past the last count as the last, and 0 or less gives zeros, so this accepts levels
    // that `LevelInfo` refuses.
    level = std::min(level, MaxLevel());
    if (level <= 0)
        return {};
    const PrisonItemLevelInfo& row = LevelInfo(level);
    return {
        .Wood = row.Wood,
        .OccupyWood = _isIgnore ? 0 : row.OccupyWood,
        .Water = row.Water,
        .OccupyWater = _isIgnore ? 0 : row.OccupyWater,
        .Cleanliness = row.Cleanliness,
        .Satiety = row.Satiety,
        .Safety = row.Safety,
        .Mood = row.Mood,
        .Health = row.Health,
        .Comfort = row.Comfort,
        .Hp = row.Hp,
        .Damage = row.Damage,
        .MoveSpeed = row.MoveSpeed,
        .View = row.View,
        .Subsidy = row.Subsidy,
        .InteractioTime = row.InteractioTime,
    };
}

UnlockConditions ItemInstance::MeetUnlockCost() const {
    const PrisonItemLevelInfo& next = NextLevelInfo();
    // Wood and water are checked for the increase alone: going from 3 occupied to 5 needs 2 spare.
    const ItemAttributes extra = GetNextLevelDifference();
    std::vector<CostInfo> failed;
    CostUtility::CheckCost(next.CostToReachLevel, &failed);

    UnlockConditions met = UnlockConditions::ForCapacity(extra.OccupyWood, extra.OccupyWater, next.OfficerLevelNeed);
    met.meetMoney = CostUtility::MeetCost(failed, CostType::Cash);
    met.meetGold = CostUtility::MeetCost(failed, CostType::Gem);
    return met;
}

// With `skipCondition` the caller must have ruled out a full level and unmet costs, as
// `UpgradeMultiply` does. The cost is charged either way.
bool ItemInstance::Upgrade(bool skipCondition) {
    if (!skipCondition) {
        if (IsFullLevel()) {
            Engine::Log::Error(Format("物品已经满级了，不应该升级 物品实例ID:{0}", Id()));
            return false;
        }
        if (const UnlockConditions met = MeetUnlockCost(); !met) {
            Engine::Log::Error(Format("没有满足解锁需求 meetMoney:{0} meetGold:{1} meetWood:{2} meetWater:{3} "
                                      "meetOfficerLevel:{4} 物品实例ID:{5}",
                                      met.meetMoney, met.meetGold, met.meetWood, met.meetWater, met.meetOfficerLevel,
                                      Id()));
            return false;
        }
    }
    // Paid before the level moves, because afterwards the next level would be the one beyond the
    // level bought. The experience is read after the move, so it is that of the level just
    // reached.
    CostUtility::Cost(NextLevelInfo().CostToReachLevel);
    UpgradeToLevel(Level() + 1);
    PlayUpgradeEffect();
    if (const int exp = UpgradeExp(); exp > 0) {
        AccountManager::Instance()->AddExp(exp);
        AnalyticsUtil::OnResourceChange(1, "exp", "Up_AddExp", exp);
    }
    AnnounceUpgrade();
    return true;
}

// Gives the level, the experience and the announcement, but charges nothing and plays no effect.
bool ItemInstance::Upgrade_Debug() {
    if (IsFullLevel())
        return false;
    UpgradeToLevel(Level() + 1);
    if (const int exp = UpgradeExp(); exp > 0) {
        AccountManager::Instance()->AddExp(exp);
        Messages::OnExpUpdate.Broadcast();
    }
    AnnounceUpgrade();
    return true;
}

int ItemInstance::UpgradeExp() const {
    return GameConfig::Instance().GameVersionBranch == GameVersionBranch::A ? CurrentLevelInfo().AddPlayerExp : 0;
}

void ItemInstance::AnnounceUpgrade() {
    Messages::OnItemUpgrade.Broadcast(this);
    QuestManager::Instance()->UpdateQuestData(QuestType::UpdateItem);
}

bool ItemInstance::UpgradeMultiply(const std::vector<Engine::Ref<ItemInstance>>& twins) {
    if (IsFullLevel() || !MeetUnlockCost())
        return false;
    // The twins move while `Level()` is still the old one: from 2 they go to 3, but after
    // `Upgrade` they would be sent to 4. They are not charged. `Upgrade` then skips its check,
    // since the twins may have taken up wood or water that the check above counted as spare.
    for (const Engine::Ref<ItemInstance>& twin : twins)
        if (twin != this)
            twin->UpgradeToLevel(Level() + 1);
    return Upgrade(true);
}

void ItemInstance::UpgradeToLevel(int level) {
    if (level == Level() || level < 0 || level > MaxLevel())
        return;
    // Tested before the level is written, since leaving level 0 is what adds the buff to the room.
    // The model and the attributes below need the new level.
    if (ItemInfo().IsBuff && Level() == 0)
        _room->AddBuffItem(*this);
    _record->Level = level;
    UpdateArt();
    ItemAttributeManager::Change(*this);
}

void ItemInstance::UpdateArt() {
    // A model that is already active stops here, so that later upgrades do not hand it to the
    // merger again.
    if (Level() <= 0 || !_room->IsUnlocked() || _art->IsActiveSelf())
        return;
    GridModelMergerManager::Instance()->AddModel(_art, 0);
    _art->SetActive(true);
}

} // namespace Gaolwick
