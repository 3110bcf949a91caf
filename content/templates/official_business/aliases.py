"""Serves the spot-the-difference level at the fixed address that the code asks for."""

import os

ADDRESS = "Assets/Prefabs/OfficialBusiness/SpotIt/SpotIt.prefab"


def build(package):
    with open(os.path.join(package.source, "templates", "official_business", "SpotItLevel.xml"), "rb") as level:
        package.write(ADDRESS + ".xml", level.read())
