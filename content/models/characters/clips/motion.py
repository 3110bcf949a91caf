"""What clips are written with. A clip is a function from its phase, 0 to 1, to a Pose."""

import math
from collections import namedtuple
from dataclasses import replace

from kit import space

from ..pose import OnChest, Pose

SEAT_HEIGHT = 0.3
BED_HEIGHT = 0.35

Motion = namedtuple("Motion", "name seconds loops pose_at")


def clip(seconds, loops=True, name=None):
    """Marks a function as a clip. `walk_food` becomes the clip "WalkFood", unless it is given a name."""
    return lambda function: Motion(name or function.__name__.title().replace("_", ""), seconds, loops, function)


def wave(phase, cycles=1, lag=0.0):
    """Swings between -1 and 1, starting at 0."""
    return math.sin(math.tau * (phase * cycles - lag))


def swell(phase, cycles=1, lag=0.0):
    """Swings between 0 and 1, starting at 0."""
    return 0.5 - 0.5 * math.cos(math.tau * (phase * cycles - lag))


def keys(phase, *frames):
    """Eases through (phase, value) pairs, whose values are numbers or tuples, and holds the first and the last."""
    for (start, first), (end, second) in zip(frames, frames[1:]):
        if phase <= end:
            share = max(phase - start, 0) / (end - start)
            share = share * share * (3 - 2 * share)
            return space.lerp(first, second, share) if isinstance(first, tuple) else first + (second - first) * share
    return frames[-1][1]


def blinking(phase, face="calm", shut="content"):
    return shut if 0.7 < phase < 0.77 else face


def hands(x, y, z):
    """Holds both hands at the same place on either side of the trunk."""
    return {"left": OnChest(-x, y, z), "right": OnChest(x, y, z)}


def tool(grip, direction, spacing=0.2):
    """Holds a long tool in both hands. It points from the right hand at `grip` along `direction`, past the left."""
    left = space.add(grip, space.scaled(space.unit(direction), spacing))
    return {"right": grip, "left": left, "right_prop": aimed(direction)}


def aimed(direction):
    """Returns the turn that points a prop's +z along a direction."""
    x, y, z = direction
    return (-math.degrees(math.atan2(y, math.hypot(x, z))), math.degrees(math.atan2(x, z)), 0)


AKIMBO = hands(0.27, 0.54, 0.08)
BRACED = {"left_foot": (-0.17, 0.06, 0.1), "right_foot": (0.17, 0.06, -0.1)}


def seated(height=SEAT_HEIGHT, kick=0.0, **changes):
    pose = Pose(hips=(0, height + 0.09, 0), left_foot=(-0.12, height - 0.1, 0.2 + kick),
                right_foot=(0.12, height - 0.1, 0.2 - kick), **hands(0.19, 0.53, 0.23))
    return replace(pose, **changes)


def on_the_ground(**changes):
    pose = Pose(hips=(0, 0.13, 0), left_foot=(-0.22, 0.08, 0.34), right_foot=(0.22, 0.08, 0.34),
                **hands(0.4, 0.45, -0.05))
    return replace(pose, **changes)


def kneeling(**changes):
    return replace(Pose(hips=(0, 0.24, -0.05), left_foot=(-0.12, 0.1, -0.16), right_foot=(0.12, 0.1, -0.16)), **changes)


def lying(height=BED_HEIGHT, turn=0.0, head=(0, 0, 0), **changes):
    """Lays a standing pose on its back, rolled by `turn`, with the head raised as on a pillow."""
    rotation = space.multiply(space.quaternion((-90, 0, 0)), space.quaternion((0, turn, 0)))
    return Pose(whole=((0, height + 0.16, 0.72), rotation), head=space.add(head, (26, 0, 0)), **changes)
