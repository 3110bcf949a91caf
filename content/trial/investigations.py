"""The court's investigations: small rooms of their own, seen as the prison is, in which clues are to be found.

Each is a template with its camera, the room and the clues. A clue stands in plain sight, but it is small, and it
looks out of place; when it is tapped it jumps, the pop-up says what it tells, and a seal stays over it.
"""

import math

from kit import Node, palette as p
from models.prison import furniture
from models.prison.export import fixed_mesh, moving_node, write_fixed_model
from models.prison.masonry import tiled_floor, wall
from models.prison.props import panel, roundel
from models.prison.themes import THEMES
from kit import write_model
from typing import NamedTuple

THEME = THEMES["spring"]
WIDTH, DEPTH = 4.6, 4.0


class Clue(NamedTuple):
    id: int
    key: str
    draw: object
    at: tuple  # x, z in the room, and how high it lies
    text: tuple


def camera_lift(size):
    """How far the search's camera stands above the room's middle, in its own up: the page's heading takes the top
    quarter of the screen and its buttons the bottom tenth, so the room is drawn in the middle of what is left."""
    return round(0.15 * size, 3)


class Investigation(NamedTuple):
    id: int
    key: str
    name: tuple
    hint: tuple
    result: tuple
    room: object
    clues: list
    size: float = 5.4
    background: str = "#2a211cff"


# Clues, each drawn at the origin.

def _marked_sacks(m):
    for x, z, yaw in ((-0.25, 0, 10), (0.2, 0.15, -20)):
        with m.at((x, 0, z), yaw=yaw):
            m.box((0, 0, 0), (0.42, 0.07, 0.6), "#c9b38a")
            m.box((0, 0.075, 0.05), (0.16, 0.01, 0.16), p.VERMILION)


def _bill_of_sale(m):
    with m.at((0, 0, 0), yaw=-25):
        m.box((0, 0, 0), (0.36, 0.012, 0.46), p.PAPER)
        for z in (-0.12, -0.02, 0.08):
            m.box((-0.02, 0.012, z), (0.24, 0.004, 0.025), p.INK)
        m.box((0.1, 0.012, 0.16), (0.08, 0.006, 0.08), p.VERMILION)


def _cart_ruts(m):
    for x in (-0.35, 0.35):
        m.box((x, 0, 0), (0.1, 0.015, 1.1), "#6b4b30")


def _filed_spoon(m):
    with m.at((0, 0.03, 0), yaw=30):
        m.box((0, 0, 0), (0.05, 0.02, 0.34), p.STEEL)
        m.box((0, 0, -0.2), (0.1, 0.03, 0.1), p.STEEL)


def _loose_brick(m):
    m.box((0, 0.3, 0), (0.36, 0.18, 0.2), "#b07a5a")
    m.box((0.02, 0.28, -0.12), (0.3, 0.04, 0.06), "#3a2a20")


def _blanket_rope(m):
    for i in range(5):
        m.box((0.12 * i - 0.24, 0.02, 0.05 * (i % 2)), (0.14, 0.05, 0.08), "#8a6a9a")


def _muddy_steps(m):
    for i, (x, z) in enumerate(((-0.3, -0.4), (0.0, -0.05), (-0.25, 0.3), (0.05, 0.65))):
        with m.at((x, 0.004, z), yaw=15):
            m.box((0, 0, 0), (0.13, 0.008, 0.26), "#5a4028")


def _torn_sleeve(m):
    m.box((0, 0.95, 0), (0.04, 0.05, 0.05), p.IRON)
    m.box((-0.03, 0.78, 0.02), (0.03, 0.3, 0.16), "#4f78b0")


def _bracelet(m):
    with m.at((0, 0.02, 0)):
        roundel(m, 0, 0, 0, 0.12, p.JADE, 10)
        roundel(m, 0, 0, -0.002, 0.07, "#c9b38a", 10)


ROOMS = {}


def _room(draw):
    ROOMS[draw.__name__.strip("_")] = draw
    return draw


def _shell(m, floor):
    tiled_floor(m, WIDTH, DEPTH, floor, (1.0, 1.0), 0.0, 0.08)
    for a, b in (((0, DEPTH), (WIDTH, DEPTH)), ((WIDTH, 0), (WIDTH, DEPTH))):
        wall(m, a, b, 2.6, 0.25, THEME.rampart, THEME.rampart_tile)


def _place(m, name, x, z, yaw=0):
    with m.at((x, 0, z), yaw=yaw):
        furniture.drawing(name)(m, THEME)


