"""The three prisons. Their courts step along the diagonal, which is upright on the screen."""

from prisons import rooms
from prisons.balance import Balance, Staff
from prisons.plan import Prison


def county_gaol():
    balance = Balance(
        levels=10, first_rank=1, rank_gates=(7,), cash=600, fixed_income=160, head_income=24, subsidy=1.5,
        price=30, price_growth=1.46, group_markup=1.8, room_price=200, room_growth=1.38, build_seconds=(8, 90),
        term_hours=(8, 15), hazards=(6, 3, 1), experience=12, carriage_seats=2, toughness=0.0,
        staff={"Jailer": Staff(1, 4, 150, 12), "Factotum": Staff(1, 3, 120, 8), "Cook": Staff(1, 3, 100, 10),
               "Doctor": Staff(1, 2, 500, 20)})
    p = Prison(1, "county_gaol", "spring", balance, gate=10,
               courts=[(0, 0, 28, 19), (4, 8, 37, 26), (11, 18, 42, 37), (22, 28, 49, 44)])
    p.street(8, 0, 12, 11)
    p.street(11, 9, 14, 29)
    p.street(31, 18, 34, 39)

    p.room(rooms.COURT_HOUSE, -16, -1)
    p.room(rooms.REGISTRY, 1, 3)
    p.room(rooms.POND, 15, 3.5)
    p.room(rooms.JAILER_ROOM, 21, 3)
    p.room(rooms.CANTEEN, 1, 11)
    p.room(rooms.KITCHEN, 14.5, 11)
    p.room(rooms.STOREHOUSE, 22.5, 11)
    p.room(rooms.WATER_STATION, 30.3, 11)
    p.room(rooms.PENALTY_ROOM, 5.5, 21)
    first = p.cells(1, 14.5, 21, 4)
    p.bathhouse(1, 35, 21)
    p.room(rooms.WORK_YARD, 12, 29)
    clinic = p.room(rooms.CLINIC, 22.5, 29)
    laundry = p.room(rooms.LAUNDRY, 35, 31)
    p.room(rooms.UTILITY_ROOM, 44, 31)
    second = p.cells(2, 23.5, 39, 4)
    second_bath = p.bathhouse(2, 42, 39)

    p.build_order(first[1:])
    p.build_order([laundry], after=first[1])
    p.build_order([clinic], after=first[2], rank=2)
    p.build_order([second_bath] + second, after=first[3], rank=2)
    p.patrol = [(10, 6), (5, 10), (27, 10), (12.5, 20), (26, 20), (17, 28), (32.5, 28), (34, 38)]
    return p.finish()


def prefecture_prison():
    balance = Balance(
        levels=15, first_rank=3, rank_gates=(9, 12, 14), cash=5000, fixed_income=800, head_income=90, subsidy=5,
        price=200, price_growth=1.36, group_markup=1.8, room_price=1500, room_growth=1.25, build_seconds=(15, 300),
        term_hours=(10, 22), hazards=(4, 4, 2), experience=40, carriage_seats=3, toughness=0.25,
        staff={"Jailer": Staff(2, 8, 1500, 70), "Factotum": Staff(1, 5, 1000, 45), "Cook": Staff(2, 4, 1200, 55),
               "Doctor": Staff(1, 3, 4000, 110)})
    p = Prison(2, "prefecture_prison", "autumn", balance, gate=18, mirrored=True,
               courts=[(0, 0, 36, 19), (8, 8, 46, 37), (16, 24, 52, 45), (23, 36, 52, 54)])
    p.street(16, 0, 20, 11)
    p.street(18, 9, 21, 40)
    p.street(43, 26, 46, 52)
    p.street(37, 19, 46, 21)
    p.street(20, 27, 46, 29)

    p.room(rooms.COURT_HOUSE, -16, -1)
    p.room(rooms.JAILER_ROOM, 1, 3)
    p.room(rooms.REGISTRY, 9, 3)
    p.room(rooms.POND, 23.2, 3.2)
    p.room(rooms.STOREHOUSE, 29, 3)
    p.room(rooms.KITCHEN, 1, 12)
    p.room(rooms.CANTEEN, 8.5, 11)
    clinic = p.room(rooms.CLINIC, 21.5, 11)
    p.room(rooms.WATER_STATION, 31, 11)
    p.room(rooms.SERGEANT_LODGE, 39.5, 10.5)
    laundry = p.room(rooms.LAUNDRY, 10, 22)
    first = p.cells(1, 21.5, 21, 4)
    p.bathhouse(1, 39, 21)
    p.room(rooms.LARGE_WORK_YARD, 23, 29)
    second_bath = p.bathhouse(2, 10, 31.5)
    second = p.cells(2, 17, 40, 6)
    third = p.cells(3, 46.5, 28, 6, turned=True)
    third_bath = p.bathhouse(3, 36, 48.5)
    p.room(rooms.PENALTY_ROOM, 30, 48.5)
    p.room(rooms.UTILITY_ROOM, 24, 48.5)

    p.build_order(first[2:])
    p.build_order([laundry], after=first[2])
    p.build_order([clinic], after=first[3])
    p.build_order([second_bath] + second, after=first[3])
    p.build_order([third_bath] + third, after=second[-1], rank=4)
    p.patrol = [(18, 6), (6, 10), (33, 10), (19.5, 20), (36, 20), (20, 39), (44.5, 30), (44.5, 46)]
    return p.finish()


