"""The country around a prison: its ground, and the bookkeeping that lets things be scattered over it."""

import math
import random

from kit import WATER, darker, lighter, mix
from kit import palette as p
from models.prison import nature, props
from models.prison.masonry import GROUND, PAVING, UP, YARD
from prisons import grounds
from prisons.frame import Rect
from prisons.grounds import ROAD

HORIZON = 400
GROUND_CELL = 6
CANAL_DEPTH = 0.75


class Land:
    """Works in the prison's plan. `across` and `up` are distances from the prison's middle as the screen shows them."""

    def __init__(self, m, t, prison):
        self.m, self.t, self.prison = m, t, prison
        self.rng = random.Random(prison.key)
        whole = Rect.enclosing(prison.courts)
        self.middle = whole.centre
        self.reach = (whole.size[0] * 0.6 + 22, whole.size[0] * 1.6 + 28)
        court_house = grounds.in_plan(prison, prison.of_type("Yamen")[0].bounds)
        carriage_stop = Rect(prison.gate - 8, ROAD.z0, prison.gate + 8, 0)
        self._in_plain_view = [*prison.courts, court_house, carriage_stop]
        self._taken = [rect.grown(1.2) for rect in prison.courts] + [court_house, ROAD, grounds.gatehouse(prison).grown(2)]

    def place(self, across, up):
        return self.middle[0] + (up + across) / math.sqrt(2), self.middle[1] + (up - across) / math.sqrt(2)

    def is_seen(self, x, z, margin=0.0):
        dx, dz = x - self.middle[0], z - self.middle[1]
        return abs(dx - dz) / math.sqrt(2) < self.reach[0] + margin and abs(dx + dz) / math.sqrt(2) < self.reach[1] + margin

    def claim(self, x, z, width, depth, height=0.0):
        """Takes a place if it is free, can be seen, and something that high would not hide the prison."""
        area = Rect.around(x, z, width, depth)
        behind = [Rect.around(x + s, z + s, width, depth) for s in (height * 0.4, height * 0.8)]
        if (not self.is_seen(x, z) or any(area.overlaps(other) for other in self._taken)
                or any(rect.overlaps(other) for rect in behind for other in self._in_plain_view)):
            return False
        self._taken.append(area)
        return True

    def scatter(self, count, size, height, spread=0.5):
        """Yields up to `count` free places, most of them near the prison."""
        for _ in range(count * 30):
            x, z = self.place(self.rng.gauss(0, self.reach[0] * spread), self.rng.gauss(0, self.reach[1] * spread * 0.9))
            if count and self.claim(x, z, *size, height):
                count -= 1
                yield x, z

    def beside(self, z, step, size, height, jitter=0.0):
        """Yields the free places along a line that runs with the road."""
        for i in range(round(-150 / step), round(150 / step)):
            x = i * step + self.rng.uniform(-jitter, jitter)
            if self.claim(x, z, *size, height):
                yield x, z

    def ground(self, z0=-HORIZON, z1=HORIZON):
        """Grass between two lines, in facets of slowly changing colour."""
        low, high = self.t.grass
        self.m.rect((0, GROUND - 0.05, (z0 + z1) / 2), (2 * HORIZON, z1 - z0), mix(low, high, 0.5))
        for x in range(-180, 240, GROUND_CELL):
            for z in range(-180, 240, GROUND_CELL):
                south, north = max(z, z0), min(z + GROUND_CELL, z1)
                if south < north and self.is_seen(x, z, 8):
                    corners = [(x, south), (x + GROUND_CELL, south), (x + GROUND_CELL, north), (x, north)]
                    self.m.polygon([(u, GROUND, v) for u, v in corners],
                                   [mix(low, high, _lushness(u, v)) for u, v in corners], UP)

    def road(self, paved=False):
        middle, width = ROAD.centre[1], ROAD.size[1]
        self.ribbon(lambda x: middle, lambda x: width + (0 if paved else 0.5 * math.sin(x * 0.9)), YARD, self.t.road)
        for side in (-1, 1):
            if paved:
                self.ribbon(lambda x: middle + side * (width / 2 - 0.2), lambda x: 0.4, PAVING, lighter(self.t.road, 0.5))
            else:
                self.ribbon(lambda x: middle - 0.3 + side * 0.85, lambda x: 0.22 + 0.12 * math.sin(x * 0.7 + side), PAVING,
                            darker(self.t.road, 0.09))
        for x in range(-70, 90):
            if self.is_seen(x, middle):
                at = (x + self.rng.random(), PAVING + 0.005, middle + self.rng.uniform(-1.8, 1.8))
                if paved:
                    self.m.rect(at, (1.3, 0.8), darker(self.t.road, self.rng.uniform(0.02, 0.08)))
                else:
                    self.m.disc(at, self.rng.uniform(0.07, 0.16), lighter(self.t.road, 0.35), 5)

    def lane(self, rect, colour=None):
        self._taken.append(rect)
        self.m.rect((rect.centre[0], YARD, rect.centre[1]), rect.size, colour or self.t.road)

    def ribbon(self, middle, width, y, colour):
        """A band along x, whose middle line and width are functions of x."""
        stops = [-HORIZON, *range(-100, 120, 3), HORIZON]
        for x0, x1 in zip(stops, stops[1:]):
            self.m.polygon([(x, y, middle(x) + side * width(x) / 2) for x, side in ((x0, -1), (x1, -1), (x1, 1), (x0, 1))],
                           colour, UP)

    def canal(self, z0, z1, stone):
        """A cut between stone quays. It lays the ground on both sides."""
        self.ground(z1=z0)
        self.ground(z0=z1)
        self._taken.append(Rect(-HORIZON, z0 - 0.5, HORIZON, z1 + 0.5))
        props.water(self.m, -HORIZON, z0 - 1, HORIZON, z1 + 1, -CANAL_DEPTH, "#62b8c4")
        for x in range(-111, 130, 3):
            if self.is_seen(x, z0, 20):
                colour = darker(stone, self.rng.uniform(0, 0.12))
                self.m.block((x, -CANAL_DEPTH, z1 - 0.1), (x + 3, 0.05, z1 + 0.5), colour, lighter(colour, 0.25))
                self.m.block((x, -0.2, z0 - 0.5), (x + 3, 0.05, z0 + 0.1), colour, lighter(colour, 0.25))

    def river(self, middle, width):
        self.ribbon(middle, lambda x: width + 2.2 + math.sin(x * 0.5), YARD, "#e6d3a0")
        with self.m.material(WATER):
            self.ribbon(middle, lambda x: width + 0.8 * math.sin(x * 0.3), PAVING, "#5aaec4")
        for x in range(-100, 120, 3):
            self._taken.append(Rect.around(x, middle(x), 3, width + 1.5))
            if self.is_seen(x, middle(x)) and self.rng.random() < 0.6:
                props.rock(self.m, x, middle(x) + self.rng.choice((-0.5, 0.5, 0.15)) * width, self.rng.uniform(0.5, 1.3),
                           y=GROUND, yaw=x * 17)

    def undergrowth(self, count, flowers):
        for x, z in self.scatter(count // 5, (1.2, 1.2), 0.5, 0.4):
            nature.bush(self.m, x, z, self.rng.uniform(0.9, 1.5), self.rng, self.rng.choice((p.LEAF, self.t.crowns[-1])))
        for x, z in self.scatter(count // 12, (1, 1), 0.5, 0.4):
            props.rock(self.m, x, z, self.rng.uniform(0.5, 1.1), y=GROUND, yaw=x * 30)
        for x, z in self.scatter(count, (0.4, 0.4), 0, 0.4):
            props.tuft(self.m, x, z, self.rng.uniform(0.25, 0.45), darker(self.t.grass[0], 0.1), GROUND)
        for x, z in self.scatter(count // 4, (1, 1), 0, 0.4):
            nature.flowers(self.m, x, z, self.rng, self.rng.choice(flowers))


def _lushness(x, z):
    return 0.5 + 0.3 * math.sin(x * 0.21 + math.sin(z * 0.13) * 2) + 0.2 * math.sin(z * 0.37 + x * 0.11)
