"""A list of flat faces, with the transform, material and bone that new ones are given."""

from collections import namedtuple
from contextlib import contextmanager

from . import space
from .palette import rgb

LIT = "Lit"  # Opaque.
GLOW = "Glow"  # Opaque, and lights up at night.
SHADE = "Shade"  # Unlit and translucent: shadows, glass, steam.
HALO = "Halo"  # Additive, and seen only at night.
WATER = "Water"
STENCIL_MASK = "StencilMask"  # Draws nothing, and marks where it would be.
MASKED = "Masked"  # Opaque, and seen only where a mask has marked.

# The corners run clockwise when seen from the front, and each has a colour.
Face = namedtuple("Face", "points colours normal material bone")


class Faces:
    def __init__(self):
        self.faces = []
        self._transform = space.IDENTITY
        self._mirrored = False
        self._material = LIT
        self._bone = None

    @contextmanager
    def _using(self, **settings):
        before = {name: getattr(self, name) for name in settings}
        vars(self).update(settings)
        try:
            yield self
        finally:
            vars(self).update(before)

    def at(self, position=(0, 0, 0), yaw=0, pitch=0, roll=0, scale=1):
        """Within `with`, moves, turns and scales what is built. It nests, and a negative scale mirrors."""
        return self.transformed(space.transform(position, (pitch, yaw, roll), scale))

    def transformed(self, matrix):
        """Is `at` for a ready-made transform."""
        combined = space.combine(self._transform, matrix)
        return self._using(_transform=combined, _mirrored=space.determinant(combined) < 0)

    def material(self, name):
        """Within `with`, gives what is built that material."""
        return self._using(_material=name)

    def bone(self, name):
        """Within `with`, makes what is built follow that joint of the skin."""
        return self._using(_bone=name)

    def polygon(self, points, colour, facing=None, both_sides=False):
        """Adds a convex face. `colour` may be a list with one for each corner.

        The front is the side from which the corners run clockwise, or else the side towards the direction `facing`.
        """
        colours = [rgb(each) for each in colour] if isinstance(colour, list) else [rgb(colour)] * len(points)
        backwards = facing is not None and space.dot(space.normal_of(points), facing) < 0
        placed = [space.apply(self._transform, point) for point in points]
        corners = [(point, colours[index]) for index, point in enumerate(placed) if point != placed[index - 1]]
        if len(corners) < 3:
            return
        if backwards != self._mirrored:
            corners.reverse()
        for side in (corners, corners[::-1]) if both_sides else (corners,):
            side_points, side_colours = zip(*side)
            normal = space.normal_of(side_points)
            if normal != (0, 0, 0):
                self.faces.append(Face(side_points, side_colours, normal, self._material, self._bone))

    def quad(self, a, b, c, d, colour, facing=None, both_sides=False):
        self.polygon((a, b, c, d), colour, facing, both_sides)

    def add(self, other, position=(0, 0, 0), yaw=0, scale=1):
        """Adds a copy of another mesh."""
        with self.at(position, yaw, scale=scale):
            for face in list(other.faces):
                with self._using(_material=face.material, _bone=face.bone or self._bone):
                    self.polygon(face.points, list(face.colours))
        return self

    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)

    def bounds(self):
        """Returns the lowest and the highest corner of the box around everything but shadows and halos."""
        axes = list(zip(*(point for face in self.faces if face.material not in (SHADE, HALO) for point in face.points)))
        return tuple(map(min, axes)), tuple(map(max, axes))
