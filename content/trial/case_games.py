"""The investigations that have ways of their own to give up their clues: a heap of rice bags that must be shoved aside
before what lies under it can be found, a robe that is beaten three times, an old mirror that is dragged over a room and
shows what no eye sees, and a mirror that is turned until the souls in it change places.

Each is drawn like the clue hunts of `investigations.py`, and its template adds what it needs around the hunt.
"""

import json
import math

from kit import MASKED, SHADE, STENCIL_MASK, palette as p, lighter, darker, with_alpha
from kit import write_model
from models.prison import props
from models.prison.export import fixed_mesh, moving_node, write_fixed_model
from models.prison.props import panel, roundel
from trial.investigations import DEPTH, FOUND_MARK, THEME, WIDTH, Clue, Investigation, _place, _shell, camera_lift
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


# The yard: a padded robe on a drying frame, and the runner's stick.

ROBE = "#5d6f8a"


def _yard(m):
    _shell(m, "#b8b0a0")
    _place(m, "water_vat", 4.0, 3.45)
    props.tub(m, THEME, 0.7, 3.3, 0.35, 0.3)
    for x, z in ((3.9, 1.0), (4.2, 1.9)):
        props.tuft(m, x, z, 0.3)


def _robe_on_frame(m):
    """At the origin, facing -z: two posts, a bar, and the robe over it with its sleeves spread."""
    for x in (-1.05, 1.05):
        m.box((x, 0, 0.05), (0.09, 1.9, 0.09), p.WOOD_DARK)
    m.rod((-1.15, 1.75, 0.05), (1.15, 1.75, 0.05), 0.035, p.WOOD)
    m.slab((0, 0.5, 0), [(-0.42, 0), (0.42, 0), (0.32, 1.2), (-0.32, 1.2)], 0.1, ROBE)
    for u in (-1, 1):
        m.slab((0, 0.5, 0), [(u * 0.3, 0.95), (u * 0.92, 1.05), (u * 0.92, 1.24), (u * 0.3, 1.24)], 0.09,
               lighter(ROBE, 0.08))
    m.slab((0, 0.5, -0.055), [(-0.08, 1.2), (0.08, 1.2), (0.02, 0.45), (-0.02, 0.45)], 0.01, p.LINEN)
    m.slab((0, 0.5, -0.06), [(-0.42, 0), (0.42, 0), (0.41, 0.06), (-0.41, 0.06)], 0.01, darker(ROBE, 0.25))


def _stick(m):
    m.rod((0, 0, 0), (0, 1.5, 0), 0.035, p.WOOD_LIGHT, end_radius=0.028)
    m.rod((0, -0.05, 0), (0, 0.3, 0), 0.045, p.VERMILION)


def _shavings(m):
    for x, z, yaw in ((-0.12, 0.02, 10), (0.05, -0.08, 70), (0.14, 0.1, 140), (-0.02, 0.14, 200)):
        with m.at((x, 0.015, z), yaw=yaw):
            m.rod((-0.06, 0, 0), (0.06, 0, 0), 0.018, "#f0d7a0", sides=5)


def _pencil(m):
    with m.at((0, 0.02, 0), yaw=35):
        m.box((0, 0, 0), (0.05, 0.03, 0.3), p.LACQUER)
        m.box((0, 0, -0.17), (0.04, 0.025, 0.05), p.WOOD_LIGHT)
        m.box((0, 0.005, -0.2), (0.03, 0.015, 0.02), p.INK)


def _hem_note(m):
    with m.at((0, 0.004, 0), yaw=-20):
        m.box((0, 0, 0), (0.26, 0.006, 0.16), p.PAPER)
        for z in (-0.04, 0.02):
            m.box((0.01, 0.006, z), (0.18, 0.003, 0.02), p.INK)


ROBE_GAME = Investigation(
    5, "Robe", ("The Beaten Robe", "杖责棉袍"),
    ("A robe cannot speak, but it can be beaten. Strike it and see what falls out.",
     "棉袍不会说话，却能挨打。打它几棍，看看能抖出什么来。"),
    ("The robe has told its story: it belongs to a carpenter, and his wife sewed it.",
     "棉袍自己招了：它是木匠的，是他媳妇亲手缝的。"),
    _yard,
    [Clue(41, "shavings", _shavings, (-0.35, -0.45),
          ("Curls of pine shavings fall from the sleeves, the kind a plane leaves.", "袖筒里抖出几卷松木刨花，正是刨子推出来的那种。")),
     Clue(42, "pencil", _pencil, (0.1, -0.55),
          ("A carpenter's flat pencil drops from the inner pocket, worn to a chisel edge.",
           "内兜里掉出一支木匠用的扁铅笔，笔头削得像凿子。")),
     Clue(43, "note", _hem_note, (0.5, -0.4),
          ("The hem splits, and out comes a slip: 'For my husband Lu, against the cold.'",
           "袍边绽开，掉出一张字条：“给当家的卢木匠御寒。”"))])

