"""Small things that turn up all over a prison. Each stands on (x, y, z) of the mesh `m`."""

import math

from kit import GLOW, SHADE, WATER, darker, lighter, with_alpha
from kit import palette as p

SEAT = 0.3  # Heights that suit the characters' poses.
TABLE = 0.58
COUNTER = 0.62
BED_HEIGHT = 0.36
LIT_PAPER = "#f7d5a0"
STEAM = with_alpha(p.WHITE, 0.55)


def ring(count, radius, start=0.0):
    """Points (x, z) evenly spaced on a circle."""
    angles = [start + math.tau * i / count for i in range(count)]
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def spread(count, length):
    """Offsets evenly spaced over a length, centred on 0."""
    return [length * (i / (count - 1) - 0.5) for i in range(count)] if count > 1 else [0.0]


def blob(m, x, y, z, radius, colour):
    """The cheapest thing that still reads as round."""
    m.sphere((x, y, z), radius, colour, sides=5, rings=3)


def panel(m, x, y, z, width, height, colour):
    """A flat upright rectangle facing south."""
    a, b = x - width / 2, x + width / 2
    m.quad((a, y, z), (b, y, z), (b, y + height, z), (a, y + height, z), colour, (0, 0, -1))


def roundel(m, x, y, z, radius, colour, sides=8):
    """A flat upright disc facing south, centred on the point."""
    m.polygon([(x + u, y + v, z) for u, v in ring(sides, radius, math.pi / sides)], colour, (0, 0, -1))


def table(m, t, x, z, width, depth, height=TABLE):
    for u, v in ((-1, -1), (1, -1), (-1, 1)):
        m.box((x + u * (width / 2 - 0.08), 0, z + v * (depth / 2 - 0.07)), (0.09, height - 0.08, 0.09), darker(t.wood))
    m.box((x, height - 0.09, z), (width, 0.09, depth), t.wood, t.wood_top)
    if t.grade > 1:
        panel(m, x, height - 0.17, z - depth / 2 + 0.02, width - 0.2, 0.08, t.trim)


def bench(m, t, x, z, length):
    for u in (-1, 1):
        m.box((x + u * (length / 2 - 0.14), 0, z), (0.08, SEAT - 0.06, 0.22), darker(t.wood))
    m.box((x, SEAT - 0.06, z), (length, 0.06, 0.28), t.wood, t.wood_top)


def stool(m, t, x, z):
    m.cylinder((x, 0, z), 0.2, SEAT, t.wood, 6, t.wood_top)


def shelves(m, t, x, z, width, height, depth, count):
    """An open case. Returns the heights of its boards."""
    panel(m, x, 0, z + depth / 2 - 0.02, width, height, darker(t.wood, 0.45))
    for u in (-1, 1):
        m.box((x + u * (width / 2 - 0.035), 0, z), (0.07, height, depth), t.wood)
    boards = [0.08 + (height - 0.08) * i / count for i in range(count + 1)]
    for y in boards:
        m.box((x, y - 0.05, z), (width - 0.02, 0.06, depth + 0.02), t.wood, t.wood_top)
    return [y + 0.01 for y in boards]


def tub(m, t, x, z, radius, height, fill=p.WATER, sides=8, y=0.0):
    """A hooped wooden vessel, filled nearly to the brim."""
    foot, inner = radius * 0.86, radius - min(0.07, radius * 0.2)
    profile = [(foot + (radius - foot) * share, height * share) for share in (0, 0.55, 0.68, 1)]
    m.lathe((x, y, z), profile + [(inner, height), (inner, height * 0.8)],
            [t.wood, t.trim, t.wood, t.wood_top, darker(t.wood, 0.3)], sides, top=fill)


def pail(m, t, x, z, fill=p.WATER, y=0.0):
    m.lathe((x, y, z), [(0.14, 0), (0.18, 0.3), (0.14, 0.3)], [t.wood, t.wood_top], 6, top=fill)


def jar(m, x, z, size, colour=p.CLAY, lid=p.VERMILION, y=0.0):
    with m.at((x, y, z), scale=size):
        m.lathe((0, 0, 0), [(0.28, 0), (0.48, 0.55), (0.24, 0.92), (0.3, 1.04)], [colour, lighter(colour, 0.1), lid], 6,
                top=lid)


def bowl(m, x, y, z, fill=p.WHITE, radius=0.11):
    m.lathe((x, y, z), [(radius * 0.55, 0), (radius, radius * 0.7), (0, radius * 1.15)], ["#6f9cc8", fill], 5)


def basket(m, x, z, radius, height, fill, y=0.0):
    m.lathe((x, y, z), [(radius * 0.78, 0), (radius, height), (radius * 0.84, height), (0, height + radius * 0.4)],
            [p.ROPE, lighter(p.ROPE, 0.3), fill], 6)


