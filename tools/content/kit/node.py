"""A model is a tree of named nodes, which become the game's objects, and the clips that move them."""

from collections import namedtuple

from . import space

# `tracks` maps (node name, "translation" | "rotation" | "scale") to one value for each of `times`, which are in
# seconds. A track with a single value holds it throughout.
Clip = namedtuple("Clip", "name times tracks loops", defaults=(True,))


class Node:
    """`rotation` is (pitch, yaw, roll) or a quaternion. `skin` lists the nodes that the mesh's bones name."""

    def __init__(self, name, mesh=None, position=(0, 0, 0), rotation=(0, 0, 0), scale=1, children=(), skin=None):
        self.name = name
        self.mesh = mesh
        self.position = tuple(position)
        self.rotation = space.quaternion(rotation)
        self.scale = space.triple(scale)
        self.children = list(children)
        self.skin = skin

    def add(self, child):
        """Appends a child and returns it."""
        self.children.append(child)
        return child

    def walk(self, parent=space.IDENTITY):
        """Yields this node and all below it, parents first, each with its transform in the model."""
        placed = space.combine(parent, space.transform(self.position, self.rotation, self.scale))
        yield self, placed
        for child in self.children:
            yield from child.walk(placed)

    def find(self, name):
        for node, _ in self.walk():
            if node.name == name:
                return node
        raise KeyError(f"{self.name} has no node named {name}")

    def triangle_count(self):
        return sum(node.mesh.triangle_count() for node, _ in self.walk() if node.mesh)