def imperial_prison():
    balance = Balance(
        levels=20, first_rank=7, rank_gates=(11, 14, 17, 19), cash=40000, fixed_income=5000, head_income=500, subsidy=20,
        price=1500, price_growth=1.28, group_markup=1.6, room_price=10000, room_growth=1.14, build_seconds=(20, 900),
        term_hours=(14, 24), hazards=(2, 4, 4), experience=120, carriage_seats=5, toughness=0.5,
        staff={"Jailer": Staff(3, 12, 12000, 450), "Factotum": Staff(2, 8, 8000, 280), "Cook": Staff(2, 6, 10000, 350),
               "Doctor": Staff(1, 4, 30000, 700)})
    p = Prison(3, "imperial_prison", "capital", balance, gate=12,
               courts=[(0, 0, 43, 19), (8, 8, 56, 35), (16, 26, 64, 53), (25, 44, 71, 61), (38, 52, 71, 71)])
    p.street(10, 0, 14, 21)
    p.street(26, 9, 30, 47)
    p.street(42, 45, 46, 63)
    p.street(10, 19, 30, 21)
    p.street(26, 35, 56, 37)

    p.room(rooms.COURT_HOUSE, -16, -1)
    p.room(rooms.REGISTRY, 3, 3)
    p.room(rooms.POND, 17.3, 3.2)
    p.room(rooms.JAILER_ROOM, 23, 3)
    p.room(rooms.STOREHOUSE, 30.5, 3)
    p.room(rooms.UTILITY_ROOM, 38, 3)
    p.room(rooms.CANTEEN, 0.7, 11)
    p.room(rooms.KITCHEN, 17, 11)
    clinic = p.room(rooms.CLINIC, 31, 11)
    p.room(rooms.WATER_STATION, 41, 11)
    laundry = p.room(rooms.LAUNDRY, 49, 11)
    first = p.cells(1, 9.5, 21, 4) + p.cells(1, 30.5, 21, 4)
    p.bathhouse(1, 48.5, 21)
    second = p.cells(2, 9.5, 29.5, 4) + p.cells(2, 30.5, 29.5, 3)
    second_bath = p.bathhouse(2, 44.5, 29.5)
    p.room(rooms.PENALTY_ROOM, 52.5, 29.5)
    p.room(rooms.SERGEANT_LODGE, 58, 29)
    p.room(rooms.LARGE_WORK_YARD, 31, 37.5)

    inner_canteen = p.room(rooms.CANTEEN, 16.7, 37.5, area=2)
    p.room(rooms.PENALTY_ROOM, 52.5, 38, area=2)
    third = p.cells(3, 25.5, 47.5, 4, area=2) + p.cells(3, 46.5, 47.5, 4, area=2)
    third_bath = p.bathhouse(3, 64.2, 47.5, area=2)
    fourth = p.cells(4, 25.7, 55.7, 4, area=2) + p.cells(4, 46.5, 55.7, 3, area=2)
    fourth_bath = p.bathhouse(4, 61, 55.7, area=2)
    inner_yard = p.room(rooms.LARGE_WORK_YARD, 42, 63.3, area=2)

    p.build_order(first[2:4])
    p.build_order([laundry], after=first[2])
    p.build_order([clinic], after=first[3])
    p.build_order(first[4:], after=first[3])
    p.build_order([second_bath] + second, after=first[-1])
    p.build_order([inner_canteen, inner_yard, third_bath] + third, after=second[-1], rank=8)
    p.build_order([fourth_bath] + fourth, after=third[-1], rank=9)
    p.patrol = [(12, 7), (38, 10), (16, 20), (44, 20), (28, 28), (48, 36), (32, 46.3), (44, 54.5)]
    return p.finish()


PRISONS = [county_gaol(), prefecture_prison(), imperial_prison()]
