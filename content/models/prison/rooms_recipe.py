"""Writes the models of the rooms and items that the floor plans use."""

from kit import Node, write_model
from models.prison import furniture, interiors, sites
from models.prison.export import fixed_mesh, moving_node, write_fixed_model
from models.prison.themes import THEMES
from prisons import addresses
from prisons.plans import PRISONS

STAGES = {"built": interiors.draw, "plot": sites.plot, "site": sites.building_site}


def build(package):
    write_model(package, addresses.BUILD_SIGN, moving_node("Sign", sites.build_sign))
    write_model(package, addresses.MALLET, moving_node("Mallet", sites.mallet, tumbles=True))
    write_model(package, addresses.COURT_SIGN, moving_node("Sign", sites.court_sign))
    write_model(package, addresses.COURT_SIGN_NIGHT, moving_node("Sign", sites.court_sign_night))
    for prison in PRISONS:
        theme = THEMES[prison.theme]
        for style in ("gate", "bars", "wicket"):
            write_model(package, addresses.door_model(prison, style),
                        moving_node("Leaf", lambda m: sites.door_leaf(m, theme, style)))
        rooms = {addresses.room_model(prison, room, stage): (room, stage)
                 for room in prison.drawn_rooms for stage in STAGES if room.step or stage == "built"}
        for address, (room, stage) in rooms.items():
            write_fixed_model(package, address, Node("Room", room_mesh(theme, room, stage)))
        for address, item in {addresses.item_model(prison, item): item for item in prison.items}.items():
            write_fixed_model(package, address, Node("Item", item_mesh(theme, item)))
        for kind in {item.kind.key: item.kind for item in prison.items if item.kind.hub}.values():
            rotor = furniture.drawing(kind.key + "_rotor")
            write_model(package, addresses.rotor_model(prison, kind),
                        moving_node("Rotor", lambda m: rotor(m, theme), tumbles=True))


def room_mesh(theme, room, stage):
    layout = room.layout
    return fixed_mesh(lambda m: STAGES[stage](m, theme, layout), room.frame.mirrored,
                      (-layout.width / 2, 0, -layout.depth / 2))


def item_mesh(theme, item):
    kind = item.kind

    def draw(m):
        furniture.drawing(kind.key)(m, theme)
        if kind.solid:
            m.contact_shadow((0.06, 0, -0.04), (kind.size[0] * 0.86, kind.size[2] * 0.86), 0.3, 0.3)

    return fixed_mesh(draw, item.frame.mirrored)
