"""The court's cases as the build writes them: options shown in a drawn order that keeps each text with its step."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from trial.general import CASES
from trial.script import Ask, case_rows
from trial.vital import SETS

ALL_CASES = [case for case_set in SETS for case in case_set.cases] + CASES


def offers(case):
    """Each offer as the build writes it: (its step, [(the option's texts, the step it leads to)])."""
    texts = {}
    _, flow = case_rows(case, texts)
    steps = {command["commandNumber"]: command for command in flow["command_list"]}
    names = {number: step.name for number, step in enumerate(case.steps, 1)}
    options = {option["optionID"]: option for option in flow["player_option_list"]}
    written = []
    for number, command in steps.items():
        if command["$type"] == "CaseCommand_OpenOptionGroup":
            written.append((names[number], [(texts[options[id]["content"]], names[options[id]["nextCommand"]])
                                            for id in command["optionGroup"]]))
    return written


class Cases(unittest.TestCase):
    def test_every_option_keeps_both_its_texts_and_its_step_in_the_order_shown(self):
        for case in ALL_CASES:
            authored = {step.name: {(option.text, option.to) for option in step.options}
                        for step in case.steps if isinstance(step, Ask)}
            for name, shown in offers(case):
                self.assertEqual(set(shown), authored[name], f"case {case.id}, offer {name}")

    def test_the_order_is_the_same_at_every_build_and_the_first_case_keeps_its_own(self):
        for case in ALL_CASES:
            self.assertEqual(offers(case), offers(case), case.id)
        first = next(case for case in ALL_CASES if case.id == 1001)
        self.assertEqual([[to for _, to in shown] for _, shown in offers(first)],
                         [[option.to for option in step.options] for step in first.steps if isinstance(step, Ask)])


if __name__ == "__main__":
    unittest.main()
