// Rooms and items: their prototypes, their placed instances, and the level curves of items.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

/// A kind of room.
struct PrisonRoomInfo {
    int Id = 0;
    PrisonRoomType Type{};
    std::vector<Cfg::Gaolwick::RoomSupplyAttribute> RoomSupplyAttribute;
    std::string Name;
    std::string Description;
    std::string PreviewImageName;
    int MaxGarbageCount = 0;

    FIELDS(Id, Type, RoomSupplyAttribute, Name, Description, PreviewImageName, MaxGarbageCount)
};

/// A state to which a built room raises another.
struct PrisonRoomInstanceState {
    int Id = 0;
    PrisonRoomState State{};

    const PrisonRoomInstance* Id_Ref = nullptr;

    FIELDS(Id, State)
};

/// A room placed in a prison.
struct PrisonRoomInstance {
    int Id = 0;
    int PrototypeId = 0;
    int OccupyWood = 0;
    int OccupyWater = 0;
    int OccupyOfficerLevel = 0; ///< The officer level needed to build it; 0 or less for none.
    float UnlockTime = 0;       ///< Real seconds of construction.
    int UnlockCost = 0;
    float AbsAccelerateTime = 0; ///< Seconds that one speed-up takes off.
    std::optional<int> OwnerCellGroup;
    std::optional<int> OwnerCellArea;
    PrisonRoomState DefaultState{};
    std::vector<PrisonRoomInstanceState> SetStateAfterUnlock;
    std::vector<int> ItemInstanceList;
    std::optional<int> SwitchGroup;  ///< The upgrade page's arrows step through the rooms of one group...
    std::optional<int> SwitchNumber; ///< ...in this order.
    int CellNumber = 0;              ///< Appended to the room's name unless 0.

    const PrisonRoomInfo* PrototypeId_Ref = nullptr;
    const PrisonRoomInstance* OwnerCellGroup_Ref = nullptr;
    const PrisonRoomInstance* OwnerCellArea_Ref = nullptr;
    std::vector<const PrisonItemInstance*> ItemInstanceList_Ref;

    FIELDS(Id, PrototypeId, OccupyWood, OccupyWater, OccupyOfficerLevel, UnlockTime, UnlockCost, AbsAccelerateTime,
           OwnerCellGroup, OwnerCellArea, DefaultState, SetStateAfterUnlock, ItemInstanceList, SwitchGroup,
           SwitchNumber, CellNumber)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "occupy_officerLevel abs_Accelerate_time"};
};

/// A kind of item. Its id is also the key of its level curve.
struct PrisonItemInfo {
    int Id = 0;
    PrisonItemType Type{};
    std::string Name;
    std::string Description;
    std::string IconName;
    std::optional<int> AssociatedItemId;
    bool IsBuff = false; ///< It acts on every prisoner in its room, not only on its users.

    const PrisonItemUpInfo* Id_Ref = nullptr;
    const PrisonItemInfo* AssociatedItemId_Ref = nullptr;

    FIELDS(Id, Type, Name, Description, IconName, AssociatedItemId, IsBuff)
};

/// An item placed in a room.
struct PrisonItemInstance {
    int Id = 0;
    int RoomInstanceID = 0;
    int PrototypeId = 0;
    int DefaultLevel = 0;

    const PrisonItemInfo* PrototypeId_Ref = nullptr;

    FIELDS(Id, RoomInstanceID, PrototypeId, DefaultLevel)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "RoomInstanceID"};
};

struct CostInfo {
    CostType Type{};
    int Value = 0;

    FIELDS(Type, Value)
};

/// One level of an item. The values are absolute, not increments.
struct PrisonItemLevelInfo {
    int Level = 0; ///< For the designer's eyes; the position in the list is what counts.
    std::vector<CostInfo> CostToReachLevel;
    int OfficerLevelNeed = 0;
    int AddPlayerExp = 0;
    int OccupyWood = 0;
    int OccupyWater = 0;
    float Cleanliness = 0;
    float Satiety = 0;
    float Safety = 0;
    float Mood = 0;
    float Health = 0;
    float Comfort = 0;
    float Hp = 0; ///< This and the next three are added to every jailer.
    float Damage = 0;
    float MoveSpeed = 0;
    float View = 0;
    float InteractioTime = 0; ///< Seconds added to an interaction.
    float Subsidy = 0;        ///< Cash per game hour for each prisoner of the cell.
    int Wood = 0;
    int Water = 0;

    FIELDS(Level, CostToReachLevel, OfficerLevelNeed, AddPlayerExp, OccupyWood, OccupyWater, Cleanliness, Satiety,
           Safety, Mood, Health, Comfort, Hp, Damage, MoveSpeed, View, InteractioTime, Subsidy, Wood, Water)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "officerLevel_need"};
};

/// The level curve of a kind of item: entry i describes level i + 1. Level 0 is "not built".
struct PrisonItemUpInfo {
    int Id = 0;
    std::vector<PrisonItemLevelInfo> LevelData;

    const PrisonItemInfo* Id_Ref = nullptr;

    FIELDS(Id, LevelData)
};

} // namespace Cfg::Gaolwick
