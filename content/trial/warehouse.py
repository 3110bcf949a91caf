"""The merchant's warehouse, which the player looks round by dragging: a search whose clues show themselves in their
own ways. A strongbox behind bolts of cloth lifts its lid, tally sticks on the counting table raise a red mark, and
the cushion of the merchant's chair crackles when it is pressed. The cloth is pushed aside and the abacus's beads slide
at a tap; neither is a clue.
"""

import json

from kit import Node, palette as p, write_model
from models.prison import furniture
from models.prison.export import moving_node
from models.prison.masonry import tiled_floor, wall
from models.prison.props import COUNTER, roundel
from models.prison.themes import THEMES
from trial.investigations import camera_lift

THEME = THEMES["spring"]
WIDTH, DEPTH = 4.6, 4.0
ID, KEY = 20, "Warehouse"
NAME = ("Searching the Warehouse", "搜查货栈")
HINT = ("Drag to look round Sun's warehouse. What does not fit a rice seller?",
        "拖动可环顾孙掌柜的货栈。哪些东西不像卖米人该有的？")
RESULT = ("The runners bring the strongbox, the tallies and the merchant's chair to the hall.",
          "衙役把钱箱、竹筹和掌柜的太师椅一并抬上了公堂。")
CLUES = [
    (201, "strongbox", ("The strongbox holds more silver than rice and cloth could bring in ten years.",
                       "钱箱里的银子，卖十年米和布也挣不来。")),
    (202, "tallies", ("Tally sticks for six boats, notched by the sack. A sack of salt weighs twice a sack of rice.",
                     "六条船的竹筹，按袋刻痕。一袋盐的分量是一袋米的两倍。")),
    (203, "cushion", ("The cushion on the merchant's chair crackles like paper when it is pressed.",
                     "掌柜太师椅上的坐垫，一按就沙沙作响，像是塞了纸。")),
]
BACKGROUND = "#241c17ff"


def _room(m):
    tiled_floor(m, WIDTH, DEPTH, "#b59a74", (1.0, 1.0), 0.0, 0.08)
    for a, b in (((0, DEPTH), (WIDTH, DEPTH)), ((WIDTH, 0), (WIDTH, DEPTH))):
        wall(m, a, b, 2.6, 0.25, THEME.rampart, THEME.rampart_tile)
    for x, z, y in ((0.7, 3.45, 0), (1.35, 3.45, 0), (0.7, 2.8, 0), (1.0, 3.45, 0.55)):
        m.box((x, y, z), (0.6, 0.55, 0.6), "#e0c896")
        m.box((x, y + 0.55, z), (0.18, 0.04, 0.18), "#b5362a")
    with m.at((2.5, 0, 1.3)):
        furniture.drawing("office_table")(m, THEME)
    # The merchant's chair, without its cushion.
    with m.at((2.3, 0, 2.55)):
        m.box((0, 0, 0), (0.7, 0.42, 0.6), p.LACQUER)
        m.box((0, 0.42, 0.27), (0.7, 0.62, 0.08), p.LACQUER)
        for x in (-0.33, 0.33):
            m.box((x, 0.42, 0), (0.06, 0.26, 0.6), p.LACQUER)


def _strongbox(m):
    # Open at the top, so that the silver shows once the lid is up.
    m.box((0, 0, 0), (0.7, 0.06, 0.48), p.WOOD_DARK)
    for x, z, w, d in ((0, -0.22, 0.7, 0.04), (0, 0.22, 0.7, 0.04), (-0.33, 0, 0.04, 0.48), (0.33, 0, 0.04, 0.48)):
        m.box((x, 0, z), (w, 0.42, d), p.WOOD_DARK)
    for x in (-0.3, 0.3):
        m.box((x, 0, -0.245), (0.05, 0.42, 0.02), p.BRONZE)
    for i, (x, z) in enumerate(((-0.18, -0.1), (0, -0.1), (0.18, -0.1), (-0.18, 0.1), (0, 0.1), (0.18, 0.1))):
        m.box((x, 0.24 + 0.02 * (i % 2), z), (0.15, 0.1, 0.12), "#e4e7ec", bevel=0.02)


