"""What stands in the canteen and the kitchen."""

from kit import GLOW, WATER, darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import COUNTER, TABLE, blob, panel, ring, roundel, spread

PORK = "#d9705a"


def dining_window(m, t):
    m.box((0, 0, 0), (2.5, COUNTER - 0.08, 0.6), t.wood)
    m.box((0, COUNTER - 0.08, 0), (2.6, 0.08, 0.7), t.wood_top)
    for x in spread(5, 2.0):
        panel(m, x, 0.16, -0.31, 0.44, 0.44, t.cloths[0])
        roundel(m, x, 0.38, -0.315, 0.1, p.WHITE, 6)
    props.tub(m, t, -0.95, 0, 0.26, 0.26, p.WHITE, 7, COUNTER)
    m.lathe((0.95, COUNTER, 0), [(0.18, 0), (0.28, 0.2), (0.23, 0.2)], p.IRON, 7, top="#e9a548")
    props.basket(m, 0, 0, 0.24, 0.1, p.WHITE, COUNTER)
    props.steam(m, 0.95, 1.05, 0, 0.11)


def dining_table(m, t):
    props.table(m, t, 0, 0, 1.6, 0.7)
    for z in (-0.66, 0.66):
        props.bench(m, t, 0, z, 1.5)
        for x in (-0.4, 0.4):
            props.bowl(m, x, TABLE, z * 0.28)
    m.lathe((0, TABLE, 0), [(0.18, 0), (0.19, 0.03), (0.13, 0.03), (0, 0.11)],
            [p.PORCELAIN, p.PORCELAIN, p.LEAF if t.grade == 1 else PORK], 6)


def birdcage(m, t):
    m.cylinder((0.2, 0, 0.1), 0.22, 0.08, t.wood, 6)
    m.box((0.25, 0, 0.1), (0.07, 1.85, 0.07), t.frame)
    m.beam((0.25, 1.8, 0.1), (-0.14, 1.85, -0.05), 0.05, t.frame)
    with m.at((-0.1, 0.95, -0.05)):
        m.cylinder((0, 0, 0), 0.28, 0.06, p.GOLD, 7, p.PAPER)
        for x, z in ring(7, 0.25):
            m.rod((x, 0, z), (x, 0.55, z), 0.014, p.GOLD, 3)
        m.lathe((0, 0.55, 0), [(0.29, 0), (0.18, 0.16), (0.02, 0.22), (0.02, 0.34)], [t.cloths[1]] * 2 + [p.GOLD], 7)
        blob(m, 0, 0.22, 0, (0.14, 0.11, 0.11), "#f8d23c")
        blob(m, -0.09, 0.35, -0.03, 0.075, "#58b868")


def meat_sculpture(m, t):
    """A golden pig."""
    props.pedestal(m, 1.3, 0.45, 0.8)
    m.sphere((0.08, 0.93, 0), (0.52, 0.38, 0.36), p.GOLD, 8, 4)
    m.sphere((-0.4, 1.02, -0.05), 0.29, lighter(p.GOLD), 7, 4)
    m.rod((-0.58, 0.98, -0.08), (-0.76, 0.98, -0.12), 0.12, p.GOLD, 6, ends=PORK)
    for x, z in ((-0.2, -0.18), (0.36, -0.18), (-0.2, 0.18)):
        m.cylinder((x, 0.45, z), 0.09, 0.25, darker(p.GOLD), 4)
    for z in (-0.22, 0.12):
        m.cone((-0.38, 1.2, z), 0.1, 0.22, darker(p.GOLD), 3)
    m.box((0.1, 0.9, 0), (0.34, 0.43, 0.72), p.VERMILION, taper=0.6)


