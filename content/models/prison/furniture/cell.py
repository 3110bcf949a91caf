"""What stands in a cell."""

from kit import GLOW, darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import BED_HEIGHT, SEAT, TABLE, panel, roundel, spread


def bed(m, t):
    m.box((0, 0, 0), (1.76, BED_HEIGHT - 0.2, 1.76), darker(t.wood, 0.4))
    m.box((0, BED_HEIGHT - 0.2, 0), (1.9, 0.13, 1.9), t.wood, t.wood_top)
    m.box((0, BED_HEIGHT - 0.07, 0.91), (1.9, 0.3 + 0.06 * t.grade, 0.08), t.wood, t.trim if t.grade > 1 else t.wood_top)
    for x, cloth in zip((-0.45, 0.45), t.cloths):
        m.box((x, BED_HEIGHT - 0.07, -0.02), (0.82, 0.06, 1.72), p.STRAW if t.grade == 1 else p.LINEN)
        m.box((x, BED_HEIGHT - 0.06, -0.33), (0.85, 0.09, 1.14), cloth, lighter(cloth, 0.08))
        m.box((x, BED_HEIGHT - 0.06, 0.18), (0.86, 0.1, 0.16), p.WHITE)
        m.box((x, BED_HEIGHT - 0.01, 0.68), (0.5, 0.08, 0.24), p.WHITE, taper=0.85)
        if t.grade > 1:
            m.disc((x, BED_HEIGHT + 0.035, -0.42), 0.2, lighter(cloth, 0.45), 4 if t.grade == 2 else 8)


def closestool(m, t):
    m.lathe((0, 0, 0), [(0.2, 0), (0.26, 0.12), (0.27, 0.17), (0.25, SEAT), (0.15, SEAT)],
            [t.wood, t.trim, t.wood, t.wood_top], 7, top=p.INK)
    with m.at((0.2, 0.24, 0.2), yaw=45, pitch=12):
        roundel(m, 0, 0.1, 0, 0.25, t.wood_top)
        panel(m, 0, 0.07, -0.01, 0.2, 0.06, t.trim)


def table(m, t):
    props.table(m, t, 0, 0, 0.9, 0.5)
    props.stool(m, t, 0, 0.55)
    m.rect((-0.08, TABLE + 0.005, 0), (0.42, 0.3), t.cloths[0])
    for x in (-0.18, 0.02):
        m.rect((x, TABLE + 0.012, 0), (0.18, 0.26), p.WHITE)
    props.jar(m, 0.3, -0.05, 0.17, p.PORCELAIN if t.grade > 1 else p.CLAY, t.trim, TABLE)


def buddha(m, t):
    metal = ("#dca868", "#e0ac48", lighter(p.GOLD))[t.grade - 1]
    m.box((0, 0, 0), (0.7, 0.5, 0.46), t.wood, p.VERMILION)
    panel(m, 0, 0.14, -0.235, 0.4, 0.36, p.VERMILION)
    roundel(m, 0, 1.08, 0.2, 0.3, p.VERMILION if t.grade < 3 else p.JADE)
    head = props.statue(m, 0.5, 0.72, metal, lighter(metal), seated=True)
    m.cone((0, head + 0.11, 0), 0.06, 0.1, darker(metal), 4)
    props.flame(m, 0.27, 0.5, -0.16, 0.05)
    m.cylinder((0, 0, -0.75), 0.26, 0.04, p.STRAW, 7)


def spiling(m, t):
    m.box((0, 0, 0), (0.42, 0.1, 0.42), p.STONE)
    m.lathe((0, 0.1, 0), [(0.12, 0), (0.12, 0.45), (0.16, 0.47), (0.16, 0.85), (0.12, 0.87), (0.12, 1.2)],
            [t.wood, p.STRAW, p.STRAW, t.cloths[1], t.wood], 6, top=t.wood_top)
    for end in ((-0.4, 1.12, 0.1), (0.36, 1.12, -0.16), (-0.26, 0.45, -0.26)):
        m.beam((0, end[1] - 0.05, 0), end, 0.07, t.wood_top)


def torch(m, t):
    m.box((0, 0.9, 0.1), (0.16, 0.3, 0.06), t.trim)
    if t.grade < 3:
        m.rod((0, 0.95, 0.08), (0, 1.35, -0.1), 0.04, t.frame, 4, end_radius=0.09)
        props.flame(m, 0, 1.33, -0.1, 0.14)
    else:
        m.beam((0, 1.6, 0.1), (0, 1.65, -0.15), 0.05, t.trim)
        props.lantern(m, 0, 1.4, -0.12)
    props.lamplight(m, 0, -1.5, 2.0, 0.45, 6)


def casement(m, t):
    m.box((0, 0.98, 0.05), (1.25, 0.74, 0.08), t.frame)
    with m.material(GLOW):
        panel(m, 0, 1.05, 0, 1.1, 0.6, props.LIT_PAPER)
    for x in spread(3 + t.grade, 0.8):
        panel(m, x, 1.05, -0.01, 0.04, 0.6, t.frame)
    for y in (1.2, 1.46):
        panel(m, 0, y, -0.01, 1.1, 0.04, t.frame)
    m.box((0, 0.93, 0), (1.36, 0.06, 0.18), t.wood, t.wood_top)
