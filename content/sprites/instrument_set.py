"""The instruments together: the icon of a reward that grants one of each of the six.

Three of them stand for all, drawn from their own pictures so that it follows them; six would be too small to tell apart.
"""

import os
import re

from sprites.aliases import ROOT

INSTRUMENTS = ["3101", "3102", "3001"]
# Where each stands, the back ones first, and its size; the wooden donkey stands in front, in the middle.
PLACES = [(-2, 2, 0.6), (40, 2, 0.6), (14, 28, 0.7)]
ADDRESS = "Property/instruments"


def inner(number, source):
    """The picture's drawing without its outer element, its names made its own."""
    with open(os.path.join(source, "sprites", "instruments", number + ".svg"), encoding="utf-8") as picture:
        text = picture.read()
    body = text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda match: f'id="i{number}_{match.group(1)}"', body)
    return re.sub(r"url\(#([^)]+)\)", lambda match: f"url(#i{number}_{match.group(1)})", body)


def picture(source):
    parts = "".join(
        f'<g transform="translate({x} {y}) scale({scale})">{inner(number, source)}</g>'
        for number, (x, y, scale) in zip(INSTRUMENTS, PLACES)
    )
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">{parts}</svg>'


def build(package):
    package.write(f"{ROOT}/{ADDRESS}.svg", picture(package.source).encode())
