"""What prisoners do with their day, apart from work."""

from ..pose import OnChest, Pose
from .motion import AKIMBO, blinking, clip, hands, keys, kneeling, lying, seated, swell, wave


@clip(2.4)
def sleep(t):
    breath = swell(t)
    return lying(chest=(-4 * breath, 0, 0), head=(-3 * breath, 10, 0), **hands(0.13, 0.6, 0.22 + 0.03 * breath),
                 face="snoring" if breath > 0.5 else "content")


@clip(2.4)
def sleep_side(t):
    breath = swell(t)
    return lying(height=0.4, turn=50, chest=(6 - 4 * breath, 0, 0), head=(-8, -8, 10), **hands(0.08, 0.82, 0.3),
                 left_foot=(-0.08, 0.18, 0.1), right_foot=(0.12, 0.1 + 0.03 * breath, 0.02), face="content")


@clip(2.0)
def sick(t):
    return lying(head=(0, 20 * wave(t), 0), left=OnChest(-0.08 + 0.05 * wave(t, 2), 0.58, 0.24),
                 right=OnChest(0.36, 1.15, 0.2), left_foot=(-0.12, 0.2, -0.03), face="weary")


@clip(1.2)
def eat(t):
    bite = swell(t, 2)
    return seated(kick=0.04 * wave(t), chest=(3 + 4 * bite, 0, 0), head=(3 * bite, 0, 0), left=(-0.07, 0.72, 0.36),
                  right=(0.22 - 0.06 * bite, 0.8 + 0.13 * bite, 0.36), right_prop=(35 - 55 * bite, -85, 0),
                  face="snoring" if bite > 0.6 else "content")


@clip(2.0)
def sit(t):
    return seated(kick=0.08 * wave(t, 2), chest=(-3, 0, 4 * wave(t)), head=(0, 12 * wave(t), 5 * wave(t)),
                  face=blinking(t))


@clip(2.4)
def read(t):
    # Scholars roll their heads as they recite.
    return seated(head=(5 + 6 * wave(t, lag=0.25), 0, 9 * wave(t)), left=(-0.2, 0.7, 0.34), right=(0.2, 0.7, 0.34),
                  right_prop=(35, 0, 0), face="talking" if wave(t, 4) > 0.3 else "calm")


@clip(2.0)
def toilet(t):
    strain = keys(t, (0, 0), (0.15, 1), (0.55, 1), (0.7, 0))
    return seated(chest=(-6 + 22 * strain, 0, 2.5 * strain * wave(t, 8)), head=(-10 * strain, 0, 0),
                  **hands(0.2, 0.55 + 0.17 * strain, 0.27), face="straining" if strain > 0.4 else "content")


@clip(1.6)
def bath(t):
    scrub = wave(t, 4)
    return Pose(hips=(0, 0.33 + 0.015 * wave(t, 2), 0), chest=(-4, 10 * wave(t), 5 * wave(t)),
                head=(-4, 0, 7 * wave(t)), left=OnChest(-0.42, 1.1, 0.1),
                right=OnChest(0.04 + 0.09 * scrub, 0.82, 0.27), face="snoring" if t < 0.5 else "content")


@clip(2.0)
def pray(t):
    bow = keys(t, (0.15, 0), (0.45, 1), (0.6, 1), (0.9, 0))
    return kneeling(pelvis=(18 * bow, 0, 0), chest=(28 * bow, 0, 0), head=(8 * bow, 0, 0), **hands(0.05, 0.76, 0.31),
                    right_prop=(20 * bow, 0, 0), face="content")


@clip(2.4)
def gaze(t):
    return Pose(hips=(0, 0.415, 0.02 * wave(t)), chest=(-5, 0, 0), head=(-10, 10 * wave(t), 8 * wave(t)),
                **hands(0.1, 0.54, -0.23), face=blinking(t))


@clip(1.6)
def talk(t):
    return Pose(chest=(4 + 4 * wave(t, 2), 6 * wave(t), 0), head=(4 * wave(t, 4), 0, 6 * wave(t)),
                left=OnChest(-0.36, 0.62 + 0.1 * swell(t), 0.22), right=OnChest(0.36, 0.74 - 0.14 * swell(t, 2), 0.27),
                face="alarmed" if wave(t, 4) > 0 else "glum")


@clip(1.6)
def warm(t):
    rub = 0.04 * wave(t, 5)
    return Pose(hips=(0, 0.39, -0.02), chest=(10, 0, 3 * wave(t)), head=(-8, 0, 0),
                left=OnChest(-0.07, 0.75, 0.33 + rub), right=OnChest(0.07, 0.75, 0.33 - rub), face="content")


@clip(2.0)
def drink(t):
    tip = keys(t, (0.05, 0), (0.3, 1), (0.7, 1), (0.9, 0))
    return Pose(chest=(-10 * tip, 0, 0), head=(-12 * tip + 2 * tip * wave(t, 6), 0, 0), left=AKIMBO["left"],
                right=OnChest(0.1, 0.68 + 0.3 * tip, 0.37), right_prop=(-55 * tip, 0, 0), face="content")


@clip(2.0)
def stretch(t):
    side = wave(t)
    return Pose(hips=(0.06 * side, 0.38, 0), chest=(0, 0, 20 * side), head=(0, 0, 8 * side),
                left=OnChest(-0.46, 0.85 - 0.35 * side, 0.08), right=OnChest(0.46, 0.85 + 0.35 * side, 0.08),
                left_foot=(-0.22, 0.06, 0), right_foot=(0.22, 0.06, 0), face="content")


def astride(saddle, **changes):
    return Pose(hips=(0, saddle + 0.09, 0), left_foot=(-0.3, saddle - 0.16, 0.1), right_foot=(0.3, saddle - 0.16, 0.1),
                **changes)


@clip(0.8)
def ride(t):
    return astride(0.62 + 0.05 * swell(t), chest=(10 * wave(t), 0, 0), head=(-7 * wave(t, lag=0.1), 0, 0),
                   left=OnChest(-0.08, 0.62, 0.32), right=OnChest(0.45, 1.1, 0.12 * wave(t)), face="talking")
