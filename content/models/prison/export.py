"""Turns drawings into finished models: flipped if need be, shaded near the ground, and without unseen faces."""

from kit import Mesh, Node

FLIP = ((0, 0, 1, 0), (0, 1, 0, 0), (1, 0, 0, 0))
UNFLIPPED = ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))


def fixed_mesh(draw, mirrored=False, offset=(0, 0, 0)):
    """Draws something that never turns."""
    mesh = Mesh()
    with mesh.transformed(FLIP if mirrored else UNFLIPPED), mesh.at(offset):
        draw(mesh)
    return mesh.drop_unseen().darken_near_ground(0.7, 0.14)


def moving_node(name, draw, tumbles=False):
    """Draws something that turns. Unless it `tumbles`, its underside is never seen."""
    mesh = Mesh()
    draw(mesh)
    return Node(name, mesh if tumbles else mesh.drop_unseen(yaws=None))


def in_tiles(name, mesh, size):
    """Splits a wide mesh into square pieces, so that those out of view need not be drawn."""
    tiles = {}
    for face in mesh.faces:
        xs, _, zs = zip(*face.points)
        is_wide = max(max(xs) - min(xs), max(zs) - min(zs)) > size
        key = "Wide" if is_wide else f"Tile_{round(xs[0] / size)}_{round(zs[0] / size)}"
        tiles.setdefault(key, Mesh()).faces.append(face)
    return Node(name, children=[Node(key, tile) for key, tile in tiles.items()])
