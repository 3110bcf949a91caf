"""The rules that floor plans and balance numbers must keep, or a prison cannot be played to its end."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from prisons import balance, items, rooms
from prisons.plan import Prison
from prisons.plans import PRISONS


def levels(prison, item):
    return balance.item_levels(prison, item.kind, item.room.group)


def built_before(prison, room):
    """The rooms that are sure to stand when this one can be built."""
    opener = next((other for other in prison.rooms if any(opened is room for opened, _ in other.opens)), None)
    return [opener, *built_before(prison, opener)] if opener else [other for other in prison.rooms if not other.step]


class Prisons(unittest.TestCase):
    def test_every_prison_has_every_item(self):
        for prison in PRISONS:
            self.assertEqual({item.kind.type for item in prison.items}, set(items.KINDS), prison.key)

    def test_a_cell_is_never_built_before_what_its_prisoners_need(self):
        for prison in PRISONS:
            for cell in prison.of_type("Cell"):
                standing = built_before(prison, cell)
                with self.subTest(cell=cell.id):
                    self.assertTrue(any(room.type == "Bathhouse" and room.group == cell.group for room in standing))
                    self.assertLessEqual({"Canteen", "WorkArea", "Penalty"},
                                         {room.type for room in standing if room.area == cell.area})

    def test_wood_and_water_bought_with_cash_cover_the_finished_prison(self):
        for prison in PRISONS:
            for resource in ("wood", "water"):
                supply = sum(levels(prison, item)[-1][resource] for item in prison.items if not item.kind.gems)
                self.assertGreaterEqual(supply, balance.demand(prison, resource), (prison.key, resource))

    def test_the_first_prison_can_pay_for_its_first_steps(self):
        prison = PRISONS[0]
        first_cell, second_cell = prison.of_type("Cell")[:2]
        bed = levels(prison, first_cell.items[0])[1]["cost_to_reach_level"][0]["value"]
        self.assertEqual(second_cell.state, "Allow")
        self.assertLessEqual(bed + prison.balance.staff["Cook"].price + balance.room_price(prison, second_cell),
                             prison.balance.cash)

    def test_rooms_that_overlap_are_refused(self):
        prison = Prison(9, "test", "spring", None, courts=[(0, 0, 20, 20)], gate=10)
        prison.cells(1, 2, 2, 2)
        prison.room(rooms.KITCHEN, 9, 5)
        with self.assertRaisesRegex(ValueError, "Cell 290502 collides with Kitchen 290103"):
            prison.finish()