@_room
def _granary(m):
    _shell(m, "#cdb48a")
    _place(m, "timber_box", 0.9, 3.3)
    _place(m, "water_vat", 4.0, 3.4)
    _place(m, "vegetables_table", 2.4, 3.45)
    for x, z in ((0.5, 2.2), (1.1, 2.2), (0.5, 1.5)):
        m.box((x, 0, z), (0.55, 0.55, 0.6), "#e0c896")


@_room
def _cell(m):
    _shell(m, "#a9a39a")
    _place(m, "bed", 1.2, 3.1)
    _place(m, "closestool", 4.0, 3.5)
    _place(m, "casement", 2.9, 3.85)
    _place(m, "torch", 4.45, 1.8, -90)


@_room
def _house(m):
    _shell(m, "#c8985e")
    _place(m, "table", 2.0, 2.1)
    _place(m, "shoe_cabinet", 0.8, 3.5)
    _place(m, "painting", 2.6, 3.85)
    _place(m, "birdcage", 3.9, 3.3)


INVESTIGATIONS = [
    Investigation(
        1, "Granary", ("Searching the Granary", "搜查粮仓"),
        ("Look for what does not belong in a county granary.", "找找看，县仓里有什么不该有的东西。"),
        ("The runners carry the sacks, the bill and a drawing of the ruts back to the hall.",
         "衙役把麻袋、卖契和车辙的图样一并带回了公堂。"),
        _granary,
        [Clue(1, "sacks", _marked_sacks, (2.6, 1.2),
              ("Ten empty sacks, each with a rice merchant's red mark.", "十只空麻袋，每只都有米商的红印。")),
         Clue(2, "bill", _bill_of_sale, (1.6, 1.4),
              ("A bill of sale for ten sacks, in the keeper's own hand.", "一张十袋米的卖契，是仓吏的亲笔。")),
         Clue(3, "ruts", _cart_ruts, (3.6, 0.8),
              ("Cart ruts, fresh, leading from the door to the back lane.", "新鲜的车辙，从仓门一直通到后巷。"))]),
    Investigation(
        2, "Cell", ("Searching the Cell", "搜查牢房"),
        ("Somebody meant to leave this cell. Find how.", "有人打算从这间牢房逃走。找出他是怎么打算的。"),
        ("Everything points at the man who sleeps by the wall, not at the newcomer.",
         "一切都指向睡在墙边的那个人，而不是新来的。"),
        _cell,
        [Clue(11, "spoon", _filed_spoon, (1.5, 2.1),
              ("A spoon, filed to a point, under the straw of the old hand's bunk.", "老犯人铺上的稻草下，藏着一把磨尖的勺子。")),
         Clue(12, "brick", _loose_brick, (2.3, 3.78),
              ("A brick that comes out of the wall behind the old hand's bunk.", "老犯人铺位后面的墙上，有块砖能抽出来。")),
         Clue(13, "rope", _blanket_rope, (3.3, 1.2),
              ("A rope plaited from strips of his blanket.", "一根用他被子撕成的布条编成的绳子。"))]),
    Investigation(
        3, "House", ("Searching the House", "搜查宅院"),
        ("The bracelet went missing in this room. Look closely.", "镯子就是在这间屋里不见的。仔细看看。"),
        ("The bracelet never left the house; the footprints and the sleeve tell who tried to take it.",
         "镯子根本没出过门；脚印和那片衣袖说明了是谁想拿走它。"),
        _house,
        [Clue(21, "steps", _muddy_steps, (3.5, 1.0),
              ("Muddy footprints from the window, a man's, in straw sandals.", "窗下一串泥脚印，是男人的草鞋印。")),
         Clue(22, "sleeve", _torn_sleeve, (4.5, 1.6),
              ("A scrap of blue cloth, caught on a nail by the door.", "门边的钉子上挂着一片蓝布。")),
         Clue(23, "bracelet", _bracelet, (1.0, 1.2),
              ("The jade bracelet, fallen between the floorboards.", "翡翠镯子掉进了地板缝里。"))]),
]


