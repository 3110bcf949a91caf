"""Plays a quest chain through on paper, to turn its goals into quests that can always be done in their turn.

A goal that needs more wood, more water or a higher officer than the quests before it have led to gets a quest for
that put in front of it. A goal that can never be reached stops the build. Rewards follow from what a quest costs.
"""

from dataclasses import dataclass

from prisons import balance, items, rooms, tables

UPDATE_ITEM, BUILD_ROOM, EMPLOY, TEACH, RELEASE, EARN, ADMIT, FINISH_TRIAL, REACH_RANK = 0, 1, 2, 3, 4, 5, 6, 7, 8
RESOURCES = ("wood", "water")

REFUND = 0.25  # The share of its cost that a quest pays back.
LEAST_REWARD_HOURS = 0.1  # No reward is smaller than this much income.
PATIENCE_REWARD_HOURS = 0.5  # For a quest that is done by waiting.
USUAL_OCCUPANCY = 0.45  # Of the beds. Income targets assume no more.


@dataclass
class Quest:
    type: int
    amount: int
    hint: str
    reward: int
    item: int = 0
    level: int = 0
    room: int = 0
    staff: int = 0


class Walkthrough:
    """The prison of a player who does what the quests ask, and nothing else. Each goal adds to `quests`."""

    def __init__(self, prison):
        self.prison = prison
        self.quests = []
        self._built = {room.id for room in prison.rooms if not room.step}
        # The cells of a group share the items of the first.
        self._items = [item for item in prison.items
                       if not item.kind.gems and (item.room.type != "Cell" or item.room.id % 100 == 1)]
        self._levels = {item.id: int(item.built) for item in self._items}
        self._staff = {kind: staff.initial for kind, staff in prison.balance.staff.items()}
        self._rank = prison.balance.first_rank

    # The goals.

    def upgrade(self, type, level, count=1):
        standing = [item for item in self._standing() if item.kind.type == type]
        chosen = sorted(standing, key=lambda item: -self._levels[item.id])[:count]
        self._expect(len(chosen) == count, f"fewer than {count} of {type} stand")
        self._expect(level <= self.prison.balance.levels, f"{type} has no level {level}")
        if all(self._levels[item.id] >= level for item in chosen):
            return

        self._require_rank(self._row(chosen[0], level)["officerLevel_need"])
        for resource in RESOURCES:
            column = f"occupy_{resource}"
            self._require(resource, sum(max(0, self._row(item, level)[column] - self._present(item, column))
                                        for item in chosen))
        cost = sum(self._raise(item, level) for item in chosen)
        self._add(UPDATE_ITEM, count, f"where_{items.snake_case(chosen[0].room.type)}", cost,
                  item=chosen[0].kind.number, level=level)

    def build(self, type, count=1):
        """`count` is how many stand afterwards."""
        cost = 0
        while sum(room.id in self._built for room in self.prison.of_type(type)) < count:
            room = min((room for room in self._open_plots() if room.type == type), key=lambda r: r.step, default=None)
            self._expect(room, f"no further {type} can be built yet")
            self._require_rank(room.rank)
            for resource, amount in zip(RESOURCES, balance.room_occupies(room)):
                self._require(resource, amount)
            self._built.add(room.id)
            cost += balance.room_price(self.prison, room)
        self._add(BUILD_ROOM, count, f"build_{items.snake_case(type)}", cost, room=rooms.TYPES[type][0])

    def employ(self, kind, count):
        staff = self.prison.balance.staff[kind]
        self._expect(self._staff[kind] < count <= staff.most, f"{count} of {kind} cannot be hired")
        self._expect(kind != "Doctor" or self._stands("Cinic"), "doctors need a clinic")
        cost = staff.price * (count - self._staff[kind])
        self._staff[kind] = count
        self._add(EMPLOY, count, f"employ_{kind.lower()}", cost, staff=tables.STAFF.index(kind))

    def teach(self, count):
        """An instrument costs gems, so ask for this right after a chapter has paid some."""
        self._add(TEACH, count, "teach")

    def admit(self, count):
        self._add(ADMIT, count, "admit")

    def release(self, count):
        self._add(RELEASE, count, "release")

    def hear(self, total):
        """Asks for that many cases won in all, in every prison together."""
        self._add(FINISH_TRIAL, total, "hear")

    def earn(self):
        """Asks for the income that the quests so far should bring."""
        self._add(EARN, balance.round_price(self._income()), "earn")

    def rank(self, level):
        self._rank = level
        self._add(REACH_RANK, level, "rank")

    def finish(self):
        self._expect(not self._open_plots(), "the chain must lead to the last room")

    # What a goal needs first.

    def _require_rank(self, level):
        if level > self._rank:
            self.rank(level)

    def _require(self, resource, amount):
        """Raises the cheapest source of it. Two levels at a time keep such errands rare."""
        while self._spare(resource) < amount:
            sources = [item for item in self._standing() if resource in item.kind.gives and self._can_raise(item, 1)]
            if not sources:
                self._expect(self._rank < self.prison.balance.first_rank + len(self.prison.balance.rank_gates),
                             f"there is not enough {resource}")
                self.rank(self._rank + 1)
                continue
            source = min(sources, key=lambda item: self._price(item, self._levels[item.id] + 1))
            self.upgrade(source.kind.type, self._levels[source.id] + (2 if self._can_raise(source, 2) else 1))

    def _can_raise(self, item, steps):
        level = self._levels[item.id] + steps
        return level <= self.prison.balance.levels and self._row(item, level)["officerLevel_need"] <= self._rank

    # The prison as it stands.

    def _stands(self, type):
        return any(room.id in self._built for room in self.prison.of_type(type))

    def _standing(self):
        return [item for item in self._items if item.room.id in self._built]

    def _open_plots(self):
        opened = [other for room in self.prison.rooms if room.id in self._built for other, _ in room.opens]
        return [room for room in self.prison.rooms
                if room.step and room.id not in self._built and (room.state == "Allow" or any(room is o for o in opened))]

    def _row(self, item, level):
        return balance.item_levels(self.prison, item.kind, item.room.group)[level - 1]

    def _present(self, item, column):
        return self._row(item, self._levels[item.id])[column] if self._levels[item.id] else 0

    def _price(self, item, level):
        return self._row(item, level)["cost_to_reach_level"][0]["value"]

    def _raise(self, item, level):
        """Returns the price."""
        bought = range(self._levels[item.id] + 1, level + 1)
        self._levels[item.id] += len(bought)
        return sum(self._price(item, step) for step in bought)

    def _spare(self, resource):
        by_rooms = sum(balance.room_occupies(room)[RESOURCES.index(resource)]
                       for room in self.prison.rooms if room.id in self._built)
        return sum(self._present(item, resource) - self._present(item, f"occupy_{resource}")
                   for item in self._standing()) - by_rooms

    def _income(self):
        numbers = self.prison.balance
        per_bed = [numbers.head_income + sum(self._present(item, "subsidy") for item in self._items
                                             if item.room.type == "Cell" and item.room.group == cell.group)
                   for cell in self.prison.of_type("Cell") if cell.id in self._built]
        return numbers.fixed_income + 2 * USUAL_OCCUPANCY * sum(per_bed)

    def _add(self, type, amount, hint, cost=None, **subject):
        hours = PATIENCE_REWARD_HOURS if cost is None else LEAST_REWARD_HOURS
        reward = balance.round_price(max(REFUND * (cost or 0), hours * self._income()))
        self.quests.append(Quest(type, amount, f"quest_hint_{hint}", reward, **subject))

    def _expect(self, holds, fault):
        if not holds:
            raise ValueError(f"{self.prison.key}, after quest {len(self.quests)}: {fault}")
