"""What stands in the clinic."""

from kit import GLOW, darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import BED_HEIGHT, panel, spread


def _cot(m, t, width, quilt):
    for x, z in ((-1, -1), (1, -1), (-1, 1)):
        m.box((x * (width / 2 - 0.06), 0, z * 0.88), (0.1, BED_HEIGHT - 0.16, 0.1), darker(t.wood))
    m.box((0, BED_HEIGHT - 0.18, 0), (width, 0.1, 1.9), t.wood, t.wood_top)
    m.box((0, BED_HEIGHT - 0.08, 0), (width - 0.08, 0.07, 1.8), p.WHITE)
    m.box((0, BED_HEIGHT - 0.07, -0.42), (width - 0.04, 0.1, 0.95), quilt, lighter(quilt, 0.1))
    m.box((0, BED_HEIGHT - 0.01, 0.68), (0.5, 0.08, 0.26), "#cfe6e0", taper=0.85)
    m.box((0, BED_HEIGHT - 0.1, 0.92), (width, 0.4, 0.06), t.wood, t.wood_top)


def sickbed(m, t):
    _cot(m, t, 0.9, "#6cbcb0")


def superior_sickbed(m, t):
    _cot(m, t, 1.1, p.GOLD)
    for x in (-0.55, 0.55):
        m.box((x, 0, 0.92), (0.08, 1.7, 0.08), p.LACQUER)
        m.polygon([(x, 0.5, 0.86), (x * 0.75, 0.5, 0.86), (0, 1.65, 0.86), (x, 1.65, 0.86)], "#bfe8dc", (0, 0, -1))
    m.roof((0, 1.65, 0.72), (1.4, 0.28, 0.7), p.JADE, sweep=0.12, tile_width=0.5, trim=p.GOLD)


def medicine_rack(m, t):
    m.box((0, 0, 0), (1.7, 1.45, 0.46), darker(t.wood, 0.2), t.wood_top)
    for y in (0.12, 0.44, 0.76, 1.08):
        for x in spread(5, 1.28):
            panel(m, x, y, -0.235, 0.28, 0.27, t.wood_top)
            panel(m, x, y + 0.1, -0.24, 0.1, 0.07, p.PAPER)
    for x, colour in ((-0.55, p.PORCELAIN), (-0.1, "#7fa8d4")):
        props.jar(m, x, 0, 0.3, colour, y=1.45)
    m.lathe((0.5, 1.45, 0), [(0.08, 0), (0.16, 0.12), (0.06, 0.25), (0.11, 0.33), (0, 0.48)], p.OCHRE, 6)


def medicine_stove(m, t):
    for x in (-0.28, 0.28):
        m.cylinder((x, 0, 0), 0.2, 0.4, p.CLAY, 6, p.FIRE, 0.26)
        with m.material(GLOW):
            panel(m, x, 0.08, -0.215, 0.14, 0.14, p.FIRE)
        props.jar(m, x, 0, 0.36, "#54453f", t.trim, 0.4)
        m.rod((x - 0.1, 0.58, -0.05), (x - 0.28, 0.72, -0.12), 0.035, "#54453f", 4)
    props.steam(m, 0.25, 0.95, 0, 0.12)
    props.basket(m, 0.7, 0.05, 0.18, 0.14, p.LEAF)


def cure_sculpture(m, t):
    """The Medicine King in jade, with his staff and gourd."""
    props.pedestal(m, 0.8, 0.45)
    head = props.statue(m, 0.45, 1.3, "#62bf94", "#b4e8cc")
    m.rod((0, head - 0.1, -0.2), (0, head - 0.55, -0.26), 0.11, p.WHITE, 4, end_radius=0)
    m.box((0, head + 0.18, 0), (0.24, 0.16, 0.24), p.GOLD)
    m.rod((-0.33, 0.45, -0.15), (-0.36, 1.85, -0.15), 0.03, p.GOLD, 4)
    m.lathe((-0.42, 1.3, -0.25), [(0.05, 0), (0.12, 0.09), (0.04, 0.2), (0.08, 0.26), (0, 0.38)], p.VERMILION, 5)
