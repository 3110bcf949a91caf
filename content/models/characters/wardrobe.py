"""Hats, whiskers and belongings. Each function here returns, or is, an entry for a Look's `extras`."""

from kit import darker, outline, palette

from .body import BELT, paint_trunk
from .head import EYE, FACE_DEPTH, cheek, decal, oval, ring, stroke

GRIME = "#8a7050"
OPEN = (False, True)


def topknot(ribbon):
    def build(mesh, look, fine):
        with mesh.bone("Head"):
            if fine:
                mesh.lathe((0, 1.52, -0.03), [(0.085, 0), (0.075, 0.06), (0.125, 0.11), (0.07, 0.2)],
                           [ribbon, look.hair, look.hair], sides=6, caps=OPEN)
            else:
                mesh.lathe((0, 1.5, -0.03), [(0.09, 0), (0.13, 0.11), (0, 0.24)], [ribbon, look.hair], 4, caps=OPEN)

    return build


def forelock(mesh, look, fine):
    if fine:
        with mesh.bone("Head"):
            decal(mesh, (0, 1.365), [(-0.13, 0), (0.05, 0), (-0.01, -0.065)], look.hair)
            decal(mesh, (0, 1.365), [(0.02, 0), (0.15, 0), (0.06, -0.045)], look.hair)


def headband(colour):
    def build(mesh, _look, fine):
        with mesh.bone("Head"):
            mesh.loft([ring(fine, 1.335, 1.08), ring(fine, 1.43, 0.97)], colour, caps=(False, False))
            if fine:
                for sign in (-1, 1):
                    mesh.polygon([(0, 1.39, -0.32), (sign * 0.17, 1.3, -0.38), (sign * 0.07, 1.2, -0.37)], colour,
                                 both_sides=True)

    return build


def jailer_cap(mesh, _look, fine):
    with mesh.bone("Head"):
        mesh.loft([ring(fine, 1.35, 1.11), ring(fine, 1.43, 1.09), ring(fine, 1.76, 0.72, -0.03)],
                  [palette.VERMILION, palette.BLACK], top="#3d3944", caps=OPEN)
        feather = [(0.3, 1.42, 0), (0.33, 1.7, 0.03), (0.42, 1.93, -0.14), (0.38, 1.62, -0.13)]
        mesh.polygon(feather, palette.LANTERN, both_sides=True)
        if fine:
            with mesh.at((0, 1.52, 0.285), pitch=67):
                mesh.disc((0, 0.008, 0), 0.06, palette.GOLD, sides=6)


def kerchief(colour):
    def build(mesh, _look, fine):
        with mesh.bone("Head"):
            puff = [ring(fine, 1.58, 1.1)] if fine else []
            mesh.loft([ring(fine, 1.35, 1.1), *puff, ring(fine, 1.7, 0.72)], colour, caps=OPEN)
            if fine:
                for sign in (-1, 1):
                    mesh.polygon([(0, 1.4, -0.33), (sign * 0.2, 1.42, -0.42), (sign * 0.1, 1.22, -0.38)], colour,
                                 both_sides=True)

    return build


def scholar_cap(colour):
    def build(mesh, _look, fine):
        with mesh.bone("Head"):
            mesh.box((0, 1.44, -0.02), (0.44, 0.27, 0.44), colour, top=darker(colour, 0.2), taper=1.15)
            if fine:
                mesh.box((0, 1.5, 0.215), (0.09, 0.09, 0.04), palette.PAPER)
                for sign in (-1, 1):
                    mesh.quad((sign * 0.04, 1.62, -0.28), (sign * 0.12, 1.62, -0.28), (sign * 0.22, 1.05, -0.48),
                              (sign * 0.12, 1.03, -0.48), colour, both_sides=True)

    return build


def straw_hat(mesh, _look, fine):
    """Is pushed back, or the camera would never see the face."""
    with mesh.bone("Head"), mesh.at((0, 1.44, -0.08), pitch=-24):
        if fine:
            mesh.lathe((0, 0, 0), [(0.47, 0), (0.13, 0.2), (0, 0.29)], [palette.STRAW, palette.GREEN], sides=10)
        else:
            mesh.cone((0, 0, 0), 0.48, 0.29, palette.STRAW, sides=6)


