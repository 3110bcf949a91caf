"""The three settings. Landmarks claim their places first; trees and undergrowth fill what is left."""

import math

from kit import lighter, mix
from kit import palette as p
from models.prison import buildings, masonry, nature
from models.prison.land import CANAL_DEPTH, HORIZON, Land
from models.prison.masonry import GROUND
from prisons.frame import Rect
from prisons.grounds import ROAD

AWNINGS = (p.VERMILION, p.INDIGO, p.JADE, p.OCHRE)
CITY_LOT = 10.5
WARES = ("#f08a30", "#8fd060", "#e8503c", p.WHITE)


def draw(m, t, prison):
    _SETTINGS[prison.theme](Land(m, t, prison))


def _houses(land, places, tiles, walls, shops=0.3, widths=(4.2, 5.6)):
    rng = land.rng
    for x, z in places:
        with land.m.at((x, 0, z)):
            buildings.house(land.m, land.t, rng.uniform(*widths), rng.uniform(3.2, 3.8), rng.choice(tiles),
                            rng.choice(walls), rng.choice(AWNINGS) if rng.random() < shops else None)


def _stalls(land, places):
    for i, (x, z) in enumerate(places):
        if land.claim(x, z, 2.2, 1.2):
            with land.m.at((x, 0, z)):
                buildings.stall(land.m, land.t, AWNINGS[i % 4], WARES[i % 4])


def _landmark(land, across, up, size, draw_it):
    x, z = land.place(across, up)
    if land.claim(x, z, *size):
        with land.m.at((x, 0, z)):
            draw_it(land.m, land.t)


def _crossing(land, x, z, length, deck, rail):
    """A bridge, and the lane that leads from the road over it."""
    land.lane(Rect(x - 1.5, z + length / 2 - 0.5, x + 1.5, ROAD.z0 + 0.3))
    land.lane(Rect(x - 1.5, -HORIZON, x + 1.5, z - length / 2 + 0.5))
    with land.m.at((x, GROUND, z)):
        buildings.arched_bridge(land.m, length, deck, rail)


def _boats(land, places):
    for x, z in places:
        with land.m.at((x, -CANAL_DEPTH - 0.05, z)):
            buildings.boat(land.m, land.t)


def _trees(land, places, colours, sizes=(0.9, 1.35)):
    for x, z in places:
        nature.broad_tree(land.m, x, z, land.rng.uniform(*sizes), land.rng, land.rng.choice(colours))


def _road_lamps(land, step):
    for x, z in land.beside(ROAD.z1 + 0.5, step, (0.5, 0.5), 0):
        buildings.lamp_post(land.m, land.t, x, z)


def _canal_town(land):
    m, t, rng = land.m, land.t, land.rng
    land.canal(-17, -11.5, p.STONE)
    land.road()
    _crossing(land, -3, -14.25, 9, lighter(p.STONE, 0.2), lighter(p.STONE, 0.4))
    _boats(land, [(7, -13.6), (-14, -14.6), (27, -14)])
    for x in range(-40, 50, 5):
        nature.lotus(m, x + rng.uniform(0, 3), 0.02 - CANAL_DEPTH, rng.uniform(-15.5, -12.2))
    _road_lamps(land, 11)
    _stalls(land, [(18, -2.3), (21.5, -2.3), (-7.5, -9.8)])
    _landmark(land, -7, 46, (8, 8), buildings.pagoda)
    land.lane(Rect(-HORIZON, -27.5, HORIZON, -25))
    tiles, walls = ("#5a7886", "#6b7f8e", "#68727c"), ("#fff8e6", "#ffefcc")
    _houses(land, land.beside(-22, 7, (6.2, 4.4), 3), tiles, walls, 0.5)
    _houses(land, land.beside(0.5, 7.5, (6.2, 4.6), 3), tiles, walls)
    _houses(land, land.beside(-32, 11, (6.2, 4.6), 3, 2), tiles, walls, 0)
    for x, z in land.beside(-9.9, 8, (1.4, 1.4), 3, 1.5):
        nature.willow(m, x, z, rng.uniform(0.95, 1.15), rng)
    for x, z in land.scatter(16, (10, 8), 0):
        nature.field(m, x, z, 9, 7, rng.choice(("#8fd060", "#f2d84c", "#6fbc58")))
    _houses(land, land.scatter(7, (7, 6), 3), tiles, walls, 0)
    _trees(land, land.scatter(190, (2.8, 2.8), 4), t.crowns)
    for x, z in land.scatter(14, (1.5, 1.5), 3):
        nature.bamboo(m, x, z, rng.uniform(0.9, 1.3), rng)
    land.undergrowth(340, ("#fbe9ef", "#f8d24c", "#f7b3c2"))


