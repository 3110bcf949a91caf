"""Serves the pictures that the code asks for by a fixed address, so that each is drawn only once."""

import os

ROOT = "Assets/UI/Sprites/Prison"
EVENT_ICONS = "PrisonEventPage/Icon"

ALIASES = {
    "Property/coin": "icons/coin",
    "Property/yuanbao": "icons/ingot",
    "Property/lingpai_icon_1": "icons/exp",
    "Prisoners/btn_huang_1": "kit/button_gold",
    "Room/btn_hui_1": "kit/button_grey",
    "Dispatch/Icon/勇武悬赏": "icons/force",
    "Dispatch/Icon/智谋悬赏": "icons/wits",
    "Dispatch/Icon/明断悬赏": "icons/judgement",
    "Dispatch/Icon/全能悬赏": "icons/star",
}

# The names that GameConfig.EventShowDic can give to the icon of an event.
EVENTS = {
    "angry": "face_furious",
    "beg": "alms",
    "cry": "face_sad",
    "escape": "move_speed",
    "fight": "fight",
    "gift": "gift",
    "happy": "face_happy",
    "quarrel": "quarrel",
    "sick": "face_sick",
    "sleep": "sleep",
    "talk": "speech",
    "think": "question",
}


def build(package):
    events = {f"{EVENT_ICONS}/{name}": f"icons/{icon}" for name, icon in EVENTS.items()}
    for alias, address in {**ALIASES, **events}.items():
        with open(os.path.join(package.source, "sprites", address + ".svg"), "rb") as picture:
            package.write(f"{ROOT}/{alias}.svg", picture.read())
