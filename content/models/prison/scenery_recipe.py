"""Writes each prison's walls and surroundings as one model."""

from kit import write_model
from models.prison import compound, landscapes
from models.prison.export import fixed_mesh, in_tiles
from models.prison.themes import THEMES
from prisons import addresses
from prisons.plans import PRISONS

TILE_SIZE = 16


def build(package):
    for prison in PRISONS:
        write_model(package, addresses.scenery_model(prison), in_tiles("Scenery", scenery_mesh(prison), TILE_SIZE))


def scenery_mesh(prison):
    def draw(m):
        compound.draw(m, THEMES[prison.theme], prison)
        landscapes.draw(m, THEMES[prison.theme], prison)

    return fixed_mesh(draw, prison.frame.mirrored)
