"""What stands in the timber store and the water station."""

from kit import darker, lighter
from kit import palette as p
from models.prison import props
from models.prison.props import panel, ring, spread
from prisons.items import KINDS


def timber_pile(m, t):
    for layer, count in enumerate((6, 5, 4)):
        for i, x in enumerate(spread(count, 0.38 * (count - 1))):
            y = 0.19 + layer * 0.32
            props.log(m, (x, y, -0.62 + 0.07 * ((i + layer) % 3)), (x, y, 0.62), 0.2)
    for x in (-1.18, 1.18):
        m.box((x, 0, -0.35), (0.08, 0.9, 0.08), t.frame)


def timber_box(m, t):
    for x, y, z, size in ((-0.42, 0, 0.1, 0.8), (0.43, 0, 0.1, 0.8), (0.1, 0.7, 0.15, 0.66)):
        m.box((x, y, z), (size, size * 0.87, size), p.WOOD_LIGHT, lighter(p.WOOD_LIGHT))
        front, half = z - size / 2, size / 2 - 0.04
        for u in (-half, half):
            m.box((x + u, y, front + 0.03), (0.1, size * 0.88, 0.1), t.wood)
        m.beam((x - half, y + 0.05, front), (x + half, y + size * 0.8, front), 0.04, t.wood, 0.09)
    for i in range(3):
        m.box((0.04 * i, i * 0.06, -0.48), (1.5, 0.05, 0.22), "#e6c288")


def saw(m, t):
    for x in (-0.6, 0.6):
        for lean in (-1, 1):
            m.beam((x, 0, lean * 0.32), (x, 0.75, -lean * 0.2), 0.08, t.wood)
    props.log(m, (-1.05, 0.7, 0), (1.05, 0.7, 0), 0.19)
    with m.at((-0.1, 0.8, 0), yaw=60, roll=12):
        m.box((0, 0, 0), (1.0, 0.12, 0.02), p.STEEL)
        m.box((0, 0.3, 0), (1.0, 0.05, 0.05), t.wood_top)
        m.box((0, 0.52, 0), (1.0, 0.025, 0.025), p.ROPE)
        for x in (-0.5, 0.5):
            m.box((x, -0.05, 0), (0.06, 0.64, 0.06), p.VERMILION)
    m.cone((-0.1, 0, -0.2), 0.34, 0.13, "#f0d9a4", 6)


def wooden_horse(m, t):
    """The self-walking wooden ox of the old stories, hauling planks."""
    for x in (-0.4, 0.45):
        for z in (-0.32, 0.26):
            m.rod((x, 0.24, z), (x, 0.24, z + 0.07), 0.24, p.LACQUER, 8, ends=p.GOLD)
    m.box((0.05, 0.3, 0), (1.25, 0.55, 0.52), p.WOOD_LIGHT, bevel=0.08)
    m.beam((-0.42, 0.7, 0), (-0.62, 1.25, 0), 0.24, p.WOOD_LIGHT, 0.3)
    m.beam((-0.5, 1.3, 0), (-0.95, 1.15, 0), 0.24, lighter(p.WOOD_LIGHT))
    m.beam((-0.27, 0.85, 0), (-0.47, 1.42, 0), 0.08, p.VERMILION, 0.14)
    for z in (-0.08, 0.08):
        m.cone((-0.58, 1.38, z), 0.06, 0.18, p.GOLD, 3)
    m.box((0.15, 0.55, 0), (0.5, 0.32, 0.56), p.VERMILION)
    for z in (-0.13, 0.13):
        props.log(m, (-0.15, 0.98, z), (0.75, 0.98, z), 0.12)


def waterwheel(m, t):
    hub = KINDS["Waterwheel"].hub
    for z in (-0.45, 0.45):
        for x in (-0.6, 0.6):
            m.beam((x, 0, z), (0, hub + 0.1, z), 0.12, t.frame)
    m.rod((0, hub, -0.6), (0, hub, 0.55), 0.09, t.trim, 6)
    m.beam((1.2, 1.7, -0.3), (2.3, 1.2, -1.4), 0.22, p.BAMBOO, 0.1)
    m.beam((1.2, 1.76, -0.3), (2.3, 1.26, -1.4), 0.12, "#b4e8f0", 0.02)
    m.box((2.05, 0, -1.15), (0.08, 1.3, 0.08), t.frame)


def waterwheel_rotor(m, t):
    """Turns about z."""
    rim = ring(10, 1.15)
    for i, (x, y) in enumerate(rim):
        for z in (-0.24, 0.24):
            m.beam((*rim[i - 1], z), (x, y, z), 0.09, t.wood)
        with m.at(roll=i * 36):
            m.box((0.58, -0.03, -0.24), (1.16, 0.06, 0.06), t.wood_top)
            m.box((1.2, -0.025, 0), (0.36, 0.05, 0.56), t.wood_top)


def cistern(m, t):
    for x, z, size in ((0, 0.7, (1.9, 0.6, 0.2)), (0, -0.7, (1.9, 0.6, 0.2)), (0.85, 0, (0.2, 0.6, 1.2)),
                       (-0.85, 0, (0.2, 0.6, 1.2))):
        m.box((x, 0, z), size, p.STONE, lighter(p.STONE, 0.35))
    props.water(m, -0.75, -0.6, 0.75, 0.6, 0.48)
    for x in spread(3, 1.2):
        panel(m, x, 0.15, -0.805, 0.46, 0.28, darker(p.STONE))
    m.disc((0.2, 0.49, 0.15), 0.18, p.LEAF, 6)
    props.pail(m, t, -0.8, -0.66, y=0.6)


def water_god(m, t):
    """The Dragon King, winding up a pillar after his pearl."""
    props.pedestal(m, 0.9, 0.4)
    m.cylinder((0, 0.4, 0), 0.14, 1.0, p.WHITE, 6)
    coil = [(x, 0.48 + i * 0.085, z) for i, (x, z) in enumerate(ring(6, 0.26) * 2)]
    for i, (start, end) in enumerate(zip(coil, coil[1:])):
        m.rod(start, end, 0.06 + i * 0.006, "#3aa8b8" if i % 2 else "#58c4c8", 5)
    with m.at((0.05, 1.4, -0.15), yaw=45):
        m.box((0, 0, -0.1), (0.28, 0.24, 0.5), "#3aa8b8", taper=0.75)
        for x in (-0.09, 0.09):
            m.rod((x, 0.2, 0.05), (x * 2.2, 0.55, 0.2), 0.04, p.GOLD, 3, end_radius=0.01)
        props.blob(m, 0, 0, -0.42, 0.1, p.GOLD)
