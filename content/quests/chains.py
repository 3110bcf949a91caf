"""The quest chain of each prison, from its first bed to its last room.

A chapter is one quest group. Its texts are quest_group_<key> and quest_group_<key>_tip. The goals are those of
walkthrough.py. Admissions and releases count from the start of their chapter, so they stand at its end.
"""

from typing import NamedTuple


class Chapter(NamedTuple):
    key: str
    gems: int
    goals: list


def _goal(name):
    return lambda *arguments: lambda walkthrough: getattr(walkthrough, name)(*arguments)


upgrade, build, employ, teach, admit, release, earn, rank, hear = map(
    _goal, ("upgrade", "build", "employ", "teach", "admit", "release", "earn", "rank", "hear"))

COUNTY_GAOL = [
    Chapter("keys", 10, [upgrade("Bed", 2), employ("Cook", 2), build("Cell", 2), upgrade("Torch", 1), admit(2)]),
    Chapter("rice", 10, [upgrade("Closestool", 1), upgrade("DiningTable", 2, 2), upgrade("Table", 2),
                         upgrade("ChoppingBoard", 2), upgrade("Bed", 3), build("Cell", 3)]),
    Chapter("soap", 10, [upgrade("BathBucket", 2, 2), upgrade("Torch", 3), upgrade("Casement", 2), employ("Jailer", 2),
                         admit(3), build("Laundry"), earn()]),
    Chapter("hands", 15, [build("Cell", 4), upgrade("Stone", 2), upgrade("Buddha", 3), upgrade("Farmland", 3, 2),
                          upgrade("Spiling", 3), upgrade("Bed", 6), release(2)]),
    Chapter("name", 15, [upgrade("Closestool", 6), upgrade("Birdcage", 4), upgrade("WaterVat", 5), upgrade("Table", 6),
                         upgrade("Torch", 6), rank(2)]),
    Chapter("herbs", 15, [build("Cinic"), upgrade("Sickbed", 4, 2), employ("Factotum", 2), upgrade("Casement", 6),
                          upgrade("DiningTable", 5, 3), upgrade("Buddha", 6), earn()]),
    Chapter("wing", 20, [build("Bathhouse", 2), build("Cell", 5), upgrade("Bed", 7, 2), upgrade("Torch", 6, 2),
                         build("Cell", 6), upgrade("Closestool", 6, 2), admit(4)]),
    Chapter("order", 20, [teach(1), employ("Jailer", 3), upgrade("EquipmentRack", 6), upgrade("Gong", 5),
                          upgrade("BathBucket", 6, 4), upgrade("Table", 6, 2), build("Cell", 7), release(4)]),
    Chapter("inn", 20, [employ("Cook", 3), upgrade("KitchenRange", 6, 2), upgrade("DiningTable", 7, 4),
                        upgrade("Casement", 7, 2), upgrade("Spiling", 6, 2), upgrade("Painting", 6), earn()]),
    Chapter("full_house", 20, [build("Cell", 8), upgrade("Buddha", 7, 2), upgrade("Torch", 9, 2), upgrade("Bed", 9, 2),
                               upgrade("Table", 8, 2), admit(4)]),
    Chapter("summons", 30, [upgrade("Closestool", 9, 2), upgrade("BathBucket", 8, 5), upgrade("Casement", 9, 2),
                            upgrade("Buddha", 9, 2), upgrade("Bed", 10, 2), rank(3)]),
]

