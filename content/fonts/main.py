"""Puts the game's font, LXGW WenKai, into the package. It covers both English and Chinese."""

FONT_FILE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def build(package):
    try:
        with open(FONT_FILE, "rb") as font:
            package.write("fonts/main.ttf", font.read())
    except FileNotFoundError:
        raise FileNotFoundError(f"{FONT_FILE} is missing: install fonts-lxgw-wenkai") from None