def sack(m, x, z, size=0.6, colour="#dcc79a", y=0.0):
    with m.at((x, y, z), scale=size):
        m.lathe((0, 0, 0), [(0.36, 0), (0.46, 0.45), (0.12, 0.9), (0.22, 1.05)], [colour, lighter(colour), colour], 6)


def chest(m, t, x, z, width=0.7, height=0.45, depth=0.5, y=0.0, colour=None):
    m.box((x, y, z), (width, height, depth), colour or t.wood, lighter(colour or t.wood))
    panel(m, x, y + height * 0.66, z - depth / 2 - 0.005, width, 0.035, p.INK)
    panel(m, x, y + height * 0.45, z - depth / 2 - 0.01, 0.12, height * 0.35, p.GOLD)


def log(m, start, end, radius=0.15):
    m.rod(start, end, radius, "#8a5a36", 6, ends="#e6c288")


def linen_pile(m, x, y, z, count=3, colours=(p.WHITE, "#dfe6ec")):
    for i in range(count):
        m.box((x + 0.015 * (i % 2), y + i * 0.08, z), (0.36, 0.075, 0.32), colours[i % len(colours)])


def flame(m, x, y, z, size=0.15):
    with m.material(GLOW):
        m.lathe((x, y, z), [(size * 0.5, 0), (size, size * 0.7), (0, size * 2.4)], ["#ffd75e", p.FIRE], 4)


def steam(m, x, y, z, size=0.16):
    with m.material(SHADE):
        for step in range(3):
            drift = (-0.4, 0.5, -0.2)[step] * size
            with m.at((x + drift, y + step * size * 1.5, z - drift), yaw=45):
                roundel(m, 0, 0, 0, size * (1 - 0.2 * step), STEAM, 7)


def lantern(m, x, y, z, size=0.2):
    """A red paper lantern whose middle is at the point."""
    with m.material(GLOW), m.at((x, y, z), scale=size):
        m.lathe((0, 0, 0), [(0.45, -0.9), (1, -0.35), (1, 0.35), (0.45, 0.9)], [p.LANTERN, "#f4673a", p.LANTERN], 6,
                top=p.GOLD)
    m.cone((x, y - size * 1.9, z), size * 0.22, size, p.GOLD, 3)


def lamplight(m, x, z, radius, strength=0.55, sides=8, y=0.0):
    """A pool of light at night. It is added to a blue ground, so it must be redder than it is to look."""
    m.halo((x, y, z), radius, "#ff9c3c", strength, sides)


def water(m, x0, z0, x1, z1, y, colour=p.WATER):
    with m.material(WATER):
        m.rect(((x0 + x1) / 2, y, (z0 + z1) / 2), (x1 - x0, z1 - z0), colour)


def rock(m, x, z, size, colour=p.STONE, y=0.0, yaw=0):
    with m.at((x, y, z), yaw=yaw, scale=size):
        m.lathe((0, 0, 0), [(0.5, 0), (0.55, 0.35), (0.25, 0.75)], [darker(colour, 0.1), colour], 5, top=lighter(colour))


def tuft(m, x, z, size=0.25, colour=p.LEAF, y=0.0):
    """Three blades that face the camera."""
    with m.at((x, y, z), yaw=45, scale=size):
        for lean in (-0.6, 0.05, 0.65):
            m.polygon([(lean * 0.3 - 0.18, 0, 0), (lean * 0.3 + 0.18, 0, 0), (lean, 1.2 - abs(lean) * 0.5, 0.3)],
                      [colour, colour, lighter(colour, 0.3)], (0, 0, -1))


def pedestal(m, width, height, depth=None):
    depth = depth or width
    m.box((0, 0, 0), (width, height * 0.35, depth), p.STONE_DARK, p.STONE)
    m.box((0, height * 0.35, 0), (width * 0.84, height * 0.65, depth * 0.84), p.STONE, lighter(p.STONE, 0.3))


def statue(m, y, height, robe, skin, seated=False):
    """A big-headed figure facing south. Returns the height of the middle of its head."""
    with m.at((0, y, 0), scale=height):
        if seated:
            m.lathe((0, 0, 0), [(0.4, 0), (0.42, 0.14), (0.24, 0.3), (0.18, 0.58)], robe, 6)
        else:
            m.lathe((0, 0, 0), [(0.22, 0), (0.16, 0.35), (0.21, 0.56), (0.08, 0.64)], robe, 6)
        m.sphere((0, 0.76, 0), 0.19, skin, 6, 4)
        for x in (-0.06, 0.06):
            panel(m, x, 0.78, -0.168, 0.06, 0.025, p.INK)
    return y + height * 0.76
