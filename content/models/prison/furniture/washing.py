"""What stands in the bathhouse and the laundry."""

from kit import WATER, darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import blob, panel, ring, spread


def bath_bucket(m, t):
    props.tub(m, t, 0, 0, 0.58, 0.62, "#9adbe6", 10)
    for x, z in ((-0.3, -0.28), (0.32, -0.25), (-0.33, 0.25)):
        blob(m, x, 0.53, z, 0.11, p.WHITE)
    m.box((0.02, 0.3, -0.54), (0.26, 0.34, 0.1), t.cloths[1])
    props.steam(m, 0.35, 0.85, 0.3, 0.13)


def spring(m, t):
    for i, (x, z) in enumerate(ring(9, 0.58)):
        props.rock(m, x, z * 0.92, 0.36 + 0.07 * (i % 3), yaw=i * 40)
    with m.material(WATER):
        m.disc((0, 0.17, 0), 0.56, "#7fe0d4")
    props.rock(m, 0.4, 0.4, (0.7, 1.2, 0.7), p.STONE_DARK)
    with m.at((0.3, 0.85, 0.3), yaw=45):
        m.box((0, 0, -0.05), (0.26, 0.22, 0.42), p.GOLD, taper=0.8)
        for x in (-0.08, 0.08):
            m.rod((x, 0.2, 0.05), (x * 2, 0.45, 0.18), 0.035, p.GOLD, 3, end_radius=0)
        panel(m, 0, -0.68, -0.27, 0.11, 0.72, "#d4f6f4")
    props.steam(m, -0.2, 0.5, -0.1)


def dolly_tub(m, t):
    props.tub(m, t, 0, 0, 0.44, 0.42, "#a8d8e8")
    with m.at((0, 0.26, 0.1), pitch=35):
        m.box((0, 0, 0), (0.34, 0.45, 0.04), t.wood_top)
        for y in (0.14, 0.24, 0.34):
            panel(m, 0, y, -0.025, 0.3, 0.03, t.wood)
    for x, z in ((-0.2, -0.14), (0.16, -0.2), (-0.02, -0.24)):
        blob(m, x, 0.38, z, 0.11, p.WHITE)
    props.basket(m, 0.55, -0.3, 0.2, 0.22, "#b9ad92")


def plant_ash(m, t):
    m.lathe((0.15, 0, 0.08), [(0.28, 0), (0.4, 0.45), (0.34, 0.66), (0.28, 0.66), (0, 0.84)],
            ["#6a5a52", "#7d6a60", t.trim, "#c9c9cc"], 7)
    m.beam((0.15, 0.72, 0.05), (-0.05, 1.1, -0.1), 0.05, t.wood_top)
    props.sack(m, -0.32, 0.12, 0.5)
    m.cone((-0.2, 0, -0.28), 0.24, 0.18, "#c9c9cc", 6)


def airing_rack(m, t):
    for x in (-1.55, 1.55):
        m.box((x, 0, 0), (0.09, 1.75, 0.09), t.frame)
        m.box((x, 0, 0), (0.16, 0.1, 0.4), t.frame)
    m.rod((-1.7, 1.62, 0), (1.7, 1.62, 0), 0.035, p.BAMBOO, 4)
    shirt = [(-0.18, -0.7), (0.18, -0.7), (0.17, -0.25), (0.34, -0.28), (0.34, 0), (-0.34, 0), (-0.34, -0.28), (-0.17, -0.25)]
    for x, colour in zip(spread(4, 2.2), (p.WHITE, t.cloths[0], p.WHITE, t.cloths[1])):
        m.slab((x, 1.64, -0.06), shirt, 0.04, colour)
        panel(m, x, 1.16, -0.085, 0.35, 0.06, darker(colour, 0.3))
    props.basket(m, 0.9, -0.1, 0.24, 0.26, lighter(p.LINEN))
