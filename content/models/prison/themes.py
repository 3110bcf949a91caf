"""The colours of each prison. `grade` rises with its wealth, and furniture grows finer with it."""

from dataclasses import dataclass

from kit import palette as p


@dataclass(frozen=True)
class Theme:
    grade: int
    wood: object  # Furniture.
    wood_top: object
    frame: object  # Posts, bars and rails.
    trim: object  # Fittings.
    cloths: tuple
    plaster: object
    tile: object  # On the rooms' walls.
    rampart: object
    rampart_tile: object
    grass: tuple  # The ground outside varies between these.
    yard: object
    paving: object
    road: object
    crowns: tuple  # Of the broad trees.


THEMES = {
    "spring": Theme(1, p.WOOD, p.WOOD_LIGHT, "#8c5832", p.IRON, ("#5b84b8", "#d9705a"), "#fff1d2", "#62828f",
                    "#fff0cf", "#5a7886", ("#86b45c", "#a6c970"), "#dcc596", "#cbc6b8", "#dfc28d",
                    ("#f7b3c2", "#f9c9d2", "#f29bb2", "#6db262")),
    "autumn": Theme(2, "#8e5634", "#c48a52", "#7a4a2e", p.BRONZE, ("#3f8f86", "#e0a23e"), "#ffe2ae", "#77727e",
                    "#f2d49c", "#6f6a76", ("#b3ab58", "#d2bd6a"), "#d8b88a", "#c4b8a6", "#cfa672",
                    ("#e2552f", "#f08a30", "#f2bd3c", "#c43c2c")),
    "capital": Theme(3, p.LACQUER, "#b8503a", "#8e2f26", p.GOLD, ("#e9b93f", "#7a5aa8"), "#fff4de", "#3f7a6c",
                     "#d04a34", "#f2b93e", ("#7fae66", "#98be74"), "#d9c49c", "#d6d2c8", "#c9c4b6",
                     ("#5aa45e", "#f3cc48", "#fbd9e0", "#7cb860")),
}
