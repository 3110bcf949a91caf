"""Scuffles and rebellions."""

from dataclasses import replace

from kit import space

from ..pose import OnChest, Pose
from .motion import AKIMBO, BRACED, clip, hands, keys, swell, wave


@clip(0.64)
def punch(t):
    # Both arms go round like a windmill.
    def fist(sign, lag):
        return (sign * (0.3 - 0.14 * swell(t, lag=lag)), 0.82 + 0.18 * wave(t, lag=lag), 0.1 + 0.42 * swell(t, lag=lag))

    twist = 30 * wave(t, lag=0.25)
    return Pose(hips=(0, 0.37 + 0.03 * swell(t, 2), 0), chest=(10, twist, 0), head=(-6, -0.7 * twist, 0), **BRACED,
                left=fist(-1, 0), right=fist(1, 0.5), face="shouting")


@clip(0.64)
def beaten(t):
    flinch = swell(t, 2)
    return Pose(hips=(0, 0.34, -0.08 - 0.05 * flinch), chest=(-4 - 14 * flinch, 12 * wave(t), 0),
                head=(4, 18 * wave(t), 0), **hands(0.33, 1.15, 0.2), **BRACED, face="howling")


@clip(2.0)
def sulk(t):
    return Pose(chest=(8, 6 * wave(t), 0), head=(10, -20, 0), **hands(0.07, 0.56, 0.23),
                right_foot=(0.14 + 0.05 * wave(t, 2), 0.08, 0.13 + 0.05 * wave(t, 2, 0.25)), face="glum")


@clip(0.96)
def scold(t):
    wag = wave(t, 3)
    return Pose(chest=(12, -12, 0), head=(-8 + 4 * wag, 12, 0), left=AKIMBO["left"],
                right=OnChest(0.3, 0.9 + 0.08 * wag, 0.37), **BRACED, face="shouting" if wag > -0.3 else "cross")


@clip(0.8)
def club(t):
    raised = keys(t, (0.05, 0), (0.55, 1), (0.65, 1), (0.82, 0))
    return Pose(hips=(0, 0.36 + 0.04 * raised, 0), chest=(18 - 28 * raised, -20 + 40 * raised, 0),
                head=(-6, 14 - 28 * raised, 0), right=space.lerp((0.14, 0.72, 0.46), (0.5, 1.12, 0), raised),
                right_prop=(-5 - 115 * raised, -10, 0), left=OnChest(-0.36, 0.68, 0.16), **BRACED,
                face="shouting" if raised < 0.5 else "cross")


@clip(0.96, loops=False)
def fall(t):
    tipped = keys(t, (0.1, 0), (0.55, 1))
    kick = keys(t, (0.3, 0), (0.6, 0.25), (0.75, 0), (0.85, 0.08), (1, 0))
    height = keys(t, (0, 0), (0.3, 0.35), (0.55, 0.16), (0.68, 0.25), (0.8, 0.17))
    pose = Pose(head=(24 * tipped, 15 * tipped, 0), **hands(0.6, 0.6 + 0.35 * tipped, 0), face="howling",
                left_foot=(-0.22, 0.07 + kick / 2, kick), right_foot=(0.22, 0.07 + kick / 2, kick))
    return replace(pose, whole=((0, height, 0.3 * tipped), (-90 * tipped, 0, 0)))
