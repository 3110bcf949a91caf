"""The instrument cutscenes. Every act lasts ACT_SECONDS and loops, in step with the "Play" clip of its stage."""

from dataclasses import replace

from kit import space

from ..pose import OnChest, Pose
from .living import astride
from .motion import AKIMBO, BRACED, clip, hands, keys, kneeling, seated, swell, tool, wave

ACT_SECONDS = 2.0
DONKEY_SADDLE = 0.95
BENCH_HEIGHT = 0.45


def donkey_rocking(t):
    """Returns how far the wooden donkey has rolled forward, and how it is tipped."""
    return (0, 0.05 * swell(t, 4), 0.12 * wave(t, 2)), (19 * wave(t, 2), 0, 0)


@clip(ACT_SECONDS)
def donkey_ride(t):
    thrown = swell(t, 2, 0.1) ** 2
    pose = astride(DONKEY_SADDLE + 0.36 * thrown, chest=(-20 * wave(t, 2, 0.12), 0, 0),
                   head=(-16 * wave(t, 2, 0.22), 0, 0), left=(-0.1, 1.3, 0.4),
                   right=OnChest(0.5, 1.0 + 0.15 * wave(t, 4), 0), face="howling" if thrown > 0.4 else "alarmed")
    foot = DONKEY_SADDLE - 0.16 + 0.6 * thrown
    return replace(pose, left_foot=(-0.42, foot, 0.05), right_foot=(0.42, foot, 0.05), whole=donkey_rocking(t))


def chilli_blaze(t):
    """Returns how fiercely he breathes fire."""
    return keys(t, (0.42, 0), (0.5, 1), (0.88, 1), (0.98, 0))


@clip(ACT_SECONDS)
def chilli_feast(t):
    blaze, bite = chilli_blaze(t), keys(t, (0, 0), (0.15, 1), (0.25, 1), (0.38, 0))
    flap = 0.14 * blaze * wave(t, 8)
    face = "howling" if blaze > 0.2 else "snoring" if bite > 0.6 else "alarmed" if t > 0.3 else "calm"
    right = space.lerp(space.lerp((0.24, 0.72, 0.34), (0.12, 0.98, 0.36), bite), (0.58, 0.95 - flap, 0.05), blaze)
    return seated(kick=0.12 * blaze * wave(t, 8), chest=(-8 * blaze, 0, 0), head=(-4 * blaze, -58 * blaze, 0),
                  right=OnChest(*right),
                  left=OnChest(*space.lerp((-0.22, 0.68, 0.32), (-0.58, 0.95 + flap, 0.05), blaze)),
                  whole=((0, 0.2 * blaze, 0), (0, 0, 0)), face=face)


@clip(ACT_SECONDS)
def frozen(t):
    shiver = wave(t, 12)
    sneeze = keys(t, (0.55, 0), (0.75, -1), (0.81, 1), (1, 0))
    return Pose(hips=(0.012 * shiver, 0.4, 0), chest=(4 * sneeze, 0, 1.5 * shiver), head=(20 * sneeze, 4 * shiver, 0),
                left=OnChest(0.08, 0.72, 0.24), right=OnChest(-0.08, 0.64, 0.27),
                face="howling" if abs(sneeze) > 0.4 else "straining")


def needle_thrust(t):
    """Returns how far the doctor has driven the needle home."""
    return keys(t, (0, 0.3), (0.32, 0), (0.4, 1), (0.55, 1), (0.8, 0.3))


@clip(ACT_SECONDS)
def needled(t):
    jump = keys(t, (0.38, 0), (0.52, 1), (0.6, 1), (0.8, 0))
    dread = keys(t, (0, 0), (0.12, 1), (0.36, 1), (0.42, 0))
    return seated(kick=0.14 * jump * wave(t, 8), chest=(8 - 20 * jump, -14 * dread, 1.5 * dread * wave(t, 12)),
                  head=(0, -40 * dread, 0), **hands(0.2 + 0.36 * jump, 0.56 + 0.5 * jump, 0.22 - 0.2 * jump),
                  whole=((0, 0.65 * jump, 0), (0, 0, 0)),
                  face="howling" if jump > 0.05 else "alarmed" if dread > 0.3 else "content")