def found_mark(m):
    """The seal that stands over a clue once it has been found: a tick on paper in a vermilion ring, facing south."""
    roundel(m, 0, 0, 0, 0.17, p.VERMILION, 14)
    roundel(m, 0, 0, -0.01, 0.135, p.PAPER, 14)
    # The tick's two strokes, each a band about its line.
    for (x0, y0), (x1, y1) in (((-0.085, 0.015), (-0.03, -0.05)), ((-0.03, -0.05), (0.085, 0.085))):
        length = math.hypot(x1 - x0, y1 - y0)
        u, v = -(y1 - y0) / length * 0.02, (x1 - x0) / length * 0.02
        m.polygon([(x0 + u, y0 + v, -0.02), (x0 - u, y0 - v, -0.02), (x1 - u, y1 - v, -0.02), (x1 + u, y1 + v, -0.02)],
                  p.VERMILION, (0, 0, -1))


FOUND_MARK = "models/investigations/found_mark"
# The camera's turn, so that the seal shows its face to it.
CAMERA_TURN = "35 45 0"


def _xml_clue(game, clue):
    x, z, y = (*clue.at, 0)[:3]
    model = f"models/investigations/{game.key.lower()}_{clue.key}"
    # It jumps, and the seal rises over it and stays, so that the player sees which clues are found. The seal rises
    # with the jump, so that the reveal takes no longer.
    steps = ('[{"property": "Scale", "from": 1, "to": 1.45, "duration": 0.22, "ease": "OutQuad", "loops": 2,'
             ' "yoyo": true}, {"join": true, "target": "Found", "property": "Scale", "from": 0, "to": 1,'
             ' "duration": 0.3, "ease": "OutBack"}]')
    return (f'  <Object name="Clue_{clue.key}" position="{x} {y} {z}">\n'
            f'    <MiniGameClueTween ClueID="{clue.id}" TweenAnimation="Look"/>\n'
            f'    <BoxCollider center="0 0.3 0" size="0.9 0.7 0.9"/>\n'
            f'    <Object name="Look">\n'
            f'      <AnimationSequence>\n        <Set field="steps">{steps}</Set>\n      </AnimationSequence>\n'
            f'      <Include template="{model}" name="Model"/>\n'
            f'      <Object name="Found" position="0 0.75 0" rotation="{CAMERA_TURN}" scale="0">\n'
            f'        <Include template="{FOUND_MARK}" name="Model"/>\n'
            f'      </Object>\n'
            f'    </Object>\n'
            f'  </Object>\n')


def _template(game):
    cx, cz = WIDTH / 2, DEPTH / 2
    clues = "".join(_xml_clue(game, clue) for clue in game.clues)
    return (f'<!-- {game.name[0]}: the room, its clues and its camera. -->\n'
            f'<Object name="{game.key}">\n'
            f'  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"/>\n'
            f'  <Include template="models/investigations/{game.key.lower()}" name="Room"/>\n'
            f'{clues}'
            f'  <Object name="Aim" position="{cx} 0.6 {cz}" rotation="{CAMERA_TURN}">\n'
            f'    <VirtualCamera name="GameCam" position="0 {camera_lift(game.size)} -60" priority="-1000" '
            f'orthographicSize="{game.size}">\n'
            f'      <CameraOverlay/>\n'
            f'    </VirtualCamera>\n'
            f'  </Object>\n'
            f'  <Object name="MakersRig" active="false">\n'
            f'    <Camera clearColor="{game.background}"/>\n'
            f'  </Object>\n'
            f'</Object>\n')


def rows(texts, games=INVESTIGATIONS):
    """The table's rows, with their texts."""
    result = []
    for game in games:
        term = f"trial_game_{game.id}"
        texts[term + "_name"], texts[term + "_hint"], texts[term + "_result"] = game.name, game.hint, game.result
        clues = []
        for clue in game.clues:
            texts[f"{term}_clue_{clue.id}"] = clue.text
            clues.append({"clue_id": clue.id, "clue_text": f"{term}_clue_{clue.id}", "clue_icon": ""})
        result.append({"id": game.id, "name": term + "_name", "hint": term + "_hint",
                       "res_path": f"investigations/{game.key}", "result_text": term + "_result", "clue_list": clues})
    return result


def build_scenes(package):
    write_model(package, FOUND_MARK, moving_node("Found", found_mark, tumbles=True))
    for game in INVESTIGATIONS:
        write_fixed_model(package, f"models/investigations/{game.key.lower()}",
                          Node("Room", fixed_mesh(game.room)))
        for clue in game.clues:
            write_model(package, f"models/investigations/{game.key.lower()}_{clue.key}",
                        moving_node("Clue", clue.draw, tumbles=True))
        package.write(f"templates/investigations/{game.key}.xml", _template(game))
