"""Writes the game's object trees (docs/templates.md)."""

import json
from xml.sax.saxutils import quoteattr


def element(tag, /, *children, **attributes):
    """Returns the lines of an element. Children are elements or lists of them; attributes that are None are left out."""
    opening = "<" + " ".join([tag] + [f"{name}={quoteattr(_text(value))}"
                                      for name, value in attributes.items() if value is not None])
    inner = ["  " + line for line in _flatten(children)]
    return [opening + ">", *inner, f"</{tag}>"] if inner else [opening + "/>"]


def document(root):
    return "\n".join(root) + "\n"


def rounded(value):
    """Trims the noise of floating point from numbers at any depth."""
    if isinstance(value, float):
        return round(value, 3) + 0.0
    if isinstance(value, dict):
        return {key: rounded(each) for key, each in value.items()}
    return [rounded(each) for each in value] if isinstance(value, (list, tuple)) else value


def _flatten(children):
    for child in children:
        if isinstance(child, str):
            yield child
        elif child:
            yield from _flatten(child)


def _text(value):
    """A tuple is written as values between blanks, and anything deeper as JSON."""
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    return value if isinstance(value, str) else json.dumps(rounded(value))
