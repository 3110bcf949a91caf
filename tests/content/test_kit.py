"""The shape kit, the characters made with it, and the synthesiser."""

import cmath
import json
import math
import struct
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from kit import Mesh, Node, encode_model, space
from models.characters import cast, clip_library, hand_props, skeleton
from models.characters.body import build_figure
from synth import score, signal, voices

GREY = "#808080"
ELL = [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]


def volume(mesh):
    """Is right only if the mesh is closed and all its faces look outwards."""
    return sum(space.dot(face.points[0], space.cross(b, c)) / 6
               for face in mesh.faces for b, c in zip(face.points[1:], face.points[2:]))


class KitTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards_even_when_mirrored(self):
        solids = {"box": (((1, 2, 3), (1, 2, 3), GREY), 6),
                  "cone": (((1, 2, 3), 1, 3, GREY, 4), 2),
                  "sphere": (((1, 2, 3), 1, GREY, 4, 2), 4 / 3),
                  "prism": (((1, 2, 3), ELL[::-1], 2, GREY), 6),
                  "slab": (((1, 2, 3), ELL, 2, GREY), 6),
                  "beam": (((1, 1, 1), (1, 4, 5), 2, GREY), 20)}
        for shape, (arguments, expected) in solids.items():
            for mirror in (1, -1):
                with self.subTest(shape=shape, mirror=mirror):
                    mesh = Mesh()
                    with mesh.at(yaw=30, scale=(mirror, 1, 1)):
                        getattr(mesh, shape)(*arguments)
                    self.assertAlmostEqual(volume(mesh), expected)

    def test_the_camera_sees_only_the_top_and_the_two_near_sides(self):
        mesh = Mesh()
        mesh.box((0, 0, 0), 1, GREY)
        self.assertEqual({face.normal for face in mesh.drop_unseen().faces}, {(0, 1, 0), (-1, 0, 0), (0, 0, -1)})

    def test_a_file_is_right_handed_and_its_colours_are_linear(self):
        mesh = Mesh()
        mesh.polygon([(1, 0, 0), (1, 0, 1), (2, 0, 0)], GREY)
        data = encode_model(Node("Triangle", mesh))
        size = struct.unpack_from("<I", data, 12)[0]
        document, buffer = json.loads(data[20:20 + size]), data[28 + size:]

        def read(accessor, layout):
            view = document["bufferViews"][document["accessors"][accessor]["bufferView"]]
            return list(struct.iter_unpack(layout, buffer[view["byteOffset"]:][:view["byteLength"]]))

        primitive = document["meshes"][0]["primitives"][0]
        positions = read(primitive["attributes"]["POSITION"], "<3f")
        self.assertEqual(positions[0], (-1, 0, 0))
        self.assertEqual(space.normal_of([positions[index] for index, in read(primitive["indices"], "<H")]), (0, 1, 0))
        self.assertAlmostEqual(read(primitive["attributes"]["COLOR_0"], "<4f")[0][0], 0.216, places=3)


class CharacterTest(unittest.TestCase):
    def test_every_look_keeps_to_the_triangle_budget_of_a_crowd(self):
        for name, look in cast.all_looks().items():
            with self.subTest(name):
                self.assertLessEqual(build_figure(look, fine=True).triangle_count(), 620)
                self.assertLessEqual(build_figure(look, fine=False).triangle_count(), 230)

    def test_the_configuration_names_only_clips_slots_and_props_that_exist(self):
        config = json.loads((ROOT / "content/config/GameConfig.json").read_text(encoding="utf-8"))
        clips = {clip.name for clip in clip_library.sample_clips()}
        props = {"hand_props/" + prop.__name__ for prop in hand_props.PROPS}
        for key, animation in config["AllActorAnim"].items():
            self.assertEqual(animation["Name"], key)
            self.assertIn(key, clips)
            for effect in animation.get("DefaultEffectList", ()):
                self.assertIn(effect["SlotName"].removeprefix("BoneSocket_"), skeleton.JOINTS)
                self.assertLessEqual({asset for asset in effect["AssetList"] if asset.startswith("hand_props/")}, props)
        named = [value for field, value in config.items() if "Anim" in field and isinstance(value, str)]
        named += [clip for clip, _ in config["EventShowDic"].values()]
        self.assertLessEqual(set(named), set(config["AllActorAnim"]))

    def test_looping_clips_end_where_they_begin(self):
        for clip in clip_library.sample_clips():
            for (joint, path), values in clip.tracks.items():
                # An expression may change at the seam, as it does anywhere else.
                if clip.loops and not joint.startswith(("Eyes", "Mouth", "Brow")):
                    opposite = [-part for part in values[-1]]
                    gap = min(math.dist(values[0], values[-1]), math.dist(values[0], opposite))
                    self.assertLess(gap, 0.01, f"{path} of {joint} in {clip.name}")


class SynthTest(unittest.TestCase):
    def test_the_voices_are_in_tune(self):
        def strength(sound, pitch):
            return abs(sum(sample * cmath.exp(-1j * math.tau * pitch * index / signal.RATE)
                           for index, sample in enumerate(sound)))

        for voice in (voices.zither, voices.lute, voices.bass):
            for pitch in (220, 1174.7):
                sound = voice(pitch, 0.5)[:signal.count(0.5)]
                cents = max(range(-20, 21, 10), key=lambda off: strength(sound, pitch * 2 ** (off / 1200)))
                self.assertEqual(cents, 0, f"{voice.__name__} at {pitch} Hz")

    def test_a_tune_is_read_with_its_holds_rests_and_octaves(self):
        self.assertEqual(score.read_tune("1 - 0 6, 3'~ - - - | - - 0 0 0 0 0 5"),
                         [(0, 2, 0, ""), (3, 1, -1, ""), (4, 6, 7, "~"), (15, 1, 3, "")])
        for faulty in ("1 2 3", "1 2 3 4 5 6 1 2"):
            self.assertRaises(ValueError, score.read_tune, faulty)
