"""Standing about and getting about."""

from dataclasses import replace

from ..pose import OnChest, Pose
from .motion import AKIMBO, blinking, clip, hands, keys, swell, wave


def stride(t, reach=0.2, lift=0.1, bounce=0.04, lean=4, swing=0.2, hand_height=0.5):
    def foot(x, lag):
        return (x, 0.06 + lift * max(wave(t, lag=lag - 0.25), 0), reach * wave(t, lag=lag))

    step = wave(t)
    return Pose(hips=(0, 0.425 - bounce * swell(t, 2), 0), pelvis=(0, 6 * step, 0),
                chest=(lean, -13 * step, 2.5 * wave(t, lag=0.25)), head=(-lean + 2 * wave(t, 2), 6 * step, 0),
                left=OnChest(-0.34, hand_height, 0.03 - swing * step),
                right=OnChest(0.34, hand_height, 0.03 + swing * step), left_foot=foot(-0.11, 0),
                right_foot=foot(0.11, 0.5))


def carrying(t, height, lean):
    return replace(stride(t, lean=lean), chest=(lean, -6 * wave(t), 3 * wave(t, lag=0.25)), **hands(0.21, height, 0.33))


@clip(2.4)
def idle(t):
    breath = swell(t, 2)
    return Pose(hips=(0, 0.418 - 0.012 * breath, 0), chest=(2 * breath, 0, 0), head=(0, 14 * wave(t), 2 * wave(t)),
                **hands(0.35 + 0.015 * breath, 0.47, 0.04), face=blinking(t))


@clip(1.6)
def wait(t):
    peek = keys(t, (0.1, 0), (0.3, 1), (0.6, 1), (0.8, 0))
    return Pose(chest=(0, 0, -11 * peek), head=(0, -10 * peek, -9 * peek), **AKIMBO,
                right_foot=(0.15, 0.06 + 0.05 * swell(t, 4), 0.1), face=blinking(t))


@clip(0.64)
def walk(t):
    return stride(t)


@clip(0.48)
def run(t):
    pose = stride(t, reach=0.28, lift=0.19, lean=15, swing=0.24, hand_height=0.64)
    return replace(pose, whole=((0, 0.07 * swell(t, 2), 0), (0, 0, 0)), face="keen")


@clip(0.64)
def walk_food(t):
    return carrying(t, 0.66, 0)


@clip(0.72)
def walk_shackles(t):
    pose = stride(t, reach=0.15, lift=0.05, bounce=0.025, lean=9)
    return replace(pose, head=(2, 0, 4 * wave(t)), **hands(0.09, 0.95, 0.39), face="glum")


@clip(0.64)
def carry_food(t):
    return replace(carrying(t, 0.58, -7), head=(0, 0, 9))


@clip(0.64)
def carry_clothes(t):
    return replace(carrying(t, 0.56, -5), head=(0, 0, -7))
