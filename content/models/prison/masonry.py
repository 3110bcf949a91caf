"""Walls, fences and floors. Walls run along x or z, from `a` to `b`, which are (x, z)."""

import math
import random
from contextlib import contextmanager

from kit import SHADE, darker, lighter, mix, outline, with_alpha
from kit import palette as p
from models.prison import props

# Floors are at 0. The open ground lies a little lower, so that shadows on it pass under the rooms.
GROUND = -0.07
YARD = -0.06
PAVING = -0.045
UP = (0, 1, 0)


@contextmanager
def along(m, a, b):
    """Within `with`, x runs from a towards b, and -z is the side that the camera sees. It gives the length."""
    (x0, z0), (x1, z1) = sorted((a, b))
    matrix = ((1, 0, 0, x0), (0, 1, 0, 0), (0, 0, 1, z0)) if z0 == z1 else ((0, 0, 1, x0), (0, 1, 0, 0), (1, 0, 0, z0))
    with m.transformed(matrix):
        yield x1 - x0 + z1 - z0


def coping(m, x0, x1, y, width, colour, tile=0.45):
    """A little ridged roof on top of a wall."""
    half, rise = width / 2, width * 0.36
    count = max(1, round((x1 - x0) / tile))
    for i in range(count):
        left, right = x0 + (x1 - x0) * i / count, x0 + (x1 - x0) * (i + 1) / count
        shade = darker(colour, 0.12) if i % 2 else colour
        m.quad((left, y, -half), (right, y, -half), (right, y + rise, 0), (left, y + rise, 0), shade, UP)
    m.quad((x0, y, half), (x1, y, half), (x1, y + rise, 0), (x0, y + rise, 0), darker(colour, 0.1), UP)
    m.polygon([(x0, y, -half), (x0, y, half), (x0, y + rise, 0)], darker(colour, 0.25), (-1, 0, 0))
    props.panel(m, (x0 + x1) / 2, y - 0.05, -half, x1 - x0, 0.05, darker(colour, 0.35))
    m.box(((x0 + x1) / 2, y + rise - 0.03, 0), (x1 - x0, 0.08, width * 0.2), darker(colour, 0.15), lighter(colour, 0.25))


def wall(m, a, b, height, thickness, colour, tile, plinth=0.3, tile_width=0.45):
    with along(m, a, b) as length:
        for bottom, top, band in ((GROUND, plinth, p.BRICK), (plinth, height, colour)):
            with m.at((length / 2, 0, 0)):
                footprint = outline.rectangle(length, thickness)
                m.loft([[(x, y, z) for x, z in footprint] for y in (bottom, top)], band, caps=(False, False))
        coping(m, -0.04, length + 0.04, height, thickness + 0.2, tile, tile_width)


def bars(m, a, b, height, colour, spacing=0.3):
    with along(m, a, b) as length:
        m.block((0, GROUND, -0.12), (length, 0.16, 0.12), p.BRICK, lighter(p.BRICK))
        count = max(1, round(length / spacing))
        for i in range(1, count):
            m.rod((length * i / count, 0.16, 0), (length * i / count, height, 0), 0.045, colour, 3)
        m.block((0, height - 0.04, -0.05), (length, height + 0.05, 0.05), colour, lighter(colour))


def fence(m, a, b, colour, height=0.7, spacing=1.2):
    with along(m, a, b) as length:
        count = max(1, round(length / spacing))
        for i in range(count + 1):
            m.box((length * i / count, GROUND, 0), (0.11, height + 0.1, 0.11), colour, lighter(colour, 0.3))
        for share in (0.4, 0.8):
            m.block((0, height * share - 0.03, -0.03), (length, height * share + 0.03, 0.03), lighter(colour))


def tiled_floor(m, width, depth, colour, tile, y=0.0, variety=0.1):
    """Tiles of size (x, z), each a little lighter or darker than the next."""
    rng = random.Random(1)
    columns, rows = math.ceil(width / tile[0]), math.ceil(depth / tile[1])
    w, d = width / columns, depth / rows
    for i in range(columns):
        for j in range(rows):
            share = variety * rng.uniform(0.2, 1)
            m.rect(((i + 0.5) * w, y, (j + 0.5) * d), (w, d), (darker if (i + j) % 2 else lighter)(colour, share * 0.8))


def wall_shade(m, width, depth, strength=0.3):
    """Darkens a floor towards its walls."""
    dark, clear = with_alpha(p.SHADOW, strength), with_alpha(p.SHADOW, 0)
    outer = [(0, 0), (width, 0), (width, depth), (0, depth)]
    inner = [(0.9, 0.5), (width - 0.7, 0.5), (width - 0.7, depth - 0.9), (0.9, depth - 0.9)]
    with m.material(SHADE):
        for i in range(4):
            corners = (outer[i - 1], outer[i], inner[i], inner[i - 1])
            m.polygon([(x, 0.014, z) for x, z in corners], [dark, dark, clear, clear], UP)


def rug(m, x, z, width, depth, colour):
    m.rect((x, 0.004, z), (width, depth), mix(colour, p.GOLD, 0.6))
    m.rect((x, 0.008, z), (width - 0.2, depth - 0.2), colour)
