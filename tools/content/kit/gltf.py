"""Writes a node tree as binary glTF.

glTF is right-handed and its colours are linear, so x is negated, faces are turned and colours are converted.
"""

import json
import struct
from functools import lru_cache
from itertools import chain

from . import space
from .faces import GLOW, HALO, LIT, MASKED, SHADE, STENCIL_MASK, WATER

MATERIALS = (STENCIL_MASK, LIT, MASKED, GLOW, WATER, SHADE, HALO)
COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER = 34962
INDEX_BUFFER = 34963


def write_model(package, path, root, clips=()):
    """Adds the model to the package. Its meshes are named "<path>/<node>", so that no two models share a name."""
    stem = path.removesuffix(".glb")
    package.write(stem + ".glb", encode_model(root, clips, mesh_prefix=stem + "/"))


def encode_model(root, clips=(), mesh_prefix=""):
    return _Writer(root, mesh_prefix).encode(clips)


def _mirror(vector):
    return (-vector[0], vector[1], vector[2])


def _mirror_rotation(rotation):
    x, y, z, w = space.quaternion(rotation)
    return (x, -y, -z, w)


def _mirror_matrix(matrix):
    """Returns the sixteen numbers of a transform, column by column."""
    rows = (*matrix, (0, 0, 0, 1))
    return tuple(rows[row][column] * (-1 if (row == 0) != (column == 0) else 1) for column in range(4)
                 for row in range(4))


@lru_cache(maxsize=None)
def _linear(colour):
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour[:3]), colour[3])


def _short_way_round(rotations):
    """Picks each quaternion's sign so that blending it with the one before takes the short way."""
    result = rotations[:1]
    for rotation in rotations[1:]:
        flip = sum(a * b for a, b in zip(rotation, result[-1])) < 0
        result.append(tuple(-part for part in rotation) if flip else rotation)
    return result


class _Writer:
    def __init__(self, root, mesh_prefix):
        self.placements = dict(root.walk())
        self.indices = {node: index for index, node in enumerate(self.placements)}
        self.mesh_prefix = mesh_prefix
        self.buffer = bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "Gaolwick shape kit"}, "scene": 0,
                         "scenes": [{"nodes": [0]}]}
        self.shared = {}

    def encode(self, clips):
        for node in self.placements:
            self._append("nodes", self._node(node))
        for clip in clips:
            self._append("animations", self._animation(clip))
        if self.buffer:
            self._append("buffers", {"byteLength": len(self.buffer)})
        text = json.dumps(self.document, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self.buffer:
            chunks += struct.pack("<I4s", len(self.buffer), b"BIN\0") + self.buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def _once(self, kind, key, make):
        """Returns the index of the entry for `key`, making it on first use."""
        if (kind, key) not in self.shared:
            self.shared[kind, key] = self._append(kind, make())
        return self.shared[kind, key]

    def _accessor(self, code, rows, target=None, bounded=False):
        width = len(rows[0])
        layout = f"<{len(rows) * width}{code}"
        data = struct.pack(layout, *chain.from_iterable(rows))

        def make():
            view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
            if target:
                view["target"] = target
            self.buffer += data + b"\0" * (-len(data) % 4)
            accessor = {"bufferView": self._append("bufferViews", view), "componentType": COMPONENT_TYPES[code],
                        "count": len(rows), "type": ELEMENT_TYPES[width]}
            if bounded:
                stored = struct.unpack(layout, data)
                accessor["min"] = [min(stored[axis::width]) for axis in range(width)]
                accessor["max"] = [max(stored[axis::width]) for axis in range(width)]
            return accessor

        return self._once("accessors", (code, width, target, bounded, data), make)

    def _node(self, node):
        entry = {"name": node.name, "translation": _mirror(node.position), "rotation": _mirror_rotation(node.rotation),
                 "scale": node.scale}
        if node.children:
            entry["children"] = [self.indices[child] for child in node.children]
        if node.mesh and node.mesh.faces:
            entry["mesh"] = self._once("meshes", node.mesh, lambda: self._mesh(node))
            if node.skin:
                entry["skin"] = self._once("skins", tuple(node.skin), lambda: self._skin(node.skin))
        return entry

    def _skin(self, joints):
        binds = [_mirror_matrix(space.inverse(self.placements[joint])) for joint in joints]
        return {"joints": [self.indices[joint] for joint in joints], "inverseBindMatrices": self._accessor("f", binds)}

    def _mesh(self, node):
        name = self.mesh_prefix + node.name
        if any(mesh["name"] == name for mesh in self.document.get("meshes", ())):
            name += f"_{self.indices[node]}"
        groups = {material: [] for material in MATERIALS}
        for face in node.mesh.faces:
            groups[face.material].append(face)
        return {"name": name,
                "primitives": [self._primitive(faces, material, node.skin) for material,
                               faces in groups.items() if faces]}

    def _primitive(self, faces, material, skin):
        positions, normals, colours, bones, indices = [], [], [], [], []
        for face in faces:
            first, count = len(positions), len(face.points)
            positions += map(_mirror, face.points)
            normals += [_mirror(face.normal)] * count
            colours += map(_linear, face.colours)
            bones += [face.bone] * count
            for corner in range(first + 1, first + count - 1):
                indices += [(first,), (corner + 1,), (corner,)]
        attributes = {"POSITION": self._accessor("f", positions, VERTEX_BUFFER, bounded=True),
                      "NORMAL": self._accessor("f", normals, VERTEX_BUFFER),
                      "COLOR_0": self._accessor("f", colours, VERTEX_BUFFER)}
        if skin:
            joints = {None: 0, **{joint.name: index for index, joint in enumerate(skin)}}
            attributes["JOINTS_0"] = self._accessor("B", [(joints[bone], 0, 0, 0) for bone in bones], VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor("f", [(1, 0, 0, 0)] * len(bones), VERTEX_BUFFER)
        return {"attributes": attributes,
                "indices": self._accessor("H" if len(positions) < 0xFFFF else "I", indices, INDEX_BUFFER),
                "material": self._once("materials", material, lambda: self._material(material))}

    @staticmethod
    def _material(name):
        return {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0},
                "alphaMode": "BLEND" if name in (SHADE, HALO) else "OPAQUE"}

    def _animation(self, clip):
        by_name = {node.name: index for node, index in self.indices.items()}
        convert = {"translation": _mirror, "rotation": _mirror_rotation, "scale": space.triple}
        samplers, channels = [], []
        for (name, path), values in clip.tracks.items():
            times, values = clip.times, [convert[path](value) for value in values]
            if len(set(values)) == 1:
                times, values = (times[0], times[-1]), values[:1] * 2
            if len(values) != len(times):
                raise ValueError(f"the {path} of {name} in {clip.name} has {len(values)} values for {len(times)} times")
            if path == "rotation":
                values = _short_way_round(values)
            channels.append({"sampler": len(samplers), "target": {"node": by_name[name], "path": path}})
            samplers.append({"input": self._accessor("f", [(time,) for time in times], bounded=True),
                             "output": self._accessor("f", values)})
        return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": {"loop": clip.loops}}
