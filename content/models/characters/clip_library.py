"""Samples every clip into one model, which all characters play from."""

from kit import Clip, Node, write_model

from .clips import court, events, fighting, living, moving, punishments, working
from .clips.motion import Motion
from .pose import solve
from .skeleton import JOINTS, make_skeleton

FRAMES_PER_SECOND = 25


def _sample(motion):
    frames = round(motion.seconds * FRAMES_PER_SECOND)
    poses = [solve(motion.pose_at(frame / frames)) for frame in range(frames + 1)]
    tracks = {}
    for joint in JOINTS:
        tracks[joint, "translation"], tracks[joint, "rotation"] = zip(*(pose[joint] for pose in poses))
    return Clip(motion.name, [motion.seconds * frame / frames for frame in range(frames + 1)], tracks, motion.loops)


def sample_clips():
    modules = (moving, living, working, fighting, events, punishments, court)
    return [_sample(value) for module in modules for value in vars(module).values() if isinstance(value, Motion)]


def build(package):
    write_model(package, "models/characters/CharacterClips", Node("Figure", children=make_skeleton()[:1]),
                sample_clips())
