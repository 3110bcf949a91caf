"""Writes everything that follows from the floor plans, except the models."""

from prisons import addresses, grounds, markup, objects, tables
from prisons.plans import PRISONS

NOTHING = "level/Nothing"


def build(package):
    for name, rows in tables.all_tables(PRISONS).items():
        package.write_json(f"data/gaolwick_{name.lower()}.json", rows)

    config = {"firstGameLevelId": PRISONS[0].id, "AllRoomArtInfo": {}, "AllItemArtInfo": {}, "AllJailerSpawnPoint": {}}
    templates = _Templates(package)
    for prison in PRISONS:
        package.write(f"scenes/{prison.key}.xml", markup.document(objects.level_scene(prison)))
        package.write_json(f"navigation/{prison.key}.json", grounds.navigation(prison))
        for room in prison.rooms:
            config["AllRoomArtInfo"][room.id] = objects.room_placement(room, *_room_art(prison, room, templates))
        for item in prison.items:
            template = templates.add(f"items/item_{item.id}", objects.item_template(prison, item))
            config["AllItemArtInfo"][item.id] = objects.item_placement(item, template)
        config["AllJailerSpawnPoint"][prison.id] = [[room.spawn[0], 0, room.spawn[1]] for room in prison.of_type("Jailer")]
    package.write_json("config/GameLevelConfig.json", markup.rounded(config))


def _room_art(prison, room, templates):
    """The addresses of a room's plot, building site and finished state."""
    if not room.layout:
        return NOTHING, NOTHING, NOTHING
    built = templates.add(f"rooms/room_{room.id}", objects.built_room(prison, room))
    if not room.step:
        return NOTHING, NOTHING, built
    site = templates.add(f"rooms/site_{room.id}", objects.building_site(prison, room))
    return addresses.room_model(prison, room, "plot"), site, built


class _Templates:
    """Writes each distinct template once, under the name of the first room or item that needs it."""

    def __init__(self, package):
        self._package = package
        self._addresses = {}

    def add(self, address, root):
        text = markup.document(root)
        if text not in self._addresses:
            self._addresses[text] = address
            self._package.write(f"templates/{address}.xml", text)
        return self._addresses[text]
