"""What characters hold and wear during a clip. A prop's origin is in the hand, and a tool points along +z.

GameConfig.json's AllActorAnim says which prop goes in which slot for each clip.
"""

from kit import SHADE, Mesh, Node, palette, with_alpha, write_model

FOAM = "#f4fbff"
CHILLI = "#d8281e"


def _handle(mesh, start, end, radius=0.022, colour=palette.WOOD_LIGHT):
    mesh.rod((0, 0, start), (0, 0, end), radius, colour, sides=4)


def _rice_bowl(mesh, at):
    mesh.lathe(at, [(0.06, 0), (0.125, 0.07), (0.13, 0.1), (0, 0.16)], [palette.PORCELAIN, "#4f7fc0", palette.WHITE],
               sides=6)


def bowl(mesh):
    _rice_bowl(mesh, (0, 0.04, 0.03))


def cup(mesh):
    mesh.lathe((-0.05, 0.02, 0.03), [(0.05, 0), (0.11, 0.1)], palette.CLAY, sides=6, top=palette.WATER)


def chopsticks(mesh):
    for x in (-0.015, 0.015):
        mesh.rod((x * 2, 0.03, -0.08), (x, 0.03, 0.22), 0.013, palette.LACQUER, sides=3)


def meal_tray(mesh):
    mesh.box((-0.21, 0.02, 0.08), (0.48, 0.035, 0.3), palette.LACQUER)
    _rice_bowl(mesh, (-0.3, 0.055, 0.09))
    mesh.cone((-0.09, 0.055, 0.09), 0.085, 0.09, palette.LEAF, sides=5)


def steamers(mesh):
    profile = [(0.23, y) for y in (0, 0.11, 0.14, 0.25, 0.28)] + [(0, 0.36)]
    mesh.lathe((-0.21, -0.03, 0.17), profile, [palette.STRAW, palette.WOOD] * 2 + [palette.WOOD_LIGHT], sides=7)


def laundry(mesh):
    mesh.box((-0.21, -0.05, 0.14), (0.4, 0.14, 0.32), palette.WOOD_LIGHT, taper=1.15)
    for layer, colour in enumerate((palette.WHITE, "#bcdcea", palette.WHITE)):
        with mesh.at((-0.21, 0.09 + 0.07 * layer, 0.15), yaw=9 * (layer - 1)):
            mesh.box((0, 0, 0), (0.36, 0.07, 0.27), colour)


def cangue(mesh):
    mesh.box((0, -0.04, 0.1), (0.7, 0.06, 0.82), palette.WOOD, top=palette.WOOD_LIGHT)
    for x in (-0.26, 0.26):
        mesh.rect((x, 0.025, 0.1), (0.07, 0.82), palette.IRON)


def book(mesh):
    for sign in (-1, 1):
        with mesh.at((-0.2, 0.04, 0.06), roll=14 * sign):
            mesh.box((sign * 0.105, 0, 0), (0.21, 0.025, 0.27), palette.INDIGO, top=palette.PAPER)
            for column in (0.06, 0.11, 0.16):
                mesh.rect((sign * column, 0.03, 0), (0.015, 0.19), palette.INK)


def incense(mesh):
    for lean in (-0.05, 0, 0.05):
        mesh.rod((-0.05, 0, 0.04), (lean - 0.05, 0.26, 0.2), 0.012, palette.VERMILION, sides=3, ends=palette.FIRE)


def sponge(mesh):
    mesh.sphere((0, 0, 0.04), 0.1, palette.STRAW, sides=5, rings=3)


def suds(mesh):
    for centre, radius in (((0.2, -0.02, 0.05), 0.13), ((-0.22, -0.04, -0.02), 0.11), ((0.3, 0.2, 0), 0.06)):
        mesh.sphere(centre, radius, FOAM, sides=5, rings=3)


def hoe(mesh):
    _handle(mesh, -0.15, 0.8)
    mesh.box((0, -0.22, 0.77), (0.2, 0.25, 0.03), palette.STEEL, taper=0.4)


def dung_ladle(mesh):
    _handle(mesh, -0.12, 0.55)
    mesh.lathe((0, -0.09, 0.65), [(0.1, 0), (0.14, 0.16)], palette.WOOD, sides=6, top="#5c4a22")


def stone_lock(mesh):
    mesh.box((0, -0.22, 0), (0.18, 0.16, 0.34), palette.STONE_DARK, top=palette.STONE)
    for z in (-0.13, 0.13):
        mesh.box((0, -0.06, z), (0.08, 0.09, 0.07), palette.STONE)


def watering_can(mesh):
    mesh.lathe((0, -0.2, 0.08), [(0.13, 0), (0.1, 0.2)], palette.BRONZE, sides=6, top=palette.WATER)
    mesh.rod((0, -0.14, 0.17), (0, 0, 0.4), 0.025, palette.BRONZE, sides=4, end_radius=0.04)
    mesh.rod((0, 0, 0.41), (0, -0.35, 0.68), 0.015, palette.WATER, sides=3, end_radius=0.06)


def ladle(mesh):
    _handle(mesh, -0.08, 0.32, colour=palette.WOOD)
    mesh.lathe((0, -0.06, 0.38), [(0.04, 0), (0.09, 0.07)], palette.IRON, sides=6, top=palette.STRAW)


