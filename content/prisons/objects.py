"""The level scenes, the room and item templates, and the placements that name them."""

from prisons import addresses, grounds, items, rooms
from prisons.frame import EAST, NORTH, SOUTH, WEST, Frame, Spot
from prisons.markup import element

ROOM_HEIGHT = 2.0
TAP_HEIGHT = 1.0
CARRIAGE_LANE = -6.4
FOOTWAY = -4.3
AMBIENCE = {"spring": "#f9c4d0 #f7a8bc #fde4ea", "autumn": "#e2552f #f08a30 #f2bd3c", "capital": "#f3cc48 #f7f0ea"}


def _ground(x, z, y=0.0):
    return (x, y, z)


def _markers(prefix, spots, frame):
    """Returns empty objects at the spots, and their names."""
    placed = [frame.spot(spot) for spot in spots]
    names = tuple(f"{prefix}{i}" for i in range(len(placed)))
    return [element("Object", name=name, position=_ground(spot.x, spot.z), rotation=(0, spot.yaw, 0))
            for name, spot in zip(names, placed)], names


def _clip(name):
    return [{"AnimKey": name}]


def _upgrade_effect(width, depth):
    return element("Include", template="level/UpgradeEffect", name="UpgradeEffect", area=(width, 0.2, depth),
                   burst=round(10 + 2 * width * depth))


def _door(prison, style, frame, x, leaves, trigger):
    """`leaves` lists each leaf's hinge, as an offset along the wall, and whether it closes towards the east."""
    hung, swings = [], []
    for i, (offset, eastwards) in enumerate(leaves):
        # A leaf's model lies along its own x, which is a quarter turn from the way it faces. Leaves open inwards.
        closed = frame.spot(Spot(0, 0, EAST if eastwards else -EAST)).yaw - 90
        swing = -88 if eastwards != frame.mirrored else 88
        hung.append(element("Include", template=addresses.door_model(prison, style), name=f"Leaf{i}", tag="NoMeshMerger",
                            position=_ground(*frame.unmoved().point(offset, 0)), rotation=(0, closed, 0)))
        swings.append({"target": f"Leaf{i}", "property": "Rotation", "from": [0, closed, 0], "to": [0, closed + swing, 0],
                       "duration": 0.3, "join": i > 0})
    width, depth = frame.unmoved().point(*trigger)
    return element("Object", element("Door", triggerOpen={"center": [0, 0.5, 0], "size": [width, 2, depth]}),
                   element("AnimationSequence", steps=swings, realTime=False), hung,
                   name="Door", position=_ground(*frame.point(x, 0)))


# Items

def _queue_name(room):
    return f"Queue_{room.id}"


def _interaction(item):
    use, frame = item.kind.use, item.frame.unmoved()
    points, point_names = _markers("Point", use.points, frame)
    work_points, work_names = _markers("WorkPoint", use.staff_points, frame)
    is_bed = item.kind.type == "Bed"
    fields = {"points": point_names, "effects": _clip(use.clip) + (_clip("SleepSide") if is_bed else [])}
    if not is_bed:
        fields["isShowAccelerateUi"] = use.can_hurry
        fields["durationInfo"] = ({"Type": "Time", "Time": use.seconds} if use.seconds
                                  else {"Type": "Items", "ItemInstancesQueryList": [items.this()]})
    if use.reward or use.completes:
        fields["completeInfo"] = {"Type": use.completes or "PrisonerAttribute", "ItemInstancesQueryList": use.reward or []}
    if use.trickle:
        seconds, share, queries = use.trickle
        fields["interactingInfo"] = {"Type": "PrisonerAttribute", "EffectiveInterval": seconds, "AttributeRatio": share,
                                     "ItemInstancesQueryList": queries}
    if use.staff_points:
        fields.update(workPoints=work_names, workEffects=_clip(use.staff_clip), isAllowNotWorkActorReceive=use.before_staff,
                      waitEffects=_clip(use.clip if use.before_staff else "Wait"))
    if use.queued:
        fields["actorQueueNames"] = (_queue_name(item.room),)
    return [element("InteractionFixedBed" if is_bed else "InteractionFixed", **fields), points, work_points]


def _rotor(prison, item):
    turn = [{"target": "Rotor", "property": "Rotation", "by": [0, 0, -360], "duration": 9, "ease": "Linear"}]
    return element("Object", element("AnimationSequence", steps=turn, autoPlay=True, loops=-1, realTime=False),
                   element("Include", template=addresses.rotor_model(prison, item.kind), name="Rotor", tag="NoMeshMerger"),
                   name="Axle", position=(0, item.kind.hub, 0), rotation=(0, 90 * item.frame.mirrored, 0))