def _autumn_hills(land):
    m, t, rng = land.m, land.t, land.rng

    def river(x):
        return -17.5 + 2.6 * math.sin(x * 0.11 - 1.2)

    land.ground()
    land.road()
    land.river(river, 5)
    _crossing(land, 2, river(2), 10, p.WOOD_LIGHT, p.VERMILION)
    _road_lamps(land, 13)
    _stalls(land, [(26, -2.3)])
    _landmark(land, -6, 46, (8, 8), lambda m, t: buildings.pagoda(m, t, 4))
    for count, radius, height in ((12, 9.5, 11), (18, 6, 5.5)):
        for x, z in land.scatter(count, (radius * 1.7, radius * 1.7), height, 0.6):
            shoulders = nature.hill(m, x, z, radius, height * rng.uniform(0.8, 1.15), rng, "#c4b65a", "#cdbca8",
                                    "#a9b058")
            for u, y, v in rng.sample(shoulders, round(radius * 1.3)):
                if rng.random() < 0.5:
                    nature.pine(m, u, v, rng.uniform(0.6, 0.95), rng, y=y - 0.3)
                else:
                    nature.broad_tree(m, u, v, rng.uniform(0.65, 0.95), rng, rng.choice(t.crowns), y - 0.3)
    thatch, walls = ("#c9a24c", "#b88f44"), ("#e6cfa0", "#d9bd8c")
    _houses(land, land.beside(0.8, 9, (6.2, 4.6), 3), thatch, walls, 0)
    _houses(land, land.scatter(10, (7, 6), 3), thatch, walls, 0)
    for x, z in land.scatter(10, (10, 8), 0):
        nature.field(m, x, z, 9, 7, rng.choice(("#f0c444", "#e8a838")))
    for x, z in land.scatter(16, (2, 2), 1.5, 0.4):
        with m.at((x, 0, z)):
            buildings.haystack(m)
    _trees(land, land.scatter(170, (2.8, 2.8), 4), t.crowns)
    for x, z in land.scatter(60, (2.2, 2.2), 4):
        nature.pine(m, x, z, rng.uniform(0.9, 1.4), rng)
    land.undergrowth(300, ("#e2552f", "#f08a30", "#f2bd3c"))


def _palace(m, t):
    """The emperor's halls, one behind the other, seen over the prison's back wall."""
    m.rect((0, masonry.YARD, 0), (28, 30), t.paving)
    for a, b in (((-14, -15), (-4, -15)), ((4, -15), (14, -15)), ((-14, -15), (-14, 15)), ((14, -15), (14, 15))):
        masonry.wall(m, a, b, 2.2, 0.6, t.rampart, t.rampart_tile, tile_width=1.0)
    for z, width, depth, height in ((-15, 7.5, 3, 2.6), (-3, 15, 6.5, 3.4), (10, 12, 5.5, 3.0)):
        with m.at((0, 0, z)):
            buildings.hall(m, t, width, depth, height, t.rampart_tile, 5, 0.7, upper=width > 12)


def _city_lot(land, x, z, tiles, walls):
    """A piece of street, and behind it a house, a garden or a market stall."""
    m, t, rng = land.m, land.t, land.rng
    m.rect((x, masonry.YARD, z - 1.9), (CITY_LOT, 8), mix(t.road, t.paving, rng.uniform(0.2, 0.5)))
    use = rng.random()
    if use < 0.74:
        _houses(land, [(x, z + 0.4)], tiles, walls, 0.4, (6, 9))
    elif use < 0.96:
        m.rect((x, masonry.PAVING, z + 0.3), (7.5, 4), t.grass[1])
        _trees(land, [(x, z + 0.5)], t.crowns)
    else:
        with m.at((x, 0, z)):
            buildings.stall(m, t, rng.choice(AWNINGS), rng.choice(WARES))


def _capital(land):
    m, t = land.m, land.t
    land.canal(-17, -11.5, "#e6e2d8")
    land.road(paved=True)
    _crossing(land, -3, -14.25, 9, "#efebe0", p.WHITE)
    _boats(land, [(9, -14), (-17, -14)])
    _road_lamps(land, 14)
    for x in (-13, 5, 22, 40):
        if land.claim(x, -9.8, 0.5, 0.5):
            buildings.banner(m, x, -9.8, 3.6, p.VERMILION)
    _stalls(land, [(x, -2.3) for x in (21, 24, 30, 33, 39)])
    _landmark(land, 0, 75, (29, 33), _palace)
    _landmark(land, -22, 44, (8, 8), lambda m, t: buildings.pagoda(m, t, 5))
    tiles, walls = ("#5a7886", "#68727c", "#4a8a7a", "#6b7f8e"), ("#fff8e6", "#ffefcc", "#fadcb8")
    _houses(land, land.beside(0.5, 7.5, (6.2, 4.6), 3), tiles, walls, 0.6)
    for z in (*range(-22, -105, -11), *range(11, 150, 11)):
        for x, _ in land.beside(z, CITY_LOT, (CITY_LOT - 0.1, 6), 3):
            _city_lot(land, x, z, tiles, walls)
    _trees(land, land.beside(-9.9, 9, (1.4, 1.4), 3), t.crowns[1:2], (0.9, 1.05))
    _trees(land, land.scatter(30, (2.6, 2.6), 4, 0.4), t.crowns)
    land.undergrowth(50, ("#f27a9a", p.WHITE))


_SETTINGS = {"spring": _canal_town, "autumn": _autumn_hills, "capital": _capital}