# The three swings, as one cinematic: the stick is raised, comes down on the robe, which shakes and gives up dust.
SWING_KEYS = '[[0, "0 0 35"], [0.3, "0 0 70", "OutQuad"], [0.42, "0 0 -32", "InQuad"], [0.55, "0 0 -26"], ' \
             '[0.95, "0 0 35", "InOutSine"]]'
SHAKE_KEYS = '[[0, "0 0 0"], [0.05, "6 0 -5"], [0.15, "-4 0 4"], [0.28, "2 0 -2"], [0.45, "0 0 0"]]'
SWING_LENGTH = 0.95


def _robe_template(game):
    clues = ""
    for clue in game.clues:
        x, z = clue.at
        fall = ('[{"property": "Position", "from": "%g 1.1 0.35", "to": "0 0 0", "duration": 0.45, '
                '"ease": "OutBounce"}, {"join": true, "property": "Scale", "from": 0.3, "to": 1, "duration": 0.2}]'
                % (-x * 0.6))
        clues += _clue(game, clue, fall, f"{x} 0 {z}", hidden=True, indent=4, turn="35 0 0")
    names = " ".join(f"Clue_{clue.key}" for clue in game.clues)
    return (f'<!-- {game.name[0]}: the yard, the robe on its frame, the stick and its camera. -->\n'
            f'<Object name="{game.key}">\n'
            f'  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"\n'
            f'                            NeedHint="false"/>\n'
            f'  <Include template="models/investigations/{game.key.lower()}" name="Room"/>\n'
            f'  <Object name="Line" position="2.2 0 2.3" rotation="0 45 0">\n'
            f'    <HitClothController clues="{names}" director="."/>\n'
            f'    <PlayableDirector realTime="true"/>\n'
            f'    <MiniGameReaction Call="Swing" Burst="Dust" Sound="sounds/cloth_swing"/>\n'
            f'    <Include template="{_model_address(game, "frame")}" name="Robe"/>\n'
            f'    <Object name="Grip" position="-0.75 0.35 -0.55">\n'
            f'      <Include template="{_model_address(game, "stick")}" name="Stick" rotation="0 0 35"/>\n'
            f'    </Object>\n'
            f'    <ParticleSystem name="Dust" playOnEnable="false" realTime="true" position="0 1.1 -0.1" duration="0.1"\n'
            f'                    burst="14" spread="60 88" speed="1.2 2.2" drag="3" lifetime="0.6 0.9" size="0.3 0.5"\n'
            f'                    endScale="2" colors="#f0e6d0b0 #d9c8a8b0"/>\n'
            f'{clues}'
            f'    <TimelineTrack name="Swing" binding="Grip/Stick">\n'
            f'      <KeyframeClip start="0" duration="{SWING_LENGTH}">\n'
            f'        <Set field="clip">{{"tracks": [{{"property": "Rotation", "keys": {SWING_KEYS}}}]}}</Set>\n'
            f'      </KeyframeClip>\n'
            f'    </TimelineTrack>\n'
            f'    <TimelineTrack name="Shake" binding="Robe">\n'
            f'      <KeyframeClip start="0.42" duration="0.45">\n'
            f'        <Set field="clip">{{"tracks": [{{"property": "Rotation", "keys": {SHAKE_KEYS}}}]}}</Set>\n'
            f'      </KeyframeClip>\n'
            f'    </TimelineTrack>\n'
            f'    <TimelineTrack name="Calls">\n'
            f'      <EventClip start="0.42" call="Swing"/>\n'
            f'      <EventClip start="{SWING_LENGTH}" call="OnPlayDone"/>\n'
            f'    </TimelineTrack>\n'
            f'  </Object>\n'
            f'{_camera(game, 4.2, "#2a211cff")}'
            f'</Object>\n')


# The mirrors. Each stands in a plane that faces the camera, at the camera's own aim and turn.

AIM = (WIDTH / 2, 0.6, DEPTH / 2 - 0.2)
AIM_TURN = "35 45 0"
GHOST = "#8fe0d2"
GLASS = with_alpha("#cfeef0", 0.22)


