"""The finished rooms, without their items. Each is drawn from its south-west corner, as its layout is."""

import random

from kit import GLOW, darker, lighter
from kit import palette as p
from models.prison import buildings, masonry, nature, props
from models.prison.masonry import GROUND, rug, tiled_floor
from models.prison.props import SEAT, TABLE, blob, panel, roundel, spread
from prisons.rooms import DOOR_WIDTH, WALL

BACK_WALL = 1.85
FRONT_WALL = 0.3
BOARDS = (0.5, 9)
FLAGS = (1.0, 1.0)


def draw(m, t, layout):
    _ROOMS[layout.type](m, t, layout)


def _doorway(layout):
    return layout.door - DOOR_WIDTH / 2, layout.door + DOOR_WIDTH / 2


def _stepped_wall(m, t, x, steps, colour):
    """A side wall that comes down towards the front, like a horse-head gable, so as not to hide the neighbour."""
    for z0, z1, height in steps:
        masonry.wall(m, (x, z0), (x, z1), height, WALL, colour, t.tile, tile_width=0.6)


def _back_wall(m, t, layout, colour):
    masonry.wall(m, (-WALL / 2, layout.depth), (layout.width + WALL / 2, layout.depth), BACK_WALL, WALL, colour, t.tile)
    panel(m, layout.width / 2, BACK_WALL - 0.17, layout.depth - WALL / 2 - 0.01, layout.width, 0.12, t.frame)


def _door_posts(m, t, layout, height):
    for x in _doorway(layout):
        m.box((x, GROUND, 0), (0.18, height, 0.28), t.frame, t.trim)


def _walled(m, t, layout, floor, tile, colour=None):
    """The shell that most rooms share: full walls at the back, low ones in front, and a lantern at the door."""
    w, d, colour = layout.width, layout.depth, colour or t.plaster
    left, right = _doorway(layout)
    tiled_floor(m, w, d, floor, tile)
    masonry.wall_shade(m, w, d)
    with m.casting_shadow(masonry.PAVING, 0.2, 0.3):
        _back_wall(m, t, layout, colour)
        _stepped_wall(m, t, w, ((0, d - 2.6, 0.75), (d - 2.6, d - 1.3, 1.3), (d - 1.3, d, BACK_WALL)), colour)
        for a, b in (((0, 0), (0, d)), ((-WALL / 2, 0), (left, 0)), ((right, 0), (w + WALL / 2, 0))):
            masonry.wall(m, a, b, FRONT_WALL, WALL, colour, t.tile, 0.1, 0.6)
    for x in (0.05, w - 0.2):
        m.box((x, 0, d - 0.16), (0.18, BACK_WALL - 0.05, 0.14), t.frame)
    _door_posts(m, t, layout, 1.05)
    props.lantern(m, right, 1.22, 0, 0.18)
    m.rect((layout.door, 0, -0.3), (DOOR_WIDTH + 0.2, 0.6), lighter(p.STONE, 0.25))
    props.lamplight(m, w / 2, d / 2, min(w, d) * 0.72, sides=10)
    props.lamplight(m, right, -0.5, 2.0, 0.45)


def _fenced(m, t, layout, floor):
    w, d = layout.width, layout.depth
    left, right = _doorway(layout)
    tiled_floor(m, w, d, floor, (1.8, 1.8), variety=0.04)
    for a, b in (((0, d), (w, d)), ((w, 0), (w, d)), ((0, 0), (0, d)), ((0, 0), (left, 0)), ((right, 0), (w, 0))):
        masonry.fence(m, a, b, t.frame, spacing=1.5)
    _door_posts(m, t, layout, 1.05)
    props.lantern(m, right, 1.22, 0, 0.18)
    props.lamplight(m, right, 0.4, 3.2)


def _scroll(m, x, z, colour=p.PAPER, ink=p.INK):
    """A hanging scroll with a column of writing."""
    panel(m, x, 0.7, z - 0.14, 0.36, 0.9, colour)
    for y in (0.82, 1.07, 1.32):
        roundel(m, x, y + 0.06, z - 0.15, 0.09, ink, 4)


def _linen_shelf(m, t, length):
    props.table(m, t, 0, 0, length, 0.5, 0.45)
    for x in spread(3, length - 0.55):
        props.linen_pile(m, x, 0.45, 0)


