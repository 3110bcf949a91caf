"""Labour, for prisoners and for staff."""

from kit import space

from ..pose import OnChest, Pose
from .motion import AKIMBO, BRACED, blinking, clip, keys, swell, tool, wave


@clip(1.12)
def plough(t):
    raised = keys(t, (0, 0), (0.5, 1), (0.58, 1), (0.72, 0))
    drag = keys(t, (0, 1), (0.4, 0), (0.74, 0), (1, 1))
    grip = space.lerp((0.12, 0.52, 0.2 - 0.1 * drag), (0.3, 0.72, 0.2), raised)
    return Pose(hips=(0, 0.37 + 0.035 * raised, 0), chest=(22 - 30 * raised, 22, 0), head=(-12 + 10 * raised, -18, 0),
                **BRACED, **tool(grip, space.lerp((-0.12, -0.38, 1), (-0.1, 1, 0.42), raised), 0.14), face="keen")


@clip(1.6)
def manure(t):
    sweep = wave(t)
    return Pose(chest=(6, 18 * sweep, 0), head=(-8, -35, -8), left=OnChest(-0.16, 1.02, 0.33),
                right=OnChest(0.3, 0.64, 0.3), right_prop=(18, 22 * sweep, -55 * swell(t, 2)), **BRACED,
                face="straining")


@clip(0.8)
def knock(t):
    left, right = max(wave(t), 0) ** 2, max(-wave(t), 0) ** 2
    return Pose(hips=(0, 0.37, 0.02), chest=(6, 26 * (left - right), 0), head=(-4, -20 * (left - right), 0), **BRACED,
                left=(-0.24 + 0.17 * left, 0.7 + 0.1 * left, 0.16 + 0.36 * left),
                right=(0.24 - 0.17 * right, 0.7 + 0.1 * right, 0.16 + 0.36 * right), face="keen")


@clip(1.6)
def lift(t):
    up = keys(t, (0.05, 0), (0.4, 1), (0.65, 1), (0.9, 0))
    shake = 0.015 * up * wave(t, 10)
    x, y = 0.42 + 0.14 * up, 0.42 + 0.62 * up
    return Pose(hips=(0, 0.3 + 0.09 * up, 0), chest=(14 - 20 * up, 0, 0), left=(-x, y + shake, 0.12),
                right=(x, y - shake, 0.12), left_foot=(-0.22, 0.06, 0), right_foot=(0.22, 0.06, 0),
                face="straining" if up > 0.3 else "keen")


@clip(2.0)
def water(t):
    return Pose(chest=(10, 14 * wave(t), 0), head=(0, 0, 6 * wave(t)), left=OnChest(-0.1, 0.54, -0.23),
                right=OnChest(0.2, 0.76, 0.36), right_prop=(22 + 10 * swell(t, 2), 18 * wave(t), 0), face="content")


@clip(0.96)
def cook(t):
    stir = (0.08 * wave(t), 0.06 * wave(t, lag=0.25))
    return Pose(hips=(0.02 * wave(t), 0.41, 0), chest=(6, -8 + 6 * wave(t), 0), head=(0, 8, 5 * wave(t)),
                left=AKIMBO["left"], right=(0.17 + stir[0], 0.9, 0.32 + stir[1]), right_prop=(42, -28, 0),
                face="content")


@clip(0.8)
def chop(t):
    up = swell(t, 3)
    return Pose(chest=(8 - 3 * up, 0, 0), head=(4, 0, 0), left=(-0.15, 0.68, 0.38),
                right=(0.16, 0.73 + 0.15 * up, 0.36), right_prop=(-50 * up, -10, 0), face="keen")


@clip(1.6)
def serve(t):
    offer = keys(t, (0.2, 0), (0.5, 1), (0.7, 1), (1, 0))
    return Pose(chest=(6 + 6 * offer, 14 - 28 * offer, 0), head=(-4, -10 + 20 * offer, 0), left=(-0.14, 0.72, 0.34),
                right=(0.3 - 0.12 * offer, 0.76 + 0.14 * offer, 0.28 + 0.1 * offer),
                right_prop=(35 - 28 * offer, 15 - 55 * offer, 70 * keys(t, (0.45, 0), (0.6, 1), (0.8, 0))),
                face="talking" if offer > 0.8 else "calm")


@clip(0.72)
def wash(t):
    push = swell(t)
    y, z = 0.62 - 0.12 * push, 0.36 + 0.12 * push
    return Pose(hips=(0, 0.39, -0.02), pelvis=(8, 0, 0), chest=(14 + 13 * push, 0, 0), head=(-18, 0, 0),
                left=(-0.12, y, z), right=(0.12, y, z), **BRACED, face="keen")


@clip(0.96)
def sweep(t):
    swing = wave(t)
    return Pose(hips=(0, 0.395, 0), chest=(12, 14 + 14 * swing, 0), head=(-6, -10, 0), **BRACED,
                **tool((0.1, 0.74, 0.24), (-0.1 + 0.45 * swing, -0.85, 0.6), 0.18), face=blinking(t))


@clip(2.0)
def write(t):
    glance = keys(t, (0.6, 0), (0.7, 1), (0.9, 1), (1, 0))
    busy = 1 - glance
    return Pose(chest=(10 - 6 * glance, 0, 0), head=(10 - 16 * glance, 0, 0), left=(-0.2, 0.66, 0.34),
                right=(0.13 + 0.05 * busy * wave(t, 6), 0.78 + 0.06 * glance, 0.39 + 0.03 * busy * wave(t, 4)),
                right_prop=(70, 0, 0), face="talking" if glance > 0.5 else "calm")


@clip(2.0)
def treat(t):
    # One hand takes the pulse while the other strokes the beard.
    return Pose(chest=(13, -12, 0), head=(-8 + 6 * wave(t, 2), 12, 0), right=(0.12, 0.66 + 0.02 * wave(t, 4), 0.48),
                left=OnChest(-0.05, 0.92 - 0.16 * swell(t, 2), 0.36), face="content" if t < 0.7 else "talking")


@clip(1.2)
def take(t):
    reach = swell(t)
    y, z = 0.6 + 0.08 * reach, 0.22 + 0.26 * reach
    return Pose(chest=(20 * reach, 0, 0), head=(-8 * reach, 0, 0), left=(-0.17, y, z), right=(0.17, y, z))


@clip(0.8)
def saw(t):
    push = swell(t)
    return Pose(hips=(0, 0.39, 0), chest=(12 + 6 * push, 14 - 26 * push, 0), head=(-4, -10 + 20 * push, 0), **BRACED,
                left=(-0.2, 0.66, 0.38), right=(0.18, 0.78 - 0.06 * push, 0.12 + 0.3 * push), right_prop=(16, -8, 0),
                face="keen")


@clip(0.96)
def fan(t):
    flap = wave(t, 3)
    return Pose(hips=(0, 0.22, -0.06), chest=(12, 0, 0), head=(-8, 0, 6), left=(-0.2, 0.36, 0.2),
                right=(0.24 + 0.04 * flap, 0.5, 0.34), right_prop=(-15, -15 + 35 * flap, 0),
                left_foot=(-0.17, 0.06, 0.04), right_foot=(0.17, 0.06, 0.04))
