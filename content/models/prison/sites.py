"""A room before it stands: the pegged-out plot, the sign that it can be built, and the building site. And doors."""

import random

from kit import GLOW, darker, lighter, mix
from kit import palette as p
from models.prison import props
from models.prison.props import panel, roundel, spread
from prisons.rooms import DOOR_WIDTH

INSET = 0.25


def _corners(layout):
    w, d = layout.width - INSET, layout.depth - INSET
    return [(INSET, INSET), (w, INSET), (w, d), (INSET, d)]


def _bricks(m, x, z):
    for u, y in ((-0.24, 0), (0.24, 0), (0, 0.18)):
        m.box((x + u, y, z), (0.44, 0.17, 0.5), p.BRICK, lighter(p.BRICK, 0.25))


def _planks(m, x, z):
    for i in range(3):
        with m.at((x, i * 0.07, z), yaw=i * 9 - 12):
            m.box((0, 0, 0), (1.5, 0.06, 0.3), p.WOOD_LIGHT, lighter(p.WOOD_LIGHT, 0.1 * i))


def plot(m, t, layout):
    w, d = layout.width, layout.depth
    rng = random.Random(w)
    m.rect((w / 2, -0.02, d / 2), (w - 2 * INSET, d - 2 * INSET), mix(t.grass[0], p.GRASS, 0.4))
    m.disc((w * 0.45, -0.015, d * 0.55), min(w, d) * 0.33, mix(t.grass[1], t.yard, 0.45), 9)
    corners = _corners(layout)
    for (x0, z0), (x, z) in zip(corners[-1:] + corners, corners):
        m.box((x, -0.05, z), (0.36, 0.14, 0.36), p.STONE, lighter(p.STONE))
        m.box((x, 0, z), (0.09, 0.6, 0.09), p.WOOD, p.VERMILION)
        m.beam((x0, 0.42, z0), (x, 0.42, z), 0.035, p.PAPER)
    with m.casting_shadow(-0.02):
        _planks(m, w * 0.42, d * 0.72)
    with m.casting_shadow(-0.02):
        _bricks(m, w - 1.1, 1.1)
    for _ in range(int(w * d / 3)):
        props.tuft(m, rng.uniform(0.5, w - 0.5), rng.uniform(0.5, d - 0.5), rng.uniform(0.18, 0.3), darker(t.grass[0]), -0.02)


def building_site(m, t, layout):
    w, d = layout.width, layout.depth
    m.rect((w / 2, 0, d / 2), (w - 0.1, d - 0.1), darker(t.yard, 0.2))
    for i, x in enumerate(spread(4, (w - 0.5) * 0.75)):
        m.box((w / 2 + x, 0, d - 0.3), ((w - 0.5) / 4, (0.5, 0.9, 1.2, 0.7)[i], 0.24), p.BRICK, lighter(p.BRICK, 0.3))
    m.block((w - 0.42, 0, INSET), (w - 0.18, 0.4, d - 0.42), p.BRICK, lighter(p.BRICK, 0.3))
    posts = [w / 2 + x for x in spread(round(w / 1.5) + 1, w - 0.6)]
    for x in posts:
        for z in (d - 0.1, d - 0.95):
            m.rod((x, 0, z), (x, 2.2, z), 0.05, p.BAMBOO, 4)
    for x0, x1 in zip(posts, posts[1:]):
        m.rod((x0, 0.1, d - 1), (x1, 1.3, d - 1), 0.035, darker(p.BAMBOO), 4)
    m.block((0.1, 1.3, d - 1), (w - 0.1, 1.37, d - 0.45), p.WOOD_LIGHT)
    m.rod((0.1, 2.0, d - 0.95), (w - 0.1, 2.0, d - 0.95), 0.04, p.BAMBOO, 4)
    for x in spread(round(w * 1.5), w - 1):
        m.polygon([(w / 2 + x - 0.15, 1.98, d - 1), (w / 2 + x + 0.15, 1.98, d - 1), (w / 2 + x, 1.66, d - 1)],
                  p.LANTERN if round(x * 3) % 2 else p.GOLD, (0, 0, -1))
    _planks(m, 1.2, 0.6)
    _bricks(m, w - 1.1, 0.8)
    m.cone((0.9, 0, d - 1.7), 0.6, 0.5, "#e8d5a0", 7)
    m.cylinder((w / 2, 0, d / 2), 0.2, 0.45, "#8a5a36", 6, "#e6c288")


