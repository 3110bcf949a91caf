"""What stands in the registry, the jailers' room and the cleaners' store."""

from kit import darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import COUNTER, panel, roundel, spread


def equipment_rack(m, t):
    for x in (-0.9, 0.9):
        m.box((x, 0, 0), (0.1, 1.25, 0.3), t.frame, taper=0.7)
    for y in (0.15, 1.0):
        m.box((0, y, 0), (1.8, 0.09, 0.12), t.wood, t.wood_top)
    blades = ([(-0.06, 0), (0.06, 0), (0, 0.4)], [(-0.03, 0), (0.12, 0.05), (0.16, 0.3), (-0.03, 0.5)])
    for i, x in enumerate(spread(5, 1.36)):
        m.rod((x, 0.05, -0.1), (x, 1.5, -0.08), 0.03, p.VERMILION if i % 2 else p.INK, 4)
        m.slab((x, 1.5, -0.08), blades[i % 2], 0.03, p.STEEL)
        m.cone((x, 1.32, -0.08), 0.08, 0.2, p.LANTERN, 4)
    roundel(m, 0, 0.55, -0.16, 0.34, p.GOLD)
    roundel(m, 0, 0.55, -0.17, 0.27, p.INDIGO)
    roundel(m, 0, 0.55, -0.18, 0.09, p.GOLD, 6)


def shoe_cabinet(m, t):
    for y in props.shelves(m, t, 0, 0, 1.3, 0.9, 0.42, 2):
        for x in (-0.42, -0.22, 0.22, 0.42):
            m.box((x, y, -0.08), (0.14, 0.04, 0.3), p.WHITE)
            m.box((x, y + 0.04, -0.08), (0.13, 0.07, 0.28), p.BLACK)
            m.box((x, y + 0.1, 0), (0.13, 0.18, 0.13), p.BLACK, p.INDIGO)


def gong(m, t):
    for x in (-0.6, 0.6):
        m.box((x, 0, 0), (0.1, 1.6, 0.1), p.LACQUER)
        m.box((x, 0, 0), (0.16, 0.14, 0.46), p.LACQUER)
        m.beam((x, 1.6, 0), (x * 1.35, 1.76, 0), 0.1, p.GOLD)
    m.box((0, 1.52, 0), (1.35, 0.11, 0.12), p.LACQUER)
    panel(m, 0, 1.3, 0, 0.05, 0.25, p.ROPE)
    with m.at((0, 0.9, 0), pitch=-90):
        m.lathe((0, -0.04, 0), [(0.48, 0), (0.46, 0.08), (0.36, 0.09), (0.15, 0.1), (0, 0.17)],
                [p.BRONZE, p.BRONZE, p.GOLD, lighter(p.GOLD, 0.3)], 10)


def fight_sculpture(m, t):
    """The god of war, red in the face, with his glaive."""
    props.pedestal(m, 0.9, 0.45)
    head = props.statue(m, 0.45, 1.4, "#2f7a54", "#c8483a")
    m.box((0, 1.12, 0), (0.72, 0.18, 0.34), p.GOLD, taper=0.7)
    m.rod((0, head - 0.1, -0.22), (0, head - 0.65, -0.3), 0.12, p.HAIR, 4, end_radius=0)
    m.lathe((0, head + 0.08, 0), [(0.28, 0), (0.18, 0.2), (0, 0.36)], ["#2f7a54", p.GOLD], 6)
    m.rod((0.38, 0.45, -0.2), (0.38, 1.75, -0.2), 0.03, p.VERMILION, 4)
    m.slab((0.38, 1.7, -0.2), [(-0.04, 0), (0.16, 0.06), (0.2, 0.35), (-0.04, 0.6)], 0.04, p.STEEL)


def cleaning_tool(m, t):
    for x in (-0.85, 0.85):
        m.box((x, 0, 0.1), (0.08, 1.3, 0.08), t.frame)
    m.box((0, 1.1, 0.1), (1.8, 0.08, 0.08), t.wood, t.wood_top)
    for x, head in zip(spread(4, 1.2), (p.STRAW, p.LINEN, p.STRAW, "#a9763c")):
        m.rod((x, 0.45, -0.08), (x, 1.55, 0.06), 0.025, p.BAMBOO, 4)
        m.box((x, 0.02, -0.1), (0.36, 0.46, 0.12), head, taper=0.3)
        m.box((x, 0.42, -0.1), (0.13, 0.06, 0.08), p.VERMILION)
    props.pail(m, t, 1.08, -0.05)


def office_table(m, t):
    m.box((0, 0, 0), (2.1, COUNTER - 0.08, 0.56), darker(t.wood))
    m.box((0, COUNTER - 0.08, 0), (2.3, 0.08, 0.7), t.wood, t.wood_top)
    m.box((0, 0.12, -0.01), (1.5, COUNTER - 0.11, 0.72), p.INDIGO if t.grade == 3 else p.VERMILION)
    panel(m, 0, 0.14, -0.375, 1.5, 0.06, p.GOLD)
    roundel(m, 0, 0.42, -0.375, 0.15, p.GOLD)
    for x in (-0.45, 0.45):
        m.rect((x, COUNTER + 0.016, 0.05), (0.46, 0.36), p.WHITE)
        for u in (-0.12, 0, 0.12):
            m.rect((x + u, COUNTER + 0.02, 0.05), (0.03, 0.24), p.INK)
    m.box((0, COUNTER, -0.1), (0.16, 0.16, 0.16), p.GOLD)
    m.cylinder((0.98, COUNTER, 0), 0.09, 0.2, p.BAMBOO, 5)
    for lean in (-0.07, 0.06):
        m.beam((0.98, COUNTER + 0.1, 0), (0.98 + lean, COUNTER + 0.42, -lean), 0.035, p.VERMILION)
    props.linen_pile(m, -0.96, COUNTER, 0, 2, (p.PAPER, p.INDIGO))


def clerical_papers(m, t):
    boards = props.shelves(m, t, 0, 0, 1.4, 1.6, 0.42, 3)
    for row, y in enumerate(boards[:-1]):
        side = 1 if row % 2 else -1
        props.linen_pile(m, side * 0.36, y, -0.03, 4, (p.PAPER, t.cloths[row % 2]))
        for x, lift in ((0.12, 0.08), (0.29, 0.08), (0.46, 0.08), (0.2, 0.22), (0.38, 0.22)):
            m.rod((-side * x, y + lift, -0.22), (-side * x, y + lift, 0.1), 0.08, p.PAPER, 4, ends="#e0c08a")


def painting(m, t):
    """Sunrise over the hills, as hangs behind every magistrate."""
    m.box((0, 0.75, 0.04), (2.2, 1.0, 0.05), t.frame)
    panel(m, 0, 0.82, 0.01, 2.06, 0.86, "#f8edcc")
    roundel(m, 0.35, 1.42, 0.005, 0.19, p.LANTERN, 10)
    for i, (x, width, height, colour) in enumerate(((-0.55, 0.48, 0.7, "#7fb0a4"), (0.62, 0.4, 0.42, "#7fb0a4"),
                                                    (-0.1, 0.5, 0.48, "#3f7f78"))):
        z = -0.003 * i
        m.polygon([(x - width, 0.82, z), (x + width, 0.82, z), (x, 0.82 + height, z)], colour, (0, 0, -1))
    panel(m, 0, 0.82, -0.012, 2.06, 0.1, "#5b84b8")
