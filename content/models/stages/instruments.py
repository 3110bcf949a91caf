"""The sets of the six instrument cutscenes. Each is built around the prisoner's clip in punishments.py."""

import math

from kit import GLOW, SHADE, palette, with_alpha

from ..characters.clips.motion import SEAT_HEIGHT, keys, wave
from ..characters.clips.punishments import BENCH_HEIGHT, DONKEY_SADDLE, chilli_blaze, donkey_rocking
from ..characters.hand_props import CHILLI, FOAM
from .stage import GONE, Stage

UPRIGHT = (0, 0, 0)
ICE = "#a9e2f5"
GOLDEN_ANGLE = 2.4  # Spreads any number of things evenly around a circle.


def _around(index, radius, y):
    return (radius * math.cos(index * GOLDEN_ANGLE), y, radius * math.sin(index * GOLDEN_ANGLE))


def _brief(age):
    """Returns the scale of something that pops up and dwindles."""
    return keys(age, (0, GONE), (0.15, 1), (0.8, 1), (0.97, GONE))


def _stool(mesh):
    mesh.lathe((0, 0, 0), [(0.22, 0), (0.3, SEAT_HEIGHT / 2), (0.25, SEAT_HEIGHT)], palette.LACQUER, top=palette.GOLD)
    mesh.contact_shadow((0, 0, 0), 0.32)


def wooden_donkey():
    stage = Stage(3001, palette.VERMILION)
    stage.helper_spot((1.45, 0, 0), -45)
    stage.scenery.contact_shadow((0, 0, 0), (0.8, 1.5))
    donkey = stage.part("Donkey", lambda t: (*donkey_rocking(t), 1))
    arc = [(z / 4, 0.07 + 0.32 * (z / 4) ** 2) for z in range(-4, 5)]
    for x in (-0.32, 0.32):
        for (z0, y0), (z1, y1) in zip(arc, arc[1:]):
            donkey.beam((x, y0, z0), (x, y1, z1), 0.1, palette.GOLD)
        for z in (-0.5, 0.5):
            donkey.beam((x, 0.16, z), (x * 0.45, 0.65, z * 0.75), 0.12, palette.WOOD)
    donkey.rod((0, 0.68, -0.6), (0, 0.68, 0.58), 0.26, palette.WOOD_LIGHT, sides=8, ends=palette.STRAW)
    donkey.box((0, 0.62, 0), (0.56, DONKEY_SADDLE - 0.62, 0.5), palette.JADE, bevel=0.08, top=palette.GOLD)
    donkey.rod((0, 0.85, -0.6), (0, 0.6, -0.98), 0.03, palette.ROPE, end_radius=0.09)
    donkey.beam((0, 0.75, 0.45), (0, 1.2, 0.72), 0.22, palette.WOOD_LIGHT, height=0.28)
    donkey.rod((-0.22, 1.2, 0.52), (0.22, 1.2, 0.52), 0.035, palette.WOOD_DARK)
    with donkey.at((0, 1.05, 0.8), pitch=14):
        donkey.box((0, 0, 0.05), (0.38, 0.38, 0.46), palette.WOOD_LIGHT, bevel=0.06)
        donkey.box((0, 0.02, 0.38), (0.34, 0.27, 0.28), palette.PAPER, bevel=0.05)
        for sign in (-1, 1):
            donkey.box((sign * 0.052, -0.07, 0.49), (0.095, 0.11, 0.04), palette.WHITE)
            donkey.sphere((sign * 0.16, 0.29, 0.2), 0.085, palette.WHITE)
            donkey.sphere((sign * 0.195, 0.3 + sign * 0.02, 0.255), 0.04, palette.BLACK, sides=6, rings=3)
            with donkey.at((sign * 0.13, 0.34, -0.08), roll=-sign * 48, scale=(1, 1, 0.5)):
                donkey.lathe((0, 0, 0), [(0.04, 0), (0.1, 0.24), (0, 0.52)], palette.WOOD, sides=6)
    return stage