def _cell(m, t, layout):
    w, d = layout.width, layout.depth
    left, right = _doorway(layout)
    colour = t.plaster
    tiled_floor(m, w, d, ("#cdb88e", "#d0bc9c", "#cdbfa8")[t.grade - 1], (1.35, 1.5), variety=0.07)
    masonry.wall_shade(m, w, d)
    _back_wall(m, t, layout, colour)
    # Both sides are alike, because neighbouring cells draw the wall between them twice.
    for x in (0, w):
        _stepped_wall(m, t, x, ((0, d - 0.9, 0.55), (d - 0.9, d, 1.4)), colour)
        m.box((x, GROUND, 0), (0.24, 1.42, 0.24), t.frame, t.trim)
    masonry.bars(m, (0, 0), (left + 0.05, 0), 1.15, t.frame, 0.2)
    masonry.bars(m, (right, 0), (w, 0), 1.15, t.frame, 0.33)
    m.box((right, GROUND, 0), (0.14, 1.35, 0.18), t.frame, t.trim)
    for x, z, yaw in ((1.5, 2.7, 20), (1.7, 2.5, 80), (2.7, 1.9, -30)):
        with m.at((x, 0.005, z), yaw=yaw):
            m.rect((0, 0, 0), (0.4, 0.05), p.STRAW)
    # The light lies above the bed, or the sleepers would be the darkest thing in the cell.
    props.lamplight(m, w * 0.6, d * 0.6, 2.2, 0.36, 6, y=0.7)
    for i in range(4):
        panel(m, 1.95 + i * 0.07, 0.65, d - WALL / 2 - 0.005, 0.02, 0.2, p.STONE_DARK)


def _bathhouse(m, t, layout):
    _walled(m, t, layout, "#9ccfd0", (0.75, 0.75))
    panel(m, 3, 0.3, layout.depth - 0.13, 5.7, 0.55, "#7fb8c0")
    m.rod((0.8, 1.45, 4.3), (5.2, 1.45, 4.3), 0.025, p.BAMBOO, 4)
    for x, colour in zip(spread(5, 3.6), (p.WHITE, t.cloths[0], p.WHITE, t.cloths[1], p.WHITE)):
        panel(m, 3 + x, 1.0, 4.26, 0.34, 0.48, colour)
    for z in spread(4, 0.6):
        m.rect((3, 0.006, 2.4 + z), (4.6, 0.15), p.WOOD_LIGHT)
    x, z = layout.fixtures["shelf"].centre
    with m.at((x, 0, z)):
        _linen_shelf(m, t, 1.6)
    props.pail(m, t, 2.1, 4.1)
    props.pail(m, t, 5.55, 4.05)


def _kitchen(m, t, layout):
    _walled(m, t, layout, "#c9906c", FLAGS)
    x, z = layout.fixtures["sacks"].centre
    props.sack(m, x - 0.25, z, 0.62)
    props.basket(m, x + 0.25, z + 0.03, 0.26, 0.35, p.WHITE)
    for x, colour in ((0.55, p.LANTERN), (2.75, p.WHITE), (3.05, p.LANTERN), (3.35, p.STRAW), (5.3, "#b5563c")):
        for y in (1.5, 1.33, 1.16):
            m.sphere((x, y, 4.8), (0.08, 0.11, 0.08), colour, 4, 2)
    for z, y in ((4.3, 0.1), (4.5, 0.1), (4.4, 0.27)):
        props.log(m, (0.2, y, z), (0.66, y, z), 0.1)


def _canteen(m, t, layout):
    _walled(m, t, layout, "#d6a868", BOARDS)
    area = layout.fixtures["jars"]
    for z, size in ((0.5, 0.62), (1.25, 0.75)):
        props.jar(m, area.centre[0], z, size, "#7a5236")
    for x in (1.1, 3.1):
        _scroll(m, x, 7, p.VERMILION, p.GOLD)
    roundel(m, 2.1, 1.25, 6.86, 0.42, p.VERMILION, 4)
    roundel(m, 2.1, 1.25, 6.85, 0.17, p.GOLD)
    for x in (4.6, 6.6):
        buildings.window(m, t, x, 0.9, 6.86, 1.0, 0.65)


