"""Every kind of room and what stands in it.

A layout is drawn from its south-west corner, with the door in the south wall. Keep 0.8 m between solid things, and
0.3 m between them and any spot where somebody stands.
"""

from dataclasses import dataclass, field, replace
from typing import NamedTuple

from prisons.frame import EAST, SOUTH, WEST, Rect, Spot
from prisons.items import snake_case

WALL = 0.24
DOOR_WIDTH = 1.3

# The numbers of the room types, and what the build page says that each supplies.
TYPES = {
    "Cell": (1, ["Capacity", "Comfort"]),
    "UtilityRoom": (2, ["Comfort"]),
    "Kitchen": (3, ["Satiety"]),
    "Laundry": (4, ["Cleanliness", "Comfort"]),
    "Jailer": (5, ["Safety"]),
    "Bathhouse": (7, ["Cleanliness"]),
    "Canteen": (8, ["Satiety", "Mood"]),
    "Penalty": (9, ["Safety"]),
    "WorkArea": (10, ["Health", "Mood"]),
    "Registry": (11, ["Safety", "Mood"]),
    "Storehouse": (12, ["Wood"]),
    "Canal": (13, ["Mood"]),
    "CellGroup": (14, ["Capacity", "Comfort", "Mood"]),
    "Cinic": (15, ["Health"]),
    "WaterStation": (16, ["Water"]),
    "CellArea": (17, ["Capacity"]),
    "Sergeant": (18, ["Safety"]),
    "Yamen": (19, ["Safety"]),
}


class Furniture(NamedTuple):
    type: str
    x: float
    z: float
    built: bool = False  # It comes with the room, at level 1.


def built(type, x, z):
    return Furniture(type, x, z, True)


def to_buy(type, x, z):
    return Furniture(type, x, z)


@dataclass(frozen=True)
class Layout:
    type: str
    width: float
    depth: float
    door: float = None  # Where the doorway's middle is; None for a room that nobody enters.
    spawn: tuple = None
    furniture: list = ()
    fixtures: dict = field(default_factory=dict)  # Solid things that belong to the room's own model, by name.
    queue: list = ()  # Front first; the last spot is where the overflow waits.
    food: Spot = None
    clothes: Spot = None
    garbage: list = ()
    variant: str = ""

    @property
    def key(self):
        return snake_case(self.type) + self.variant

    @property
    def floor(self):
        return Rect(0, 0, self.width, self.depth)

    def walls(self):
        if self.door is None:
            return [self.floor]
        w, d, t = self.width, self.depth, WALL / 2
        return [Rect(-t, -t, self.door - DOOR_WIDTH / 2, t), Rect(self.door + DOOR_WIDTH / 2, -t, w + t, t),
                Rect(-t, 0, t, d), Rect(w - t, 0, w + t, d), Rect(-t, d - t, w + t, d + t)]


CELL = Layout(
    "Cell", 4, 4.5, door=1.05, spawn=(1.6, 1.8),
    furniture=[built("Bed", 2.92, 3.42), to_buy("Closestool", 0.62, 2.15), built("Table", 3.36, 0.75),
               to_buy("Buddha", 0.95, 4.1), to_buy("Spiling", 2.25, 0.55), to_buy("Torch", 1.7, 4.24),
               to_buy("Casement", 2.95, 4.3)],
    garbage=[(1.4, 2.9), (2.5, 2.0)])

BATHHOUSE = Layout(
    "Bathhouse", 6, 4.5, door=1.1, spawn=(2.4, 2.1),
    furniture=[built("BathBucket", 1.25, 3.5), to_buy("BathBucket", 2.95, 3.5), to_buy("BathBucket", 4.65, 3.5),
               to_buy("Spring", 5.05, 0.95)],
    fixtures={"shelf": Rect(2.1, 0.15, 3.7, 0.65)}, clothes=Spot(2.9, 1.05, SOUTH),
    queue=[Spot(0.9, 2.2), Spot(0.9, 1.4), Spot(0.9, 0.6), Spot(2.1, -0.8, WEST), Spot(2.9, -0.8, WEST),
           Spot(3.7, -0.8, WEST), Spot(4.5, -1.8)],
    garbage=[(1.2, 1.9), (3.8, 2.2)])

KITCHEN = Layout(
    "Kitchen", 6, 5, door=1.5, spawn=(2.0, 2.6),
    furniture=[built("KitchenRange", 1.75, 4.4), to_buy("KitchenRange", 4.3, 4.4), to_buy("FoodSteamer", 5.35, 1.9),
               built("ChoppingBoard", 3.1, 2.0), to_buy("WaterVat", 0.65, 2.2), to_buy("VegetablesTable", 3.7, 0.5)],
    fixtures={"sacks": Rect(4.9, 0.15, 5.85, 0.8)}, food=Spot(1.7, 1.5),
    garbage=[(2.2, 3.0), (4.0, 3.0)])

CANTEEN = Layout(
    "Canteen", 9, 7, door=2.0, spawn=(3.2, 2.7),
    furniture=[built("DiningWindow", 2.1, 5.4), built("DiningTable", 4.9, 4.1), built("DiningTable", 4.9, 1.5),
               to_buy("DiningTable", 7.5, 4.1), to_buy("DiningTable", 7.5, 1.5), to_buy("Birdcage", 5.7, 6.45),
               to_buy("MeatSculpture", 7.6, 6.35)],
    fixtures={"jars": Rect(0.15, 0.15, 0.85, 1.7)}, food=Spot(4.1, 6.1),
    queue=[Spot(2.0, 3.8), Spot(1.9, 3.05), Spot(1.8, 2.3), Spot(1.8, 1.55), Spot(1.8, 0.8), Spot(3.0, -1.6)],
    garbage=[(3.1, 3.2), (6.2, 2.8), (6.3, 5.4), (3.2, 1.0)])