def item_template(prison, item):
    return element("Object", element("Include", template=addresses.item_model(prison, item), name="Model"),
                   item.kind.use and _interaction(item), item.kind.hub and _rotor(prison, item),
                   _upgrade_effect(*item.footprint.size), name=item.kind.type)


# Rooms. A room's object stands at the middle of its floor.

def _room_frame(room):
    return room.frame.unmoved().child(-room.layout.width / 2, -room.layout.depth / 2)


def _tap_box(room):
    width, depth = room.bounds.size
    return element("BoxCollider", center=(0, TAP_HEIGHT / 2, 0), size=(width, TAP_HEIGHT, depth))


def _service_point(name, spot, frame, *components):
    spot = frame.spot(spot)
    return element("Object", *components, element("Object", name="CountUiPosition", position=(0, 1.9, 0)),
                   name=name, position=_ground(spot.x, spot.z), rotation=(0, spot.yaw, 0))


def _clothes_point(spot, frame):
    points, names = _markers("Point", items.row(3, 0.5, 0, NORTH), Frame())
    take = element("InteractionFixed", points=names, effects=_clip("Take"), isAllowMultiple=True, isShowAccelerateUi=False,
                   durationInfo={"Type": "Time", "Time": 1.5},
                   completeInfo={"Type": "PrisonerAttribute", "ItemInstancesQueryList": items.FRESH_CLOTHES})
    return _service_point("Clothes", spot, frame, element("CleanClothesPoint", countUiPosition="CountUiPosition"), take, points)


def _queue(room, frame):
    slots, slot_names = _markers("Slot", room.layout.queue[:-1], frame)
    waits, wait_names = _markers("Wait", room.layout.queue[-1:], frame)
    return element("ActorQueue", slots, waits, name=_queue_name(room), points=slot_names, waitPoints=wait_names,
                   waitAreaRange=2, waitAnimKey="Wait")


def _garbage(number, x, z, frame):
    points, names = _markers("Point", [Spot(0, -0.6, NORTH)], frame.unmoved())
    return element("InteractionFixedGarbage", points, name=f"Garbage{number}", position=_ground(*frame.point(x, z)),
                   points=names, effects=_clip("Sweep"), isPreciseOrientation=True,
                   durationInfo={"Type": "Garbage", "ItemInstancesQueryList": [items.in_prison("CleaningTool")]})


def built_room(prison, room):
    layout, frame = room.layout, _room_frame(room)
    hinge = [(0.09 - rooms.DOOR_WIDTH / 2, True)]
    style = "bars" if room.type in ("Cell", "Penalty") else "wicket"
    return element(
        "Object", _tap_box(room), element("Include", template=addresses.room_model(prison, room, "built"), name="Model"),
        layout.door and _door(prison, style, frame, layout.door, hinge, (1.5, 2.6)),
        layout.queue and _queue(room, frame),
        layout.food and _service_point("Food", layout.food, frame,
                                       element("FoodStoragePoint", countUiPosition="CountUiPosition")),
        layout.clothes and _clothes_point(layout.clothes, frame),
        [_garbage(number, x, z, frame) for number, (x, z) in enumerate(layout.garbage)],
        _upgrade_effect(*room.bounds.size), name=room.type)


def building_site(prison, room):
    return element("Object", element("Include", template=addresses.room_model(prison, room, "site"), name="Model"),
                   element("Include", template="level/Construction", name="Construction"), name="BuildingSite")


def _placement(rect, bottom, height):
    x, z = rect.centre
    width, depth = rect.size
    return {"Position": [x, 0, z], "BoundBox": {"center": [x, bottom + height / 2, z], "size": [width, height, depth]}}


def room_placement(room, plot, site, built):
    # The box starts under the floor, so that it holds the feet of whoever stands there.
    return {**_placement(room.bounds, -0.2, ROOM_HEIGHT), "SpawnPoint": _ground(*room.spawn),
            "NotUnlockModelPrefab": plot, "CanUnlockEffectPrefab": "level/CanBuild" if room.layout else plot,
            "ConstructionEffectPrefab": site, "UnlockModelPrefab": built}


def item_placement(item, template):
    return {**_placement(item.footprint, item.kind.lift, item.kind.size[1]), "ModelPrefab": template}


# Scenes

def _path(prison, name, *points):
    return element("WaypointPath", name=name, points=[_ground(*prison.frame.point(x, z)) for x, z in points], smooth=False)