def _registry(m, t, layout):
    _walled(m, t, layout, "#b9bcc0", FLAGS)
    rug(m, 3.3, 2.7, 3.0, 2.9, "#4f6a9c" if t.grade < 3 else p.VERMILION)
    x, z = layout.fixtures["chests"].centre
    props.chest(m, t, x, z + 0.3)
    props.chest(m, t, x, z + 0.3, 0.55, 0.35, 0.42, 0.45, p.LACQUER)
    props.jar(m, x, z - 0.35, 0.6, p.PORCELAIN, "#5b84b8")
    x, z = layout.fixtures["bench"].centre
    with m.at((x + 0.1, 0, z), yaw=90):
        props.bench(m, t, 0, 0, 1.8)
    for x in (1.98, 4.65):
        _scroll(m, x, 5)


def _jailer(m, t, layout):
    _walled(m, t, layout, "#a98a66", BOARDS)
    x, z = layout.fixtures["table"].centre
    rug(m, x, z, 2.3, 2.1, p.INDIGO)
    props.table(m, t, x, z, 0.95, 0.95)
    for u, v in ((-0.72, 0), (0, -0.72), (0, 0.72)):
        props.stool(m, t, x + u, z + v)
    props.jar(m, x + 0.15, z + 0.15, 0.28, p.PORCELAIN, y=TABLE)
    for u, v in ((-0.25, 0), (0.05, -0.25)):
        props.bowl(m, x + u, TABLE, z + v, p.OCHRE, 0.08)
    for x in (3.3, 4.1):
        panel(m, x, 1.3, 4.86, 0.4, 0.34, p.PAPER)
        roundel(m, x, 1.49, 4.85, 0.1, p.INK, 6)
    _scroll(m, 5.2, 5, p.INDIGO, p.WHITE)


def _utility_room(m, t, layout):
    _walled(m, t, layout, "#b3bd9a", FLAGS)
    x, z = layout.fixtures["baskets"].centre
    props.basket(m, x + 0.1, z + 0.15, 0.38, 0.7, "#8a7a5a")
    props.basket(m, x - 0.2, z - 0.35, 0.26, 0.4, p.LINEN)
    x, z = layout.fixtures["barrow"].centre
    with m.at((x, 0, z)), m.casting_shadow():
        buildings.barrow(m, t, "#8a7a5a")
    m.cone((3.3, 1.3, 4.3), 0.3, 0.16, p.STRAW, 7)


def _laundry(m, t, layout):
    _walled(m, t, layout, "#b4c4d4", FLAGS)
    x, z = layout.fixtures["shelf"].centre
    with m.at((x, 0, z), yaw=90):
        _linen_shelf(m, t, 1.6)
    for x, z, radius in ((1.9, 1.3, 0.45), (2.3, 1.5, 0.3), (0.8, 3.1, 0.3)):
        m.disc((x, 0.005, z), radius, "#9cd0e4", 7)
    props.basket(m, 0.55, 0.55, 0.3, 0.4, "#b9ad92")


def _clinic(m, t, layout):
    _walled(m, t, layout, "#bfdcc0", FLAGS)
    x, z = layout.fixtures["desk"].centre
    props.table(m, t, x, z, 1.3, 0.7)
    props.bowl(m, x - 0.35, TABLE, z, p.LEAF, 0.16)
    props.basket(m, x + 0.3, z, 0.22, 0.06, p.OCHRE, TABLE)
    for x in (2.8, 4.6):
        buildings.window(m, t, x, 0.95, 4.86, 0.9, 0.6)
    for x in (3.7, 5.5):
        _scroll(m, x, 5, p.PAPER, p.TEAL)