WORK_YARD = Layout(
    "WorkArea", 9, 7, door=4.3, spawn=(4.4, 2.6),
    furniture=[built("Farmland", 2.35, 5.3), built("Farmland", 6.65, 5.3), to_buy("Manure", 8.0, 2.5),
               to_buy("Stone", 1.85, 1.9), to_buy("Plants", 6.9, 0.5)],
    garbage=[(4.2, 3.2), (5.6, 2.2), (2.0, 3.4)])

LARGE_WORK_YARD = replace(
    WORK_YARD, width=18, variant="_large",
    furniture=WORK_YARD.furniture + [built("Farmland", 11.35, 5.3), to_buy("Farmland", 15.65, 5.3),
                                     to_buy("Manure", 17.0, 2.5), to_buy("Stone", 11.4, 1.9),
                                     to_buy("Plants", 15.2, 0.5)])

REGISTRY = Layout(
    "Registry", 6, 5, door=3.3, spawn=(2.0, 1.5),
    furniture=[built("OfficeTable", 3.3, 3.0), to_buy("ClericalPapers", 1.05, 4.62), to_buy("Painting", 3.3, 4.82)],
    fixtures={"chests": Rect(5.1, 3.6, 5.85, 4.85), "bench": Rect(0.15, 0.9, 0.7, 2.9)},
    queue=[Spot(3.3, 1.4), Spot(3.3, 0.65), Spot(3.3, -0.7), Spot(4.1, -1.0, WEST), Spot(4.9, -1.0, WEST),
           Spot(7.5, -1.0)],
    garbage=[(1.6, 2.0), (4.9, 1.2)])

JAILER_ROOM = Layout(
    "Jailer", 6, 5, door=1.4, spawn=(1.5, 1.5),
    furniture=[built("EquipmentRack", 1.6, 4.6), to_buy("ShoeCabinet", 3.7, 4.6), to_buy("Gong", 5.05, 3.5),
               to_buy("FightSculpture", 5.2, 0.85)],
    fixtures={"table": Rect(2.5, 1.9, 3.5, 2.9)}, garbage=[(1.3, 3.0)])

UTILITY_ROOM = Layout(
    "UtilityRoom", 4, 4.5, door=1.3, spawn=(1.6, 2.0),
    furniture=[built("CleaningTool", 1.5, 4.12)],
    fixtures={"baskets": Rect(2.8, 3.3, 3.85, 4.35), "barrow": Rect(2.9, 0.4, 3.8, 2.3)})

LAUNDRY = Layout(
    "Laundry", 6, 5, door=3.5, spawn=(3.4, 1.1),
    furniture=[built("DollyTub", 1.2, 1.9), to_buy("DollyTub", 3.0, 2.3), built("AiringRack", 2.2, 4.45),
               to_buy("PlantAsh", 5.15, 4.35)],
    fixtures={"shelf": Rect(5.3, 0.9, 5.85, 2.5)}, clothes=Spot(4.8, 1.7, EAST), garbage=[(4.3, 3.0)])

CLINIC = Layout(
    "Cinic", 8, 5, door=3.0, spawn=(3.6, 1.9),
    furniture=[built("Sickbed", 2.8, 3.9), to_buy("Sickbed", 4.6, 3.9), to_buy("SuperiorSickbed", 6.5, 3.85),
               built("MedicineRack", 1.1, 4.6), to_buy("MedicineStove", 5.2, 0.55), to_buy("CureSculpture", 7.25, 0.75)],
    fixtures={"desk": Rect(0.3, 0.6, 1.6, 1.3)},
    queue=[Spot(3.0, 2.1), Spot(3.0, 1.35), Spot(3.0, 0.6), Spot(4.0, -1.4)], garbage=[(1.4, 2.6), (5.6, 1.9)])

STOREHOUSE = Layout(
    "Storehouse", 6, 5, door=2.9, spawn=(2.8, 2.0),
    furniture=[built("TimberPile", 1.9, 4.1), to_buy("TimberBox", 4.8, 4.15), to_buy("Saw", 4.65, 2.1),
               to_buy("WoodenHorse", 1.15, 1.5)],
    fixtures={"stump": Rect(4.6, 0.2, 5.8, 0.9)})

WATER_STATION = Layout(
    "WaterStation", 6, 5, door=2.6, spawn=(2.6, 1.8),
    furniture=[built("Waterwheel", 2.5, 4.0), to_buy("Cistern", 4.75, 1.4), to_buy("WaterGod", 0.85, 1.2)],
    fixtures={"race": Rect(0.1, 3.1, 5.9, 4.9)})

PENALTY_ROOM = Layout(
    "Penalty", 4, 4.5, door=1.2, spawn=(1.8, 2.0),
    fixtures={"cage": Rect(2.6, 3.1, 3.8, 4.3), "stocks": Rect(0.4, 3.6, 2.1, 4.3), "brazier": Rect(3.1, 0.4, 3.8, 1.1)})

POND = Layout("Canal", 5, 4)
SERGEANT_LODGE = Layout("Sergeant", 5, 4)
COURT_HOUSE = Layout("Yamen", 13, 13)
