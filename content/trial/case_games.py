"""The investigations that have ways of their own to give up their clues: a heap of rice bags that must be shoved aside
before what lies under it can be found, a robe that is beaten three times, an old mirror that is dragged over a room and
shows what no eye sees, and a mirror that is turned until the souls in it change places.

Each is drawn like the clue hunts of `investigations.py`, and its template adds what it needs around the hunt.
"""

from kit import palette as p, lighter, darker
from kit import write_model
from models.prison import props
from models.prison.export import fixed_mesh, moving_node, write_fixed_model
from models.prison.props import panel, roundel
from trial.investigations import DEPTH, THEME, WIDTH, Clue, Investigation, _place, _shell
from kit import Node

CHAFF = "#d8c49a"


# The storeroom: a heap of chaff bags over a trapdoor.

def _storeroom(m):
    _shell(m, "#b99f78")
    boards = props.shelves(m, THEME, 1.3, 3.55, 1.8, 1.6, 0.5, 3)
    for y in boards[1:]:
        for x in (0.65, 1.05, 1.5, 1.95):
            props.jar(m, x, 3.55, 0.22, y=y)
    _place(m, "water_vat", 4.0, 3.4)
    for x, z, size in ((4.05, 2.3, 0.5), (4.1, 1.6, 0.42), (3.3, 3.45, 0.46)):
        props.jar(m, x, z, size)
    props.basket(m, 0.6, 2.4, 0.28, 0.3, CHAFF)


def _bag(m):
    props.sack(m, 0, 0, 0.8, CHAFF)
    m.box((0, 0.55, -0.2), (0.22, 0.16, 0.01), p.PAPER)


def _trapdoor(m):
    with m.at((0, 0.005, 0)):
        m.box((0, 0, 0), (0.9, 0.03, 0.8), p.WOOD_DARK, lighter(p.WOOD_DARK, 0.15))
        for x in (-0.3, 0, 0.3):
            m.box((x, 0.03, 0), (0.02, 0.005, 0.8), darker(p.WOOD_DARK, 0.3))
        roundel(m, 0.2, 0.04, -0.25, 0.07, p.IRON, 8)
        for x, z in ((-0.55, 0.1), (-0.5, -0.2), (0.52, 0.3)):
            m.box((x, 0, z), (0.2, 0.006, 0.02), p.PAPER)


def _true_ledger(m):
    with m.at((0, 0, 0), yaw=20):
        m.box((0, 0, 0), (0.32, 0.06, 0.42), p.INDIGO, lighter(p.INDIGO, 0.2))
        m.box((0.17, 0.005, 0), (0.02, 0.05, 0.4), p.PAPER)
        m.box((-0.06, 0.06, 0.05), (0.1, 0.004, 0.22), p.PAPER)


def _relief_sack(m):
    """Empty and folded flat."""
    with m.at((0, 0, 0), yaw=-30):
        m.box((0, 0, 0), (0.48, 0.05, 0.62), "#e8dab4", bevel=0.015)
        m.box((0, 0.05, -0.08), (0.2, 0.008, 0.2), p.VERMILION)
        m.box((0, 0.058, -0.08), (0.1, 0.004, 0.03), p.PAPER)


# (name, x, z, yaw): where each bag of the heap lies, and which way it is shoved when it is tapped.
BAGS = [("Bag1", 1.9, 1.5, 20, (-0.35, 0, -0.2)), ("Bag2", 2.6, 1.45, -15, (0.3, 0, -0.3)),
        ("Bag3", 2.0, 2.2, 35, (-0.35, 0, 0.25)), ("Bag4", 2.7, 2.15, -30, (0.35, 0, 0.2))]

STOREROOM = Investigation(
    4, "Storeroom", ("Searching the Storeroom", "搜查库房"),
    ("Only bags of chaff, he says. Shove every bag aside and see what they hide.",
     "他说里面只有糠袋。把每一袋都推开，看看底下藏着什么。"),
    ("Under the chaff lay the county's relief rice, and a ledger of what he sold it for.",
     "糠袋底下压着县里的赈灾米，还有一本记着卖价的账。"),
    _storeroom,
    [Clue(31, "trapdoor", _trapdoor, (2.3, 1.85),
          ("A trapdoor under the heap, its edges scraped bright by sacks dragged through it.",
           "糠袋堆下有一扇地窖门，门边被拖过的麻袋磨得发亮。")),
     Clue(32, "ledger", _true_ledger, (1.75, 1.75),
          ("A second ledger: a hundred sacks of relief rice, sold at four times the price.",
           "另一本账：一百袋赈灾米，以四倍的价钱卖了出去。")),
     Clue(33, "sack", _relief_sack, (2.85, 1.85),
          ("An empty sack with the county's red seal on it: relief rice, not for sale.",
           "一只空麻袋，盖着县衙的红印：这是赈灾米，不许买卖。"))])