def _lid(m):
    # Hinged at the back: the origin is the hinge.
    m.box((0, 0, -0.24), (0.72, 0.08, 0.5), p.WOOD_DARK, bevel=0.02)
    m.box((0, 0.0, -0.49), (0.12, 0.12, 0.02), p.BRONZE)


def _cloth(m):
    for i, colour in enumerate((p.INDIGO, "#9a4a5a", p.LINEN, p.INDIGO)):
        m.box((0, 0.2 * i, 0), (0.9, 0.2, 0.4), colour, bevel=0.03)


def _tallies(m):
    for i in range(6):
        with m.at((-0.2 + 0.08 * i, 0, 0), yaw=8 * (i - 3)):
            m.box((0, 0, 0), (0.04, 0.02, 0.42), p.BAMBOO)
            for z in (-0.12, 0, 0.12):
                m.box((0, 0.02, z), (0.045, 0.008, 0.015), p.WOOD_DARK)


def _cushion(m):
    m.box((0, 0, 0), (0.58, 0.12, 0.5), "#c79a3e", bevel=0.04)
    m.box((0, 0.12, 0), (0.3, 0.01, 0.3), p.VERMILION)


def _mark(m):
    # Faces the south (-z), as the camera is turned to it.
    roundel(m, 0, 0, 0, 0.2, p.VERMILION, 12)
    roundel(m, 0, 0, -0.01, 0.16, p.PAPER, 12)
    m.box((0, -0.03, -0.02), (0.05, 0.14, 0.01), p.VERMILION)
    m.box((0, -0.12, -0.02), (0.05, 0.05, 0.01), p.VERMILION)


def _abacus_frame(m):
    m.box((0, 0, 0), (0.46, 0.03, 0.26), p.WOOD_DARK)
    for z in (-0.13, 0.13):
        m.box((0, 0.03, z), (0.46, 0.04, 0.03), p.WOOD_DARK)


def _beads(m):
    for i in range(4):
        m.sphere((-0.18 + 0.05 * i, 0.05, 0), 0.025, p.LACQUER, 6, 3)


def _steps(steps):
    return f'<Set field="steps">{json.dumps(steps)}</Set>'


def _model(name):
    return f"models/investigations/warehouse_{name}"