def spoon(mesh):
    _handle(mesh, -0.05, 0.2, 0.016, palette.PORCELAIN)
    mesh.sphere((0, 0, 0.26), (0.06, 0.02, 0.09), palette.PORCELAIN, sides=5, rings=2)


def cleaver(mesh):
    _handle(mesh, -0.06, 0.1, colour=palette.WOOD_DARK)
    mesh.box((0, -0.12, 0.21), (0.02, 0.15, 0.24), palette.STEEL)


def wet_shirt(mesh):
    mesh.sphere((-0.12, -0.04, 0.06), (0.2, 0.07, 0.13), palette.WHITE, sides=5, rings=3)


def broom(mesh):
    _handle(mesh, -0.15, 0.55, colour=palette.BAMBOO)
    with mesh.at(scale=(1, 0.4, 1)):
        mesh.rod((0, 0, 0.5), (0, 0, 0.92), 0.05, palette.STRAW, sides=6, end_radius=0.22)


def brush(mesh):
    _handle(mesh, -0.18, 0.1, 0.016, palette.BAMBOO)
    mesh.rod((0, 0, 0.1), (0, 0, 0.19), 0.028, palette.BLACK, sides=4, end_radius=0)


def saw(mesh):
    _handle(mesh, -0.06, 0.08, 0.035, palette.WOOD)
    with mesh.at(yaw=-90):
        mesh.slab((0, 0, 0), [(0.08, 0.04), (0.6, 0.02), (0.6, -0.05), (0.08, -0.12)], 0.015, palette.STEEL)


def palm_fan(mesh):
    _handle(mesh, -0.04, 0.14, 0.016)
    mesh.sphere((0, 0, 0.27), (0.015, 0.16, 0.16), palette.STRAW, sides=4, rings=4)


def cudgel(mesh):
    _handle(mesh, -0.12, 0.3, 0.032, palette.BLACK)
    mesh.rod((0, 0, 0.3), (0, 0, 0.72), 0.034, palette.VERMILION, sides=5, end_radius=0.06)


def compress(mesh):
    with mesh.at((0, -0.13, 0.27), pitch=62):
        mesh.box((0, 0, 0), (0.34, 0.05, 0.14), "#9fd3e6")


def stars(mesh):
    star = [(0, 0.11), (0.03, 0.03), (0.11, 0), (0.03, -0.03), (0, -0.11), (-0.03, -0.03), (-0.11, 0), (-0.03, 0.03)]
    for yaw in (20, 140, 260):
        with mesh.at(yaw=yaw), mesh.at((0, 0.1, 0.4), pitch=-55):
            mesh.slab((0, 0, 0), star, 0.03, palette.GOLD)


def snore(mesh):
    """Is a bubble at the nose."""
    with mesh.material(SHADE):
        mesh.sphere((0.07, -0.42, 0.4), 0.09, with_alpha("#cdeeff", 0.7), sides=6, rings=4)


def chilli(mesh):
    mesh.rod((0, 0.04, 0), (-0.06, 0.26, 0.02), 0.055, CHILLI, sides=5, end_radius=0, ends=palette.LEAF)


def giant_needle(mesh):
    _handle(mesh, -0.25, 0.25, 0.035, palette.GOLD)
    mesh.sphere((0, 0, -0.3), 0.08, palette.VERMILION, sides=6)
    mesh.rod((0, 0, 0.25), (0, 0, 0.9), 0.028, palette.STEEL, end_radius=0)


def pincushion(mesh):
    """Is the needles that have already gone in, for the body's slot."""
    for x, y, lean in ((-0.12, -0.15, 0.25), (0.1, -0.2, 0.2), (0, -0.3, 0), (0.2, -0.12, 0.1), (-0.2, -0.28, 0.05)):
        end = (x * 3.2, y + lean, -0.6)
        mesh.rod((x, y, -0.1), end, 0.008, palette.STEEL, sides=4, end_radius=0.016)
        mesh.sphere(end, 0.045, palette.VERMILION, sides=5, rings=3)


def feather(mesh):
    _handle(mesh, -0.08, 0.3, 0.014, palette.PAPER)
    with mesh.at(roll=35):
        mesh.prism((0, 0, 0), [(0, 0.18), (0.1, 0.32), (0.12, 0.52), (0, 0.76), (-0.12, 0.52), (-0.1, 0.32)], 0.015,
                   palette.JADE)
        mesh.cylinder((0, -0.005, 0.54), 0.07, 0.025, palette.GOLD, sides=6)
        mesh.cylinder((0, -0.01, 0.54), 0.04, 0.035, palette.INDIGO, sides=6)


def scrubbing_brush(mesh):
    _handle(mesh, -0.2, 0.85)
    mesh.box((0, -0.02, 0.9), (0.16, 0.05, 0.26), palette.WOOD)
    mesh.box((0, -0.11, 0.9), (0.18, 0.09, 0.28), palette.STRAW, taper=0.85)


PROPS = (bowl, cup, chopsticks, meal_tray, steamers, laundry, cangue, book, incense, sponge, suds, hoe, dung_ladle,
         stone_lock, watering_can, ladle, spoon, cleaver, wet_shirt, broom, brush, saw, palm_fan, cudgel, compress,
         stars, snore, chilli, giant_needle, pincushion, feather, scrubbing_brush)


def build(package):
    for prop in PROPS:
        mesh = Mesh()
        prop(mesh)
        write_model(package, f"models/hand_props/{prop.__name__}", Node(prop.__name__, mesh))
