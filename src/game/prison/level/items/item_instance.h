// One piece of furniture in a room. Its level, from 0 (not built) to `MaxLevel`, decides what it adds to the prison.
#pragma once

#include "engine/scene/component.h"
#include "game/config/records/room_records.h"
#include "game/framework/save/room_records.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/unlock_conditions.h"
#include "game/prison/level/upgrade_effect.h"

namespace Gaolwick {

class InteractionBase;
class RoomInstance;
struct ItemArtInfo;

class ItemInstance final : public Engine::Component, public IItemAttributeModifier {
public:
    /// The share of all the running prison's item levels that has been bought.
    static float TotalProgress();

    void Init(int itemInstanceId, RoomInstance& room, bool isIgnore);

    int Id() const { return _instanceInfo->Id; }
    PrisonItemType Type() const { return ItemInfo().Type; }
    Engine::Ref<RoomInstance> Room() const { return _room; }
    const PrisonItemInstance& ItemInstanceInfo() const { return *_instanceInfo; }
    const PrisonItemInfo& ItemInfo() const { return *_instanceInfo->PrototypeId_Ref; }
    const PrisonItemUpInfo& ItemUpInfo() const { return *_upInfo; }
    const ItemArtInfo& ArtInfo() const { return *_artInfo; }
    /// The model, which is hidden until the item is built in a finished room.
    Engine::Ref<Engine::SceneObject> ItemArt() const { return _art; }

    /// The side of it that actors use; none for an ornament, or while it is hidden.
    Engine::Ref<InteractionBase> Interaction() const { return _interaction; }
    void SetInteraction(Engine::Ref<InteractionBase> interaction) { _interaction = interaction; }

    int Level() const { return _record->Level; }
    int MaxLevel() const { return static_cast<int>(_upInfo->LevelData.size()); }
    bool IsFullLevel() const { return Level() >= MaxLevel(); }
    /// Throws at level 0.
    const PrisonItemLevelInfo& CurrentLevelInfo() const { return LevelInfo(Level()); }
    /// Throws at full level.
    const PrisonItemLevelInfo& NextLevelInfo() const { return LevelInfo(Level() + 1); }
    /// Whether it is bought with gems.
    bool IsArtifact() const;

    /// An ignored item occupies no wood and no water, because its twin in the group's shown cell does.
    bool IsIgnore() const { return _isIgnore; }
    void SetIgnore(bool isIgnore) { _isIgnore = isIgnore; }

    ItemAttributes GetLevelModifier(int level) const;
    ItemAttributes GetModifier() const override { return GetLevelModifier(Level()); }
    ItemAttributes GetNextLevelModifier() const { return GetLevelModifier(Level() + 1); }
    ItemAttributes GetNextLevelDifference() const { return GetNextLevelModifier().Minus(GetModifier()); }

    /// Whether the next level can be bought. Throws at full level.
    UnlockConditions MeetUnlockCost() const;
    /// Buys the next level. The caller wraps this in a transaction, so that the payment and the level are saved
    /// together.
    bool Upgrade(bool skipCondition = false);
    /// Buys the next level once for this item and its twins in the other cells of the group.
    bool UpgradeMultiply(const std::vector<Engine::Ref<ItemInstance>>& twins);
    /// Sets the level without cost, reward or message.
    void UpgradeToLevel(int level);
    /// A free level; false at full level.
    bool Upgrade_Debug();

    void UpdateArt();
    void PlayUpgradeEffect() { _upgradeEffect.Play(); }

private:
    const PrisonItemLevelInfo& LevelInfo(int level) const;
    /// The experience that the level just reached gives.
    int UpgradeExp() const;
    void AnnounceUpgrade();

    Engine::Ref<RoomInstance> _room;
    const PrisonItemInstance* _instanceInfo = nullptr;
    const PrisonItemUpInfo* _upInfo = nullptr;
    const ItemArtInfo* _artInfo = nullptr;
    /// Owned by the room registry, which outlives its rooms.
    ItemRecordData* _record = nullptr;
    Engine::Ref<InteractionBase> _interaction;
    Engine::Ref<Engine::SceneObject> _art;
    UpgradeEffect _upgradeEffect;
    bool _isIgnore = false;
};

} // namespace Gaolwick
