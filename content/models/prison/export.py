"""Turns drawings into finished models: flipped if need be, shaded near the ground, and without unseen faces."""

from kit import LIT, Mesh, Node, write_model
from kit.shading import seen_area

FLIP = ((0, 0, 1, 0), (0, 1, 0, 0), (1, 0, 0, 0))
UNFLIPPED = ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))
# In square metres on the screen. That is three pixels in the first view of a prison, at 720 x 1280.
SMALLEST_FAR_FACE = 0.004
# A far mesh that saves fewer triangles than this is not worth its file.
SMALLEST_SAVING = 8


def fixed_mesh(draw, mirrored=False, offset=(0, 0, 0)):
    """Draws something that never turns."""
    mesh = Mesh()
    with mesh.transformed(FLIP if mirrored else UNFLIPPED), mesh.at(offset):
        draw(mesh)
    return mesh.drop_unseen().darken_near_ground(0.7, 0.14)


def write_fixed_model(package, address, root, smallest_far_face=SMALLEST_FAR_FACE):
    """Writes a model that never turns, and for the far zoom a version of each mesh without its specks."""
    write_model(package, address, root)
    for node, _ in root.walk():
        # The game asks by the mesh's name, which is that of its first material's part.
        solid = [face for face in node.mesh.faces if face.material == LIT] if node.mesh else []
        far = Mesh()
        far.faces = [face for face in solid if seen_area(face) >= smallest_far_face]
        if far.faces and sum(len(face.points) - 2 for face in solid) - far.triangle_count() >= SMALLEST_SAVING:
            write_model(package, f"MeshLod_{address}/{node.name}_Lod", Node(node.name, far))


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