def _arrivals(prison):
    # The carriage waits and ends its journey beyond the edge of the widest view.
    span = max(prison.bounds.size)
    start, stop, end = prison.gate - 1.2 * span, prison.gate + 2.2, prison.gate + 1.5 * span
    parked = prison.frame.spot(Spot(start, CARRIAGE_LANE, EAST))
    step_off = prison.frame.spot(Spot(prison.gate + 0.3, CARRIAGE_LANE, NORTH))
    return element(
        "Object", element("Include", template="level/Arrivals", name="Manager"),
        _path(prison, "EnterPath", (start, CARRIAGE_LANE), (stop, CARRIAGE_LANE)),
        _path(prison, "LeavePath", (stop, CARRIAGE_LANE), (end, CARRIAGE_LANE)),
        element("Object", name="PrisonerSpawnPoint", position=_ground(step_off.x, step_off.z), rotation=(0, step_off.yaw, 0)),
        element("Include", element("PathMover"), template="carriage/Carriage", name="Carriage",
                position=_ground(parked.x, parked.z), rotation=(0, parked.yaw, 0)),
        name="Arrivals")


def _camera(prison):
    (x, z), span = prison.bounds.centre, max(prison.bounds.size)
    # The trial camera looks at the bar from the south-west, so that it shows above the hearing's sheet.
    court = [c - 3.4 for c in prison.of_type("Yamen")[0].bounds.centre]
    first_cell = prison.of_type("Cell")[0].bounds.centre
    gate = prison.frame.point(prison.gate, 0)
    # The first view holds the gate below and the first cells above.
    aim = [a + (b - a) * 0.45 for a, b in zip(gate, first_cell)]
    return element("Include", template="LevelCameraRig", name="Camera", position=_ground(*aim), size=24,
                   sizeMinMax=(5, span * 0.76), trialAim=_ground(court[0] - aim[0], court[1] - aim[1]),
                   boundsCenter=_ground(x - 5, z - 5), boundsSize=(span * 0.72, 0, span * 1.35), boundsYaw=45)



# The court, in the court house's own measure: x from its west wall, z from the street, as its model draws it.
COURT_STREET = -1.6
COURT_QUEUE = [Spot(4.2 + 0.85 * n, 1.9, NORTH) for n in range(10)]
COURT_DRUM = (2.6, 3.4)
# Where the guide's first litigant waits while the second beats the drum.
COURT_WAITING = (3.4, 2.5)
# The court's sign floats over the front of the hall.
COURT_SIGN = (6.5, 7.2)
COURT_SEATS = {"OrvGongTrans": Spot(6.5, 6.35, SOUTH), "PellithTrans": Spot(8.9, 6.2, SOUTH),
               "ActiveLitigantTransL": Spot(5.6, 4.7, NORTH), "ActiveLitigantTransR": Spot(7.4, 4.7, NORTH)}
COURT_POSTS = {"L": [Spot(3.6, 5.0 + n, EAST) for n in range(3)], "R": [Spot(9.6, 5.0 + n, WEST) for n in range(3)]}
# Those who belong to the court come out of the hall, where they were hidden; litigants come along the street.
COURT_PATHS = {
    "EnterL0": [(-9, COURT_STREET), (-2, COURT_STREET + 0.2), (1.5, 1.0), COURT_DRUM],
    "EnterR0": [(24, COURT_STREET), (14, COURT_STREET + 0.2), (6, 0.6), (3.6, 2.6), COURT_DRUM],
    "ToQueue": [COURT_DRUM, (3.2, 2.4), (4.0, 1.9)],
    "ExitL0": [(6.5, 3.4), (6.5, COURT_STREET + 0.3), (-9, COURT_STREET)],
    "ExitR0": [(6.5, 3.4), (6.5, COURT_STREET + 0.3), (24, COURT_STREET)],
    "OrvGong": [(3.2, 10.6), (9.8, 10.6), (6.5, 9.8), (6.5, 7.4), (6.5, 6.35)],
    "Pellith": [(9.8, 10.2), (3.4, 10.2), (7.4, 9.6), (8.9, 7.4), (8.9, 6.2)],
    # In the guide's first opening the judge and the counsellor come straight out of the hall.
    "OrvGongTutorial": [(6.5, 10.6), (6.5, 9.8), (6.5, 7.4), (6.5, 6.35)],
    "PellithTutorial": [(8.2, 10.2), (8.4, 9.4), (8.9, 7.4), (8.9, 6.2)],
    "CaptureL": [(4.9, 4.3), (1.4, 2.8), (-1.5, COURT_STREET + 0.4), (-9, COURT_STREET)],
    "CaptureR": [(8.1, 4.3), (12.3, 2.8), (12.6, COURT_STREET + 0.4), (24, COURT_STREET)],
}
for side, sign in (("L", -1), ("R", 1)):
    for n, post in enumerate(COURT_POSTS[side]):
        door = 6.5 + sign * (0.8 + 0.4 * n)
        COURT_PATHS[f"Jailer{side}{n}"] = [(6.5 - sign * 3, 10.8 - 0.3 * n), (door, 9.4), (door, 7.6),
                                            (post.x, post.z)]