def _camera(game, size, background):
    cx, cz = WIDTH / 2, DEPTH / 2
    return (f'  <Object name="Aim" position="{cx} 0.6 {cz - 0.2}" rotation="35 45 0">\n'
            f'    <VirtualCamera name="GameCam" position="0 0 -60" priority="-1000" orthographicSize="{size}">\n'
            f'      <CameraOverlay/>\n'
            f'    </VirtualCamera>\n'
            f'  </Object>\n'
            f'  <Object name="MakersRig" active="false">\n'
            f'    <Camera clearColor="{background}"/>\n'
            f'  </Object>\n')


def _model_address(game, part):
    return f"models/investigations/{game.key.lower()}_{part}"


def _clue(game, clue, reveal, collider="0.9 0.2 0.9", layer=""):
    """A clue at its place, which plays `reveal` (the steps of its sequence) when it is found."""
    x, z, *rest = clue.at
    y = rest[0] if rest else 0
    layered = f' layer="{layer}"' if layer else ""
    return (f'  <Object name="Clue_{clue.key}" position="{x} {y} {z}"{layered}>\n'
            f'    <MiniGameClueTween ClueID="{clue.id}" TweenAnimation="Look"/>\n'
            f'    <BoxCollider center="0 0.1 0" size="{collider}"/>\n'
            f'    <Object name="Look">\n'
            f'      <AnimationSequence>\n        <Set field="steps">{reveal}</Set>\n      </AnimationSequence>\n'
            f'      <Include template="{_model_address(game, clue.key)}" name="Model"/>\n'
            f'    </Object>\n'
            f'  </Object>\n')


JUMP = ('[{"property": "Scale", "from": 1, "to": 1.3, "duration": 0.22, "ease": "OutQuad", "loops": 2, '
        '"yoyo": true}]')


def _storeroom_template(game):
    clues = "".join(_clue(game, clue, JUMP) for clue in game.clues)
    bags = ""
    carry = []
    for index, (name, x, z, yaw, shove) in enumerate(BAGS):
        shoved = '[{"property": "Position", "by": "%g %g %g", "duration": 0.3, "ease": "OutBack"}, ' \
                 '{"join": true, "property": "Rotation", "by": "0 %d 12", "duration": 0.3}]' % (*shove, yaw // 2)
        bags += (f'    <Object name="{name}" position="{x} 0 {z}" rotation="0 {yaw} 0">\n'
                 f'      <TapObjSingleAction TapAction="Shove CheckAllClick"/>\n'
                 f'      <MiniGameReaction Call="Shove" Anim="." Sound="sounds/rice_bag_thump"/>\n'
                 f'      <AnimationSequence>\n        <Set field="steps">{shoved}</Set>\n      </AnimationSequence>\n'
                 f'      <BoxCollider center="0 0.4 0" size="0.7 0.8 0.7"/>\n'
                 f'      <Include template="{_model_address(game, "bag")}" name="Model"/>\n'
                 f'    </Object>\n')
        carry.append('{"target": "%s", "property": "Scale", "to": 0, "duration": 0.35, "ease": "InBack", '
                     '"delay": %g%s}' % (name, 0.08 * index, ', "join": true' if index else ""))
    names = " ".join(name for name, *_ in BAGS)
    layer2 = " ".join(f"Clue_{clue.key}" for clue in game.clues)
    return (f'<!-- {game.name[0]}: the room, the heap of bags over its clues, and its camera. -->\n'
            f'<Object name="{game.key}">\n'
            f'  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"/>\n'
            f'  <Include template="models/investigations/{game.key.lower()}" name="Room"/>\n'
            f'{clues}'
            f'  <Object name="RiceBags">\n'
            f'    <CaseGameItem_RiceBag AllRiceBag="{names}" Layer2Colliders="{layer2}" Anim="Carry"/>\n'
            f'{bags}'
            f'    <Object name="Carry">\n'
            f'      <AnimationSequence>\n        <Set field="steps">[{", ".join(carry)}]</Set>\n'
            f'      </AnimationSequence>\n'
            f'    </Object>\n'
            f'  </Object>\n'
            f'{_camera(game, 4.6, "#2a211cff")}'
            f'</Object>\n')


GAMES = [(STOREROOM, _storeroom_template, {"bag": _bag})]
INVESTIGATIONS = [game for game, *_ in GAMES]


def build_scenes(package):
    for game, template, parts in GAMES:
        write_fixed_model(package, f"models/investigations/{game.key.lower()}", Node("Room", fixed_mesh(game.room)))
        for clue in game.clues:
            write_model(package, _model_address(game, clue.key), moving_node("Clue", clue.draw, tumbles=True))
        for part, draw in parts.items():
            write_model(package, _model_address(game, part), moving_node(part.title(), draw, tumbles=True))
        package.write(f"templates/investigations/{game.key}.xml", template(game))
