"""The head, its hair and its changeable face."""

import math

from kit import darker, mix, outline, palette

from .skeleton import BROW, EYES, MOUTHS, SIDES, TUCKED_AWAY

# The right half of the head seen from above, back to front, each corner with the height at which hair begins there.
FINE_HALF = [(0.17, -0.29, 1.02), (0.31, -0.15, 1.04), (0.335, 0.04, 1.2), (0.3, 0.19, 1.3), (0.19, 0.29, 1.36)]
COARSE_HALF = [(0.21, -0.28, 1.02), (0.35, 0.02, 1.17), (0.21, 0.29, 1.35)]
FACE_DEPTH = 0.29
EYE = (0.11, 1.175)
MOUTH_HEIGHT = 1.06
BLUSH = "#f59c88"
TONGUE = "#e2665e"
MOUTH = "#7a2e2a"


def ring(fine, y, scale=1.0, forward=0.0):
    """Returns a ring around the head. Without a height it follows the hairline."""
    half = FINE_HALF if fine else COARSE_HALF
    corners = half + [(-x, z, hairline) for x, z, hairline in reversed(half)]
    return [(x * scale, hairline if y is None else y, z * scale + forward) for x, z, hairline in corners]


def decal(mesh, centre, corners, colour, layer=1):
    """Paints a convex outline on the flat of the face."""
    points = [(centre[0] + x, centre[1] + y, FACE_DEPTH + 0.005 * layer) for x, y in corners]
    mesh.polygon(points, colour, facing=(0, 0, 1))


def stroke(mesh, centre, path, width, colour, layer=1):
    """Paints a line through (x, y) points that run roughly across the face."""
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        half = width / 2
        decal(mesh, centre, [(x0, y0 - half), (x1, y1 - half), (x1, y1 + half), (x0, y0 + half)], colour, layer)


def cheek(mesh, sign, y, size, colour):
    """Paints a spot on the slanted facet beside the face."""
    (x1, z1, _), (x0, z0, _) = FINE_HALF[-2:]
    span = math.hypot(x1 - x0, z1 - z0)
    points = []
    for u, v in oval(*size):
        share = 0.42 + u / span
        points.append((sign * (x0 + (x1 - x0) * share + 0.004), y + v, z0 + (z1 - z0) * share + 0.004))
    mesh.polygon(points, colour, facing=(sign, 0, 1))


def oval(half_width, half_height, sides=6):
    return [(u * half_width, v * half_height) for u, v in outline.circle(sides)]


def build_head(mesh, look, fine):
    with mesh.bone("Head"):
        _skull(mesh, look, fine)
        if fine:
            _fixed_features(mesh, look)
    for joint, paint in zip(EYES, (_open_eye, _shut_eye, _screwed_eye if fine else _shut_eye)):
        with mesh.bone(joint), mesh.at((0, 0, 0 if joint == EYES[0] else -TUCKED_AWAY)):
            for sign in SIDES.values():
                with mesh.at(scale=(sign, 1, 1)):
                    paint(mesh, fine, sign)
    if fine:
        _brows(mesh, look)
        _mouths(mesh)


def _skull(mesh, look, fine):
    chin = [ring(fine, 0.89, 0.62, 0.02), ring(fine, 1.0)]
    crown = [ring(fine, 1.46, 0.9), ring(fine, 1.54, 0.52)] if fine else [ring(fine, 1.5, 0.86)]
    if look.hair is None:
        mesh.loft([*chin, ring(fine, 1.35), *crown], look.skin, caps=(False, True))
        return
    mesh.loft([*chin, ring(fine, None)], look.skin, caps=(False, False))
    swell = [ring(fine, 1.38, 1.06)] if fine else []
    mesh.loft([ring(fine, None), *swell, *crown], look.hair, caps=(False, True))


def _fixed_features(mesh, look):
    tip = (0, 1.118, FACE_DEPTH + 0.04)
    base = [(-0.03, 1.105, FACE_DEPTH), (0, 1.16, FACE_DEPTH), (0.03, 1.105, FACE_DEPTH)]
    for index in range(3):
        mesh.polygon((base[index - 1], base[index], tip), mix(look.skin, BLUSH, 0.45), facing=(0, 0, 1))
    for sign in SIDES.values():
        cheek(mesh, sign, 1.095, (0.055, 0.04), mix(look.skin, BLUSH, 0.8))
        with mesh.at((sign * 0.325, 1.14, 0.06), roll=-90 * sign, scale=(1.4, 1, 0.8)):
            mesh.lathe((0, 0, 0), [(0.055, 0), (0, 0.065)], darker(look.skin, 0.05), sides=4, caps=(False, False))


def _open_eye(mesh, fine, sign):
    if not fine:
        decal(mesh, EYE, outline.rectangle(0.075, 0.11), palette.BLACK)
        return
    decal(mesh, EYE, oval(0.046, 0.064, sides=8), palette.BLACK)
    # Both glints lie on the same side, although the eyes are mirror images.
    decal(mesh, (EYE[0] + 0.013 * sign, EYE[1] + 0.024), outline.rectangle(0.027, 0.03), palette.WHITE, layer=2)


def _shut_eye(mesh, fine, _sign):
    path = [(-0.055, 0), (-0.02, -0.025), (0.02, -0.025), (0.055, 0)]
    stroke(mesh, EYE, path if fine else path[::3], 0.026, palette.BLACK)


def _screwed_eye(mesh, _fine, _sign):
    for rise in (-0.04, 0.04):
        stroke(mesh, EYE, [(-0.045, 0), (0.05, rise)], 0.026, palette.BLACK)


def _brows(mesh, look):
    for side, sign in SIDES.items():
        with mesh.bone("Brow" + side):
            stroke(mesh, (sign * BROW[0], BROW[1]), [(-0.05, 0), (0.05, 0)], look.brow, look.whiskers, layer=2)


def _mouths(mesh):
    centre = (0, MOUTH_HEIGHT)
    smile, gape, frown = MOUTHS
    with mesh.bone(smile):
        decal(mesh, centre, [(-0.048, 0.012), (-0.022, -0.02), (0.022, -0.02), (0.048, 0.012)], MOUTH, layer=2)
    with mesh.at((0, 0, -TUCKED_AWAY)):
        with mesh.bone(gape):
            decal(mesh, centre, oval(0.062, 0.052), MOUTH, layer=2)
            decal(mesh, (0, MOUTH_HEIGHT - 0.026), outline.rectangle(0.06, 0.03), TONGUE, layer=3)
        with mesh.bone(frown):
            stroke(mesh, centre, [(-0.045, -0.02), (0, 0.004), (0.045, -0.02)], 0.022, MOUTH, layer=2)
