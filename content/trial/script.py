"""The vocabulary in which court cases are written, and how a case becomes its rows and texts.

A case is a list of steps, each with a name. `say` shows lines and goes on to its `then`; `ask` offers options, each of
which names the step it leads to; `check` goes to `yes` once every named option has been chosen, else to `no`; `verdict`
ends the hearing, and may name the litigants who are led away. Lines are spoken by a litigant's role ("a" stands on the
left, "b" on the right), or by nobody (`os`). Every text is a pair of English and Chinese.

Commands are numbered in the order of their steps, so the first step is where the hearing begins.
"""

import random
from typing import NamedTuple

DIALOGUE, QUESTION, MINIGAME = 0, 1, 2
CASH, GEM, EXP = 0, 1, 2
QUESTIONING, ARREST, RELEASE, MEDIATE, CLOSE_CASE = 0, 1, 2, 3, 4
DEFAULT, IDLE, KNEEL_IDLE, KNEEL, BEATED = 0, 1, 2, 3, 4


class Line(NamedTuple):
    role: str  # "a", "b" or "" for nobody in the court
    text: tuple
    pose: int = DEFAULT


def a(en, zh, pose=DEFAULT):
    return Line("a", (en, zh), pose)


def b(en, zh, pose=DEFAULT):
    return Line("b", (en, zh), pose)


def os(en, zh):
    return Line("", (en, zh))


class Option(NamedTuple):
    kind: int
    text: tuple
    to: str
    key: str = ""


def opt(kind, en, zh, to):
    """An option is known to `check` by the step that it leads to."""
    return Option(kind, (en, zh), to, to)


class Say(NamedTuple):
    name: str
    lines: list
    then: str


class Ask(NamedTuple):
    name: str
    options: list


class Check(NamedTuple):
    name: str
    keys: list  # option keys
    yes: str
    no: str


class Verdict(NamedTuple):
    name: str
    won: bool
    capture: tuple = ()


def say(name, then, *lines):
    return Say(name, list(lines), then)


def ask(name, *options):
    return Ask(name, list(options))


def check(name, keys, yes, no):
    return Check(name, list(keys), yes, no)


class Investigate(NamedTuple):
    name: str
    game: int
    then: str


def investigate(name, game, then):
    """Sends the player into the investigation of that id; once he has left it the hearing goes on at `then`."""
    return Investigate(name, game, then)


def verdict(name, won, *capture):
    return Verdict(name, won, capture)


class Litigant(NamedTuple):
    role: str
    actor: int
    name: tuple
    pose: int = DEFAULT


class Case(NamedTuple):
    id: int
    title: tuple  # a side case's name; a main case takes its set's
    desc: tuple
    won: tuple
    lost: tuple
    litigants: list
    rewards: list  # (kind, amount)
    steps: list
    method: int = DIALOGUE
    keep_order: bool = False  # shows each offer's options as written, for a case that a guide points through


class CaseSet(NamedTuple):
    id: int
    name: tuple
    night: bool
    unlock_level: int
    unlock_exp: int
    cases: list


def case_rows(case, texts):
    """Returns the case's row without its own fields of a main or side case, and its flow; adds its texts."""
    term = f"trial_case_{case.id}"
    texts[term + "_desc"] = case.desc
    texts[term + "_won"] = case.won
    texts[term + "_lost"] = case.lost
    actors = {}
    relevant = []
    for litigant in case.litigants:
        actors[litigant.role] = litigant.actor
        texts[f"{term}_{litigant.role}"] = litigant.name
        relevant.append({"actorId": litigant.actor, "actorName": f"{term}_{litigant.role}"})
    row = {"id": case.id, "desc": term + "_desc", "icon": "", "caseMethod": case.method,
           "caseSuccDesc": term + "_won", "caseFailDesc": term + "_lost",
           "rewardList": [{"rewardType": kind, "amount": amount} for kind, amount in case.rewards],
           "relevantActors": relevant}
    return row, _flow(case, shown_steps(case), term, actors, texts)


def shown_steps(case):
    """The case's steps with the options of each offer in the order in which the court shows them. A writer puts the
    questions first and the right verdict before the wrong one; shown so, the same places would win every case. So each
    offer is shuffled, by a draw that the case's id seeds: the same case always shows the same order, and the right
    option stands anywhere."""
    if case.keep_order:
        return case.steps
    draw = random.Random(case.id)
    steps = []
    for step in case.steps:
        if isinstance(step, Ask):
            options = list(step.options)
            draw.shuffle(options)
            step = Ask(step.name, options)
        steps.append(step)
    return steps


