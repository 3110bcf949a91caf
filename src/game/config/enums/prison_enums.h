// The enumerations of rooms, items and costs. Their numbers are stored in tables and saves, gaps included.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(PrisonRoomType, Null, Cell, UtilityRoom, Kitchen, Laundry, Jailer, Bathhouse = 7, Canteen, Penalty,
               WorkArea, Registry, Storehouse, Canal, CellGroup, Cinic, WaterStation, CellArea, Sergeant, Yamen);

/// A saved room also uses 3, for "under construction", which tables never name.
DESCRIBED_ENUM(PrisonRoomState, Disable, NotAllow, Allow, Unlocked = 4);

DESCRIBED_ENUM(RoomSupplyAttribute, Cleanliness, Satiety, Safety, Mood, Health, Comfort, Wood, Water, Capacity);

DESCRIBED_ENUM(PrisonItemType, Bed, Closestool, Table, Buddha, Spiling, Torch, Casement, BathBucket, DollyTub, PlantAsh,
               Farmland, Manure, Stone = 13, Plants, DiningWindow, DiningTable, Birdcage, KitchenRange, ChoppingBoard,
               FoodSteamer, WaterVat, VegetablesTable, Sickbed, MedicineRack, MedicineStove, SuperiorSickbed,
               EquipmentRack, ShoeCabinet, Gong, AiringRack, CleaningTool, OfficeTable, ClericalPapers, Painting,
               TimberBox, TimberPile, Waterwheel, Cistern, Saw, WaterGod, WoodenHorse, Spring, MeatSculpture,
               CureSculpture, FightSculpture);

DESCRIBED_ENUM(PrisonItemAttributeType, Cleanliness, Satiety, Safety, Mood, Health, Comfort, Hp, Damage, MoveSpeed,
               View, InteractioTime, Subsidy, Wood, Water);

DESCRIBED_ENUM(PrisonCostAttributeType, Wood, Water);

/// The six needs of a prisoner.
DESCRIBED_ENUM(PrisonAttributeType, Cleanliness, Satiety, Safety, Mood, Health, Comfort);

/// Nil is free, and has no icon.
DESCRIBED_ENUM(CostType, Nil, Cash, Gem);

/// The four kinds of staff. A factotum cleans and does the laundry.
DESCRIBED_ENUM(PrisonOfficialType, Jailer, Factotum, Cook, Doctor);

DESCRIBED_ENUM(Quality, N, R, SR, SSR);

DESCRIBED_ENUM(OfficerRewardType, UnlockMap, Cash, CashIncrease, OfflineTImes, TiralTimes, TrialExpIncrease, Gem,
               MoreCell, Cinic, Laundry);

} // namespace Cfg::Gaolwick
