"""Every kind of item: the floor it takes, how it is used, and what its levels give.

An item stands at its origin and faces south. `gives` maps a column of the level table to its values at the first and
the last level; subsidy, wood, water and the care values are relative and are scaled in balance.py. First-level items
do not keep up with the prisoners' needs, and half-way ones do.
"""

from dataclasses import dataclass

from prisons.frame import CAMERA, EAST, NORTH, SOUTH, WEST, Spot


def this():
    return {"Type": "This"}


def in_room(*types):
    return {"Type": "ThisRoomByItemType", "ItemTypeList": list(types)}


def in_prison(*types):
    return {"Type": "ItemType", "ItemTypeList": list(types)}


@dataclass(frozen=True)
class Use:
    """How characters use an item."""

    clip: str
    points: list
    seconds: float = None  # None: as long as the item's level says.
    reward: list = None  # Queries for the items whose care values a finished use grants.
    trickle: tuple = None  # (seconds, share, queries): granted again and again during the use.
    completes: str = None  # A completion rule other than the reward.
    staff_clip: str = None
    staff_points: list = ()
    queued: bool = False  # Served from the queue of its room.
    before_staff: bool = False  # Users may come in while no staff is there.
    can_hurry: bool = False  # Shows a countdown that a tap finishes. Over a whole crowd these would hide the room.


@dataclass(frozen=True)
class ItemKind:
    type: str
    number: int
    size: tuple  # Width, height, depth.
    gives: dict
    price: float = 1.0  # Relative to the prison's base price.
    wood: float = 0.0  # Capacity that each level takes.
    water: float = 0.0
    solid: bool = True  # Characters walk around it.
    lift: float = 0.0  # Height of its underside, when it hangs on a wall.
    buff: bool = False
    gems: int = 0  # Gem price of the first level; 0 for items bought with cash.
    improves: str = None  # The type of item through which this one acts.
    hub: float = None  # Height of the axle, for an item with a part that turns.
    use: Use = None

    @property
    def key(self):
        return snake_case(self.type)


def snake_case(name):
    return "".join("_" + c.lower() if c.isupper() else c for c in name).lstrip("_")


def row(count, spacing, z, yaw):
    """Spots side by side, centred on the item."""
    return [Spot((i - (count - 1) / 2) * spacing, z, yaw) for i in range(count)]


def pastime(clip, points, seconds):
    return Use(clip, points, seconds, reward=[this()])


def treatment(width):
    # One stay must bring health from nothing to full, or the patient would lie there uncured.
    return Use("Sick", [Spot(0, 0.05, SOUTH)],
               trickle=(2, 1, [this(), in_room("MedicineRack", "MedicineStove", "CureSculpture")]),
               staff_clip="Treat", staff_points=[Spot(width / 2 + 0.35, 0.1, WEST)], queued=True, before_staff=True,
               can_hurry=True)


MEAL = [this(), in_room("MeatSculpture"), in_prison("ChoppingBoard", "VegetablesTable", "WaterVat")]

