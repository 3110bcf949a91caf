"""Trees, water and hills. They stand on the open ground at (x, z), and `rng` makes each a little different."""

import math

from kit import SHADE, WATER, darker, lighter, mix, with_alpha
from kit import palette as p
from models.prison import props
from models.prison.masonry import GROUND, PAVING, UP
from models.prison.props import ring

TRUNK = "#6e4a32"


def shadow(m, x, z, radius, height):
    """A round shadow, far cheaper than a cast one, for a crown at that height."""
    with m.material(SHADE), m.at((x + height * 0.2, PAVING + 0.015, z + height * 0.02)):
        rim = [(u, 0, v) for u, v in ring(7, radius * 1.35)]
        dark, clear = with_alpha(p.SHADOW, 0.4), with_alpha(p.SHADOW, 0)
        for i, point in enumerate(rim):
            m.polygon([(0, 0, 0), rim[i - 1], point], [dark, clear, clear], UP)


def crown(m, at, radius, colour, yaw=0):
    """A faceted ball of leaves, lighter towards the top."""
    with m.at(at, yaw=yaw, scale=radius):
        m.lathe((0, 0, 0), [(0.55, -0.62), (1, -0.05), (0.72, 0.55), (0, 0.82)],
                [darker(colour, 0.12), colour, lighter(colour, 0.14)], 6)


def broad_tree(m, x, z, size, rng, colour, y=GROUND):
    if y == GROUND:
        shadow(m, x, z, size * 1.4, size * 2.2)
    with m.at((x, y, z), yaw=rng.uniform(-35, 35), scale=size):
        m.rod((0, 0, 0), (0.1, 1.9, 0), 0.19, TRUNK, 4, end_radius=0.1)
        crown(m, (0.1, 2.45, 0.1), 1.1, colour, rng.uniform(0, 60))
        crown(m, (-0.7, 1.85, 0.35), 0.75, darker(colour, 0.05), rng.uniform(0, 60))
        crown(m, (0.6, 1.8, -0.55), 0.7, lighter(colour, 0.1), rng.uniform(0, 60))


def pine(m, x, z, size, rng, colour=p.LEAF_DARK, y=GROUND):
    if y == GROUND:
        shadow(m, x, z, size * 1.1, size * 2)
    with m.at((x, y, z), yaw=rng.uniform(0, 60), scale=size):
        m.cylinder((0, 0, 0), 0.16, 0.9, TRUNK, 4)
        for tier in range(3):
            m.cone((0, 0.8 + tier * 0.8, 0), 1.15 - tier * 0.28, 1.4, lighter(colour, tier * 0.08), 6)


def willow(m, x, z, size, rng):
    colour = "#9ccb5c"
    shadow(m, x, z, size * 1.4, size * 2)
    with m.at((x, GROUND, z), yaw=rng.uniform(0, 60), scale=size):
        m.rod((0, 0, 0), (0.15, 2.3, 0), 0.2, TRUNK, 4, end_radius=0.1)
        crown(m, (0, 2.7, 0), (1.2, 0.8, 1.2), colour)
        for u, v in ring(9, 1.05):
            m.rod((u, 2.75, v), (u * 1.15, rng.uniform(0.7, 1.3), v * 1.15), 0.33, mix(colour, p.LEAF, rng.random() * 0.5),
                  4, end_radius=0.04)


def bamboo(m, x, z, size, rng):
    shadow(m, x, z, size, size)
    with m.at((x, GROUND, z), scale=size):
        for u, v in ring(5, 0.35, rng.random()):
            top = (u * 2, rng.uniform(2.4, 3.4), v * 2)
            m.rod((u, 0, v), top, 0.06, "#8fb850", 3)
            for share in (0.6, 0.8, 0.97):
                props.tuft(m, u + (top[0] - u) * share, v + (top[2] - v) * share, 0.5, p.LEAF, top[1] * share - 0.1)


def bush(m, x, z, size, rng, colour=p.LEAF):
    shadow(m, x, z, size * 0.6, size * 0.4)
    crown(m, (x, size * 0.3, z), size * 0.55, colour, rng.uniform(0, 60))


def flowers(m, x, z, rng, colour):
    for _ in range(4):
        m.disc((x + rng.uniform(-0.6, 0.6), PAVING + 0.06, z + rng.uniform(-0.6, 0.6)), 0.1, colour, 4)


def lotus(m, x, y, z):
    m.disc((x, y, z), 0.26, p.LEAF, 6)
    m.disc((x + 0.36, y, z - 0.2), 0.17, lighter(p.LEAF), 6)
    m.lathe((x, y, z), [(0.03, 0), (0.13, 0.12), (0, 0.2)], ["#f9d0dc", "#f28aa8"], 5)


def pond(m, x, z, width, depth, rng, y=PAVING):
    shore = [(x + u * width * rng.uniform(0.88, 1), z + v * depth * rng.uniform(0.88, 1)) for u, v in ring(14, 1)]
    with m.material(WATER):
        m.patch((0, y, 0), shore, p.WATER)
    for u, v in shore:
        props.rock(m, u, v, rng.uniform(0.4, 0.75), y=y - 0.02, yaw=rng.uniform(0, 70))
    for u, v in ((-0.5, -0.15), (-0.25, 0.4), (0.55, -0.2)):
        lotus(m, x + u * width, y + 0.02, z + v * depth)
    m.sphere((x - 0.2 * width, y, z - 0.4 * depth), (0.2, 0.04, 0.08), p.FIRE, 4, 2)


def hill(m, x, z, radius, height, rng, foot, top, cap):
    """A craggy hill with a grassy cap. Returns points on its shoulders where a tree can stand."""
    shares = ((1, 0), (0.78, 0.2), (0.55, 0.62), (0.3, 0.94))
    wobble = [rng.uniform(0.8, 1.15) for _ in range(9)]
    rings = [[(x + u * radius * r * w, GROUND + height * h * rng.uniform(0.85, 1.1), z + v * radius * r * w)
              for (u, v), w in zip(ring(9, 1), wobble)] for r, h in shares]
    peak = (x, height * 1.08, z)
    for band, (lower, upper) in enumerate(zip(rings, rings[1:] + [[peak] * 9])):
        for i in range(9):
            for corners in ((lower[i - 1], lower[i], upper[i]), (lower[i - 1], upper[i], upper[i - 1])):
                m.polygon(corners, mix((foot, foot, top, cap)[band], top, rng.uniform(0, 0.6) * (band == 1)), UP)
    return rings[1] + rings[2] + rings[3]


def field(m, x, z, width, depth, crop, soil=p.SOIL):
    """Ridges of one crop inside a low bank."""
    m.box((x, GROUND, z), (width, 0.06, depth), darker(soil), lighter(soil, 0.2))
    rows = math.floor(depth / 0.9)
    for i, v in enumerate(props.spread(rows, depth - 1.2)):
        colour = lighter(crop, 0.12 * (i % 2))
        m.box((x, 0, z + v), (width - 0.6, 0.26, 0.62), darker(colour, 0.1), colour, taper=0.95)
