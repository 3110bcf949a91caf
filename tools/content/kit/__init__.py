"""The shape kit that every model is made with.

Recipes work in game space: left-handed, y up, one unit to the metre, the ground at y = 0. Angles are in degrees.

    from kit import Mesh, Node, palette, write_model

    def build(package):
        stool = Mesh()
        with stool.casting_shadow():
            stool.cylinder((0, 0, 0), 0.2, 0.4, palette.WOOD, top=palette.WOOD_LIGHT)
        write_model(package, "models/items/stool.glb", Node("Stool", stool.darken_near_ground()))
"""

from . import palette
from .faces import GLOW, HALO, LIT, MASKED, SHADE, STENCIL_MASK, WATER
from .gltf import encode_model, write_model
from .mesh import Mesh
from .node import Clip, Node
from .palette import darker, lighter, mix, rgb, with_alpha

__all__ = ["GLOW", "HALO", "LIT", "MASKED", "SHADE", "STENCIL_MASK", "WATER", "Clip", "Mesh", "Node", "darker", "encode_model", "lighter", "mix",
           "palette", "rgb", "with_alpha", "write_model"]
