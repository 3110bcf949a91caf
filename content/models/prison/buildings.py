"""Roofed buildings and street furniture. Unless given a place, each is drawn around the origin, facing south."""

import math

from kit import GLOW, darker, lighter
from kit import palette as p
from models.prison import masonry, props
from models.prison.masonry import GROUND, PAVING, UP
from models.prison.props import LIT_PAPER, blob, panel, spread
from prisons.grounds import GATE_DEPTH, GATE_OPENING, GATE_WIDTH



def window(m, t, x, y, z, width, height):
    panel(m, x, y - 0.06, z, width + 0.12, height + 0.12, t.frame)
    with m.material(GLOW):
        panel(m, x, y, z - 0.005, width, height, LIT_PAPER)
    for u in spread(3, width / 2):
        panel(m, x + u, y, z - 0.01, 0.04, height, t.frame)
    panel(m, x, y + height / 2, z - 0.01, width, 0.04, t.frame)


def plaque(m, y, z, width):
    m.box((0, y, z), (width, 0.5, 0.08), p.GOLD)
    panel(m, 0, y + 0.06, z - 0.045, width - 0.12, 0.38, "#27345c")
    for x in spread(3, width * 0.55):
        props.roundel(m, x, y + 0.25, z - 0.05, 0.13, p.GOLD, 4)