def _flow(case, steps, term, actors, texts):
    numbers = {step.name: index + 1 for index, step in enumerate(steps)}
    if len(numbers) != len(steps):
        raise ValueError(f"case {case.id}: two steps share a name")

    def number(name):
        if name not in numbers:
            raise ValueError(f"case {case.id}: no step {name!r}")
        return numbers[name]

    commands, lines, options, option_ids = [], [], [], {}
    captures = []
    for step in steps:
        command = {"commandNumber": number(step.name)}
        if isinstance(step, Say):
            ids = []
            for line in step.lines:
                line_id = len(lines) + 1
                texts[f"{term}_line_{line_id}"] = line.text
                lines.append({"lineID": line_id, "actorID": actors[line.role] if line.role else -1,
                              "content": f"{term}_line_{line_id}", "animation": line.pose})
                ids.append(line_id)
            commands.append({"$type": "CaseCommand_RunActorLine", **command, "YesNextCommand": number(step.then),
                             "lineID": ids})
        elif isinstance(step, Ask):
            ids = []
            for option in step.options:
                option_id = len(options) + 1
                texts[f"{term}_option_{option_id}"] = option.text
                options.append({"optionID": option_id, "optionType": option.kind,
                                "content": f"{term}_option_{option_id}", "nextCommand": number(option.to)})
                if option.key:
                    option_ids[option.key] = option_id
                ids.append(option_id)
            commands.append({"$type": "CaseCommand_OpenOptionGroup", **command, "optionGroup": ids})
        elif isinstance(step, Check):
            commands.append({"$type": "CaseCommand_CheckOptionSelect", **command, "YesNextCommand": number(step.yes),
                             "NoNextCommand": number(step.no), "optionGroup": step.keys})
        elif isinstance(step, Investigate):
            commands.append({"$type": "CaseCommand_EnterMiniGame", **command, "YesNextCommand": number(step.then),
                             "miniGameID": step.game})
        elif isinstance(step, Verdict):
            entry = {"$type": "CaseCommand_TrialResult", **command, "isSuccess": step.won}
            if step.capture:
                captures.append((entry, [actors[role] for role in step.capture]))
            commands.append(entry)
    for command in commands:
        if command["$type"] == "CaseCommand_CheckOptionSelect":
            command["optionGroup"] = [option_ids[key] for key in command["optionGroup"]]
    # Each verdict that leads somebody away names a capture command after all the steps.
    for verdict_command, ids in captures:
        capture_number = len(commands) + 1
        verdict_command["YesNextCommand"] = capture_number
        commands.append({"$type": "CaseCommand_CaptureActor", "commandNumber": capture_number,
                         "capturedActorID": ids})
    settings = [{"actorID": actors[litigant.role], "defaultAnim": litigant.pose} for litigant in case.litigants]
    return {"case_id": case.id, "command_list": commands, "actor_line_list": lines, "player_option_list": options,
            "actor_setting": settings}



def hearing(id, name, desc, won, lost, litigants, rewards, opening, questions, rash, verdicts, method=DIALOGUE):
    """A case of the usual shape: the opening lines; questions, all of which are to be asked before the verdicts are
    offered, and a rash option that loses at once; then the verdicts.

    `questions` are (option, lines); `rash` is (option, lines); each verdict is (option, lines, won, roles led away).
    An option is (kind, en, zh)."""
    asked = [f"q{index}" for index in range(len(questions))]
    steps = [say("open", "hear", *opening),
             ask("hear", *[opt(*option, to) for (option, _), to in zip(questions, asked)], opt(*rash[0], "rash"))]
    steps += [say(to, "enough", *lines) for (_, lines), to in zip(questions, asked)]
    steps.append(check("enough", asked, "judge", "hear"))
    steps.append(ask("judge", *[opt(*v[0], f"v{index}") for index, v in enumerate(verdicts)]))
    steps.append(say("rash", "lost", *rash[1]))
    return Case(id, name, desc, won, lost, litigants, rewards, steps + verdict_steps(verdicts), method)


def verdict_steps(verdicts):
    """The lines of each verdict `v0`, `v1`..., and the two verdicts that they lead to; each verdict is (option, lines,
    won, roles led away)."""
    steps, captured = [], ()
    for index, (_, lines, is_won, led_away) in enumerate(verdicts):
        steps.append(say(f"v{index}", "won" if is_won else "lost", *lines))
        captured = led_away if is_won else captured
    return steps + [verdict("won", True, *captured), verdict("lost", False)]
