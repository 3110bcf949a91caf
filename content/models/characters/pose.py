"""Poses, and the solver that turns one into joint positions and rotations.

A pose says where the hips, hands and feet are and how the trunk and head are turned. Elbows and knees follow.
"""

import math
from dataclasses import dataclass

from kit import Mesh, space

from . import skeleton

NO_TURN = (0, 0, 0, 1)
RELAXED_HEAD = (-7, 0, 0)  # The chin is always a little up, since the camera looks down.

# Each expression is the eyes, the mouth, and how far the inner ends of the brows are lowered, in degrees.
EXPRESSIONS = {
    "calm": ("EyesOpen", "MouthSmile", 0),
    "content": ("EyesShut", "MouthSmile", -6),
    "talking": ("EyesOpen", "MouthOpen", -5),
    "snoring": ("EyesShut", "MouthOpen", -6),
    "keen": ("EyesOpen", "MouthSmile", 16),
    "cross": ("EyesOpen", "MouthFrown", 24),
    "shouting": ("EyesOpen", "MouthOpen", 26),
    "glum": ("EyesOpen", "MouthFrown", -20),
    "weary": ("EyesShut", "MouthFrown", -20),
    "alarmed": ("EyesOpen", "MouthOpen", -24),
    "straining": ("EyesScrewed", "MouthFrown", 20),
    "howling": ("EyesScrewed", "MouthOpen", -20),
}


@dataclass(frozen=True)
class OnChest:
    """A hand position that moves with the trunk. It is given as for a character who stands upright."""

    x: float
    y: float
    z: float


@dataclass(frozen=True)
class Pose:
    """Positions are in the character's space and angles are (pitch, yaw, roll)."""

    hips: tuple = (0, skeleton.HIP_HEIGHT - 0.005, 0)
    pelvis: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left: object = OnChest(-0.35, 0.46, 0.04)
    right: object = OnChest(0.35, 0.46, 0.04)
    left_foot: tuple = (-0.12, skeleton.ANKLE_HEIGHT, 0)
    right_foot: tuple = (0.12, skeleton.ANKLE_HEIGHT, 0)
    left_prop: tuple = (0, 0, 0)  # How what each hand holds is turned.
    right_prop: tuple = (0, 0, 0)
    face: str = "calm"
    whole: tuple = ((0, 0, 0), (0, 0, 0))  # Moves and turns the finished pose about the point between the feet.


def solve(pose):
    """Returns the (position, rotation) of every joint, seen from its parent."""
    local = {joint: (skeleton.offset(joint), NO_TURN) for joint in skeleton.JOINTS}
    local["Root"] = (pose.whole[0], space.quaternion(pose.whole[1]))
    pelvis, bend = space.quaternion(pose.pelvis), space.quaternion(pose.chest)
    local["Hips"] = (pose.hips, pelvis)
    local["Chest"] = (skeleton.offset("Chest"), bend)
    local["Head"] = (skeleton.offset("Head"), space.quaternion(space.add(pose.head, RELAXED_HEAD)))
    waist = space.add(pose.hips, space.rotate(pelvis, skeleton.offset("Chest")))
    chest = space.multiply(pelvis, bend)

    limbs = zip(skeleton.SIDES.items(), (pose.left, pose.right), (pose.left_foot, pose.right_foot),
                (pose.left_prop, pose.right_prop))
    for (side, sign), hand, foot, prop in limbs:
        if isinstance(hand, OnChest):
            hand = space.add(waist, space.rotate(chest, (hand.x, hand.y - skeleton.WAIST_HEIGHT, hand.z)))
        hand = _reach(local, ("Arm" + side, "Forearm" + side), skeleton.HAND_HEIGHT, (waist, chest), hand,
                      (sign, -0.6, -0.6))
        _reach(local, ("Thigh" + side, "Shin" + side), skeleton.ANKLE_HEIGHT, (pose.hips, pelvis), foot,
               (sign * 0.2, 0.3, 1))
        local["Slot" + side] = (hand, space.quaternion(prop))
    _express(local, pose.face)
    return local


def freeze(mesh, pose):
    """Returns a plain mesh of a figure that holds the pose."""
    placed = {None: space.IDENTITY}
    for joint, (position, rotation) in solve(pose).items():
        placed[joint] = space.combine(placed[skeleton.JOINTS[joint][0]], space.transform(position, rotation))
    statue = Mesh()
    for face in mesh.faces:
        with statue.transformed(placed[face.bone]), statue.at(space.scaled(skeleton.JOINTS[face.bone][1], -1)):
            statue.polygon(face.points, list(face.colours))
    return statue


def _reach(local, joints, tip_height, parent, target, bend_towards):
    """Turns a limb of two bones towards a target, and returns where its tip ends up."""
    upper, lower = joints
    parent_position, parent_rotation = parent
    start = space.add(parent_position, space.rotate(parent_rotation, skeleton.offset(upper)))
    wanted = space.rotate(space.conjugate(parent_rotation), space.sub(target, start))
    upper_length = -skeleton.offset(lower)[1]
    lower_length = skeleton.JOINTS[lower][1][1] - tip_height
    distance = min(max(space.length(wanted), 0.06), upper_length + lower_length - 1e-4)
    along = space.unit(wanted)
    aside = space.unit(space.sub(bend_towards, space.scaled(along, space.dot(bend_towards, along))))
    ahead = (upper_length ** 2 - lower_length ** 2 + distance ** 2) / (2 * distance)
    middle = space.add(space.scaled(along, ahead), space.scaled(aside, math.sqrt(upper_length ** 2 - ahead ** 2)))
    tip = space.scaled(along, distance)

    down = (0, -1, 0)
    first = space.turning(down, middle)
    second = space.turning(down, space.rotate(space.conjugate(first), space.sub(tip, middle)))
    local[upper] = (skeleton.offset(upper), first)
    local[lower] = (skeleton.offset(lower), second)
    return space.add(start, space.rotate(parent_rotation, tip))


def _express(local, expression):
    eyes, mouth, slant = EXPRESSIONS[expression]
    for features, shown in ((skeleton.EYES, eyes), (skeleton.MOUTHS, mouth)):
        if shown != features[0]:
            for joint, shift in ((features[0], -skeleton.TUCKED_AWAY), (shown, skeleton.TUCKED_AWAY)):
                local[joint] = (space.add(skeleton.offset(joint), (0, 0, shift)), NO_TURN)
    for side, sign in skeleton.SIDES.items():
        local["Brow" + side] = (skeleton.offset("Brow" + side), space.quaternion((0, 0, sign * slant)))
