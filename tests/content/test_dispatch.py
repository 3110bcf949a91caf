"""The dispatch map's missions, which any point of the map may send."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from dispatch.missions import MISSIONS, POINTS


class Missions(unittest.TestCase):
    def test_no_mission_names_a_point_of_the_map(self):
        # A mission is drawn for whichever point is free, so one that named a point would be sent from the others.
        for mission in MISSIONS:
            for language in (0, 1):
                told = (mission.name[language] + " " + mission.text[language]).lower()
                for point in POINTS:
                    self.assertNotIn(point.name[language].lower(), told, (mission.id, point.id))


if __name__ == "__main__":
    unittest.main()
