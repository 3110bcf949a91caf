"""The messes that cleaners sweep up. Each lies on a stain, so that it shows on any floor."""

import math
import random

from kit import SHADE, Mesh, Node, palette, with_alpha, write_model

STAIN = with_alpha("#4d3a1c", 0.45)
BONE = "#f3ead2"


def _blot(mesh, radius, colour, y=0.025):
    corners = []
    for index in range(10):
        angle, reach = math.tau * index / 10, radius * random.uniform(0.7, 1.1)
        corners.append((reach * math.cos(angle), reach * math.sin(angle)))
    mesh.patch((0, y, 0), corners, colour)


def bones(mesh):
    with mesh.at((0, 0.05, -0.08), yaw=25):
        mesh.beam((-0.24, 0, 0), (0.16, 0, 0), 0.03, BONE)
        for x in (-0.14, -0.05, 0.04):
            mesh.beam((x, 0, -0.1), (x, 0, 0.1), 0.03, BONE)
        mesh.prism((0, -0.02, 0), [(0.12, -0.1), (0.32, 0), (0.12, 0.1)], 0.06, "#8fa6b4")
        mesh.prism((0, -0.02, 0), [(-0.22, 0), (-0.35, 0.1), (-0.35, -0.1)], 0.04, "#8fa6b4")
    mesh.sphere((0.05, 0.06, 0.22), (0.1, 0.06, 0.08), palette.WHITE, sides=5, rings=2)


def shards(mesh):
    with mesh.at((-0.05, 0.05, 0), roll=28):
        mesh.lathe((0, 0, 0), [(0.08, 0), (0.18, 0.14), (0.15, 0.14), (0.06, 0.04)], palette.CLAY, sides=6)
    for yaw in (20, 100, 190):
        with mesh.at(yaw=yaw):
            mesh.prism((0.05, 0.02, 0.26), [(-0.08, -0.05), (0.09, -0.03), (0, 0.09)], 0.04, palette.CLAY)


def peel(mesh):
    for at, yaw in (((-0.1, 0.03, -0.1), 20), ((0.14, 0.03, 0.15), 110)):
        with mesh.at(at, yaw=yaw, pitch=25):
            mesh.slab((0, 0, 0), [(-0.2, 0.13), (-0.11, 0), (0.11, 0), (0.2, 0.13), (0, 0.06)], 0.09, palette.LEAF_DARK)
            mesh.slab((0, 0.035, 0), [(-0.15, 0.1), (-0.09, 0.01), (0.09, 0.01), (0.15, 0.1), (0, 0.06)], 0.1,
                      "#ee6a62")


def straw(mesh):
    mesh.lathe((0, 0, 0), [(0.24, 0), (0.14, 0.13), (0, 0.19)], "#a08a4c", sides=6)
    for yaw in range(0, 360, 72):
        with mesh.at(yaw=yaw + random.uniform(-20, 20)):
            mesh.rod((0.05, 0.18, 0), (-0.06, 0.04, 0.38), 0.016, palette.STRAW, sides=3)


def puddle(mesh):
    _blot(mesh, 0.33, "#8a9a44", y=0.035)
    mesh.rod((0.12, 0.12, 0.05), (0.36, 0.1, 0.2), 0.13, palette.WOOD, end_radius=0.1, ends=palette.WOOD_DARK)


def build(package):
    for mess in (bones, shards, peel, straw, puddle):
        mesh = Mesh()
        with mesh.material(SHADE):
            _blot(mesh, 0.45, STAIN)
        mess(mesh)
        write_model(package, f"models/garbage/{mess.__name__}", Node(mess.__name__, mesh.drop_unseen(yaws=None)))