def kitchen_range(m, t):
    brick = (p.CLAY, "#9a948c", "#5f8f84")[t.grade - 1]
    m.box((0, 0, 0), (2.05, COUNTER - 0.14, 0.86), brick)
    m.box((0, COUNTER - 0.14, 0), (2.1, 0.08, 0.92), lighter(p.STONE, 0.3))
    m.box((0, COUNTER - 0.06, 0.3), (0.5, 1.5, 0.32), brick, p.INK, taper=0.7)
    for x, stew in ((-0.58, "#e9a548"), (0.58, "#7cb850")):
        m.lathe((x, COUNTER - 0.06, -0.04), [(0.24, 0), (0.38, 0.15), (0.33, 0.15), (0.26, 0.09)], p.BLACK, 8, top=stew)
        panel(m, x, 0.04, -0.435, 0.46, 0.36, p.INK)
        with m.material(GLOW):
            m.polygon([(x - 0.18, 0.05, -0.44), (x + 0.18, 0.05, -0.44), (x + 0.03, 0.36, -0.44)],
                      ["#ffd75e", "#ffd75e", p.LANTERN], (0, 0, -1))
        props.steam(m, x, 1.0, 0)
    props.lamplight(m, 0, -1, 1.6, 0.3)


def food_steamer(m, t):
    m.cylinder((0, 0, 0), 0.46, 0.42, p.CLAY, 8, p.STONE)
    with m.material(GLOW):
        panel(m, 0, 0.06, -0.43, 0.26, 0.22, p.FIRE)
    tiers = 2 + min(t.grade, 2)
    for i in range(tiers):
        m.lathe((0, 0.42 + i * 0.18, 0), [(0.37, 0), (0.37, 0.13), (0.39, 0.13), (0.39, 0.18)],
                ["#e6c98a", p.ROPE, darker(p.ROPE)], 8, top="#e6c98a")
    for x, z in ring(4, 0.19):
        blob(m, x, 0.47 + tiers * 0.18, z, 0.12, p.WHITE)
    props.steam(m, 0, 0.8 + tiers * 0.18, 0)


def chopping_board(m, t):
    props.table(m, t, 0, 0, 1.2, 0.6, COUNTER - 0.06)
    m.cylinder((-0.2, COUNTER - 0.06, 0), 0.28, 0.1, t.wood, 8, "#ecd09a")
    m.box((-0.26, COUNTER + 0.04, -0.05), (0.24, 0.09, 0.16), p.WHITE, PORK)
    m.box((-0.15, COUNTER + 0.04, 0.1), (0.28, 0.18, 0.02), p.STEEL)
    m.beam((-0.02, COUNTER + 0.19, 0.1), (0.16, COUNTER + 0.22, 0.1), 0.05, p.INK)
    m.sphere((0.33, COUNTER, -0.08), (0.2, 0.06, 0.09), "#7fa8c4", 5, 3)
    m.rod((0.16, COUNTER - 0.03, 0.16), (0.54, COUNTER - 0.03, 0.12), 0.04, p.LEAF, 4)


def water_vat(m, t):
    glaze = ("#7a5236", "#4f6f68", "#5b84b8")[t.grade - 1]
    m.lathe((0, 0, 0), [(0.28, 0), (0.46, 0.5), (0.4, 0.76), (0.45, 0.82), (0.36, 0.82), (0.36, 0.72)],
            [glaze, lighter(glaze), glaze, lighter(glaze, 0.4), darker(glaze)], 8)
    with m.material(WATER):
        m.disc((0, 0.75, 0), 0.36, p.WATER)
    m.beam((0, 0.78, 0), (0.4, 0.95, -0.3), 0.04, t.wood_top)
    roundel(m, 0, 0.52, -0.44, 0.12, p.VERMILION, 4)


def vegetables_table(m, t):
    props.table(m, t, 0, 0, 1.7, 0.6, 0.45)
    for x, colour in zip(spread(3, 1.1), ("#8fd060", "#f08a30", "#8a5aa8")):
        props.basket(m, x, 0, 0.26, 0.12, darker(colour), 0.45)
        for u, v in ring(3, 0.11, x):
            blob(m, x + u, 0.66, v, 0.11, colour)
