"""What a floor plan implies about the ground: the outer wall, the paving, the road and where one can walk."""

import math
from typing import NamedTuple

from prisons.frame import Rect

ROAD = Rect(-400, -8.6, 400, -3.6)
RAMPART = 0.6
GATE_WIDTH, GATE_OPENING, GATE_DEPTH = 7, 3, 2.2
DOOR_STRIP = 2


class Stretch(NamedTuple):
    """A straight piece of the outer wall. One at the `back` has the prison between it and the camera."""

    a: tuple
    b: tuple
    back: bool

    @property
    def footprint(self):
        return Rect(*self.a, *self.b).grown(RAMPART / 2)


def squares(rects):
    """The metre squares, by their south-west corners, whose middles lie in any of the rectangles."""
    return {(x, z) for r in rects for x in range(math.floor(r.x0), math.ceil(r.x1))
            for z in range(math.floor(r.z0), math.ceil(r.z1)) if r.holds(x + 0.5, z + 0.5)}


def in_plan(prison, rect):
    """Takes a rectangle of the world back into the plan; a flip undoes itself."""
    return prison.frame.rect(rect)


def gatehouse(prison):
    return Rect.around(prison.gate, 0, GATE_WIDTH, GATE_DEPTH)


def outer_wall(prison):
    """The stretches around the courts, in the plan, with a gap for the gatehouse."""
    inside, gate = squares(prison.courts), gatehouse(prison)
    ends = {}  # The stretches found so far, by where they end and how they run.
    for x, z in sorted(inside):
        for neighbour, a, b, back in (((x, z - 1), (x, z), (x + 1, z), False), ((x - 1, z), (x, z), (x, z + 1), False),
                                      ((x, z + 1), (x, z + 1), (x + 1, z + 1), True),
                                      ((x + 1, z), (x + 1, z), (x + 1, z + 1), True)):
            if neighbour not in inside and not (gate.holds(*a) and gate.holds(*b)):
                course = (a[0] == b[0], back)
                ends[b, course] = Stretch(ends.pop((a, course), Stretch(a, b, back)).a, b, back)
    return list(ends.values())


def paved_squares(prison):
    strips = [in_plan(prison, room.frame.rect(Rect(-1, -DOOR_STRIP, room.layout.width + 1, 0.5)))
              for room in prison.drawn_rooms if room.layout.door]
    return squares(strips + prison.streets) & squares(prison.courts)


def navigation(prison):
    """The geometry from which the game bakes its navigation mesh."""
    gate = gatehouse(prison)
    pier = (GATE_WIDTH - GATE_OPENING) / 2
    forecourt = [Rect(prison.gate - 1.8, ROAD.z1 - 1, prison.gate + 1.8, 1), Rect(gate.x0 - 4, ROAD.z0, gate.x1 + 4, ROAD.z1)]
    outer = [stretch.footprint for stretch in outer_wall(prison)]
    outer += [gate._replace(x1=gate.x0 + pier), gate._replace(x0=gate.x1 - pier)]
    outer += [Rect.around(x, z, 2.5, 2.5) for x, z in towers(prison)]
    walls = [prison.frame.rect(rect) for rect in outer]
    walls += [room.frame.rect(rect) for room in prison.drawn_rooms for rect in room.layout.walls()]
    obstacles = [room.frame.rect(rect) for room in prison.drawn_rooms for rect in room.layout.fixtures.values()]
    obstacles += [item.footprint for item in prison.items if item.kind.solid]
    obstacles += [prison.frame.rect(Rect.around(x, z, 1.2, 1.2)) for x, z, _ in ornaments(prison)]
    obstacles += [prison.frame.rect(Rect.around(x, z, 0.3, 0.3)) for x, z in lamps(prison)]
    floors = [prison.frame.rect(rect) for rect in prison.courts + forecourt]
    return {name: [[round(value, 2) for value in rect] for rect in rects]
            for name, rects in (("floors", floors), ("walls", walls), ("obstacles", obstacles))}


def towers(prison):
    """Watch towers stand on the outer corners that hide nothing and where no room is in the way."""
    inside, rooms = squares(prison.courts), _room_bounds(prison)
    corners = {end for stretch in outer_wall(prison) if stretch.back for end in (stretch.a, stretch.b)}
    found = []
    for x, z in sorted(corners, key=sum, reverse=True):
        around = [(u, v) for u in (-1, 0) for v in (-1, 0) if (x + u, z + v) in inside]
        if len(around) != 1:
            continue
        place = (x - (around[0][0] + 0.5) * 1.2, z - (around[0][1] + 0.5) * 1.2)
        hides = any(room.overlaps(Rect.around(place[0] + s, place[1] + s, 2.5, 2.5)) for room in rooms for s in (0, 2, 4))
        if not hides and _apart(*place, found, 16):
            found.append(place)
    return found


def ornaments(prison):
    """Free places in the courts for a tree or a well, as (x, z, whether something tall would hide nothing)."""
    rooms = _room_bounds(prison)
    free = squares(prison.courts) - paved_squares(prison) - squares([r.grown(0.3) for r in rooms + [gatehouse(prison)]])
    found, watched = [], towers(prison)
    for x, z in sorted(free):
        if all((x + u, z + v) in free for u in (-1, 0, 1) for v in (-1, 0)) and _apart(x + 0.5, z, found, 3.2):
            hides = any(room.grown(0.3).holds(x + s, z + s) for room in rooms for s in (1.5, 2.5))
            if _apart(x + 0.5, z, watched, 2.6):
                found.append((x + 0.5, z, not hides))
    return found


def lamps(prison):
    """Lamp posts stand beside the paving, well apart."""
    paved, inside = paved_squares(prison), squares(prison.courts)
    taken = squares([r.grown(0.8) for r in _room_bounds(prison) + [gatehouse(prison)]])
    found, others = [], ornaments(prison)
    for x, z in sorted(inside - paved - taken):
        beside = (x - 1, z) in paved or (x, z - 1) in paved or (x + 1, z) in paved
        clear = all((x + u, z + v) in inside for u in (-1, 1) for v in (-1, 1))
        if beside and clear and _apart(x, z, found, 8) and _apart(x + 0.5, z + 0.5, others, 1.5):
            found.append((x + 0.5, z + 0.5))
    return found


def _room_bounds(prison):
    return [in_plan(prison, room.bounds) for room in prison.drawn_rooms]


def _apart(x, z, others, distance):
    return all(math.hypot(x - other[0], z - other[1]) >= distance for other in others)