def _circle(radius, sides=20):
    return [(radius * math.cos(2 * math.pi * i / sides), radius * math.sin(2 * math.pi * i / sides)) for i in range(sides)]


def _ring(m, outer, inner, depth, colour):
    """A flat ring that stands upright, facing -z and +z."""
    with m.at((0, 0, depth / 2), pitch=-90):
        m.lathe((0, 0, 0), [(outer, 0), (outer, depth), (inner, depth), (inner, 0), (outer, 0)], colour, 16,
                caps=(False, False))


def _hand_mirror(m):
    _ring(m, 0.78, 0.64, 0.08, p.BRONZE)
    for angle in range(0, 360, 45):
        with m.at((0, 0, 0), roll=angle):
            m.box((0, 0.68, -0.05), (0.07, 0.07, 0.02), p.GOLD)
    m.beam((0, -0.78, 0), (0, -1.45, 0), 0.13, p.WOOD_DARK)
    m.beam((0, -1.4, 0), (0, -1.5, 0), 0.17, p.BRONZE)


def _glass(m, radius):
    circle = _circle(radius, 16)
    with m.material(STENCIL_MASK):
        m.slab((0, 0, 0), circle, 0.01, p.WHITE)
    with m.material(SHADE):
        m.slab((0, 0, -0.02), circle, 0.005, GLASS)


def _mirror_glass(m):
    _glass(m, 0.66)


def _dull_face(m):
    """The old bronze as it lies asleep, before it is woken."""
    circle = _circle(0.66, 16)
    m.slab((0, 0, 0.01), circle, 0.01, darker(p.BRONZE, 0.35))
    roundel(m, 0, 0, -0.01, 0.18, p.BRONZE, 8)


def _inn(m):
    _shell(m, "#c8985e")
    _place(m, "table", 2.0, 2.3)
    _place(m, "shoe_cabinet", 0.8, 3.5)
    _place(m, "painting", 2.6, 3.85)
    _place(m, "water_vat", 4.0, 3.3)


def _ghost(draw):
    """Draws in the material that shows only through the glass."""
    def masked(m):
        with m.material(MASKED):
            draw(m)
    masked.__name__ = draw.__name__
    return masked


@_ghost
def _wet_steps(m):
    for x, z in ((-0.5, -0.55), (-0.2, -0.2), (-0.35, 0.2), (-0.05, 0.55), (0.2, 0.15), (0.45, 0.5)):
        with m.at((x, 0.01, z), yaw=35):
            m.box((0, 0, 0), (0.13, 0.01, 0.26), GHOST)


@_ghost
def _wall_writing(m):
    """Strokes on the wall, as if a wet finger had written: three months' wages."""
    for x, y, w, h in ((-0.45, 0.3, 0.3, 0.05), (-0.45, 0.15, 0.05, 0.3), (-0.05, 0.35, 0.05, 0.45), (-0.15, 0.2, 0.3, 0.05),
                       (0.35, 0.32, 0.32, 0.05), (0.35, 0.1, 0.05, 0.45), (0.35, -0.05, 0.3, 0.05)):
        panel(m, x, y + 0.9, -0.02, w, h, GHOST)


@_ghost
def _wage_purse(m):
    with m.at((0, 0.02, 0)):
        m.sphere((0, 0.1, 0), (0.16, 0.11, 0.13), GHOST)
        m.cylinder((0, 0.18, 0), 0.05, 0.06, lighter(GHOST, 0.3))


INN = Investigation(
    6, "Inn", ("The Haunted Inn", "客栈闹鬼"),
    ("Tap the old mirror to wake it, then move it over the room. What it shows, hold it over.",
     "点一下古镜将它唤醒，再拿它照遍屋子。照见什么，就在上面停一停。"),
    ("The mirror has shown it plain: the drowned servant walks here for the wages he was never paid.",
     "古镜照得明明白白：淹死的伙计在这里游荡，是为了讨他没拿到的工钱。"),
    _inn,
    [Clue(51, "steps", _wet_steps, (3.4, 1.3),
          ("Wet footprints, seen only in the glass: from the well, round the table, to the counter.",
           "只在镜中才看得见的湿脚印：从井边来，绕过桌子，一直走到柜台前。")),
     Clue(52, "writing", _wall_writing, (2.6, 3.8),
          ("Writing on the wall, as if by a wet finger: 'three months' wages'.", "墙上有字，像是湿手指写的：“三个月工钱”。")),
     Clue(53, "purse", _wage_purse, (1.2, 1.3),
          ("A ghostly purse under the bench where the servants were paid, empty.", "发工钱的长凳底下，有一只鬼影似的钱袋，空的。"))])


