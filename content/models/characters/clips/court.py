"""The court: litigants kneeling and pleading, the drum of grievances, the jailers' shout, the judge at his table."""

from ..pose import OnChest, Pose
from . import fighting, moving
from .motion import AKIMBO, BRACED, blinking, clip, hands, keys, kneeling, seated, swell, wave


@clip(2.4, name="Kneel_idle")
def kneel_idle(t):
    return kneeling(chest=(10, 0, 2 * wave(t)), head=(12, 0, 0), **hands(0.18, 0.36, 0.12), face=blinking(t, "glum"))


@clip(1.6)
def kneel(t):
    bow = keys(t, (0.1, 0), (0.4, 1), (0.65, 1), (0.95, 0))
    return kneeling(pelvis=(24 * bow, 0, 0), chest=(40 * bow, 0, 0), head=(10 * bow, 0, 0),
                    **hands(0.16, 0.42 - 0.16 * bow, 0.16 + 0.2 * bow), face="glum")


@clip(1.2, name="Kneel_speak")
def kneel_speak(t):
    return kneeling(chest=(-2 + 4 * wave(t, 2), 6 * wave(t), 0), head=(-10, 8 * wave(t), 4 * wave(t, 2)),
                    left=OnChest(-0.3, 0.52, 0.2), right=OnChest(0.28, 0.66 + 0.12 * swell(t, 2), 0.3),
                    face="talking" if wave(t, 4) > 0 else "alarmed")


@clip(0.8)
def durm(t):
    # Both sticks come down on the drum before him, one after the other.
    left, right = swell(t), swell(t, 1, 0.5)
    return Pose(chest=(-6, 0, 0), head=(-14, 0, 0), **BRACED, left=(-0.2, 1.0 + 0.35 * left, 0.34),
                right=(0.2, 1.0 + 0.35 * right, 0.34), face="shouting")


@clip(2.0)
def weiwu(t):
    call = keys(t, (0, 0), (0.1, 1), (0.35, 1), (0.5, 0))
    return Pose(chest=(-4 - 6 * call, 0, 0), head=(-6 - 8 * call, 0, 0), **BRACED,
                left=AKIMBO["left"], right=(0.24, 0.9 + 0.25 * call, 0.2), face="shouting" if call > 0.3 else "keen")


@clip(2.4)
def chair(t):
    nod = keys(t, (0.55, 0), (0.7, 1), (0.85, 0))
    return seated(chest=(4 + 8 * nod, 0, 0), head=(-4 + 12 * nod, 6 * wave(t), 0), left=(-0.2, 0.66, 0.32),
                  right=(0.2, 0.66, 0.32), face=blinking(t))


@clip(0.72, name="Walk_yoke")
def walk_yoke(t):
    return moving.walk_shackles.pose_at(t)


@clip(0.64, name="Beated")
def beated(t):
    return fighting.beaten.pose_at(t)
