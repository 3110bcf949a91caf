"""The prison itself, apart from its rooms: the ground of the courts, the outer wall, the gate, lamps and trees."""

import random

from kit import darker, lighter, mix
from kit import palette as p
from models.prison import buildings, nature, props
from models.prison.masonry import GROUND, PAVING, YARD
from prisons import grounds

BACK_RAMPART = 2.3
FRONT_RAMPART = 0.85


def draw(m, t, prison):
    rng = random.Random(prison.id)
    _ground(m, t, prison, rng)
    stretches = grounds.outer_wall(prison)
    tall_corners = {end for stretch in stretches if stretch.back for end in (stretch.a, stretch.b)}
    for a, b, back in stretches:
        buildings.rampart(m, t, a, b, BACK_RAMPART if back else FRONT_RAMPART, () if back else tall_corners)
    with m.at((prison.gate, 0, 0)):
        buildings.gatehouse(m, t)
    for x, z in grounds.towers(prison):
        with m.at((x, 0, z)):
            buildings.tower(m, t)
    for x, z in grounds.lamps(prison):
        buildings.lamp_post(m, t, x, z)
    low = 0
    for x, z, may_be_tall in grounds.ornaments(prison):
        if may_be_tall:
            _planted_tree(m, t, x, z, rng)
        else:
            with m.at((x, 0, z)):
                _LOW_ORNAMENTS[low % len(_LOW_ORNAMENTS)](m, t, rng)
            low += 1


def _ground(m, t, prison, rng):
    for court in prison.courts:
        m.rect((court.centre[0], YARD, court.centre[1]), court.size, t.yard)
    rooms = [grounds.in_plan(prison, room.bounds) for room in prison.drawn_rooms]
    under_rooms = grounds.squares([room.grown(-0.6) for room in rooms])
    m.rect((prison.gate, YARD + 0.005, -2), (4.2, 4), t.yard)
    approach = grounds.squares([grounds.Rect(prison.gate - 2, -4, prison.gate + 2, 0)])
    paved = grounds.paved_squares(prison) | approach
    for x, z in sorted(paved - under_rooms):
        colour = mix(darker(t.paving, 0.09), lighter(t.paving, 0.25), rng.random())
        m.rect((x + 0.5, PAVING, z + 0.5), (0.93, 0.93), colour)
    for x, z in sorted(grounds.squares(prison.courts) - paved - grounds.squares([room.grown(0.5) for room in rooms])):
        if rng.random() < 0.2 / t.grade:
            props.tuft(m, x + rng.random(), z + rng.random(), rng.uniform(0.16, 0.26), t.grass[0], YARD)


def _planted_tree(m, t, x, z, rng):
    m.cylinder((x, GROUND, z), 0.62, 0.26, p.STONE, 6, t.grass[0])
    if rng.random() < 0.25:
        nature.bamboo(m, x, z, 0.8, rng)
    else:
        nature.broad_tree(m, x, z, rng.uniform(0.68, 0.85), rng, rng.choice(t.crowns))


def _flower_bed(m, t, rng):
    m.box((0, GROUND, 0), (1.2, 0.25, 1.2), p.STONE, t.grass[0])
    nature.crown(m, (0, 0.42, 0), 0.5, p.LEAF)
    for x, z in props.ring(4, 0.3, rng.random()):
        m.sphere((x, 0.72, z), 0.12, t.crowns[1], 4, 2)


def _stores(m, t, rng):
    with m.casting_shadow(PAVING):
        props.jar(m, -0.25, -0.25, 0.65, "#7a5236", y=GROUND)
        props.chest(m, t, 0.15, 0.3, 0.8, 0.6, 0.55, GROUND, p.WOOD_LIGHT)
        props.sack(m, 0.35, -0.3, 0.55, y=GROUND)


_LOW_ORNAMENTS = (_flower_bed, lambda m, t, rng: buildings.well(m, t), _flower_bed, _stores)
