"""The poses that show a prison event."""

from ..pose import OnChest, Pose
from .motion import AKIMBO, clip, hands, keys, lying, on_the_ground, seated, swell, wave


@clip(1.6)
def report(t):
    bow = keys(t, (0, 0), (0.2, 1), (0.4, 1), (0.6, 0))
    return Pose(chest=(24 * bow, 0, 0), head=(-6 * bow, 0, 0), **hands(0.05, 0.8, 0.34),
                face="talking" if t > 0.55 and wave(t, 6) > 0 else "keen")


@clip(2.4)
def sigh(t):
    slump = keys(t, (0, 0.6), (0.3, -0.4), (0.4, -0.4), (0.6, 1), (1, 0.6))
    return Pose(hips=(0, 0.405 - 0.02 * slump, 0), chest=(16 * slump, 0, 0),
                head=(8 * slump, 8 * max(slump, 0) * wave(t, 3), 0), **hands(0.32, 0.46, 0.05 + 0.1 * slump),
                face="snoring" if 0.4 < t < 0.6 else "weary")


@clip(1.2)
def nightmare(t):
    flail = wave(t, 2)
    return lying(turn=16 * wave(t), head=(0, 22 * flail, 0), left=OnChest(-0.3, 0.85 + 0.15 * flail, 0.34),
                 right=OnChest(0.3, 0.85 - 0.15 * flail, 0.34), left_foot=(-0.13, 0.16, 0.14 + 0.12 * flail),
                 right_foot=(0.13, 0.16, 0.14 - 0.12 * flail), face="howling")


@clip(1.6)
def ill(t):
    cough = keys(t, (0, 0), (0.15, 1), (0.6, 1), (0.8, 0))
    return lying(chest=(cough * (22 + 9 * wave(t, 5)), 0, 0), left=OnChest(-0.08, 0.6, 0.24),
                 right=OnChest(0.1, 0.95, 0.36), face="howling" if cough > 0.5 else "weary")


@clip(1.6)
def dizzy(t):
    side, ahead = wave(t), wave(t, lag=0.25)
    return Pose(hips=(0.05 * side, 0.38, 0.04 * ahead), chest=(10 * ahead, 0, -12 * side),
                head=(9 * wave(t, lag=0.35), 0, -13 * wave(t, lag=0.1)), **hands(0.5, 0.6, 0.06),
                left_foot=(-0.18, 0.06, 0), right_foot=(0.18, 0.06, 0), face="howling")


@clip(2.0)
def faint(t):
    return on_the_ground(chest=(-16, 0, 6 * wave(t)), head=(6 * wave(t, lag=0.25), 0, 14 * wave(t)), face="snoring")


@clip(1.2)
def proud(t):
    chuckle = swell(t, 4)
    return Pose(hips=(0, 0.4 + 0.015 * chuckle, 0.04), chest=(-12 - 3 * chuckle, 8 * wave(t), 0), head=(-6, 0, 0),
                **AKIMBO, left_foot=(-0.19, 0.06, 0), right_foot=(0.19, 0.06, 0), face="snoring")


@clip(1.6)
def homesick(t):
    sob, rub = swell(t, 4), 0.03 * wave(t, 2)
    return seated(chest=(4 + 5 * sob, 0, 0), head=(8, 8 * wave(t), 0), left=OnChest(-0.2, 1.02 + rub, 0.35),
                  right=OnChest(0.2, 1.02 - rub, 0.35), face="howling")


@clip(0.64)
def angry(t):
    stamp = wave(t)
    return Pose(hips=(0, 0.39 + 0.025 * swell(t, 2), 0), chest=(8, 0, 7 * stamp), head=(-6, 9 * wave(t, 2), 0),
                left=OnChest(-0.44, 0.9 + 0.16 * stamp, 0.18), right=OnChest(0.44, 0.9 - 0.16 * stamp, 0.18),
                left_foot=(-0.17, 0.06 + 0.15 * max(-stamp, 0), 0.03),
                right_foot=(0.17, 0.06 + 0.15 * max(stamp, 0), 0.03), face="shouting")


@clip(2.4)
def escape(t):
    # He digs with a spoon, and now and then looks over his shoulder.
    look = keys(t, (0.5, 0), (0.58, 1), (0.7, 1), (0.78, -1), (0.9, -1), (1, 0))
    digging = keys(t, (0, 0), (0.06, 1), (0.48, 1), (0.56, 0))
    scoop = digging * swell(t, 8)
    return Pose(hips=(0, 0.22, -0.06), chest=(10 + 16 * digging, 16 * look, 0), head=(-12, 42 * look, 0),
                left=(-0.26, 0.26, 0.24), right=(0.16, 0.3 + 0.1 * scoop, 0.38 - 0.08 * scoop),
                right_prop=(50 - 45 * scoop, -15, 0), left_foot=(-0.17, 0.06, 0.04), right_foot=(0.17, 0.06, 0.04),
                face="keen")