def chilli_feast():
    stage = Stage(3101, palette.OCHRE)
    stage.helper_spot((1.25, 0, 0.2), -55)
    mesh = stage.scenery
    _stool(mesh)
    mesh.box((0, 0.42, 0.85), (1.3, 0.08, 0.7), palette.WOOD, top=palette.WOOD_LIGHT)
    mesh.contact_shadow((0, 0, 0.85), (1.2, 0.6))
    for x in (-0.55, 0.55):
        for z in (0.58, 1.12):
            mesh.box((x, 0, z), (0.09, 0.42, 0.09), palette.WOOD_DARK)
    for at, size in (((0, 0.5, 0.85), 0.9), ((-0.46, 0.5, 0.95), 0.5), ((0.46, 0.5, 0.95), 0.5),
                     ((-1.15, 0, 0.1), 1.5)):
        with mesh.at(at, scale=size):
            mesh.lathe((0, 0, 0), [(0.16, 0), (0.32, 0.1), (0.34, 0.15), (0, 0.2)],
                       [palette.PORCELAIN, "#4f7fc0", "#8f1a14"], 10)
            for index in range(11):
                mesh.rod(_around(index, 0.07, 0.27 - 0.006 * index), _around(index + 0.25, 0.33, 0.19), 0.05, CHILLI,
                         sides=5, end_radius=0, ends=palette.LEAF)
    flame = stage.part("Flame",
                       lambda t: ((-0.18, 1.27, 0.1), (72, -58, 0),
                                  max(chilli_blaze(t) * (1 + 0.14 * wave(t, 12)), GONE)))
    with flame.material(GLOW):
        for index in range(6):
            with flame.at(yaw=60 * index), flame.at(pitch=9 if index else 0, scale=0.65 + 0.07 * (5 - index)):
                flame.lathe((0, 0, 0), [(0.03, 0), (0.14, 0.45), (0.23, 0.95), (0, 1.6)],
                            ["#fff2a8", "#ffc23c", "#ff6a28"], sides=5)
    for sign in (-1, 1):
        steam = stage.part(f"Steam{sign + 1}",
                           lambda t: ((0.05 + sign * 0.18, 1.4, sign * 0.28 - 0.12), (0, -58, -sign * 35),
                                                          max(chilli_blaze(t) * (1 + 0.2 * wave(t, 10)), GONE)))
        for y, radius in ((0.1, 0.06), (0.26, 0.1), (0.48, 0.15)):
            steam.sphere((0, y, 0), radius, palette.WHITE, sides=6)
    return stage


def ice_block():
    stage = Stage(3102, palette.INDIGO)
    stage.helper_spot((1.2, 0, -0.1), -65)
    mesh = stage.scenery
    mesh.disc((0, 0.01, 0), 1.0, ICE, sides=9)
    for index in range(7):
        with mesh.at(_around(index + 1, 1.45, 0), yaw=37 * index):
            mesh.box((0, 0, 0), 0.16 + 0.03 * (index % 4), ICE, top=FOAM, bevel=0.03)
    block = stage.part("Ice", lambda t: ((0.012 * wave(t, 12), keys(t, (0.76, 0), (0.84, 0.14), (0.92, 0)), 0), UPRIGHT,
                                         1))
    with block.material(SHADE):
        block.box((0, 0.01, 0), (1.05, 0.86, 0.95), with_alpha(ICE, 0.55), top=with_alpha(FOAM, 0.7), bevel=0.1)
        for x, width in ((-0.3, 0.12), (-0.12, 0.04)):
            block.quad((x, 0.15, 0.48), (x + width, 0.15, 0.48), (x + width + 0.25, 0.7, 0.48), (x + 0.25, 0.7, 0.48),
                       with_alpha(FOAM, 0.7), facing=(0, 0, 1))
    for index in range(9):
        block.sphere(_around(index, 0.42, 0.86), (0.14, 0.06, 0.14), FOAM, sides=6, rings=3)
    for flake in stage.swarm("Snow", 16, lambda index,
                             age: (_around(index + 0.3 * wave(age), 0.6 + 0.06 * index, 3 - 2.9 * age),
                                                            (0, 0, 180 * age), _brief(age))):
        for roll in (0, 60, 120):
            with flake.at(roll=roll):
                flake.beam((-0.08, 0, 0), (0.08, 0, 0), 0.022, FOAM)
    return stage


def pincushion_cure():
    stage = Stage(3103, palette.TEAL)
    stage.helper_spot((1.2, 0, -0.75), -58)
    mesh = stage.scenery
    _stool(mesh)
    with mesh.at((-1.2, 0, -0.3)):
        mesh.contact_shadow((0, 0, 0), 0.4)
        mesh.sphere((0, 0.25, 0), (0.42, 0.27, 0.42), palette.VERMILION, sides=10, rings=5)
        for index in range(7):
            end = _around(index, 0.15 + 0.05 * index, 1.3 - 0.07 * index)
            mesh.rod((0, 0.2, 0), end, 0.01, palette.STEEL, end_radius=0.025)
            mesh.sphere(end, 0.065, (palette.GOLD, palette.JADE, palette.LANTERN)[index % 3], sides=6)
    ouch = stage.part("Ouch", lambda t: ((0.25, 0.6, -0.1), (0, 0, 90 * t),
                                         keys(t, (0.38, GONE), (0.44, 1), (0.52, 1.1), (0.6, GONE))))
    with ouch.material(GLOW):
        burst = [((0.2, 0.45)[index % 2] * math.cos(math.tau * index / 16),
                  (0.2, 0.45)[index % 2] * math.sin(math.tau * index / 16))
                 for index in range(16)]
        ouch.slab((0, 0, 0), burst, 0.03, palette.GOLD)
    return stage


