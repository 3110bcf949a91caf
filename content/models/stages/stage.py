"""What the instrument cutscenes' sets share: a yard to stand in, and moving parts sampled into the clip "Play".

The prisoner stands at the origin, facing +z, and the audience looks from there.
"""

from kit import GLOW, Clip, Mesh, Node, palette, write_model

from ..characters.clips.punishments import ACT_SECONDS

FRAMES = 50
GONE = 0.001  # The scale of a part that is not to be seen.
WALL_Z = -3.2
MAT = (0.3, -0.14, 3.35)  # Where the prisoner repents in the last shot.


class Stage:
    def __init__(self, instrument_id, rug):
        self.instrument_id = instrument_id
        self.scenery = Mesh()
        self.root = Node("Stage", children=[Node("Scenery", self.scenery)])
        self.tracks = {}
        _yard(self.scenery, rug)

    def part(self, name, motion):
        """Returns the mesh of a moving part. `motion` maps a phase to the part's position, rotation and scale."""
        frames = [motion(frame / FRAMES) for frame in range(FRAMES + 1)]
        for path, values in zip(("translation", "rotation", "scale"), zip(*frames)):
            self.tracks[name, path] = values
        return self.root.add(Node(name, Mesh(), *frames[0])).mesh

    def swarm(self, name, count, motion):
        """Returns the meshes of parts that live the same life in turn. `motion` takes an index and an age."""
        return [self.part(f"{name}{index}", lambda t: motion(index, (t + index / count) % 1)) for index in range(count)]

    def helper_spot(self, position, yaw):
        """Marks where the member of staff stands."""
        self.root.add(Node("HelperSpot", position=position, rotation=(0, yaw, 0)))
        self.scenery.contact_shadow(position, 0.25)

    def write(self, package):
        times = [ACT_SECONDS * frame / FRAMES for frame in range(FRAMES + 1)]
        write_model(package, f"models/stages/{self.instrument_id}", self.root, [Clip("Play", times, self.tracks)])


def _yard(mesh, rug):
    for column in range(-5, 6):
        for row in range(-3, 10):
            shade = palette.mix(palette.STONE, palette.EARTH, 0.2 + 0.12 * ((column * 7 + row * 3) % 4))
            mesh.rect((column * 1.2 + 0.6 * (row % 2), -0.14, row * 1.2), (1.2, 1.2), shade)
    mesh.lathe((0, -0.14, 0), [(2.25, 0), (2.2, 0.13)], palette.STONE_DARK, sides=16, top=palette.STONE)
    mesh.disc((0, -0.005, 0), 1.95, palette.GOLD, sides=16)
    mesh.disc((0, 0, 0), 1.85, rug, sides=16)
    mesh.lathe(MAT, [(0.8, 0), (0.78, 0.035)], palette.ROPE, sides=14, top=palette.ROPE)
    mesh.disc((MAT[0], MAT[1] + 0.04, MAT[2]), 0.68, palette.STRAW, sides=14)
    mesh.box((0, -0.14, WALL_Z), (14, 0.8, 0.5), palette.BRICK)
    mesh.box((0, 0.66, WALL_Z), (14, 2.3, 0.4), palette.PLASTER)
    mesh.roof((0, 2.95, WALL_Z), (14, 0.7, 1.7), ridge=14, sweep=0)
    for x in (-4.8, -1.6, 1.6, 4.8):
        mesh.cylinder((x, -0.14, WALL_Z + 0.35), 0.16, 3.1, palette.VERMILION)
        mesh.cylinder((x, -0.14, WALL_Z + 0.35), 0.25, 0.3, palette.STONE)
        with mesh.material(GLOW):
            mesh.lathe((x, 2.05, WALL_Z + 0.8),
                       [(0.12, 0), (0.12, 0.06), (0.28, 0.2), (0.28, 0.42), (0.12, 0.56), (0.12, 0.62), (0.01, 0.63),
                        (0.01, 0.9)], [palette.GOLD, *[palette.LANTERN] * 3, *[palette.GOLD] * 3])
    for x in (-3.2, 0, 3.2):
        with mesh.at((x, 1.75, WALL_Z + 0.2), pitch=90):
            mesh.lathe((0, 0, 0), [(0.8, 0), (0.8, 0.08), (0.68, 0.08), (0.68, 0.02)], palette.WOOD_DARK, sides=16,
                       top="#bfe0e2")
            for offset, length in ((-0.35, 1.2), (0, 1.4), (0.35, 1.2)):
                mesh.box((offset, 0, 0), (0.05, 0.06, length), palette.WOOD)
                mesh.box((0, 0, offset), (length, 0.055, 0.05), palette.WOOD)