PREFECTURE_PRISON = [
    Chapter("seal", 15, [upgrade("Bed", 3), upgrade("Torch", 2), upgrade("Closestool", 2), build("Cell", 3),
                         upgrade("DiningTable", 2, 2), admit(3)]),
    Chapter("linen", 15, [upgrade("Table", 3), upgrade("BathBucket", 3, 2), build("Cell", 4), build("Laundry"),
                          upgrade("Casement", 3), upgrade("Buddha", 2), earn()]),
    Chapter("autumn", 20, [upgrade("Bed", 6), upgrade("Spiling", 3), employ("Jailer", 3), build("Cinic"),
                           upgrade("ChoppingBoard", 4), upgrade("Torch", 5), admit(4)]),
    Chapter("second_court", 20, [build("Bathhouse", 2), build("Cell", 5), upgrade("Bed", 4, 2), upgrade("Torch", 4, 2),
                                 upgrade("Closestool", 4, 2), build("Cell", 7), release(4)]),
    Chapter("stomach", 20, [employ("Cook", 3), upgrade("DiningTable", 5, 4), upgrade("KitchenRange", 4, 2),
                            upgrade("Birdcage", 4), upgrade("Table", 5, 2), build("Cell", 8), earn()]),
    Chapter("harvest", 25, [upgrade("Farmland", 4, 3), upgrade("Stone", 4), employ("Factotum", 3), upgrade("Casement", 5, 2),
                            upgrade("BathBucket", 5, 4), build("Cell", 10), rank(4)]),
    Chapter("third_court", 25, [build("Bathhouse", 3), build("Cell", 11), upgrade("Bed", 6, 3), upgrade("Torch", 5, 3),
                                upgrade("Closestool", 5, 3), build("Cell", 12), release(10)]),
    Chapter("watch", 25, [teach(2), employ("Jailer", 5), upgrade("EquipmentRack", 7), upgrade("Gong", 6),
                          upgrade("Buddha", 5, 3), upgrade("Casement", 5, 3), build("Cell", 14), rank(5), hear(6)]),
    Chapter("physic", 30, [employ("Doctor", 2), upgrade("Sickbed", 7, 2), upgrade("BathBucket", 7, 6), upgrade("Bed", 10, 3),
                           build("Cell", 15), earn(), rank(6)]),
    Chapter("memorial", 50, [upgrade("DiningTable", 10, 4), upgrade("Table", 9, 3), upgrade("Torch", 12, 3),
                             build("Cell", 16), upgrade("Bed", 13, 3), rank(7)]),
]

IMPERIAL_PRISON = [
    Chapter("throne", 20, [upgrade("Bed", 3), upgrade("Torch", 3), build("Cell", 3), upgrade("Closestool", 3),
                           build("Cell", 4), admit(5)]),
    Chapter("protocol", 20, [upgrade("DiningTable", 4, 3), upgrade("BathBucket", 4, 2), build("Laundry"), upgrade("Table", 5),
                             build("Cell", 6), upgrade("Casement", 5), earn()]),
    Chapter("guests", 25, [build("Cinic"), upgrade("Bed", 8), upgrade("Buddha", 5), employ("Jailer", 5), build("Cell", 8),
                           upgrade("Spiling", 5), admit(8), hear(15)]),
    Chapter("gallery", 25, [build("Bathhouse", 2), build("Cell", 10), upgrade("Bed", 7, 2), upgrade("Torch", 7, 2),
                            upgrade("Closestool", 6, 2), build("Cell", 12), release(8)]),
    Chapter("banquet", 30, [employ("Cook", 4), upgrade("KitchenRange", 8, 2), upgrade("DiningTable", 8, 4),
                            upgrade("Birdcage", 8), employ("Factotum", 4), build("Cell", 15), earn()]),
    Chapter("favour", 30, [upgrade("BathBucket", 8, 5), upgrade("Casement", 9, 2), upgrade("Painting", 8),
                           upgrade("Table", 10, 2), upgrade("Buddha", 9, 2), rank(8)]),
    Chapter("inner_gate", 35, [build("Canteen", 2), build("WorkArea", 2), build("Bathhouse", 3), build("Cell", 17),
                               upgrade("Bed", 9, 3), upgrade("Torch", 9, 3), admit(15)]),
    Chapter("guard", 35, [teach(3), employ("Jailer", 8), upgrade("EquipmentRack", 11), upgrade("Gong", 11),
                          build("Cell", 20), upgrade("DiningTable", 8, 8), upgrade("Closestool", 9, 3), release(20)]),
    Chapter("tranquil", 40, [employ("Doctor", 3), upgrade("Sickbed", 11, 2), upgrade("Casement", 11, 3), build("Cell", 23),
                             earn(), rank(9)]),
    Chapter("last_court", 40, [build("Bathhouse", 4), build("Cell", 25), upgrade("Bed", 12, 4), upgrade("Torch", 12, 4),
                               employ("Factotum", 6), build("Cell", 27), rank(10)]),
    Chapter("mandate", 50, [upgrade("BathBucket", 12, 8), upgrade("Table", 13, 4), upgrade("Buddha", 13, 4),
                            build("Cell", 30), earn(), rank(11)]),
    Chapter("empty_cells", 100, [employ("Jailer", 11), upgrade("Casement", 15, 4), upgrade("Bed", 18, 4), release(60),
                                 rank(12)]),
]

CHAINS = {"county_gaol": COUNTY_GAOL, "prefecture_prison": PREFECTURE_PRISON, "imperial_prison": IMPERIAL_PRISON}
