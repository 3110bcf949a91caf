"""The shapes. Unless it says otherwise, a shape stands on `at`, which is the centre of its base."""

import math
from contextlib import contextmanager

from . import outline, space
from .faces import Faces
from .roofs import Roofs
from .shading import Shading

UP = (0, 1, 0)


class Mesh(Roofs, Shading, Faces):
    def loft(self, rings, colour, top=None, caps=(True, True)):
        """Joins convex rings of equally many points, from the bottom up; from above, each runs anticlockwise.

        `colour` may be a list with one for each band. `top` colours the upper cap.
        """
        bands = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
        for lower, upper, band in zip(rings[:-1], rings[1:], bands, strict=True):
            for index in range(len(lower)):
                self.polygon((lower[index - 1], upper[index - 1], upper[index], lower[index]), band)
        if caps[0]:
            self.polygon(rings[0], bands[0])
        if caps[1]:
            self.polygon(rings[-1][::-1], top or bands[-1])

    def box(self, at, size, colour, top=None, bevel=0.0, taper=1.0):
        """Adds a box of size (x, y, z). `bevel` cuts its upright and upper edges; `taper` scales its top."""
        width, height, depth = space.triple(size)
        narrow = (width * taper, depth * taper)
        rings = [_ring(at, outline.rectangle(width, depth, bevel), 0),
                 _ring(at, outline.rectangle(*narrow, bevel), height - bevel)]
        if bevel:
            rings.append(_ring(at, outline.rectangle(narrow[0] - 2 * bevel, narrow[1] - 2 * bevel, bevel / 2), height))
        self.loft(rings, [colour, top or colour] if bevel else colour, top)

    def block(self, corner, opposite, colour, top=None, bevel=0.0):
        """Adds the box between two opposite corners."""
        x, _, z = space.lerp(corner, opposite, 0.5)
        size = [abs(extent) for extent in space.sub(opposite, corner)]
        self.box((x, min(corner[1], opposite[1]), z), size, colour, top, bevel)

    def lathe(self, at, profile, colour, sides=8, top=None, caps=(True, True)):
        """Turns a list of (radius, y) about the upright axis. Go up the outside, then down the inside of a vessel."""
        self.loft([_ring(at, outline.circle(sides, radius), y) for radius, y in profile], colour, top, caps)

    def cylinder(self, at, radius, height, colour, sides=8, top=None, top_radius=None):
        self.lathe(at, [(radius, 0), (radius if top_radius is None else top_radius, height)], colour, sides, top)

    def cone(self, at, radius, height, colour, sides=8):
        self.lathe(at, [(radius, 0), (0, height)], colour, sides)

    def sphere(self, centre, radius, colour, sides=8, rings=4):
        """Adds a ball around `centre`. `radius` may be (x, y, z)."""
        angles = [math.pi * index / rings for index in range(1, rings)]
        profile = [(0, -1), *((math.sin(angle), -math.cos(angle)) for angle in angles), (0, 1)]
        with self.at(centre, scale=radius):
            self.lathe((0, 0, 0), profile, colour, sides)

    def prism(self, at, corners, height, colour, top=None):
        """Raises an outline of (x, z) corners, which may be concave."""
        corners = list(corners) if outline.area(corners) > 0 else list(corners)[::-1]
        lower, upper = _ring(at, corners, 0), _ring(at, corners, height)
        self.loft([lower, upper], colour, caps=(False, False))
        for triangle in outline.triangulate(corners):
            self.polygon([lower[index] for index in triangle], colour)
            self.polygon([upper[index] for index in reversed(triangle)], top or colour)

    def slab(self, at, corners, thickness, colour):
        """Stands an outline of (x, y) corners upright, as thick along z as asked and centred on `at`."""
        with self.at(at, pitch=-90):
            self.prism((0, -thickness / 2, 0), corners, thickness, colour)

    def beam(self, start, end, width, colour, height=None):
        """Adds a squared timber between two points."""
        section = outline.rectangle(width, height or width)
        with self._along(start, end) as span:
            self.loft([_ring((0, 0, 0), section, 0), _ring((0, 0, 0), section, span)], colour)

    def rod(self, start, end, radius, colour, sides=6, end_radius=None, ends=None):
        """Adds a round pole between two points. `ends` colours its two cut faces."""
        profile = [(0, 0), (radius, 0)] if ends else [(radius, 0)]
        with self._along(start, end) as span:
            profile.append((radius if end_radius is None else end_radius, span))
            self.lathe((0, 0, 0), profile, [ends, colour] if ends else colour, sides, top=ends)

    def rect(self, at, size, colour):
        """Adds a level rectangle of size (x, z) that faces up."""
        self.polygon(_ring(at, outline.rectangle(*size), 0), colour, facing=UP)

    def disc(self, at, radius, colour, sides=8):
        """Adds a level disc that faces up."""
        self.polygon(_ring(at, outline.circle(sides, radius), 0), colour, facing=UP)

    def patch(self, at, corners, colour):
        """Adds a level outline of (x, z) corners, which may be concave, that faces up."""
        points = _ring(at, corners, 0)
        for triangle in outline.triangulate(corners):
            self.polygon([points[index] for index in triangle], colour, facing=UP)

    @contextmanager
    def _along(self, start, end):
        """Within `with`, y runs from start to end and x stays level. It gives the distance."""
        x, y, z = space.sub(end, start)
        with self.at(start, yaw=math.degrees(math.atan2(x, z)), pitch=math.degrees(math.atan2(math.hypot(x, z), y))):
            yield math.hypot(x, y, z)


def _ring(at, corners, y):
    return [(at[0] + x, at[1] + y, at[2] + z) for x, z in corners]
