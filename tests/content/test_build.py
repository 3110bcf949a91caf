"""The content build, run as CMake runs it."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/content/build.py"

RECIPE = """
from parts.word import WORD

def build(package):
    print("ran")
    with open(package.source + "/ending.txt") as file:
        package.write(WORD + ".txt", WORD + file.read())
"""


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = folder / "content", folder / "assets"
        self.put("recipe.py", RECIPE)
        self.put("parts/word.py", "WORD = 'one'")
        self.put("ending.txt", "!")

    def put(self, name, text):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        (self.source / name).write_text(text)

    def build(self, succeeds=True):
        result = subprocess.run([sys.executable, BUILD, "--source", self.source, "--out", self.out],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result

    def package(self):
        return {path.name: path.read_text() for path in self.out.rglob("*.txt")}

    def test_a_recipe_runs_again_only_when_what_it_read_or_wrote_has_changed(self):
        self.assertIn("ran", self.build().stdout)
        self.put("parts/unrelated.txt", "?")
        self.assertNotIn("ran", self.build().stdout)

        (self.source / "parts/unrelated.txt").unlink()
        self.put("parts/word.py", "WORD = 'three'")
        self.build()
        self.assertEqual(self.package(), {"ending.txt": "!", "three.txt": "three!"})

        self.put("ending.txt", "..")
        self.build()
        self.assertEqual(self.package()["three.txt"], "three..")

        (self.out / "three.txt").unlink()
        self.build()
        self.assertIn("three.txt", self.package())

    def test_a_failure_names_its_line_and_keeps_failing_with_the_last_good_output_in_place(self):
        self.build()
        for text in ("\nWORD = 1 / 0", "\nWORD = = 1"):
            self.put("parts/word.py", text)
            for _ in range(2):
                self.assertIn("word.py:2: error", self.build(succeeds=False).stderr)
        self.assertEqual(self.package()["one.txt"], "one!")

    def test_two_writers_of_one_path_are_refused_until_one_goes(self):
        self.build()
        self.put("one.txt", "rival")
        for _ in range(2):
            self.assertIn("one.txt is also written by", self.build(succeeds=False).stderr)
        (self.source / "one.txt").unlink()
        self.build()
        self.assertEqual(self.package()["one.txt"], "one!")

    def test_a_recipe_cannot_write_outside_the_package(self):
        self.put("parts/word.py", "WORD = '../escaped'")
        self.assertIn("outside the package", self.build(succeeds=False).stderr)