def skullcap(colour):
    def build(mesh, _look, fine):
        with mesh.bone("Head"):
            mesh.loft([ring(fine, 1.38, 1.08), ring(fine, 1.45, 1.04), ring(fine, 1.6, 0.55)], [palette.GOLD, colour],
                      caps=OPEN)
            mesh.sphere((0, 1.64, 0), 0.055, palette.LANTERN, sides=4, rings=2)

    return build


def moustache(droop):
    def build(mesh, look, fine):
        if fine:
            with mesh.bone("Head"):
                for sign in (-1, 1):
                    decal(mesh, (0, 1.1), [(sign * 0.01, 0.008), (sign * 0.08, 0.004), (sign * 0.15, -droop),
                                           (sign * 0.05, -0.026)], look.whiskers, layer=4)

    return build


def goatee(length):
    def build(mesh, look, _fine):
        with mesh.bone("Head"):
            mesh.rod((0, 1.0, FACE_DEPTH - 0.04), (0, 1.0 - length, FACE_DEPTH + 0.05), 0.09, look.whiskers, 4,
                     end_radius=0)

    return build


def full_beard(mesh, look, fine):
    with mesh.bone("Head"):
        jaw = [(x, 1.015 if z > 0.28 else 1.13, z) for x, _, z in ring(fine, 0, 1.03)]
        jowl = ring(fine, 0.98, 1.05, 0.01)
        chin = ring(fine, 0.87, 0.72, 0.07)
        front = [index for index, point in enumerate(jaw) if point[2] > 0]
        for left, right in zip(front, front[1:]):
            for lower, upper in ((chin, jowl), (jowl, jaw)):
                mesh.quad(lower[left], upper[left], upper[right], lower[right], look.whiskers)


def eyepatch(mesh, _look, fine):
    with mesh.bone("Head"):
        decal(mesh, EYE, oval(0.075, 0.078, sides=6 if fine else 4), palette.INK, layer=3)
        if fine:
            stroke(mesh, (0, 0), [(-0.1, 1.345), (0.19, 1.14)], 0.024, palette.INK, layer=3)


def convict_mark(mesh, look, fine):
    """Is the character for "prisoner", a man in a box, painted on the back."""
    def square(half):
        return [(x, 0.68 + y) for x, y in outline.rectangle(2 * half, 2 * half)]

    with mesh.bone("Chest"):
        paint_trunk(mesh, look, square(0.11), palette.INK, side=-1)
        paint_trunk(mesh, look, square(0.085), look.coat, side=-1, layer=2)
        if fine:
            for sign in (-1, 1):
                paint_trunk(mesh, look, [(0, 0.76), (sign * 0.075, 0.61), (-sign * 0.005, 0.68)], palette.INK, -1,
                            layer=3)


def grime(mesh, look, fine):
    with mesh.bone("Chest"):
        paint_trunk(mesh, look, [(x - 0.07, y + 0.63) for x, y in oval(0.07, 0.055, 5)], GRIME, layer=3)
    if fine:
        with mesh.bone("Head"):
            cheek(mesh, -1, 1.19, (0.045, 0.04), GRIME)
            decal(mesh, (0.125, 1.06), oval(0.045, 0.03, 5), GRIME)
            for x, lean in ((-0.2, -0.16), (0.16, 0.2)):
                mesh.polygon([(x, 1.46, 0.1), (x + 0.05, 1.46, 0.06), (x + lean, 1.7, 0.1)], palette.STRAW,
                             both_sides=True)


def head_towel(mesh, _look, _fine):
    with mesh.bone("Head"):
        mesh.box((0, 1.5, 0.13), (0.32, 0.08, 0.2), "#9fd3e6")


