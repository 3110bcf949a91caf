"""Where the generated models and templates go.

Shadows are baked and hidden faces are dropped, so a model exists once for each theme and for each way it is flipped.
"""


def _variant(prison, name, frame):
    return f"{prison.theme}/{name}{'_flipped' if frame.mirrored else ''}"


def room_model(prison, room, stage):
    """`stage` is "plot", "site" or "built"."""
    return "models/rooms/" + _variant(prison, f"{room.layout.key}_{stage}", room.frame)


def item_model(prison, item):
    return "models/items/" + _variant(prison, item.kind.key, item.frame)


def rotor_model(prison, kind):
    return f"models/items/{prison.theme}/{kind.key}_rotor"


def door_model(prison, style):
    return f"models/doors/{prison.theme}/{style}"


def scenery_model(prison):
    return f"models/scenery/{prison.key}"


BUILD_SIGN = "models/rooms/build_sign"
COURT_SIGN = "models/rooms/court_sign"
COURT_SIGN_NIGHT = "models/rooms/court_sign_night"
MALLET = "models/rooms/mallet"
