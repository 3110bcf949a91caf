"""The vocabulary of a floor plan, and the placed rooms and items that follow from one.

Plans are drawn with the gate in the south wall at z = 0 and the road running along x. A `mirrored` prison is flipped
as a whole when it is placed in the world.

Ids: a room is 2PBBNN, with P the prison. Block BB is the cell area for shared rooms (NN is the room type), and 4 + the
group for a cell group (00), its cells (01...) and its bathhouse (50). An item is its room's id and two more digits.
Saves refer to these ids, so add cells and furniture at the end of their lists.
"""

from dataclasses import dataclass, field

from prisons import items, rooms
from prisons.frame import Frame, Rect

FIRST_GROUP_BLOCK = 5
BATHHOUSE_NUMBER = 50


@dataclass
class Item:
    id: int
    kind: items.ItemKind
    room: "Room"
    frame: Frame
    built: bool

    @property
    def footprint(self):
        width, _, depth = self.kind.size
        return self.frame.rect(Rect.around(0, 0, width, depth))


@dataclass
class Room:
    id: int
    type: str
    bounds: Rect
    layout: rooms.Layout = None  # Groups and areas have none.
    frame: Frame = None
    area: int = None
    group: int = None  # Counted from 1.
    number: int = 0  # Of a cell, through the whole prison.
    state: str = "Unlocked"
    step: int = 0  # Its place in the order of building; 0 when it stands at the start.
    rank: int = 0
    opens: list = field(default_factory=list)  # (room, state) pairs.
    items: list = field(default_factory=list)

    @property
    def spawn(self):
        return self.frame.point(*self.layout.spawn) if self.layout and self.layout.spawn else self.bounds.centre


class Prison:
    def __init__(self, id, key, theme, balance, courts, gate, mirrored=False):
        """`courts` are the overlapping rectangles that the outer wall encloses; `gate` is the gate's x."""
        self.id, self.key, self.theme, self.balance, self.gate = id, key, theme, balance, gate
        self.frame = Frame(mirrored=mirrored)
        self.courts = [Rect(*court) for court in courts]
        self.streets, self.patrol, self.rooms = [], [], []
        self._steps = 0

    def room(self, layout, x, z, area=1, turned=False):
        """Places a shared room by its south-west corner. A `turned` room has its door in the west wall."""
        return self._place(self._id(area, rooms.TYPES[layout.type][0]), layout, x, z, turned, area=area)

    def cells(self, group, x, z, count, area=1, turned=False):
        """Adds a row of cells to a group, running east, or north when `turned`."""
        placed = []
        for i in range(count):
            along = i * rooms.CELL.width
            id = self._id(FIRST_GROUP_BLOCK + group - 1, len(self.of_type("Cell", group=group)) + 1)
            placed.append(self._place(id, rooms.CELL, x + along * (not turned), z + along * turned, turned,
                                      area=area, group=group, number=len(self.of_type("Cell")) + 1))
        return placed

    def bathhouse(self, group, x, z, area=1, turned=False):
        id = self._id(FIRST_GROUP_BLOCK + group - 1, BATHHOUSE_NUMBER)
        return self._place(id, rooms.BATHHOUSE, x, z, turned, area=area, group=group)

    def street(self, x0, z0, x1, z1):
        """Paves a rectangle. The strip in front of every door is paved without being asked for."""
        self.streets.append(Rect(x0, z0, x1, z1))

    def build_order(self, chain, after=None, rank=0):
        """The player builds `chain` one by one, starting once the room `after` stands, from officer level `rank`."""
        for room in chain:
            self._steps += 1
            room.step, room.rank = self._steps, rank
            room.state = "NotAllow" if after else "Allow"
            if after:
                after.opens.append((room, "Allow"))
            after = room

    def finish(self):
        """Adds the cell groups and cell areas, which enclose what has been placed."""
        for group in sorted({cell.group for cell in self.of_type("Cell")}):
            cells = self.of_type("Cell", group=group)
            room = Room(self.group_id(group), "CellGroup", Rect.enclosing(cell.bounds for cell in cells),
                        area=cells[0].area, group=group)
            if cells[0].step:
                room.state = "NotAllow"
                cells[0].opens.append((room, "Unlocked"))
            self.rooms.append(room)
        for area in sorted({room.area for room in self.rooms}):
            bounds = Rect.enclosing(cell.bounds for cell in self.of_type("Cell", area=area))
            self.rooms.append(Room(self.area_id(area), "CellArea", bounds, area=area))
        # A cell looks for its bathhouse when it is created, so cells come last.
        self.rooms.sort(key=lambda room: (room.type == "Cell", room.id))
        self._check_overlaps()
        return self

    def of_type(self, type, **fields):
        return [room for room in self.rooms
                if room.type == type and all(getattr(room, name) == value for name, value in fields.items())]

    def group_id(self, group):
        return self._id(FIRST_GROUP_BLOCK + group - 1, 0)

    def area_id(self, area):
        return self._id(area, rooms.TYPES["CellArea"][0])

    @property
    def bounds(self):
        return self.frame.rect(Rect.enclosing(self.courts))

    @property
    def drawn_rooms(self):
        return [room for room in self.rooms if room.layout]

    @property
    def items(self):
        return [item for room in self.rooms for item in room.items]

    def _id(self, block, number):
        return 200000 + self.id * 10000 + block * 100 + number

    def _place(self, id, layout, x, z, turned, **fields):
        frame = self.frame.child(x, z, turned)
        room = Room(id, layout.type, frame.rect(layout.floor), layout, frame, **fields)
        room.items = [Item(id * 100 + n, items.KINDS[piece.type], room, frame.child(piece.x, piece.z), piece.built)
                      for n, piece in enumerate(layout.furniture, 1)]
        self.rooms.append(room)
        return room

    def _check_overlaps(self):
        placed = self.drawn_rooms
        for i, room in enumerate(placed):
            for other in placed[:i]:
                if room.id == other.id or room.bounds.overlaps(other.bounds):
                    raise ValueError(f"{self.key}: {room.type} {room.id} collides with {other.type} {other.id}")
