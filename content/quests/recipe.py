"""Writes the quest and quest group tables.

Saves refer to the ids. Groups are 1, 2, ... in the first prison, 101, ... in the second, and so on, because only the
game's first few go without video offers. Each prison has a thousand quest ids and each chapter twenty of them,
so that a change to one chapter leaves the others alone.
"""

from prisons.plans import PRISONS
from quests.chains import CHAINS
from quests.walkthrough import Walkthrough

CASH, GEM = 0, 1


def build(package):
    groups, quests = [], []
    for prison in PRISONS:
        walkthrough = Walkthrough(prison)
        for index, chapter in enumerate(CHAINS[prison.key]):
            first = len(walkthrough.quests)
            for goal in chapter.goals:
                goal(walkthrough)
            group = _group(prison, index + 1, chapter)
            groups.append(group)
            quests += [_quest(prison.id * 1000 + index * 20 + place, group["id"], place, quest)
                       for place, quest in enumerate(walkthrough.quests[first:], 1)]
        walkthrough.finish()
    package.write_json("data/gaolwick_tbquestgroup.json", groups)
    package.write_json("data/gaolwick_tbquest.json", quests)


def _group(prison, priority, chapter):
    return {"id": (prison.id - 1) * 100 + priority, "name": f"quest_group_{chapter.key}", "level": prison.id,
            "priority": priority, "reward_type": GEM, "reward_amount": chapter.gems,
            "tips": f"quest_group_{chapter.key}_tip"}


def _quest(id, group, priority, quest):
    return {"id": id, "quest_type": quest.type, "itemType": quest.item, "roomType": quest.room,
            "officialType": quest.staff, "detail_amount": quest.amount, "detail_lv": quest.level, "group": group,
            "priority": priority, "reward_type": CASH, "reward_amount": quest.reward, "desText2": quest.hint}
