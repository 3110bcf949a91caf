"""Tiled roofs with hollow slopes and upswept corners."""

from . import palette, space

SLOPE_STEPS = 3
EAVE_THICKNESS = 0.1


class Roofs:
    """The part of Mesh that builds roofs."""

    def roof(self, at, size, colour=palette.TILE, ridge=None, sweep=0.3, tile_width=0.35, trim=None,
             gable=palette.PLASTER):
        """Adds a roof of size (x, height, z) whose eaves are centred on `at` and whose ridge runs along x.

        `ridge` is the ridge's length: 0 makes a pavilion's point, the full width a gabled roof, and the default a
        hipped one. `sweep` is how far the corners rise. `trim` colours the ridges.
        """
        width, height, depth = size
        ridge = max(width - depth * 0.8, 0) if ridge is None else ridge
        trim = trim or palette.darker(colour, 0.3)
        thickness = min(0.18, depth * 0.07)

        def surface(across, along, rise):
            """Maps -1..1 along x, -1..1 along z and 0..1 from eave to ridge to a point."""
            corner = min(abs(across), abs(along)) ** 3
            y = height * (0.45 * rise + 0.55 * rise * rise) + sweep * corner * (1 - rise) ** 2
            return (across * (width + (ridge - width) * rise) / 2, y, along * depth * (1 - rise) / 2)

        with self.at(at):
            for side in (-1, 1):
                self._slope(lambda u, rise: surface(u, side, rise), width / tile_width, colour, (0, 0, side))
                if ridge < width:
                    self._slope(lambda u, rise: surface(side, u, rise), depth / tile_width, colour, (side, 0, 0))
                else:
                    self._gable(lambda u, rise: surface(side, u, rise), gable, side)
                for other in (-1, 1):
                    hip = [surface(side, other, step / SLOPE_STEPS) for step in range(SLOPE_STEPS + 1)]
                    tip = space.add(hip[0], (side * thickness, thickness * 1.6, other * thickness))
                    for start, end in zip([tip, *hip], hip):
                        self.beam(start, end, thickness, trim)
            self._ridge(ridge, height, thickness, trim)

    def _slope(self, point, tiles, colour, outwards):
        columns = max(3, round(tiles)) | 1
        for column in range(columns):
            left, right = 2 * column / columns - 1, 2 * (column + 1) / columns - 1
            shade = palette.darker(colour, 0.13) if column % 2 else colour
            for step in range(SLOPE_STEPS):
                low, high = step / SLOPE_STEPS, (step + 1) / SLOPE_STEPS
                self.quad(point(left, low), point(right, low), point(right, high), point(left, high), shade, (0, 1, 0))
            edge = [point(left, 0), point(right, 0)]
            below = [space.sub(corner, (0, EAVE_THICKNESS, 0)) for corner in reversed(edge)]
            self.polygon(edge + below, palette.lighter(shade, 0.2), outwards)

    def _gable(self, point, colour, side):
        for step in range(SLOPE_STEPS):
            low, high = step / SLOPE_STEPS, (step + 1) / SLOPE_STEPS
            self.quad(point(-1, low), point(1, low), point(1, high), point(-1, high), colour, (side, 0, 0))

    def _ridge(self, length, height, thickness, colour):
        if not length:
            self.sphere((0, height + thickness, 0), thickness * 1.4, palette.GOLD, sides=6, rings=3)
            return
        self.box((0, height - thickness / 2, 0), (length, thickness * 1.7, thickness * 1.2), colour)
        for side in (-1, 1):
            end = (side * length / 2, height, 0)
            self.beam(end, space.add(end, (side * thickness, thickness * 2.6, 0)), thickness * 1.3, colour)
