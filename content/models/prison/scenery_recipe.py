"""Writes each prison's walls and surroundings as one model."""

from models.prison import compound, landscapes
from models.prison.export import fixed_mesh, in_tiles, write_fixed_model
from models.prison.themes import THEMES
from prisons import addresses
from prisons.plans import PRISONS

TILE_SIZE = 16
# Nobody looks as closely at the surroundings as at the furniture.
SMALLEST_FAR_FACE = 0.008


def build(package):
    for prison in PRISONS:
        scenery = in_tiles("Scenery", scenery_mesh(prison), TILE_SIZE)
        write_fixed_model(package, addresses.scenery_model(prison), scenery, SMALLEST_FAR_FACE)


def scenery_mesh(prison):
    def draw(m):
        compound.draw(m, THEMES[prison.theme], prison)
        landscapes.draw(m, THEMES[prison.theme], prison)

    return fixed_mesh(draw, prison.frame.mirrored)