KINDS = {kind.type: kind for kind in [
    # Cells
    ItemKind("Bed", 0, (1.9, 0.8, 1.9), {"subsidy": (6, 50), "comfort": (14, 50)}, 1.0, wood=1,
             use=Use("Sleep", row(2, 0.9, 0.05, SOUTH), trickle=(40, 0.1, [this()]))),
    ItemKind("Closestool", 1, (0.6, 0.6, 0.6), {"subsidy": (3, 20), "cleanliness": (1, 5)}, 0.8, water=1, solid=False,
             use=pastime("Toilet", [Spot(0, 0, CAMERA)], 10)),
    ItemKind("Table", 2, (0.9, 0.8, 0.5), {"subsidy": (3, 22), "mood": (1, 4)}, 1.1, wood=1,
             use=pastime("Read", [Spot(0, 0.55, SOUTH)], 18)),
    ItemKind("Buddha", 3, (0.7, 1.4, 0.5), {"subsidy": (4, 26), "mood": (1, 3), "safety": (1, 2)}, 2.2, wood=1,
             use=pastime("Pray", [Spot(0, -0.75, NORTH)], 16)),
    ItemKind("Spiling", 4, (0.3, 1.4, 0.3), {"subsidy": (4, 22), "health": (1, 5)}, 1.7, wood=1,
             use=pastime("Knock", [Spot(0, 0.7, SOUTH)], 14)),
    ItemKind("Torch", 5, (0.4, 0.8, 0.3), {"subsidy": (2, 14), "safety": (3, 16)}, 0.6, wood=1, solid=False, lift=0.9,
             buff=True),
    ItemKind("Casement", 6, (1.2, 0.8, 0.2), {"subsidy": (3, 18), "comfort": (3, 16), "mood": (1, 6)}, 1.4, wood=1,
             solid=False, lift=0.95, buff=True),
    # Bathhouse and laundry
    ItemKind("BathBucket", 7, (1.1, 0.8, 1.1), {"cleanliness": (16, 50), "interactio_time": (20, 11)}, 0.8, water=1,
             use=Use("Bath", [Spot(0, 0, CAMERA)], reward=[this(), in_room("Spring")], queued=True)),
    ItemKind("Spring", 42, (1.5, 1.2, 1.4), {"cleanliness": (6, 18), "comfort": (4, 12)}, gems=40,
             improves="BathBucket"),
    ItemKind("DollyTub", 8, (0.9, 0.6, 0.8), {"interactio_time": (14, 5)}, 1.0, water=1,
             use=Use("Wash", [Spot(0, 0.72, SOUTH)], can_hurry=True)),
    ItemKind("PlantAsh", 9, (1.0, 0.9, 0.8), {"cleanliness": (4, 14)}, 1.2, water=1, improves="DollyTub"),
    ItemKind("AiringRack", 30, (3.2, 1.9, 0.3), {"comfort": (4, 14)}, 1.2, wood=1, improves="DollyTub"),
    # Work yard
    ItemKind("Farmland", 10, (3.7, 0.5, 2.5), {"health": (2, 6), "mood": (1, 3)}, 1.0, water=1, solid=False,
             use=pastime("Plough", row(2, 1.7, 0.95, SOUTH) + row(2, 2.1, -0.35, SOUTH), 26)),
    ItemKind("Manure", 11, (1.1, 0.8, 1.1), {"health": (2, 6), "satiety": (1, 2)}, 0.9, water=1,
             use=pastime("Manure", [Spot(0, 0.9, SOUTH), Spot(-1.0, 0, EAST)], 22)),
    ItemKind("Stone", 13, (2.8, 0.5, 1.6), {"health": (3, 7), "safety": (1, 3)}, 1.3, wood=1, solid=False,
             use=pastime("Lift", row(3, 0.9, 0.2, SOUTH), 22)),
    ItemKind("Plants", 14, (2.6, 0.9, 0.5), {"mood": (2, 5), "comfort": (1, 2)}, 1.5, water=1,
             use=pastime("Water", row(3, 0.9, 0.75, SOUTH), 22)),
    # Canteen and kitchen
    ItemKind("DiningWindow", 15, (2.6, 1.1, 0.7), {"interactio_time": (4, 1.5)}, 1.1, wood=1,
             use=Use("Take", row(2, 1.2, -0.7, NORTH), completes="PrisonerTakeFood", staff_clip="Serve",
                     staff_points=row(2, 1.2, 0.7, SOUTH), queued=True)),
    ItemKind("DiningTable", 16, (1.6, 0.8, 0.7), {"satiety": (18, 44), "interactio_time": (24, 15)}, 0.8, wood=1,
             use=Use("Eat", row(2, 0.8, 0.65, SOUTH) + row(2, 0.8, -0.66, NORTH), reward=MEAL)),
    ItemKind("Birdcage", 17, (0.6, 1.9, 0.5), {"mood": (8, 30)}, 1.6, wood=1, buff=True),
    ItemKind("MeatSculpture", 43, (1.3, 1.5, 0.8), {"satiety": (5, 15), "mood": (2, 6)}, gems=40,
             improves="DiningTable"),
    ItemKind("KitchenRange", 18, (2.1, 1.9, 0.9), {"interactio_time": (16, 7)}, 1.0, wood=1,
             use=Use("Cook", row(2, 1.0, -0.78, NORTH), completes="Cook", can_hurry=True)),
    ItemKind("FoodSteamer", 20, (0.9, 1.5, 0.9), {"interactio_time": (12, 5)}, 1.5, water=1,
             use=Use("Cook", [Spot(-0.78, 0, EAST), Spot(0, 0.78, SOUTH)], completes="Cook", can_hurry=True)),
    ItemKind("ChoppingBoard", 19, (1.2, 0.9, 0.6), {"satiety": (3, 12)}, 0.9, wood=1, improves="DiningTable"),
    ItemKind("WaterVat", 21, (0.9, 0.9, 0.9), {"health": (2, 12)}, 0.9, water=1, improves="DiningTable"),
    ItemKind("VegetablesTable", 22, (1.7, 0.8, 0.6), {"satiety": (3, 12)}, 1.2, water=1, improves="DiningTable"),
    # Clinic
    ItemKind("Sickbed", 23, (0.9, 0.7, 1.9), {"health": (6, 14), "interactio_time": (42, 24)}, 1.3, wood=1,
             use=treatment(0.9)),
    ItemKind("SuperiorSickbed", 26, (1.1, 1.9, 2.0), {"health": (16, 28), "comfort": (2, 6), "interactio_time": (20, 14)},
             gems=60, use=treatment(1.1)),
    ItemKind("MedicineRack", 24, (1.7, 1.8, 0.5), {"health": (1, 4), "safety": (1, 2)}, 1.4, wood=1, improves="Sickbed"),
    ItemKind("MedicineStove", 25, (1.1, 1.0, 0.6), {"health": (1, 4), "comfort": (1, 2)}, 1.4, water=1,
             improves="Sickbed"),
    ItemKind("CureSculpture", 44, (0.8, 1.8, 0.8), {"health": (3, 9), "mood": (1, 3)}, gems=40, improves="Sickbed"),
    # Staff rooms
    ItemKind("EquipmentRack", 27, (1.9, 2.0, 0.4), {"damage": (2, 20)}, 1.0, wood=1),
    ItemKind("ShoeCabinet", 28, (1.3, 1.2, 0.45), {"move_speed": (0.05, 0.6)}, 1.0, wood=1),
    ItemKind("Gong", 29, (1.3, 1.8, 0.4), {"hp": (10, 120), "view": (0.5, 5)}, 1.3, wood=1),
    ItemKind("FightSculpture", 45, (0.9, 2.1, 0.9), {"hp": (30, 150), "damage": (4, 20)}, gems=50),
    ItemKind("CleaningTool", 31, (1.8, 1.6, 0.4), {"interactio_time": (8, 0.5)}, 0.8, water=1),
    ItemKind("OfficeTable", 32, (2.3, 0.9, 0.7), {"interactio_time": (6, 2)}, 0.8, wood=1,
             use=Use("Talk", row(2, 1.1, -0.72, NORTH), reward=[in_room("ClericalPapers", "Painting")],
                     staff_clip="Write", staff_points=row(2, 1.1, 0.68, SOUTH), queued=True, can_hurry=True)),
    ItemKind("ClericalPapers", 33, (1.4, 1.8, 0.45), {"safety": (4, 24)}, 0.9, wood=1, improves="OfficeTable"),
    ItemKind("Painting", 34, (2.2, 1.1, 0.15), {"mood": (4, 24)}, 1.2, wood=1, solid=False, lift=0.75,
             improves="OfficeTable"),
    # Supplies: each gives its share of what the whole prison will need.
    ItemKind("TimberPile", 36, (2.4, 1.3, 1.3), {"wood": (0, 0.4)}, 0.9),
    ItemKind("TimberBox", 35, (1.7, 1.4, 1.2), {"wood": (0.03, 0.3)}, 1.1),
    ItemKind("Saw", 39, (2.1, 1.3, 0.7), {"wood": (0.04, 0.35)}, 1.5),
    ItemKind("WoodenHorse", 41, (1.5, 1.5, 0.7), {"wood": (0.08, 0.3)}, gems=30),
    ItemKind("Waterwheel", 37, (2.8, 2.8, 0.9), {"water": (0, 0.55)}, 1.0, hub=1.35),
    ItemKind("Cistern", 38, (1.9, 0.9, 1.6), {"water": (0.05, 0.5)}, 1.2),
    ItemKind("WaterGod", 40, (0.9, 1.8, 0.9), {"water": (0.08, 0.3)}, gems=30),
]}

# Picking up clean clothes after a bath is where the laundry pays off.
FRESH_CLOTHES = [in_prison("PlantAsh", "AiringRack")]
