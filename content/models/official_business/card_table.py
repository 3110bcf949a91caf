"""The card game's table in the guardroom, seen from above: a low table on a plank floor, a lamp and a few coppers."""

from kit import GLOW, Mesh, Node, darker, lighter, palette, write_model


def _table():
    mesh = Mesh()
    # Planks to the edges of a wide or a tall window.
    for row in range(16):
        tone = palette.WOOD if row % 2 else darker(palette.WOOD, 0.08)
        mesh.box((0, -0.1, -10.5 + row * 1.4), (32, 0.1, 1.36), tone, top=lighter(tone, 0.05))
    mesh.box((0, 0, 0), (5.2, 0.7, 7.6), palette.WOOD_DARK, top=palette.LACQUER)
    mesh.box((0, 0.7, 0), (4.8, 0.02, 7.2), darker(palette.LACQUER, 0.1))
    for x in (-2.9, 2.9):
        mesh.box((x, 0, 0), (0.4, 0.5, 8.4), palette.WOOD_DARK)
    with mesh.material(GLOW):
        mesh.sphere((3.6, 1.4, 3.4), (0.45, 0.6, 0.45), palette.LANTERN, sides=8)
    mesh.cylinder((3.6, 0, 3.4), 0.08, 1.0, palette.WOOD_DARK, sides=5)
    for index, (x, z) in enumerate(((-2.0, -3.0), (-1.7, -3.2), (-1.85, -2.7), (1.9, 3.0), (2.1, 2.7))):
        mesh.cylinder((x, 0.72 + 0.02 * (index % 2), z), 0.16, 0.04, palette.BRONZE, sides=8, top=palette.GOLD)
    return mesh


def build(package):
    write_model(package, "models/official_business/card_table.glb", Node("CardTable", _table()))
