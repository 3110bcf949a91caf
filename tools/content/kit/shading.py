"""Light and shadow that are baked into a mesh, since the game draws no shadows of its own."""

from contextlib import contextmanager

from . import outline, palette, space
from .faces import HALO, LIT, SHADE

SUN_DIRECTION = (0.5, -1.0, -0.15)  # The way the light travels.
VIEW_DIRECTION = space.rotate(space.quaternion((35, 45, 0)), (0, 0, 1))
SHADOW_LIFT = 0.015  # Keeps a shadow clear of the floor that it lies on.
UP = (0, 1, 0)


def seen_area(face):
    """Returns how much of the game's picture a face covers, in square metres. It is negative when turned away."""
    first, *others = face.points
    spokes = [space.sub(point, first) for point in others]
    area = sum(space.length(space.cross(a, b)) for a, b in zip(spokes, spokes[1:])) / 2
    return -area * space.dot(face.normal, VIEW_DIRECTION)


class Shading:
    """The part of Mesh that bakes light."""

    def contact_shadow(self, at, size, strength=0.3, softness=0.18):
        """Adds a soft shadow under a footprint, which is a radius or the (x, z) size of a rectangle."""
        corners = outline.circle(8, size) if isinstance(size, (int, float)) else outline.rectangle(*size)
        with self.at(at), self.material(SHADE):
            self._soft_patch(corners, SHADOW_LIFT, palette.with_alpha(palette.SHADOW, strength), softness)

    @contextmanager
    def casting_shadow(self, ground=0.0, strength=0.22, softness=0.12):
        """Within `with`, what is built casts one convex shadow from the sun onto the height `ground`.

        The shadow is laid in the mesh's own space, so it is right only while the finished model is not turned.
        """
        first = len(self.faces)
        yield self
        shadow = []
        for face in self.faces[first:]:
            if face.material not in (SHADE, HALO):
                for x, y, z in face.points:
                    reach = max(y - ground, 0) / -SUN_DIRECTION[1]
                    shadow.append((round(x + SUN_DIRECTION[0] * reach, 3), round(z + SUN_DIRECTION[2] * reach, 3)))
        hull = outline.convex_hull(shadow)
        if len(hull) >= 3:
            with self._using(_transform=space.IDENTITY, _mirrored=False, _material=SHADE):
                self._soft_patch(hull, ground + SHADOW_LIFT, palette.with_alpha(palette.SHADOW, strength), softness)

    def halo(self, at, radius, colour=palette.LAMPLIGHT, strength=0.5, sides=10):
        """Adds a pool of light on the ground, which shows only at night."""
        rim = [(x, 2 * SHADOW_LIFT, z) for x, z in outline.circle(sides, radius)]
        dark = (0.0, 0.0, 0.0, 0.0)
        with self.at(at), self.material(HALO):
            for index in range(sides):
                self.polygon(((0, 2 * SHADOW_LIFT, 0), rim[index - 1], rim[index]),
                             [palette.with_alpha(colour, strength), dark, dark], UP)

    def darken_near_ground(self, height=0.6, strength=0.18, ground=0.0):
        """Darkens the foot of the upright faces built so far. Returns the mesh."""
        for index, face in enumerate(self.faces):
            if face.material == LIT and face.normal[1] < 0.7:
                colours = tuple(palette.darker(colour, strength * min(max(1 - (point[1] - ground) / height, 0), 1))
                                for point, colour in zip(face.points, face.colours))
                self.faces[index] = face._replace(colours=colours)
        return self

    def drop_unseen(self, yaws=(0,)):
        """Drops the faces that the game's camera cannot see while the model stands at any of `yaws`. Returns the mesh.

        With `yaws=None` the model may be turned freely, and only its undersides go.
        """
        views = [space.rotate(space.quaternion((0, -yaw, 0)), VIEW_DIRECTION) for yaw in yaws or range(0, 360, 15)]
        self.faces = [face for face in self.faces if any(space.dot(face.normal, view) < 0.05 for view in views)]
        return self

    def _soft_patch(self, corners, y, colour, softness):
        """Lays a convex, anticlockwise outline down, with a rim that fades out."""
        inner = [(x, y, z) for x, z in corners]
        self.polygon(inner, colour, UP)
        if not softness:
            return
        outer = []
        for before, point, after in zip(inner[-1:] + inner, inner, inner[1:] + inner[:1]):
            heading = space.add(space.unit(space.sub(point, before)), space.unit(space.sub(after, point)))
            outer.append(space.add(point, space.scaled(space.unit((heading[2], 0, -heading[0])), softness)))
        clear = palette.with_alpha(colour, 0.0)
        for index in range(len(inner)):
            self.quad(inner[index - 1], inner[index], outer[index], outer[index - 1], [colour, colour, clear, clear],
                      UP)