def _inn_template(game):
    clues = ""
    for clue in game.clues:
        x, z = clue.at
        # The writing stands on the wall, the rest lie on the floor.
        box = ("0 0.9 0", "1.1 1.0 1.1") if clue.key == "writing" else ("0 0.1 0", "1.1 0.3 1.1")
        clues += _clue(game, clue, JUMP, f"{x} 0 {z}", box, layer="MiniGameBeMasked",
                       seal_at="0 2 0" if clue.key == "writing" else "0 0.75 0")
    shake = ('[{"target": "Dull", "property": "Active", "to": 0, "duration": 0.01}, '
             '{"property": "Rotation", "by": "0 0 10", "duration": 0.08, "loops": 4, "yoyo": true}]')
    ax, ay, az = AIM
    return (f'<!-- {game.name[0]}: the room, the ghosts that only the mirror shows, the mirror and its camera. -->\n'
            f'<Object name="{game.key}">\n'
            f'  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"/>\n'
            f'  <Include template="models/investigations/{game.key.lower()}" name="Room"/>\n'
            f'  <BoxCollider center="{WIDTH / 2} -0.05 {DEPTH / 2}" size="{WIDTH} 0.1 {DEPTH}"/>\n'
            f'{clues}'
            f'  <Object name="Glassway" position="{ax} {ay} {az}" rotation="{AIM_TURN}">\n'
            f'    <Object name="Reach" position="0 -0.6 -4">\n'
            f'      <BoxCollider size="4.4 6.4 0.1"/>\n'
            f'    </Object>\n'
            f'    <Object name="Mirror" position="-1.4 -2.4 -4" rotation="0 180 0">\n'
            f'      <AncientMirrorController objMirrorGlass="Glass" animMirrorShake="Shake" BoundsCollider="Reach"\n'
            f'                               WakeSound="sounds/mirror_wakes"/>\n'
            f'      <BoxCollider size="1.6 1.6 0.2"/>\n'
            f'      <Object name="Shake">\n'
            f'        <AnimationSequence>\n          <Set field="steps">{shake}</Set>\n        </AnimationSequence>\n'
            f'        <Include template="{_model_address(game, "mirror")}" name="Frame"/>\n'
            f'        <Include template="{_model_address(game, "dull")}" name="Dull"/>\n'
            f'        <Object name="Glass" layer="MiniGameStencilMask">\n'
            f'          <Include template="{_model_address(game, "glass")}" name="Model"/>\n'
            f'        </Object>\n'
            f'      </Object>\n'
            f'    </Object>\n'
            f'  </Object>\n'
            f'{_camera(game, 4.6, "#2a211cff")}'
            f'</Object>\n')


# The shrine: a standing mirror whose heart is a disc of dark and light.

def _shrine(m):
    _shell(m, "#a9a39a")
    m.box((2.6, 0, 3.5), (1.8, 0.8, 0.6), p.LACQUER, lighter(p.LACQUER, 0.15))
    for x in (1.9, 3.3):
        props.lantern(m, x, 1.1, 3.5, 0.18)
    for x in (2.4, 2.6, 2.8):
        m.rod((x, 0.8, 3.4), (x, 1.15, 3.4), 0.012, p.VERMILION)
    props.jar(m, 2.6, 3.55, 0.22, colour=p.BRONZE, lid=p.GOLD, y=0.8)


def _standing_mirror(m):
    """The frame that turns: a bronze ring with knobs, one of them gold to show how far it has gone."""
    _ring(m, 1.15, 0.95, 0.1, p.BRONZE)
    for index, angle in enumerate(range(0, 360, 30)):
        with m.at((0, 0, 0), roll=angle):
            m.box((0, 1.02, -0.08), (0.12, 0.12, 0.04), p.VERMILION if index == 0 else p.GOLD)
    m.slab((0, 0, 0.04), _circle(0.95), 0.02, with_alpha("#dff3f2", 0.85))


def _mirror_stand(m):
    m.beam((-0.6, -1.9, 0.1), (-0.2, -1.0, 0.1), 0.12, p.WOOD_DARK)
    m.beam((0.6, -1.9, 0.1), (0.2, -1.0, 0.1), 0.12, p.WOOD_DARK)
    m.box((0, -1.95, 0.1), (1.5, 0.1, 0.4), p.WOOD_DARK)