@clip(ACT_SECONDS)
def needle(t):
    thrust = needle_thrust(t)
    return Pose(hips=(0, 0.38, 0.16 * thrust - 0.04), chest=(-6 + 22 * thrust, 24, 0), head=(-4, -22, 0), **BRACED,
                **tool((0.12, 0.66, 0.08 + 0.34 * thrust), (-0.1, -0.1, 1), 0.16), face="keen")


@clip(ACT_SECONDS)
def tickled(t):
    rock, giggle = wave(t, 2), swell(t, 8)
    return Pose(hips=(0, BENCH_HEIGHT + 0.1, 0), chest=(-16 - 6 * giggle, 12 * rock, 14 * rock),
                head=(-4 * giggle, 0, 12 * rock), left=OnChest(-0.12, 0.6, 0.25),
                right=OnChest(0.46, 0.7 + 0.35 * swell(t, 4), 0.1),
                left_foot=(-0.13, BENCH_HEIGHT + 0.1 + 0.02 * wave(t, 8), 0.4),
                right_foot=(0.13, BENCH_HEIGHT + 0.1 - 0.02 * wave(t, 8), 0.4), face="howling")


@clip(ACT_SECONDS)
def tickle(t):
    flick = wave(t, 8)
    return Pose(hips=(0, 0.38, 0), chest=(14, -10, 0), head=(-8, 10, 7 * wave(t, 2)), left=AKIMBO["left"], **BRACED,
                right=(0.16, 0.68, 0.4), right_prop=(4 + 8 * flick, -10 + 10 * wave(t, 4), 0), face="keen")


@clip(ACT_SECONDS)
def bubbled(t):
    # He spins like washing, goes under, and pops up again.
    height = keys(t, (0, 0.45), (0.3, 0.4), (0.45, -0.02), (0.6, -0.02), (0.72, 0.85), (0.9, 0.45))
    duck = keys(t, (0.3, 0), (0.45, 1), (0.6, 1), (0.7, 0))
    flap = 0.12 * wave(t, 6)
    return Pose(hips=(0, 0.415 - 0.26 * duck, 0), head=(-6, 0, 8 * wave(t, 3)), left=OnChest(-0.42, 1.05 + flap, 0.08),
                right=OnChest(0.42, 1.05 - flap, 0.08),
                whole=((0, height + 0.05, 0), (0, keys(t, (0.1, 0), (0.7, 720)), 0)),
                face="howling" if t < 0.7 else "alarmed")


@clip(ACT_SECONDS)
def stir(t):
    return Pose(hips=(0.03 * wave(t, 2), 0.39, 0), chest=(6 + 6 * wave(t, 2, 0.25), 16 + 10 * wave(t, 2), 0),
                head=(-6, -16, 0), **BRACED,
                **tool((0.1 + 0.07 * wave(t, 2), 0.72, 0.22 + 0.06 * wave(t, 2, 0.25)),
                       (-0.1 + 0.2 * wave(t, 2), 0.5, 1), 0.16), face="keen")


@clip(1.0)
def repent(t):
    bow = swell(t, 2)
    return kneeling(pelvis=(22 * bow, 0, 0), chest=(30 * bow, 0, 0), **hands(0.3, 0.95, 0.3), face="howling")


@clip(0.8)
def cheer(t):
    hop = swell(t)
    return Pose(hips=(0, 0.36 + 0.055 * hop, 0), **hands(0.48, 0.85 + 0.3 * hop, 0.08),
                whole=((0, 0.2 * hop ** 2, 0), (0, 0, 0)), face="snoring")