def apron(colour):
    def build(mesh, look, fine):
        front = look.depth
        with mesh.bone("Hips"):
            mesh.quad((-0.15, BELT[0], front + 0.012), (0.15, BELT[0], front + 0.012),
                      (0.19, 0.24, front * 1.3 + 0.012), (-0.19, 0.24, front * 1.3 + 0.012), colour, facing=(0, 0, 1))
        with mesh.bone("Chest"):
            paint_trunk(mesh, look, [(-0.15, BELT[1]), (0.15, BELT[1]), (0.1, 0.73), (-0.1, 0.73)], colour, layer=3)

    return build


def badge(mesh, look, fine):
    with mesh.bone("Chest"):
        for side in (-1, 1):
            paint_trunk(mesh, look, [(x, y + 0.665) for x, y in oval(0.1, 0.1, 8 if fine else 4)], palette.PAPER, side,
                        3)
            if fine:
                paint_trunk(mesh, look, [(0, 0.72), (0.05, 0.665), (0, 0.61), (-0.05, 0.665)], palette.VERMILION, side,
                            4)


def sabre(mesh, _look, fine):
    if fine:
        with mesh.bone("Hips"):
            mesh.beam((-0.27, 0.5, 0.1), (-0.3, 0.3, -0.42), 0.04, palette.LACQUER, height=0.08)
            mesh.rod((-0.27, 0.5, 0.1), (-0.26, 0.57, 0.27), 0.04, palette.GOLD, sides=3)


def medicine_gourd(mesh, _look, fine):
    if fine:
        with mesh.bone("Hips"):
            mesh.lathe((0.2, 0.28, 0.22), [(0, 0), (0.09, 0.07), (0.03, 0.15), (0.055, 0.19), (0, 0.26)], palette.OCHRE,
                       5)


def bundle(colour):
    def build(mesh, look, fine):
        with mesh.bone("Chest"):
            mesh.sphere((0, 0.7, -look.depth - 0.12), (0.24, 0.18, 0.16), colour, sides=6 if fine else 4, rings=3)
            paint_trunk(mesh, look, [(0.14, 0.8), (0.06, 0.8), (-0.14, 0.6), (-0.14, 0.53)], colour, layer=3)

    return build


def official_hat(mesh, _look, fine):
    """A magistrate's black gauze hat, with its two wings standing out at the back."""
    with mesh.bone("Head"):
        mesh.loft([ring(fine, 1.36, 1.1), ring(fine, 1.5, 1.08), ring(fine, 1.58, 0.8)], palette.BLACK, top="#3d3944",
                  caps=OPEN)
        mesh.box((0, 1.62, -0.14), (0.3, 0.2, 0.2), palette.BLACK, top="#3d3944")
        for sign in (-1, 1):
            mesh.box((sign * 0.4, 1.56, -0.22), (0.5, 0.09, 0.03), palette.BLACK)
        if fine:
            mesh.box((0, 1.42, 0.3), (0.12, 0.06, 0.03), palette.GOLD)


def bun(colour):
    """Hair drawn up into a knot, held with a pin."""
    def build(mesh, look, fine):
        with mesh.bone("Head"):
            mesh.sphere((0, 1.5, -0.2), 0.15, look.hair, sides=6 if fine else 4, rings=3)
            if fine:
                mesh.rod((-0.2, 1.52, -0.22), (0.2, 1.55, -0.22), 0.02, colour, 3)

    return build


def fox_ears(mesh, look, fine):
    with mesh.bone("Head"):
        for sign in (-1, 1):
            mesh.polygon([(sign * 0.12, 1.5, 0), (sign * 0.3, 1.5, 0), (sign * 0.24, 1.78, -0.02)], look.hair,
                         both_sides=True)
            if fine:
                mesh.polygon([(sign * 0.16, 1.52, 0.01), (sign * 0.26, 1.52, 0.01), (sign * 0.23, 1.68, 0)],
                             palette.WHITE, both_sides=True)


def rosary(mesh, look, fine):
    if fine:
        with mesh.bone("Chest"):
            paint_trunk(mesh, look, [(-0.16, 0.8), (-0.1, 0.8), (0.12, 0.52), (0.06, 0.52)], palette.WOOD_DARK, layer=3)
