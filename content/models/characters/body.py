"""A character's trunk and limbs, dressed as its Look says."""

from dataclasses import dataclass

from kit import Mesh, outline, palette

from . import skeleton
from .head import build_head

CHEST_TOP = 0.8
BELT = (0.47, 0.55)


@dataclass(frozen=True)
class Look:
    """What tells one character from another. Each of `extras` is called with the mesh, the look and `fine`."""

    coat: object
    trim: object
    sash: object
    trousers: object
    shoes: object = palette.BLACK
    skin: object = palette.SKIN
    hair: object = palette.HAIR  # None is bald.
    whiskers: object = palette.HAIR
    brow: float = 0.022
    girth: float = 1.0
    hem: float = 0.31
    bare: bool = False  # Has nothing on but a towel.
    extras: tuple = ()

    @property
    def depth(self):
        """Is how far the chest stands out from the spine."""
        return 0.17 * self.girth


def build_figure(look, fine):
    """Returns the skinned mesh of the near or the far level of detail."""
    mesh = Mesh()
    build_head(mesh, look, fine)
    _trunk(mesh, look, fine)
    for side, sign in skeleton.SIDES.items():
        _arm(mesh, look, fine, side, sign)
        _leg(mesh, look, fine, side, sign)
    for extra in look.extras:
        extra(mesh, look, fine)
    return mesh


def paint_trunk(mesh, look, corners, colour, side=1, layer=1):
    """Paints a convex outline of (x, y) on the chest, or with side -1 on the back."""
    mesh.polygon([(x, y, side * (look.depth + 0.005 * layer)) for x, y in corners], colour, facing=(0, 0, side))


def _trunk(mesh, look, fine):
    def ring(y, scale=1.0):
        width, depth = 0.46 * look.girth ** 0.7 * scale, 2 * look.depth * scale
        return [(x, y, z) for x, z in outline.rectangle(width, depth, 0.085 * scale if fine else 0)]

    top = look.skin if look.bare else look.coat
    # The sash turns with the chest, and hides the place where the skirt narrows into it.
    with mesh.bone("Hips"):
        hem = [ring(look.hem, 1.2), ring(look.hem + 0.04, 1.17)] if fine else [ring(look.hem, 1.12)]
        mesh.loft([*hem, ring(BELT[0] + 0.03, 0.85)], [look.trim, look.coat] if fine else look.coat, caps=(True, False))
    with mesh.bone("Chest"):
        chest = [ring(CHEST_TOP), ring(0.93, 0.62)] if fine else [ring(0.93, 0.9)]
        mesh.loft([ring(BELT[0], 1.03), ring(BELT[1]), *chest], [look.sash] + [top] * len(chest),
                  caps=(False, not fine))
        if fine and not look.bare:
            _crossed_collar(mesh, look)


def _crossed_collar(mesh, look):
    paint_trunk(mesh, look, [(-0.07, CHEST_TOP), (0.07, CHEST_TOP), (0, 0.73)], look.skin)
    paint_trunk(mesh, look, [(-0.12, CHEST_TOP), (-0.06, CHEST_TOP), (0.14, 0.6), (0.14, 0.55)], look.trim, layer=2)
    paint_trunk(mesh, look, [(0.12, CHEST_TOP), (0.06, CHEST_TOP), (-0.01, 0.73), (0.02, 0.69)], look.trim, layer=2)


def _arm(mesh, look, fine, side, sign):
    at = (sign * skeleton.SHOULDER_WIDTH, 0, 0)
    sides = 5 if fine else 3
    sleeve, cuff = (look.skin, look.skin) if look.bare else (look.coat, look.trim)
    width = (0.065 if look.bare else 0.085) * (1 if fine else 1.25)
    elbow, shoulder, hand = skeleton.ELBOW_HEIGHT, skeleton.SHOULDER_HEIGHT, skeleton.HAND_HEIGHT
    with mesh.bone("Arm" + side):
        round_off = [(0, shoulder + 0.06)] if fine else []
        mesh.lathe(at, [(width, elbow - 0.03), (width, shoulder + 0.01), *round_off], sleeve, sides,
                   caps=(False, not fine))
    with mesh.bone("Forearm" + side):
        if fine:
            mesh.lathe(at, [(width * 1.15, hand + 0.05), (width * 1.1, hand + 0.09), (width * 0.92, elbow + 0.04)],
                       [cuff, sleeve], sides)
            mesh.sphere((at[0], hand, 0), 0.075, look.skin, sides=5, rings=3)
        else:
            mesh.lathe(at, [(0, hand - 0.09), (width, hand + 0.05), (width, elbow + 0.03)], [look.skin, sleeve], sides,
                       caps=(False, False))


def _leg(mesh, look, fine, side, sign):
    x = sign * skeleton.HIP_WIDTH
    sides = 5 if fine else 3
    cloth, shoe = (look.skin, look.skin) if look.bare else (look.trousers, look.shoes)
    knee = skeleton.KNEE_HEIGHT
    with mesh.bone("Thigh" + side):
        mesh.lathe((x, 0, 0), [(0.095, knee - 0.03), (0.1, skeleton.HIP_HEIGHT)], cloth, sides, caps=(fine, False))
    with mesh.bone("Shin" + side):
        mesh.lathe((x, 0, 0), [(0.07, 0.06), (0.095, knee + 0.03)], cloth, sides, caps=(False, fine))
        mesh.box((x, 0, 0.035), (0.15, 0.085, 0.24), shoe, taper=0.78)