def _taiji(m):
    """The heart: a disc of dark and light, whose light half is at the bottom until it has made its half turn."""
    m.slab((0, 0, -0.02), _circle(0.32), 0.03, p.BLACK)
    m.slab((0, -0.001, -0.04), [(0.32 * math.cos(math.pi + math.pi * i / 10), 0.32 * math.sin(math.pi + math.pi * i / 10))
                                for i in range(11)], 0.01, p.WHITE)
    roundel(m, 0, 0.16, -0.06, 0.055, p.WHITE, 8)
    roundel(m, 0, -0.16, -0.06, 0.055, p.BLACK, 8)


def _true_faces(m):
    """In the glass, once the souls have changed back: the scholar's face where the butcher stands, and the other."""
    for x, skin, hat in ((-0.6, p.SKIN, p.INK), (0.6, "#f2c9a0", p.VERMILION)):
        m.slab((x, 0, -0.07), _circle(0.22, 12), 0.01, skin)
        m.slab((x, 0.18, -0.08), [(-0.19, 0), (0.19, 0), (0.13, 0.13), (-0.13, 0.13)], 0.01, hat)
        for dx in (-0.08, 0.08):
            roundel(m, x + dx, 0.03, -0.085, 0.03, p.INK, 6)
        m.slab((x, -0.1, -0.085), [(-0.06, 0), (0.06, 0), (0.06, 0.02), (-0.06, 0.02)], 0.005, p.VERMILION)


SHRINE = Investigation(
    7, "Shrine", ("The Mirror of Souls", "换魂镜"),
    ("Put a finger on the mirror and turn it round, until its heart has made a half turn, then let go.",
     "手指按住镜子转一圈，等镜心转过半圈，再松手。"),
    ("In the glass each soul stands in its own body again, and both men weep with relief.",
     "镜中两个魂魄各归其身，两人都喜极而泣。"),
    _shrine,
    [Clue(61, "faces", _true_faces, (0, 0),
          ("In the turned glass, the scholar looks out of the butcher's face, and the butcher out of the scholar's.",
           "镜子一转，书生的魂从屠夫脸上望出来，屠夫的魂从书生脸上望出来。"))])


def _shrine_template(game):
    (clue,) = game.clues
    reveal = ('[{"property": "Scale", "from": 0, "to": 1, "duration": 0.5, "ease": "OutBack"}]')
    glow = '[{"property": "Scale", "by": "0.12 0.12 0", "duration": 0.25, "loops": 2, "yoyo": true, "ease": "OutQuad"}]'
    spin = '[{"property": "Scale", "by": "0.15 0.15 0", "duration": 0.3, "loops": 2, "yoyo": true}]'
    ax, ay, az = AIM
    return (f'<!-- {game.name[0]}: the shrine, the mirror that turns, its heart, and its camera. -->\n'
            f'<Object name="{game.key}">\n'
            f'  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"\n'
            f'                            NeedHint="false"/>\n'
            f'  <Include template="models/investigations/{game.key.lower()}" name="Room"/>\n'
            f'  <Object name="Glassway" position="{ax} {ay} {az}" rotation="{AIM_TURN}">\n'
            f'    <Include template="{_model_address(game, "stand")}" name="Stand" position="0 0.3 -2"/>\n'
            f'    <Object name="Mirror" position="0 0.3 -2.1">\n'
            f'      <RotateMirrorController animSoulSwapDone="Mirror" rotateCenter="Heart" clueNeedTrigger="Clue_{clue.key}"\n'
            f'                              TurnSound="sounds/mirror_turn" SwapSound="sounds/souls_swap"/>\n'
            f'      <AnimationSequence>\n        <Set field="steps">{glow}</Set>\n      </AnimationSequence>\n'
            f'      <BoxCollider size="2.4 2.4 0.3"/>\n'
            f'      <Include template="{_model_address(game, "mirror")}" name="Frame"/>\n'
            f'    </Object>\n'
            f'    <Object name="Heart" position="0 0.3 -2.2">\n'
            f'      <SoulSwapRotateCenter mirrorRotate="Mirror" RotateFactor="-1" animSoulSwapDone="."/>\n'
            f'      <AnimationSequence>\n        <Set field="steps">{spin}</Set>\n      </AnimationSequence>\n'
            f'      <Include template="{_model_address(game, "heart")}" name="Taiji"/>\n'
            f'    </Object>\n'
            f'{_clue(game, clue, reveal, "0 0.3 -2.25", hidden=True, indent=4, turn="0 0 0", seal_at="0 1.2 0")}'
            f'  </Object>\n'
            f'{_camera(game, 4.6, "#1f1a24ff")}'
            f'</Object>\n')


