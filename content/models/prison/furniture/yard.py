"""What stands in the work yard."""

from kit import darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import blob, spread


def farmland(m, t):
    m.rect((0, 0.008, 0), (3.7, 2.5), p.SOIL)
    crops = ("#7cc254", "#e8c44c", "#4fa862")
    for row, z in enumerate((-0.95, 0.25)):
        m.box((0, 0, z), (3.5, 0.1, 0.5), darker(p.SOIL, 0.1), lighter(p.SOIL, 0.14), taper=0.92)
        for x in spread(7, 3.0):
            if row:
                props.tuft(m, x, z, 0.36, crops[t.grade - 1], 0.1)
            else:
                m.lathe((x, 0.1, z), [(0.1, 0), (0.19, 0.13), (0, 0.27)],
                        [p.LEAF, "#f0902e" if t.grade == 2 else "#b9e08a"], 5)
    for z in (-0.35, 0.85):
        m.rect((0, 0.012, z), (3.5, 0.1), darker(p.SOIL, 0.2))


def manure(m, t):
    m.box((0, 0, 0), (1.1, 0.3, 1.1), t.wood, darker(p.SOIL, 0.3))
    m.lathe((0, 0.3, 0), [(0.52, 0), (0.36, 0.22), (0.18, 0.3), (0, 0.52)], ["#6a4a2a", "#7c5a30", "#6a4a2a"], 7)
    m.beam((0.15, 0.5, -0.1), (0.45, 1.3, -0.25), 0.05, t.wood_top)
    for x, z in ((-0.25, -0.2), (0.1, -0.35), (-0.3, 0.2)):
        props.tuft(m, x, z, 0.16, p.STRAW, 0.42)
    props.pail(m, t, -0.1, -0.72, "#6a4a2a")


def stone(m, t):
    m.disc((0, 0.008, 0), 0.75, t.cloths[1], 8)
    m.rect((0, 0.004, 0), (2.8, 1.6), "#ecd9a8")
    for x, size in ((-1.1, 0.34), (-0.65, 0.26)):
        m.box((x, 0, -0.55), (size, size * 0.7, size * 0.7), p.STONE_DARK, p.STONE)
        for u in (-1, 1):
            m.box((x + u * size * 0.4, size * 0.7, -0.55), (0.06, 0.1, 0.08), p.STONE_DARK)
        m.box((x, size * 0.7 + 0.1, -0.55), (size, 0.06, 0.08), p.STONE)
    m.rod((0.05, 0.24, -0.55), (1.3, 0.24, -0.55), 0.035, p.BAMBOO, 4)
    for x in (0.15, 1.05):
        m.rod((x, 0.24, -0.55), (x + 0.14, 0.24, -0.55), 0.24, p.STONE_DARK, 8, ends=p.STONE)


def plants(m, t):
    props.bench(m, t, 0, 0, 2.6)
    for i, x in enumerate(spread(4, 2.0)):
        m.cylinder((x, props.SEAT, 0), 0.13, 0.2, p.CLAY if t.grade == 1 else "#7fa8d4", 6, p.SOIL, 0.2)
        blob(m, x, 0.62, 0, (0.25, 0.2, 0.25), p.LEAF if i % 2 else p.LEAF_DARK)
        for u, y, v in ((-0.14, 0.72, -0.05), (0.06, 0.68, -0.17), (0.03, 0.8, 0.02)):
            m.sphere((x + u, y, v), 0.08, ("#f27a9a", "#f8d24c", p.WHITE, "#e8503c")[i], 4, 2)
