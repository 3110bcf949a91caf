"""The prison cart, its horse and its driver, as one skinned model with the clips "Idle" and "Trot". It faces +z."""

from kit import GLOW, Clip, Mesh, Node, darker, palette, space, write_model

from .characters.body import build_figure
from .characters.cast import STAFF
from .characters.clips.motion import hands, seated, swell, wave
from .characters.pose import freeze

COAT = "#b0703c"
MANE = "#4a2e22"
FLOOR = 0.72
EAVES = 2.05
WHEEL_RADIUS = 0.62
SPOKES = 8
HORSE_Z = 2.65
FRAMES = 16
SIDES = {"Left": -1, "Right": 1}

# Each leg has its place and how far it lags in the stride. A trot moves diagonal pairs together.
LEGS = {"FrontLeft": (-0.2, 0.42, 0), "FrontRight": (0.2, 0.42, 0.5), "HindLeft": (-0.2, -0.44, 0.5),
        "HindRight": (0.2, -0.44, 0)}


def _skeleton():
    root = Node("Root")
    root.add(Node("Wheels", position=(0, WHEEL_RADIUS, -0.2)))
    root.add(Node("Cart", position=(0, WHEEL_RADIUS, -0.2)))
    horse = root.add(Node("Horse", position=(0, 1, HORSE_Z)))
    horse.add(Node("Neck", position=(0, 0.15, 0.42)))
    horse.add(Node("Tail", position=(0, 0.2, -0.66)))
    for name, (x, z, _) in LEGS.items():
        horse.add(Node(name, position=(x, -0.15, z))).add(Node(name + "Shank", position=(0, -0.42, 0)))
    return root


def _cage(mesh):
    mesh.box((0, FLOOR - 0.14, -0.2), (1.5, 0.14, 2.0), palette.WOOD, top=darker(palette.STRAW, 0.45))
    for x in (-0.7, 0.7):
        for z in (-1.15, 0.75):
            mesh.box((x, FLOOR, z), (0.13, EAVES - FLOOR, 0.13), palette.LACQUER)
        for z in (-0.83, -0.52, -0.2, 0.12, 0.43):
            mesh.rod((x, FLOOR, z), (x, EAVES, z), 0.04, palette.WOOD_LIGHT, sides=4)
        mesh.box((x, FLOOR + 0.3, -0.2), (0.1, 0.09, 1.9), palette.WOOD_DARK)
    for z in (-1.15, 0.75):
        for x in (-0.42, -0.14, 0.14, 0.42):
            mesh.rod((x, FLOOR, z), (x, EAVES, z), 0.04, palette.WOOD_LIGHT, sides=4)
        mesh.box((0, FLOOR + 0.3, z), (1.4, 0.09, 0.1), palette.WOOD_DARK)
    mesh.box((0.14, FLOOR + 0.45, -1.22), (0.2, 0.18, 0.07), palette.GOLD)
    mesh.box((0, 0.3, -1.3), (0.8, 0.06, 0.25), palette.WOOD)
    with mesh.at((0, EAVES, -0.25), yaw=90):
        mesh.roof((0, 0, 0), (2.2, 0.5, 1.8), sweep=0.18)


def _front(mesh):
    mesh.box((0, FLOOR - 0.14, 1.15), (1.2, 0.1, 0.8), palette.WOOD)
    mesh.box((0, FLOOR - 0.04, 1.15), (0.9, 0.28, 0.55), palette.LACQUER)
    driver = freeze(build_figure(STAFF["Jailer"], fine=True), seated(**hands(0.12, 0.62, 0.3), face="keen"))
    mesh.add(driver, (0, FLOOR - 0.06, 1.28))
    for sign in SIDES.values():
        mesh.beam((sign * 0.55, FLOOR - 0.08, 1.2), (sign * 0.4, 1.05, HORSE_Z + 0.4), 0.08, palette.WOOD_DARK)
        mesh.rod((sign * 0.12, 1.25, 1.58), (sign * 0.2, 1.42, HORSE_Z + 0.45), 0.014, palette.INK, sides=3)
        with mesh.material(GLOW):
            mesh.sphere((sign * 0.86, EAVES - 0.22, 0.92), (0.15, 0.18, 0.15), palette.LANTERN, sides=6)