def _template():
    cx, cz = WIDTH / 2, DEPTH / 2
    top = COUNTER
    pop = _steps([{"property": "Scale", "from": 1, "to": 1.3, "duration": 0.2, "ease": "OutQuad", "loops": 2,
                   "yoyo": True}])
    rise = _steps([{"property": "Scale", "from": 0, "to": 1, "duration": 0.35, "ease": "OutBack"},
                   {"join": True, "property": "Position", "by": [0, 0.25, 0]}])
    squash = _steps([{"property": "Scale", "to": [1.05, 0.55, 1.05], "duration": 0.25, "ease": "OutQuad", "loops": 2,
                      "yoyo": True}])
    aside = _steps([{"property": "Position", "by": [0.35, 0, -0.9], "duration": 0.5, "ease": "OutQuad"}])
    reactions = "".join(f'    <MiniGameReaction Call="Bead{i}" Anim="Row{i}"/>\n' for i in range(3))
    beads = "".join(
        f'      <Object name="Row{i}" position="0 0 {-0.08 + 0.08 * i}">\n'
        f'        <AnimationSequence>{_steps([{"property": "Position", "by": [0.14, 0, 0], "duration": 0.2}])}'
        f'</AnimationSequence>\n'
        f'        <Include template="{_model("beads")}" name="Beads"/>\n'
        f'      </Object>\n' for i in range(3))
    return f'''<!-- {NAME[0]}: the room, its clues and props, and the camera that the player turns. -->
<Object name="{KEY}">
  <TrialMiniGameCollectClue gameVCam="Aim/GameCam" needToDelete="MakersRig" IsCamOrthographic="true"/>
  <MiniGameCamControllerFreeLook selectableTarget="" freeLookCam="Aim/GameCam" OverrideInitY="true" InitY="0.5"
                                 RotateSensitivityX="0.04" RotateSensitivityY="0.01" PitchRange="24 46"/>
  <Include template="{_model("room")}" name="Room"/>
  <Object name="Clue_strongbox" position="3.75 0 3.4">
    <MiniGameClueTimeline ClueID="201" Director="Open"/>
    <BoxCollider center="0 0.3 0" size="0.8 0.6 0.6"/>
    <Include template="{_model("strongbox")}" name="Box"/>
    <Object name="Lid" position="0 0.42 0.24"><Include template="{_model("lid")}" name="Model"/></Object>
    <PlayableDirector name="Open" realTime="true">
      <TweenRotRelativeTrack name="Lift" binding="Lid"><TweenRotRelativeClip duration="0.7" To="105 0 0"/></TweenRotRelativeTrack>
      <TimelineTrack name="Done"><EventClip start="0.9" call="OnTimelineFinish"/></TimelineTrack>
    </PlayableDirector>
  </Object>
  <Object name="Cloth" position="3.5 0 2.9">
    <TapObjSingleAction DisableSelfWhenTap="true" TapAction="Shove"/>
    <MiniGameReaction Call="Shove" Anim="Slide" Sound="sounds/rice_bag_thump"/>
    <Object name="Slide">
      <AnimationSequence>{aside}</AnimationSequence>
      <BoxCollider center="0 0.4 0" size="1 0.8 0.45"/>
      <Include template="{_model("cloth")}" name="Model"/>
    </Object>
  </Object>
  <Object name="Clue_tallies" position="2.05 {top} 1.35">
    <MiniGameClueWithMark ClueID="202" clueMark="Mark" MarkFaceCamWhenFirstShow="true"/>
    <BoxCollider center="0 0.15 0" size="0.6 0.3 0.6"/>
    <Include template="{_model("tallies")}" name="Model"/>
    <TrialClueMark name="Mark" position="0 0.45 0" lookAtTrans="" active="false">
      <AnimationSequence>{rise}</AnimationSequence>
      <Include template="{_model("mark")}" name="Model"/>
    </TrialClueMark>
  </Object>
  <Object name="Abacus" position="2.95 {top} 1.3">
    <TapObjSequenceAction ActionList="Bead0 Bead1 Bead2"/>
{reactions}
    <BoxCollider center="0 0.1 0" size="0.55 0.2 0.35"/>
    <Include template="{_model("abacus")}" name="Frame"/>
{beads}  </Object>
  <Object name="Clue_cushion" position="2.3 0.42 2.57">
    <MiniGameClueCutom ClueID="203" WhenTap="Press OnProcessDoneDelay(0.6)"/>
    <MiniGameReaction Call="Press" Anim="Squash"/>
    <BoxCollider center="0 0.1 0" size="0.7 0.3 0.6"/>
    <Object name="Squash">
      <AnimationSequence>{squash}</AnimationSequence>
      <Include template="{_model("cushion")}" name="Model"/>
    </Object>
  </Object>
  <Object name="Aim" position="{cx + 0.4} 0.5 {cz + 0.4}" rotation="35 45 0">
    <VirtualCamera name="GameCam" position="0 {camera_lift(3.6)} -60" priority="-1000" orthographicSize="3.6">
      <CameraOverlay/>
    </VirtualCamera>
  </Object>
  <Object name="MakersRig" active="false">
    <Camera clearColor="{BACKGROUND}"/>
  </Object>
</Object>
'''


def rows(texts):
    term = f"trial_game_{ID}"
    texts[term + "_name"], texts[term + "_hint"], texts[term + "_result"] = NAME, HINT, RESULT
    clues = []
    for clue_id, _, text in CLUES:
        texts[f"{term}_clue_{clue_id}"] = text
        clues.append({"clue_id": clue_id, "clue_text": f"{term}_clue_{clue_id}", "clue_icon": ""})
    return [{"id": ID, "name": term + "_name", "hint": term + "_hint", "res_path": f"investigations/{KEY}",
             "result_text": term + "_result", "clue_list": clues}]


def build_scenes(package):
    # The player turns this room, so its far sides are kept.
    write_model(package, _model("room"), moving_node("Room", _room, tumbles=True))
    for name, draw in (("strongbox", _strongbox), ("lid", _lid), ("cloth", _cloth), ("tallies", _tallies),
                       ("cushion", _cushion), ("mark", _mark), ("abacus", _abacus_frame), ("beads", _beads)):
        write_model(package, _model(name), moving_node(name.capitalize(), draw, tumbles=True))
    package.write(f"templates/investigations/{KEY}.xml", _template())