def tickling_feather():
    stage = Stage(3104, "#c9718a")
    stage.helper_spot((1.08, 0, 0.4), -80)
    mesh = stage.scenery
    mesh.contact_shadow((0, 0, 0), (0.8, 1.0))
    mesh.box((0, BENCH_HEIGHT - 0.1, 0), (0.8, 0.1, 1.0), palette.WOOD, top=palette.WOOD_LIGHT)
    for x in (-0.32, 0.32):
        for z in (-0.4, 0.4):
            mesh.box((x, 0, z), (0.1, BENCH_HEIGHT - 0.1, 0.1), palette.WOOD_DARK)
    mesh.box((0, BENCH_HEIGHT, 0.27), (0.76, 0.22, 0.06), palette.INDIGO, top=palette.GOLD)
    with mesh.at((-1.2, 0, -0.4)):
        mesh.contact_shadow((0, 0, 0), 0.25)
        mesh.lathe((0, 0, 0), [(0.15, 0), (0.27, 0.3), (0.11, 0.6), (0.16, 0.7)],
                   [palette.PORCELAIN, "#4f7fc0", palette.PORCELAIN], 10)
        for roll, colour in ((-24, palette.JADE), (0, palette.BLOSSOM), (24, palette.GOLD)):
            with mesh.at((0, 0.6, roll / 600), roll=roll):
                mesh.slab((0, 0, 0), [(0, 0), (0.13, 0.45), (0.12, 0.7), (0, 0.95), (-0.12, 0.7), (-0.13, 0.45)], 0.02,
                          colour)

    def tear(index, age):
        flight = age * 2 % 1
        return (((-1) ** index * (0.25 + 0.75 * flight), 1.35 + 1.1 * flight - 1.7 * flight ** 2, 0), UPRIGHT,
                _brief(flight))

    for drop in stage.swarm("Tear", 7, tear):
        drop.lathe((0, 0, 0), [(0, -0.05), (0.045, -0.01), (0, 0.09)], palette.WATER, sides=6)
    return stage


def bubble_barrel():
    stage = Stage(3201, palette.JADE)
    stage.helper_spot((1.35, 0, 0.1), -85)
    stage.scenery.contact_shadow((0, 0, 0), 0.75)
    barrel = stage.part("Barrel", lambda t: ((0, 0.02, 0), (2 * wave(t, 4), 0, 2.5 * wave(t, 4, 0.25)), 1))
    stave, hoop = palette.WOOD_LIGHT, palette.IRON
    barrel.lathe((0, 0, 0),
                 [(0.6, 0), (0.66, 0.15), (0.69, 0.24), (0.73, 0.5), (0.72, 0.76), (0.7, 0.85), (0.67, 1.0), (0.6, 1.0),
                  (0.6, 0.93)], [stave, hoop, stave, stave, hoop, stave, palette.WOOD, palette.WOOD], sides=12,
                 top=palette.WATER)
    for index in range(13):
        barrel.sphere(_around(index, 0.55, 1.0), 0.12 + 0.025 * (index % 3), FOAM, sides=6)

    def rising(index, age):
        return (_around(index + 0.1 * wave(age, 2), 0.5 + 0.7 * age, 1 + 2 * age), UPRIGHT,
                _brief(age) * (0.6 + 0.2 * (index % 4)))

    for index, bubble in enumerate(stage.swarm("Bubble", 14, rising)):
        with bubble.material(SHADE):
            bubble.sphere((0, 0, 0), 0.17, with_alpha((ICE, palette.BLOSSOM, FOAM)[index % 3], 0.55), sides=10, rings=6)
        bubble.sphere((-0.06, 0.08, 0.12), 0.03, FOAM, sides=5, rings=3)
    return stage


def build(package):
    for make in (wooden_donkey, chilli_feast, ice_block, pincushion_cure, tickling_feather, bubble_barrel):
        make().write(package)