def _court_tap_area(frame):
    """The hall behind the sign, turned with the court house, so that a tap on the building opens the court."""
    yaw = frame.spot(Spot(*COURT_SIGN, NORTH)).yaw
    return element("Object", element("BoxCollider", center=(0, 3.2, 2.4), size=(10, 7.5, 5.5)), name="TapArea",
                   rotation=(0, yaw, 0))


def _court(prison):
    """The places and walks of the court, before the court house."""
    court = prison.of_type("Yamen")[0]
    frame = court.frame

    def spot_object(name, spot):
        placed = frame.spot(spot)
        return element("Object", name=name, position=_ground(placed.x, placed.z), rotation=(0, placed.yaw, 0))

    paths = [element("WaypointPath", name=name, points=[_ground(*frame.point(x, z)) for x, z in points], smooth=False)
             for name, points in COURT_PATHS.items()]
    spots = [spot_object(name, spot) for name, spot in COURT_SEATS.items()]
    posts = [spot_object(f"Post{side}{n}", spot) for side, row in COURT_POSTS.items() for n, spot in enumerate(row)]
    slots = [spot_object(f"Slot{n}", spot) for n, spot in enumerate(COURT_QUEUE)]
    drum = frame.point(*COURT_DRUM)
    spawn = frame.point(6.5, 10.6)
    return element(
        "Object",
        element("TrialPathCollector", PeopleEnterL="EnterL0", PeopleEnterR="EnterR0", PeopleToQueue="ToQueue",
                PeopleExitL="ExitL0", PeopleExitR="ExitR0", JailerPathL="JailerL0 JailerL1 JailerL2",
                JailerTransL="PostL0 PostL1 PostL2", JailerPathR="JailerR0 JailerR1 JailerR2",
                JailerTransR="PostR0 PostR1 PostR2", OrvGongPath="OrvGong", OrvGongTrans="OrvGongTrans",
                PellithPath="Pellith", PellithTrans="PellithTrans", OrvGongPath_Tutorial="OrvGongTutorial",
                PellithPath_Tutorial="PellithTutorial", DrumToQueueStartPoint="DrumToQueueStartPoint",
                ActiveLitigantTransL="ActiveLitigantTransL",
                ActiveLitigantTransR="ActiveLitigantTransR", ActorCapturePathL="CaptureL",
                ActorCapturePathR="CaptureR", DrumPoint="DrumPoint", SpawnPoint="SpawnPoint"),
        element("TrialActorQueue", SlotList=" ".join(f"Slot{n}" for n in range(len(COURT_QUEUE)))),
        paths, spots, posts, slots,
        element("Object", name="DrumPoint", position=_ground(*drum)),
        element("Object", name="DrumToQueueStartPoint", position=_ground(*frame.point(*COURT_WAITING))),
        element("Object", name="SpawnPoint", position=_ground(*spawn)),
        element("Include", _court_tap_area(frame), template="level/TrialEntry", name="TrialEntry",
                position=_ground(*frame.point(*COURT_SIGN))),
        name="Court")


def level_scene(prison):
    gate, half = prison.gate, grounds.GATE_OPENING / 2 - 0.03
    width, depth = prison.bounds.grown(12).size
    return element(
        "Scene",
        element("NavSurface", name="Navigation", source=f"navigation/{prison.key}.json"),
        element("Include", template="level/LevelManagers", name="Managers"),
        _camera(prison),
        element("Include", element("AutoAddToMerger"), template=addresses.scenery_model(prison), name="Scenery"),
        element("Include", template="level/Drift", name="Drift", colors=AMBIENCE[prison.theme],
                position=_ground(*prison.bounds.centre, 6), area=(width, 2, depth)),
        _door(prison, "gate", prison.frame.child(0, -0.7), gate, [(-half, True), (half, False)], (3, 6)),
        _arrivals(prison),
        [_path(prison, f"CitizenLeave{n}", (gate, FOOTWAY), (gate + way * 3, FOOTWAY), (gate + way * 55, FOOTWAY))
         for n, way in enumerate((-1, 1), 1)],
        [element("JailerPatrolPoint", name=f"Patrol{n}", position=_ground(*prison.frame.point(*point)))
         for n, point in enumerate(prison.patrol)],
        _court(prison))