def _penalty(m, t, layout):
    _walled(m, t, layout, "#77737a", FLAGS, "#9a9498")
    cage = layout.fixtures["cage"]
    for a, b in (((cage.x0, cage.z0), (cage.x1, cage.z0)), ((cage.x0, cage.z0), (cage.x0, cage.z1))):
        masonry.bars(m, a, b, 1.45, p.WOOD, 0.24)
    m.block((cage.x0, 1.45, cage.z0), (cage.x1, 1.53, cage.z1), p.WOOD, p.WOOD_LIGHT)
    m.disc((cage.centre[0], 1.535, cage.centre[1]), 0.2, p.INK)
    x, z = layout.fixtures["stocks"].centre
    for u in (-0.65, 0.65):
        m.box((x + u, 0, z), (0.12, 1.25, 0.14), p.WOOD_DARK)
    m.box((x, 0.7, z), (1.3, 0.45, 0.09), p.WOOD_LIGHT)
    for u, radius in ((-0.4, 0.07), (0, 0.15), (0.4, 0.07)):
        roundel(m, x + u, 0.92, z - 0.05, radius, p.INK)
    x, z = layout.fixtures["brazier"].centre
    m.lathe((x, 0, z), [(0.22, 0), (0.08, 0.3), (0.34, 0.55)], p.IRON, 6, top=p.LANTERN)
    props.flame(m, x, 0.55, z, 0.2)
    m.disc((1.7, 0.005, 1.9), 0.8, darker(p.STRAW, 0.2), 7)


def _work_area(m, t, layout):
    _fenced(m, t, layout, "#c9ad78")
    rng = random.Random(3)
    for _ in range(int(layout.width * 2)):
        props.tuft(m, rng.uniform(0.3, layout.width - 0.3), rng.choice((0.25, 3.75, 6.75)), 0.2, t.grass[0])
    with m.at((4.5, 0, 6.6)):
        m.box((0, 0, 0), (0.07, 1.4, 0.07), t.frame)
        m.box((0, 1.05, 0), (1.1, 0.12, 0.12), p.STRAW)
        m.box((0, 0.6, 0), (0.5, 0.6, 0.18), t.cloths[1], taper=0.8)
        blob(m, 0, 1.4, 0, 0.2, p.LINEN)
        m.cone((0, 1.5, 0), 0.4, 0.22, p.STRAW, 7)


def _storehouse(m, t, layout):
    _walled(m, t, layout, "#d9bd88", (6, 0.6), lighter(p.WOOD_LIGHT, 0.1))
    for x in spread(12, 5.2):
        panel(m, 3 + x, 0.3, 4.872, 0.03, 1.4, p.WOOD)
    x, z = layout.fixtures["stump"].centre
    m.cylinder((x - 0.25, 0, z), 0.3, SEAT + 0.1, "#8a5a36", 7, "#e6c288")
    m.beam((x - 0.25, 0.42, z), (x + 0.15, 0.85, z - 0.1), 0.05, t.frame)
    m.box((x - 0.25, 0.34, z), (0.22, 0.18, 0.05), p.STEEL)
    props.log(m, (x + 0.35, 0.12, z - 0.3), (x + 0.3, 0.12, z + 0.3), 0.12)
    for lean in range(3):
        m.beam((3.3 + lean * 0.2, 0, 4.4), (3.35 + lean * 0.2, 1.7, 4.82), 0.16, "#e6c288", 0.04)


def _water_station(m, t, layout):
    _fenced(m, t, layout, "#b9c2bc")
    race = layout.fixtures["race"]
    props.water(m, race.x0, race.z0, race.x1, race.z1, 0.12)
    for a, b in (((race.x0, race.z0), (race.x1, race.z0 + 0.2)), ((race.x0, race.z1 - 0.2), (race.x1, race.z1)),
                 ((race.x0, race.z0 + 0.2), (race.x0 + 0.2, race.z1 - 0.2)),
                 ((race.x1 - 0.2, race.z0 + 0.2), (race.x1, race.z1 - 0.2))):
        m.block((a[0], 0, a[1]), (b[0], 0.26, b[1]), p.STONE, lighter(p.STONE, 0.35))
    for x in (1.2, 1.6):
        props.pail(m, t, x, 2.8)
    for x, z in ((5.0, 4.3), (0.7, 3.8)):
        nature.lotus(m, x, 0.13, z)


def _canal(m, t, layout):
    w, d = layout.width, layout.depth
    m.rect((w / 2, -0.02, d / 2), (w, d), t.grass[0])
    nature.pond(m, w / 2, d / 2, w / 2 - 0.3, d / 2 - 0.3, random.Random(2), 0.0)
    with m.at((w / 2 + 0.3, 0, d / 2), scale=(0.36, 0.4, 0.36)):
        buildings.arched_bridge(m, 11, p.WOOD_LIGHT, p.VERMILION)
    nature.bamboo(m, w - 0.4, d - 0.3, 0.7, random.Random(1))