def hall(m, t, width, depth, height, tile, bays=3, terrace=0.25, upper=False):
    """A pillared hall on a stone terrace; `upper` gives it a second tier of eaves."""
    eaves, rib = terrace + height, max(0.5, width / 14)
    with m.casting_shadow(PAVING + 0.03, 0.2, 0.3):
        m.box((0, GROUND, 0), (width + 0.8, terrace - GROUND, depth + 0.9), p.STONE, lighter(p.STONE, 0.35))
        m.box((0, terrace, 0.25), (width - 0.2, height, depth - 0.6), t.plaster)
        m.box((0, eaves - 0.35, 0), (width, 0.35, depth), "#2f7f86")
        if upper:
            m.roof((0, eaves, 0), (width + 1.6, 0.9, depth + 1.6), tile, ridge=width - 2.5, sweep=0.4, tile_width=rib)
            m.box((0, eaves + 0.3, 0), (width - 2.2, 1.7, depth - 1.8), p.VERMILION)
            plaque(m, eaves + 0.85, 0.8 - depth / 2, 1.7)
            m.roof((0, eaves + 2.0, 0), (width - 0.6, 1.4, depth - 0.3), tile, sweep=0.45, tile_width=rib)
        else:
            m.roof((0, eaves, 0), (width + 1.2, depth * 0.4, depth + 1.2), tile, sweep=0.35, tile_width=rib)
    for step in range(2):
        m.box((0, GROUND, -depth / 2 - 0.55 - step * 0.3), (2.2, terrace * (0.7 - step * 0.3) - GROUND, 0.4), p.STONE,
              lighter(p.STONE, 0.35))
    pillars = spread(bays + 1, width - 0.2)
    for x in pillars:
        m.cylinder((x, terrace, 0.12 - depth / 2), 0.14, height, p.VERMILION, 6)
    front = 0.54 - depth / 2
    for i, (x0, x1) in enumerate(zip(pillars, pillars[1:])):
        if i == bays // 2:
            panel(m, 0, terrace, front, x1 - x0 - 0.3, height - 0.5, p.LACQUER)
            panel(m, 0, terrace, front - 0.01, 0.04, height - 0.5, p.GOLD)
        else:
            window(m, t, (x0 + x1) / 2, terrace + 0.55, front, x1 - x0 - 0.55, height * 0.42)
    with m.at((0.09 - width / 2, 0, 0.25), yaw=90):
        window(m, t, 0, terrace + 0.55, 0, depth * 0.4, height * 0.42)
    for x in (pillars[bays // 2], pillars[bays // 2 + 1]):
        props.lantern(m, x, eaves - 0.65, -depth / 2 - 0.3, 0.24)
    props.lamplight(m, 0, -depth / 2 - 1.6, 4)


def gatehouse(m, t):
    pier = (GATE_WIDTH - GATE_OPENING) / 2
    with m.casting_shadow(PAVING, 0.18, 0.3):
        for side in (-1, 1):
            x = side * (GATE_OPENING + pier) / 2
            m.box((x, GROUND, 0), (pier + 0.1, 0.7, GATE_DEPTH + 0.1), p.BRICK)
            m.box((x, 0.6, 0), (pier, 2.0, GATE_DEPTH), t.rampart)
            m.cylinder((side * (GATE_OPENING / 2 + 0.1), GROUND, -GATE_DEPTH / 2 - 0.1), 0.17, 2.7, p.VERMILION, 6)
            props.lantern(m, x, 1.85, -GATE_DEPTH / 2 - 0.45, 0.3)
        m.box((0, 2.45, 0), (GATE_WIDTH + 0.1, 0.75, GATE_DEPTH + 0.2), p.LACQUER)
        panel(m, 0, 2.45, -GATE_DEPTH / 2 - 0.11, GATE_WIDTH, 0.2, "#2f7f86")
        plaque(m, 2.2, -GATE_DEPTH / 2 - 0.3, 1.9)
        m.roof((0, 3.2, 0), (GATE_WIDTH + 1.2, 1.1, GATE_DEPTH + 1.3), t.rampart_tile, sweep=0.45)
        if t.grade > 1:
            m.box((0, 3.7, 0), (3.8, 1.4, 1.3), p.VERMILION)
            m.roof((0, 5.05, 0), (5.2, 0.9, 2.5), t.rampart_tile, sweep=0.4)
    for side in (-1, 1):
        stone_lion(m, side * 2.6, -2.1)
    props.lamplight(m, 0, -2.2, 5, 0.65, 10)


def tower(m, t):
    with m.casting_shadow(PAVING, 0.2, 0.3):
        m.box((0, GROUND, 0), (2.5, 3.0, 2.5), p.BRICK if t.grade < 3 else t.rampart, taper=0.82)
        m.box((0, 2.9, 0), (2.5, 0.5, 2.5), t.frame, t.wood_top)
        with m.material(GLOW):
            m.box((0, 3.4, 0), (1.5, 1.1, 1.5), LIT_PAPER)
        for x, z in ((-1, -1), (1, -1), (-1, 1), (0, -1), (-1, 0)):
            m.box((x * 0.78, 3.4, z * 0.78), (0.16, 1.1, 0.16), p.VERMILION)
        m.roof((0, 4.45, 0), (3.1, 1.1, 3.1), t.rampart_tile, ridge=0, sweep=0.35, tile_width=0.6)
    for yaw in (0, 90):
        with m.at(yaw=yaw):
            panel(m, 0, 1.7, -1.14, 0.2, 0.55, p.INK)


def pagoda(m, t, storeys=5):
    with m.casting_shadow(PAVING, 0.18, 0.4):
        m.box((0, GROUND, 0), (6, 0.6, 6), p.STONE, lighter(p.STONE, 0.35))
        for storey in range(storeys):
            width, y = 4.2 - storey * 0.5, 0.5 + storey * 2.4
            m.box((0, y, 0), (width, 2.3, width), p.VERMILION)
            for yaw in (0, 90):
                with m.at(yaw=yaw), m.material(GLOW):
                    panel(m, 0, y + 0.6, -width / 2 - 0.01, 0.7, 0.7, LIT_PAPER)
            m.roof((0, y + 2.1, 0), (width + 1.5, 1.0, width + 1.5), t.rampart_tile, ridge=0, sweep=0.4, tile_width=1.2)
    m.cone((0, storeys * 2.4 + 1.2, 0), 0.2, 1.5, p.GOLD, 5)


def house(m, t, width, depth, tile, wall, awning=None):
    """A townsman's gabled house, cheap enough to be built by the street."""
    height, rise, reach = 2.1, depth * 0.34, depth / 2 + 0.45
    with m.casting_shadow(PAVING, 0.2, 0):
        m.box((0, GROUND, 0), (width, height, depth), wall)
        m.polygon([(-width / 2, height - 0.1, -depth / 2), (-width / 2, height - 0.1, depth / 2),
                   (-width / 2, height + rise - 0.1, 0)], wall, (-1, 0, 0))
        edges = spread(round(width / 0.9) | 1, width + 0.6)
        profile = [(-reach, height - 0.15), (-reach * 0.5, height + rise * 0.3), (0, height + rise)]
        for (z0, y0), (z1, y1) in zip(profile, profile[1:]):
            for i, (x0, x1) in enumerate(zip(edges, edges[1:])):
                m.quad((x0, y0, z0), (x1, y0, z0), (x1, y1, z1), (x0, y1, z1), darker(tile, 0.12 * (i % 2)), UP)
            m.quad((edges[0], y0, -z0), (edges[-1], y0, -z0), (edges[-1], y1, -z1), (edges[0], y1, -z1), tile, UP)
        half = width / 2 + 0.3
        m.slab((0, height + rise, 0), [(-half - 0.2, 0.4), (-half, -0.05), (half, -0.05), (half + 0.2, 0.4),
                                       (half - 0.4, 0.14), (0.4 - half, 0.14)], 0.18, darker(tile, 0.25))
    front = -depth / 2 - 0.01
    panel(m, 0, GROUND, front, width, 0.45, p.BRICK)
    panel(m, 0, GROUND, front - 0.01, 0.9, 1.5, t.frame)
    with m.material(GLOW):
        for side in (-1, 1):
            panel(m, side * width * 0.3, 0.7, front, 0.7, 0.6, LIT_PAPER)
        with m.at(yaw=90):
            props.roundel(m, 0, 1.4, -width / 2 - 0.01, 0.36, LIT_PAPER, 6)
    if awning:
        _awning(m, width * 0.8, 1.7, front, awning)
    props.lamplight(m, 0, front - 1, 2.6, 0.35, 6)


def _awning(m, width, y, z, colour):
    edges = spread(6, width)
    for i, (x0, x1) in enumerate(zip(edges, edges[1:])):
        m.quad((x0, y, z), (x1, y, z), (x1, y - 0.3, z - 1.2), (x0, y - 0.3, z - 1.2), p.PAPER if i % 2 else colour, UP)


def stall(m, t, colour, wares):
    with m.casting_shadow(PAVING):
        m.box((0, GROUND, 0), (1.9, 0.7, 0.9), p.WOOD, p.WOOD_LIGHT)
        for x, z in ((-1, -0.45), (1, -0.45), (-1, 0.55)):
            m.box((x, GROUND, z), (0.07, 1.95, 0.07), t.frame)
        _awning(m, 2.3, 2.1, 0.65, colour)
    for x in spread(3, 1.2):
        props.basket(m, x, -0.15, 0.25, 0.1, wares, 0.63)


def arched_bridge(m, length, deck, rail, width=3.2):
    """Runs along z."""
    arc = [(z, 1.5 * math.cos(z / length * math.pi)) for z in spread(9, length)]
    for i, ((z0, y0), (z1, y1)) in enumerate(zip(arc, arc[1:])):
        m.beam((0, y0 - 0.15, z0), (0, y1 - 0.15, z1), width, darker(deck, 0.06 * (i % 2)), 0.45)
        for side in (-1, 1):
            m.beam((side * width / 2, y0 + 0.65, z0), (side * width / 2, y1 + 0.65, z1), 0.14, rail)
    for z, y in arc:
        for side in (-1, 1):
            m.box((side * width / 2, y - 0.2, z), (0.22, 1.1, 0.22), rail, lighter(rail, 0.3))


def boat(m, t):
    hull = [(-2.4, 0), (-1.4, -0.7), (1.4, -0.7), (2.4, 0), (1.4, 0.7), (-1.4, 0.7)]
    m.prism((0, 0, 0), hull, 0.35, p.WOOD_DARK, p.WOOD_LIGHT)
    m.rod((-0.7, 0.45, 0), (0.9, 0.45, 0), 0.66, "#c9a85c", 8, ends=p.INK)
    m.rod((-1.7, 0.3, 0), (-1.9, 1.7, 0), 0.04, t.frame, 4)
    props.lantern(m, -1.95, 1.45, -0.15)


def lamp_post(m, t, x, z):
    m.box((x, GROUND, z), (0.3, 0.3, 0.3), p.STONE)
    m.box((x, 0.2, z), (0.1, 2.0, 0.1), t.frame)
    m.beam((x - 0.1, 2.1, z + 0.1), (x + 0.35, 2.15, z - 0.35), 0.07, t.frame)
    props.lantern(m, x + 0.28, 1.82, z - 0.28, 0.24)
    props.lamplight(m, x + 0.2, z - 0.2, 3.8)


def banner(m, x, z, height, colour, leftward=False):
    """A pole with a pennant, flying to the right as seen from the front, or to the left."""
    m.box((x, GROUND, z), (0.4, 0.35, 0.4), p.STONE)
    m.rod((x, 0, z), (x, height, z), 0.05, p.WOOD_DARK, 4)
    m.cone((x, height, z), 0.09, 0.28, p.GOLD, 4)
    way = -1 if leftward else 1

    def pennant(points):
        return [(way * px, py, pz) for px, py, pz in points]

    with m.at((x, height - 1.25, z), yaw=30):
        m.polygon(pennant([(0, 0, 0), (1.35, 0.25, 0), (0, 1.2, 0)]), p.GOLD, (0, 0, -1))
        m.polygon(pennant([(0, 0.12, -0.01), (1.05, 0.32, -0.01), (0, 1.06, -0.01)]), colour, (0, 0, -1))


def stone_lion(m, x, z):
    stone = lighter(p.STONE, 0.2)
    with m.at((x, GROUND, z)), m.casting_shadow(PAVING + 0.03):
        props.pedestal(m, 0.7, 0.45, 0.9)
        m.box((0, 0.45, 0.05), (0.44, 0.55, 0.62), stone, taper=0.7)
        blob(m, 0, 1.1, -0.08, 0.31, darker(stone, 0.12))
        m.box((0, 0.95, -0.32), (0.26, 0.22, 0.2), stone)
        blob(m, 0, 0.8, -0.26, 0.11, p.VERMILION)


def barrow(m, t, load):
    m.rod((-0.04, 0.26, -0.6), (0.04, 0.26, -0.6), 0.26, t.frame, 8, ends=t.wood_top)
    for x in (-0.3, 0.3):
        m.beam((x * 0.4, 0.28, -0.6), (x, 0.5, 0.85), 0.06, t.wood)
        m.box((x, 0, 0.4), (0.06, 0.42, 0.06), t.wood)
    m.box((0, 0.38, 0), (0.55, 0.28, 0.7), t.wood_top, taper=1.3)
    m.cone((0, 0.66, 0), 0.34, 0.2, load, 5)


def well(m, t):
    with m.casting_shadow(PAVING):
        m.lathe((0, GROUND, 0), [(0.6, 0), (0.6, 0.6), (0.42, 0.6), (0.42, 0.4)], [p.STONE, lighter(p.STONE, 0.3), p.STONE_DARK],
                7, top="#3f7f96")
        for x in (-0.6, 0.6):
            m.box((x, 0, 0), (0.1, 1.3, 0.1), t.frame)
        m.rod((-0.7, 1.15, 0), (0.8, 1.15, 0), 0.1, p.ROPE, 5)
    props.pail(m, t, 0, 0, y=0.65)


def haystack(m):
    with m.casting_shadow(PAVING):
        m.lathe((0, GROUND, 0), [(0.7, 0), (0.85, 0.7), (0.45, 1.25), (0, 1.6)],
                [darker(p.STRAW, 0.1), p.STRAW, lighter(p.STRAW)], 7)


def rampart(m, t, a, b, height, bare_ends=()):
    """A stretch of the outer wall, with a buttress every few steps and at each end that is not to be bare."""
    with m.casting_shadow(PAVING, 0.18, 0.25):
        masonry.wall(m, a, b, height, 0.55, t.rampart, t.rampart_tile, height * 0.35, 0.65)
    with masonry.along(m, a, b) as length:
        places = spread(max(2, round(length / 4.5) + 1), length)
        for x in places[a in bare_ends:len(places) - (b in bare_ends)]:
            m.box((length / 2 + x, GROUND, 0), (0.75, height + 0.4, 0.85), darker(t.rampart, 0.08))
            m.box((length / 2 + x, height + 0.3, 0), (1.0, 0.28, 1.1), t.rampart_tile, taper=0.35)
