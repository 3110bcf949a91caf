"""From a prison's few balance numbers to the price and the effect of every room and item level.

A game hour is two minutes of play, and income is paid by the hour. Prices grow geometrically while subsidies grow
little faster than linearly, so a new prison starts with a shower of purchases and slows down until the next one opens.
"""

import math
from dataclasses import dataclass
from typing import NamedTuple

GEM_LEVELS = 5
STARTING_SPARE = 24  # Wood and water; the first prison's guide wants two digits.
GROUP_SUBSIDY_STEP = 0.25  # Each later cell group pays this much more.
ROOM_WOOD, ROOM_WATER = 4, 2
CASH, GEM = 1, 2
CARE = ("cleanliness", "satiety", "safety", "mood", "health", "comfort")
# A care value of 100 makes up for a day of PrisonerAttributesFalloff, which is about twice an attribute's range. At that
# pace a bare prison passes the pressure of 0.75, where the hub and the prisoners' faces warn, before it can rebel.
CARE_SCALE = 2
COLUMNS = (*CARE, "hp", "damage", "move_speed", "view", "interactio_time", "subsidy", "wood", "water")


class Staff(NamedTuple):
    initial: int
    most: int
    price: int
    wage: int


@dataclass(frozen=True)
class Balance:
    levels: int  # Of every item bought with cash.
    first_rank: int  # The officer level that opens the prison.
    rank_gates: tuple  # The item levels from which one more officer level is needed.
    cash: int
    fixed_income: int  # Each game hour.
    head_income: int  # Each game hour and prisoner.
    subsidy: float  # Scales the subsidies of the cell items.
    price: int  # Of an ordinary item's first level.
    price_growth: float
    group_markup: float  # From the items of one cell group to those of the next.
    room_price: int  # Of the first room that the player builds.
    room_growth: float
    build_seconds: tuple  # Of the first and the last room.
    term_hours: tuple  # In a bare and in a finished prison.
    hazards: tuple  # Weights of low, medium and high.
    experience: int  # For reforming a prisoner of medium hazard.
    carriage_seats: int
    toughness: float  # Added to the hit points and damage of all who fight.
    staff: dict


def round_price(value):
    """Two significant digits, and never finer than fives."""
    step = max(5, 10 ** (int(math.log10(value)) - 1))
    return int(round(value / step) * step)


def room_price(prison, room):
    balance = prison.balance
    return round_price(balance.room_price * balance.room_growth ** (room.step - 1)) if room.step else 0


def build_seconds(prison, room):
    if not room.step:
        return 0
    first, last = prison.balance.build_seconds
    progress = (room.step - 1) / (max(other.step for other in prison.rooms) - 1)
    return round(first * (last / first) ** progress)


def room_occupies(room):
    return (ROOM_WOOD, ROOM_WATER) if room.step else (0, 0)


def demand(prison, resource):
    """How much wood or water the finished prison takes. The cells of a group count once."""
    counted = [item for item in prison.items if item.room.type != "Cell" or item.room.id % 100 == 1]
    by_items = sum(getattr(item.kind, resource) * (prison.balance.levels - 1) for item in counted)
    return by_items + sum(room_occupies(room)[resource == "water"] for room in prison.rooms)


def item_levels(prison, kind, group):
    """The rows of one item's level curve."""
    count = GEM_LEVELS if kind.gems else prison.balance.levels
    return [_level(prison, kind, group or 1, level, (level - 1) / (count - 1)) for level in range(1, count + 1)]


def _level(prison, kind, group, level, progress):
    balance = prison.balance
    if kind.gems:
        cost, rank = {"type": GEM, "value": kind.gems * level}, 0
    else:
        price = balance.price * kind.price * balance.price_growth ** (level - 1) * balance.group_markup ** (group - 1)
        gates = sum(level >= gate for gate in balance.rank_gates)
        cost, rank = {"type": CASH, "value": round_price(price)}, balance.first_rank + gates if gates else 0
    # The first level takes no capacity, because the items that come with a room count before it is built.
    row = {"level": level, "cost_to_reach_level": [cost], "officerLevel_need": rank, "add_player_exp": 0,
           "occupy_wood": round(kind.wood * (level - 1)), "occupy_water": round(kind.water * (level - 1))}
    for column in COLUMNS:
        row[column] = _value(prison, column, *kind.gives[column], group, progress) if column in kind.gives else 0
    return row


def _value(prison, column, first, last, group, progress):
    if column == "subsidy":
        scale = prison.balance.subsidy * (1 + GROUP_SUBSIDY_STEP * (group - 1))
        return round(scale * (first + (last - first) * progress * (0.8 + 0.2 * progress)))
    # Care values rise fastest at first, so that a few cheap levels already calm a prison.
    value = first + (last - first) * (progress ** 0.7 if column in CARE else progress)
    if column in ("wood", "water"):
        return round(value * demand(prison, column)) + (STARTING_SPARE if first == 0 else 0)
    if column in CARE:
        value *= CARE_SCALE
    return round(value, 2 if column == "move_speed" else 1)