def _wheels(mesh):
    for sign in SIDES.values():
        with mesh.at((sign * 0.86, WHEEL_RADIUS, -0.2), roll=90):
            inner = WHEEL_RADIUS - 0.12
            mesh.lathe((0, 0, 0),
                       [(inner, -0.05), (WHEEL_RADIUS, -0.05), (WHEEL_RADIUS, 0.05), (inner, 0.05), (inner, -0.05)],
                       [palette.WOOD, palette.IRON, palette.WOOD, palette.WOOD_DARK], sides=2 * SPOKES,
                       caps=(False, False))
            mesh.cylinder((0, -0.09, 0), 0.12, 0.18, palette.VERMILION, sides=8)
            for spoke in range(SPOKES // 2):
                with mesh.at(yaw=360 * spoke / SPOKES):
                    mesh.box((0, -0.025, 0), (0.06, 0.05, 2 * inner), palette.WOOD_LIGHT)


def _horse_head(mesh):
    mesh.rod((0, 1.08, 0.38), (0, 1.72, 0.68), 0.27, COAT, end_radius=0.19)
    mesh.beam((0, 1.3, 0.17), (0, 1.98, 0.55), 0.11, MANE, height=0.2)
    mesh.rod((0, 1.26, 0.46), (0, 1.35, 0.5), 0.31, palette.VERMILION)
    mesh.sphere((0, 1.14, 0.78), 0.07, palette.GOLD, sides=5, rings=3)
    with mesh.at((0, 1.58, 0.72), pitch=22):
        mesh.box((0, 0, 0.04), (0.42, 0.42, 0.52), COAT, bevel=0.08)
        mesh.box((0, 0, 0.42), (0.37, 0.33, 0.32), "#f0d9b8", bevel=0.07)
        mesh.box((0, -0.01, 0.28), (0.4, 0.38, 0.05), palette.VERMILION)
        mesh.rect((0, 0.425, 0.1), (0.1, 0.24), palette.WHITE)
        mesh.sphere((0, 0.45, -0.08), (0.1, 0.08, 0.14), MANE, sides=5, rings=3)
        for sign in SIDES.values():
            mesh.cone((sign * 0.14, 0.38, -0.14), 0.07, 0.24, COAT, sides=4)
            mesh.sphere((sign * 0.2, 0.26, 0.12), (0.03, 0.06, 0.05), palette.BLACK, sides=6, rings=3)
            mesh.sphere((sign * 0.08, 0.22, 0.575), 0.028, MANE, sides=4, rings=2)


def _horse(mesh):
    with mesh.bone("Horse"):
        with mesh.at((0, 1.02, 0), pitch=90):
            mesh.lathe((0, 0, 0), [(0.18, -0.74), (0.37, -0.5), (0.35, 0), (0.37, 0.42), (0.2, 0.68)], COAT)
            mesh.lathe((0, 0, 0), [(0.38, -0.26), (0.38, -0.2), (0.385, 0.16), (0.385, 0.22)],
                       [palette.GOLD, palette.INDIGO, palette.GOLD])
    with mesh.bone("Neck"):
        _horse_head(mesh)
    with mesh.bone("Tail"), mesh.at((0, 1.22, -0.66), pitch=-150):
        mesh.lathe((0, 0, 0), [(0.05, 0), (0.13, 0.3), (0, 0.75)], MANE, sides=5)
    for name, (x, z, _) in LEGS.items():
        with mesh.bone(name):
            mesh.cylinder((x, 0.4, z), 0.085, 0.52, COAT, sides=5, top_radius=0.16)
        with mesh.bone(name + "Shank"):
            mesh.lathe((x, 0, z), [(0.115, 0), (0.095, 0.1), (0.08, 0.24), (0.085, 0.46)],
                       [MANE, palette.WHITE, darker(COAT, 0.08)], sides=5)


def _trot(t):
    # The wheels turn by two spokes in a stride, so the loop closes without a jump.
    pose = {"Wheels": (720 / SPOKES * t, 0, 0), "Cart": (0.8 * wave(t, 2), 0, 1.2 * wave(t)),
            "Horse": (2 * wave(t, 2), 0, 0),
            "Neck": (6 + 6 * wave(t, 2, 0.2), 0, 0), "Tail": (25 + 10 * wave(t, 2), 0, 12 * wave(t))}
    for name, (_, _, lag) in LEGS.items():
        pose[name] = (-32 * wave(t, lag=lag), 0, 0)
        pose[name + "Shank"] = (65 * max(wave(t, lag=lag - 0.2), 0), 0, 0)
    return pose, 0.06 * swell(t, 2)


def _idle(t):
    paw = max(wave(t), 0)
    return {"Neck": (22 * swell(t), 10 * wave(t), 0), "Tail": (0, 0, 25 * wave(t, 2)), "FrontRight": (-25 * paw, 0, 0),
            "FrontRightShank": (55 * paw, 0, 0)}, 0


def _clip(name, seconds, pose_at, joints):
    poses, bounces = zip(*(pose_at(frame / FRAMES) for frame in range(FRAMES + 1)))
    tracks = {(joint.name, "rotation"): [pose.get(joint.name, (0, 0, 0)) for pose in poses] for joint in joints}
    tracks["Horse", "translation"] = [space.add((0, 1, HORSE_Z), (0, bounce, 0)) for bounce in bounces]
    return Clip(name, [seconds * frame / FRAMES for frame in range(FRAMES + 1)], tracks)


def build(package):
    mesh, shadow = Mesh(), Mesh()
    with mesh.bone("Cart"):
        _cage(mesh)
        _front(mesh)
    with mesh.bone("Wheels"):
        _wheels(mesh)
    with mesh.at((0, 0, HORSE_Z)):
        _horse(mesh)
    shadow.contact_shadow((0, 0.02, 0.1), (1.6, 2.6), strength=0.24, softness=0.3)
    shadow.contact_shadow((0, 0.02, HORSE_Z + 0.1), (0.5, 1.4), strength=0.24, softness=0.3)
    shadow.halo((0, 0.02, 0.9), 2.4, strength=0.35)
    joints = [node for node, _ in _skeleton().walk()]
    model = Node("Carriage", children=[joints[0], Node("Body", mesh, skin=joints), Node("Shadow", shadow)])
    write_model(package, "models/carriage/Carriage_Model", model,
                [_clip("Idle", 2.4, _idle, joints), _clip("Trot", 0.48, _trot, joints)])
