"""Whack-a-mole: a corner of the yard riddled with tunnels, the prisoners who dig them, and the warden's mallet.

A digger is a whole figure that stands in his tunnel; the game raises him until his chest is out. Each faces south,
towards the camera, with his feet at the origin.
"""

from kit import Mesh, Node, darker, lighter, palette, write_model

from ..characters.body import build_figure
from ..characters.cast import PRISONERS, STAFF
from ..characters.clips.motion import hands
from ..characters.pose import OnChest, Pose, freeze

# Columns and rows of tunnels; the level template places them at these points.
TUNNELS = [(x, z) for z in (1.9, 0.0, -1.9) for x in (-1.9, 0.0, 1.9)]
YARD = (12.0, 15.0)


def _yard():
    mesh = Mesh()
    width, depth = YARD
    mesh.box((0, -0.3, -2.5), (width, 0.3, depth), darker(palette.EARTH, 0.2), top=palette.EARTH)
    for index in range(40):
        x = ((index * 37) % 71) / 71 * (width - 0.6) - width / 2 + 0.3
        z = ((index * 53) % 89) / 89 * (depth - 0.6) - depth / 2 - 2.2
        mesh.disc((x, 0.005, z), 0.06 + (index % 3) * 0.03, darker(palette.EARTH, 0.12), sides=6)
    # The gaol's wall behind, a row of stakes on either side.
    wall = 4.2
    mesh.box((0, 0, wall), (width + 1, 2.4, 0.5), palette.STONE_DARK, top=palette.STONE)
    mesh.box((0, 2.4, wall), (width + 1.2, 0.2, 0.7), palette.TILE)
    for side in (-1, 1):
        for step in range(8):
            z = -5.4 + step * 1.3
            mesh.cylinder((side * 3.6, 0, z), 0.09, 1.1, palette.WOOD, top=palette.WOOD_LIGHT, sides=5)
    # A spade left behind, and a heap of dug earth.
    mesh.sphere((2.7, 0, -3.6), (0.7, 0.35, 0.5), palette.SOIL, sides=7)
    mesh.rod((-3.0, 0.02, -3.8), (-2.4, 0.05, -3.2), 0.03, palette.WOOD_LIGHT, sides=4)
    mesh.box((-3.1, 0, -3.9), (0.22, 0.03, 0.3), palette.IRON)
    return mesh


def _tunnel():
    mesh = Mesh()
    mesh.cylinder((0, 0, 0), 0.78, 0.07, palette.SOIL, sides=12, top=darker(palette.SOIL, 0.1), top_radius=0.66)
    mesh.disc((0, 0.075, 0), 0.6, darker(palette.SOIL, 0.62), sides=12)
    for index in range(6):
        angle = index * 60 + 15
        with mesh.at(yaw=angle):
            mesh.sphere((0, 0.05, 0.76), (0.14, 0.08, 0.12), lighter(palette.SOIL, 0.15), sides=5)
    return mesh


def _digger(look, pose):
    mesh = Mesh()
    mesh.add(freeze(build_figure(look, fine=True), pose), (0, 0, 0))
    return mesh


def _spoon(mesh, at):
    mesh.rod(at, (at[0] + 0.05, at[1] + 0.32, at[2]), 0.02, palette.STEEL, sides=4)
    mesh.sphere((at[0] + 0.05, at[1] + 0.36, at[2]), (0.06, 0.08, 0.03), palette.STEEL, sides=5)


def _incense_clock(mesh, at):
    x, y, z = at
    mesh.box((x, y, z), (0.34, 0.06, 0.16), palette.BRONZE)
    for index in range(5):
        mesh.rod((x - 0.12 + index * 0.06, y + 0.06, z), (x - 0.12 + index * 0.06, y + 0.3, z), 0.008,
                 palette.LACQUER, sides=3)
    mesh.sphere((x, y + 0.32, z), (0.1, 0.05, 0.1), palette.PAPER, sides=5)


def _moles():
    digger = _digger(PRISONERS["Prisoner_1"][0],
                     Pose(**hands(0.22, 1.02, 0.28), head=(-8, 0, 0), face="keen"))
    _spoon(digger, (0.24, 1.12, 0.3))

    brute = _digger(PRISONERS["Prisoner_2"][0],
                    Pose(left=OnChest(-0.42, 1.2, 0.1), right=OnChest(0.42, 1.2, 0.1), chest=(-6, 0, 0),
                         face="shouting"))

    elder = _digger(PRISONERS["Prisoner_3"][0], Pose(**hands(0.16, 0.98, 0.32), head=(-4, 0, 0), face="content"))
    _incense_clock(elder, (0, 1.0, 0.36))

    jailer = _digger(STAFF["Jailer"], Pose(left=OnChest(-0.35, 0.46, 0.04), right=OnChest(0.3, 1.25, 0.2),
                                          head=(-6, 0, 0), face="alarmed"))
    return {"mole_digger": digger, "mole_brute": brute, "mole_elder": elder, "mole_jailer": jailer}


def _mallet():
    """Pivots at the end of its handle, and strikes by turning about x from upright to flat on the ground."""
    mesh = Mesh()
    mesh.rod((0, 0, 0), (0, 1.3, 0), 0.05, palette.WOOD_LIGHT, sides=6)
    with mesh.at((0, 1.45, 0), roll=90):
        mesh.cylinder((0, -0.36, 0), 0.24, 0.72, palette.WOOD, sides=8, top=palette.WOOD_LIGHT)
        mesh.cylinder((0, -0.38, 0), 0.25, 0.06, palette.IRON, sides=8)
        mesh.cylinder((0, 0.32, 0), 0.25, 0.06, palette.IRON, sides=8)
    mesh.box((0, 0.2, 0), (0.13, 0.3, 0.13), palette.LACQUER)
    return mesh


def build(package):
    write_model(package, "models/official_business/tunnel_yard.glb", Node("TunnelYard", _yard()))
    write_model(package, "models/official_business/tunnel.glb", Node("Tunnel", _tunnel()))
    for name, mesh in _moles().items():
        write_model(package, f"models/official_business/{name}.glb", Node(name.title().replace("_", ""), mesh))
    write_model(package, "models/official_business/mallet.glb", Node("Mallet", _mallet()))
