"""The game's colours. A colour is (red, green, blue, alpha) in sRGB, from 0 to 1; the kit also takes "#rrggbb"."""


def rgb(colour):
    """Returns the four channels of "#rrggbb", "#rrggbbaa" or a tuple of three or four."""
    if isinstance(colour, str):
        colour = tuple(channel / 255 for channel in bytes.fromhex(colour.lstrip("#")))
    return colour if len(colour) == 4 else (*colour, 1.0)


def mix(first, second, share):
    """Returns the first colour with a share of the second."""
    return tuple(a + (b - a) * share for a, b in zip(rgb(first), rgb(second)))


def with_alpha(colour, alpha):
    return (*rgb(colour)[:3], alpha)


def darker(colour, share=0.15):
    return mix(colour, with_alpha(SHADOW, rgb(colour)[3]), share)


def lighter(colour, share=0.15):
    return mix(colour, with_alpha(SUNLIGHT, rgb(colour)[3]), share)


SHADOW = rgb("#231a24")
SUNLIGHT = rgb("#fffaf0")

PAPER = rgb("#f6ecd4")
INK = rgb("#3b2a1e")
VERMILION = rgb("#b5362a")
GOLD = rgb("#e8b84a")
JADE = rgb("#4e9a62")
WHITE = rgb("#f8f5ec")
BLACK = rgb("#26232a")

WOOD_DARK = rgb("#5a3a24")
WOOD = rgb("#96623a")
WOOD_LIGHT = rgb("#c8985e")
LACQUER = rgb("#8e2f26")
BAMBOO = rgb("#b5bd62")
STRAW = rgb("#e6c766")
ROPE = rgb("#c9ab72")
IRON = rgb("#565c68")
STEEL = rgb("#b4bec8")
BRONZE = rgb("#b5843c")
CLAY = rgb("#b9714a")
PORCELAIN = rgb("#e9f0f2")

PLASTER = rgb("#efe4cb")
BRICK = rgb("#a5a199")
STONE = rgb("#b9b5aa")
STONE_DARK = rgb("#85837f")
TILE = rgb("#566c78")
EARTH = rgb("#d6bc8c")
SOIL = rgb("#7d5a3c")
GRASS = rgb("#93bb68")
LEAF = rgb("#55a05c")
LEAF_DARK = rgb("#387a4c")
BLOSSOM = rgb("#f6aebd")
WATER = rgb("#6dbbd0")
FIRE = rgb("#ff9a36")
LANTERN = rgb("#e8482f")
LAMPLIGHT = rgb("#ffc670")

SKIN = rgb("#ffdab4")
HAIR = rgb("#3a2f33")
LINEN = rgb("#f1ead8")
INDIGO = rgb("#34508f")
OCHRE = rgb("#dd9636")
TEAL = rgb("#2f9c9c")
GREEN = rgb("#6aa84a")