def mallet(m):
    """Swings about its grip at the origin; the head is towards -x."""
    m.beam((0.1, 0, 0), (-1.0, 0, 0), 0.09, p.WOOD_LIGHT)
    m.lathe((-1.0, -0.3, 0), [(0.2, 0), (0.22, 0.1), (0.22, 0.5), (0.2, 0.6)], [p.IRON, p.WOOD, p.IRON], 7)


def build_sign(m):
    """A jade token with a plus, turned to the camera. It glows, so that it can be found at night."""
    with m.material(GLOW), m.at(yaw=45, pitch=35):
        for y, z, radius, colour in ((-0.05, 0.03, 0.78, p.INK), (0, 0.02, 0.72, p.PAPER), (0, 0.01, 0.62, "#2f7a48"),
                                     (0.04, 0, 0.56, "#44a060")):
            roundel(m, 0, y, z, radius, colour, 20)
        m.polygon([(-0.3, -0.68, 0.04), (0.3, -0.68, 0.04), (0, -1.12, 0.04)], p.INK, (0, 0, -1))
        panel(m, 0, -0.1, -0.01, 0.76, 0.22, p.WHITE)
        panel(m, 0, -0.37, -0.01, 0.22, 0.76, p.WHITE)


def door_leaf(m, t, style):
    """Hinged at the origin, closed along +x."""
    width = DOOR_WIDTH - 0.18
    if style == "gate":
        m.block((0, 0, -0.06), (1.45, 2.3, 0.06), p.VERMILION)
        for x in (0.3, 0.72, 1.14):
            for y in (0.45, 0.95, 1.45, 1.95):
                m.box((x, y, 0), (0.1, 0.1, 0.17), p.GOLD)
    elif style == "bars":
        for y in (0.12, 1.08):
            m.block((0, y, -0.04), (width, y + 0.1, 0.04), t.frame)
        for x in spread(4, width - 0.2):
            m.rod((width / 2 + x, 0.1, 0), (width / 2 + x, 1.2, 0), 0.045, lighter(t.frame, 0.1), 3)
        m.box((width - 0.12, 0.55, 0), (0.2, 0.2, 0.13), p.GOLD)
    else:
        m.block((0, 0.08, -0.03), (width, 0.62, 0.03), t.wood_top)
        m.block((0, 0.62, -0.045), (width, 0.7, 0.045), t.frame)


def _drum_emblem(m, rim, skin, sticks):
    """A drum seen from its face, with two sticks crossed over it."""
    roundel(m, 0, 0, -0.01, 0.36, rim, 16)
    roundel(m, 0, 0, -0.02, 0.29, skin, 16)
    for x in (-0.2, 0, 0.2):
        roundel(m, x, 0.31, -0.02, 0.035, p.GOLD, 6)
        roundel(m, x, -0.31, -0.02, 0.035, p.GOLD, 6)
    for sign in (-1, 1):
        m.quad((sign * 0.42, 0.5, -0.03), (sign * 0.5, 0.44, -0.03), (sign * -0.12, -0.44, -0.03),
               (sign * -0.2, -0.38, -0.03), sticks, (0, 0, -1))
        roundel(m, sign * 0.46, 0.47, -0.04, 0.08, sticks, 8)


def court_sign(m):
    """The court house's sign by day: a vermilion token with the drum of grievances, turned to the camera."""
    with m.material(GLOW), m.at(yaw=45, pitch=35):
        for y, z, radius, colour in ((-0.05, 0.03, 0.86, p.INK), (0, 0.02, 0.8, p.GOLD), (0, 0.01, 0.7, p.VERMILION),
                                     (0.04, 0, 0.64, "#d04a3a")):
            roundel(m, 0, y, z, radius, colour, 20)
        m.polygon([(-0.3, -0.76, 0.04), (0.3, -0.76, 0.04), (0, -1.2, 0.04)], p.INK, (0, 0, -1))
        _drum_emblem(m, p.LACQUER, p.PAPER, p.WOOD_DARK)


def court_sign_night(m):
    """The same sign by night, when the underworld holds court: a ghost-green token with a pale drum."""
    with m.material(GLOW), m.at(yaw=45, pitch=35):
        for y, z, radius, colour in ((-0.05, 0.03, 0.86, "#10202a"), (0, 0.02, 0.8, "#7ef0c8"), (0, 0.01, 0.7, "#1d4f5a"),
                                     (0.04, 0, 0.64, "#2a6b70")):
            roundel(m, 0, y, z, radius, colour, 20)
        m.polygon([(-0.3, -0.76, 0.04), (0.3, -0.76, 0.04), (0, -1.2, 0.04)], "#10202a", (0, 0, -1))
        _drum_emblem(m, "#0f3038", "#c8fff0", "#7ef0c8")