def _sergeant(m, t, layout):
    with m.at((layout.width / 2, 0, layout.depth / 2)):
        buildings.hall(m, t, 4.2, 3.0, 1.9, t.rampart_tile, bays=3)
        buildings.banner(m, -2.3, -1.8, 3.0, p.INDIGO)


def _yamen(m, t, layout):
    """The court house: a hall, and before it a street's worth of forecourt with the drum of grievances."""
    w, d = layout.width, layout.depth
    tiled_floor(m, w, d, t.paving, (1.3, 1.3), -0.02, 0.06)
    m.rect((w / 2, -0.01, 3.2), (2.2, 6.4), lighter(t.paving, 0.4))
    for a, b in (((0, d), (w, d)), ((w, 4), (w, d))):
        masonry.wall(m, a, b, 1.7, 0.35, t.rampart, t.rampart_tile)
    masonry.wall(m, (0, 4), (0, d), 0.7, 0.35, t.rampart, t.rampart_tile)
    with m.at((w / 2, 0, 9.3)):
        buildings.hall(m, t, 9, 4.6, 2.6, t.rampart_tile, bays=5, terrace=0.5, upper=True)
    with m.at((2.6, 0, 4.3)), m.casting_shadow(-0.02):
        for x in (-0.6, 0.6):
            m.box((x, 0, 0), (0.14, 1.5, 0.5), p.LACQUER, taper=0.6)
        with m.at((0, 1.25, 0), pitch=-90):
            m.lathe((0, -0.35, 0), [(0.5, 0), (0.62, 0.35), (0.52, 0.64), (0.5, 0.7)], [p.VERMILION, p.VERMILION, p.GOLD],
                    10, top=p.PAPER)
    # The judge's table and chair, and his counsellor's writing desk, before the hall.
    with m.at((w / 2, 0, 5.65)), m.casting_shadow(-0.02):
        m.box((0, 0, 0), (1.8, 0.45, 0.7), t.wood)
        m.box((0, 0.45, 0), (1.9, 0.13, 0.76), p.VERMILION)
        m.box((0, 0, 0.7), (0.62, 0.3, 0.5), t.frame)
        m.box((0, 0, 0.92), (0.62, 1.15, 0.08), t.frame)
    with m.at((w / 2 + 2.4, 0, 5.65)), m.casting_shadow(-0.02):
        m.box((0, 0, 0), (1.1, 0.6, 0.55), t.wood)
        m.box((0.3, 0.6, 0), (0.3, 0.02, 0.4), p.PAPER)
    for side in (-1, 1):
        buildings.stone_lion(m, w / 2 + side * 1.9, 5.3)
        # At the ends of the side walls, flying outwards: neither pole nor pennant stands between the eye and the drum,
        # whoever beats it, or the queue.
        buildings.banner(m, w / 2 + side * 6.3, 3.8, 3.8, p.VERMILION, leftward=side < 0)
    with m.at((10.4, 0, 4.4)), m.casting_shadow(-0.02):
        for x in (-0.85, 0.85):
            m.box((x, 0, 0), (0.12, 1.7, 0.12), t.frame)
        m.box((0, 0.6, 0), (1.7, 1.0, 0.06), t.wood)
        with m.material(GLOW):
            for x in spread(3, 1.04):
                panel(m, x, 0.75, -0.04, 0.4, 0.66, props.LIT_PAPER)
        masonry.coping(m, -1.1, 1.1, 1.7, 0.7, t.tile, 0.3)


_ROOMS = {"Cell": _cell, "Bathhouse": _bathhouse, "Kitchen": _kitchen, "Canteen": _canteen, "Registry": _registry,
          "Jailer": _jailer, "UtilityRoom": _utility_room, "Laundry": _laundry, "Cinic": _clinic, "Penalty": _penalty,
          "WorkArea": _work_area, "Storehouse": _storehouse, "WaterStation": _water_station, "Canal": _canal,
          "Sergeant": _sergeant, "Yamen": _yamen}
