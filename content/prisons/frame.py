"""Placing things on the ground: spots, rectangles, and the frames that carry them into the world."""

from dataclasses import dataclass
from typing import NamedTuple

# Headings in degrees. The camera looks from the south-west, so it sees what faces SOUTH or WEST.
NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270
CAMERA = 225


class Spot(NamedTuple):
    """A place to stand, and the way to face there."""

    x: float
    z: float
    yaw: float = NORTH


class Rect(NamedTuple):
    x0: float
    z0: float
    x1: float
    z1: float

    @staticmethod
    def around(x, z, width, depth):
        return Rect(x - width / 2, z - depth / 2, x + width / 2, z + depth / 2)

    @staticmethod
    def enclosing(rects):
        x0, z0, x1, z1 = zip(*rects)
        return Rect(min(x0), min(z0), max(x1), max(z1))

    @property
    def centre(self):
        return (self.x0 + self.x1) / 2, (self.z0 + self.z1) / 2

    @property
    def size(self):
        return self.x1 - self.x0, self.z1 - self.z0

    def grown(self, margin):
        return Rect(self.x0 - margin, self.z0 - margin, self.x1 + margin, self.z1 + margin)

    def holds(self, x, z):
        return self.x0 <= x <= self.x1 and self.z0 <= z <= self.z1

    def overlaps(self, other):
        return self.x0 < other.x1 and other.x0 < self.x1 and self.z0 < other.z1 and other.z0 < self.z1


@dataclass(frozen=True)
class Frame:
    """Swaps x and z when `mirrored`, then moves by (x, z).

    The swap is a left-right flip on the screen: what faced south faces west, and back walls stay at the back.
    """

    x: float = 0.0
    z: float = 0.0
    mirrored: bool = False

    def point(self, x, z):
        return (self.x + z, self.z + x) if self.mirrored else (self.x + x, self.z + z)

    def spot(self, spot):
        yaw = (EAST - spot.yaw) % 360 if self.mirrored else spot.yaw
        return Spot(*self.point(spot.x, spot.z), yaw)

    def rect(self, rect):
        return Rect(*self.point(rect.x0, rect.z0), *self.point(rect.x1, rect.z1))

    def child(self, x, z, mirrored=False):
        return Frame(*self.point(x, z), self.mirrored != mirrored)

    def unmoved(self):
        return Frame(mirrored=self.mirrored)
