"""The items' models. Each is a function named after its item type, which draws it at the origin, facing south."""

from models.prison.furniture import cell, clinic, food, staff, supplies, washing, yard

_MODULES = (cell, clinic, food, staff, supplies, washing, yard)


def drawing(name):
    for module in _MODULES:
        if hasattr(module, name):
            return getattr(module, name)
    raise KeyError(f"no module in models/prison/furniture draws {name}")