def _camera(game, size, background):
    cx, cz = WIDTH / 2, DEPTH / 2
    return (f'  <Object name="Aim" position="{cx} 0.6 {cz - 0.2}" rotation="35 45 0">\n'
            f'    <VirtualCamera name="GameCam" position="0 {camera_lift(size)} -60" priority="-1000" '
            f'orthographicSize="{size}">\n'
            f'      <CameraOverlay/>\n'
            f'    </VirtualCamera>\n'
            f'  </Object>\n'
            f'  <Object name="MakersRig" active="false">\n'
            f'    <Camera clearColor="{background}"/>\n'
            f'  </Object>\n')


def _model_address(game, part):
    return f"models/investigations/{game.key.lower()}_{part}"


def _clue(game, clue, reveal, position, collider=None, layer="", hidden=False, indent=2, turn=AIM_TURN,
          seal_at="0 0.75 0"):
    """A clue at `position`, which plays `reveal` (the steps of its sequence) when it is found, and then keeps the seal
    of a found clue over it, at `seal_at`. `collider` is the (centre, size) of the box that takes taps or the mirror's
    look; a `hidden` clue is not seen until then. `turn` turns the seal to the camera from within the clue's parent."""
    attributes = f' layer="{layer}"' if layer else ""
    box = f'  <BoxCollider center="{collider[0]}" size="{collider[1]}"/>\n' if collider else ""
    look = ' scale="0"' if hidden else ""
    # The seal rises with the reveal's last step, so that the reveal takes no longer.
    steps = json.dumps(json.loads(reveal) + [{"join": True, "target": "Found", "property": "Scale", "from": 0, "to": 1,
                                              "duration": 0.3, "ease": "OutBack"}])
    xml = (f'<Object name="Clue_{clue.key}" position="{position}"{attributes}>\n'
           f'  <MiniGameClueTween ClueID="{clue.id}" TweenAnimation="Look"/>\n'
           f'{box}'
           f'  <Object name="Look"{look}>\n'
           f'    <AnimationSequence>\n      <Set field="steps">{steps}</Set>\n    </AnimationSequence>\n'
           f'    <Include template="{_model_address(game, clue.key)}" name="Model"/>\n'
           f'    <Object name="Found" position="{seal_at}" rotation="{turn}" scale="0">\n'
           f'      <Include template="{FOUND_MARK}" name="Model"/>\n'
           f'    </Object>\n'
           f'  </Object>\n'
           f'</Object>\n')
    return "".join(" " * indent + line + "\n" for line in xml.splitlines())


JUMP = ('[{"property": "Scale", "from": 1, "to": 1.3, "duration": 0.22, "ease": "OutQuad", "loops": 2, '
        '"yoyo": true}]')


def _storeroom_template(game):
    clues = "".join(_clue(game, clue, JUMP, f"{clue.at[0]} 0 {clue.at[1]}", ("0 0.1 0", "0.9 0.2 0.9"))
                    for clue in game.clues)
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


GAMES = [(STOREROOM, _storeroom_template, {"bag": _bag}),
         (ROBE_GAME, _robe_template, {"frame": _robe_on_frame, "stick": _stick}),
         (INN, _inn_template, {"mirror": _hand_mirror, "glass": _mirror_glass, "dull": _dull_face}),
         (SHRINE, _shrine_template, {"mirror": _standing_mirror, "stand": _mirror_stand, "heart": _taiji})]
INVESTIGATIONS = [game for game, *_ in GAMES]

# The robe's button, as it names the next swing.
TEXTS = {"MainVerdict_LiMao_FirstSwing": ("First Swing", "打第一棍"),
         "MainVerdict_LiMao_SecondSwing": ("Second Swing", "打第二棍"),
         "MainVerdict_LiMao_ThirdSwing": ("Third Swing", "打第三棍")}


def build_scenes(package):
    for game, template, parts in GAMES:
        write_fixed_model(package, f"models/investigations/{game.key.lower()}", Node("Room", fixed_mesh(game.room)))
        for clue in game.clues:
            write_model(package, _model_address(game, clue.key), moving_node("Clue", clue.draw, tumbles=True))
        for part, draw in parts.items():
            write_model(package, _model_address(game, part), moving_node(part.title(), draw, tumbles=True))
        package.write(f"templates/investigations/{game.key}.xml", template(game))
