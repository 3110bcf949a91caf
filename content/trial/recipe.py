"""Writes the court's tables, and the texts of its cases in both languages."""

from trial import case_games, investigations, special_cases, warehouse
from trial.general import CASES, FIXED_ORDER
from trial.script import DIALOGUE, MINIGAME, QUESTION, case_rows
from trial.vital import SETS

# How often each way of hearing is drawn, once the fixed order is used up.
METHOD_WEIGHTS = {DIALOGUE: 3, QUESTION: 2, MINIGAME: 1}


def build(package):
    texts, flows = {}, []
    sets = []
    for index, case_set in enumerate(SETS):
        term = f"trial_set_{case_set.id}"
        texts[term] = case_set.name
        cases = []
        for place, case in enumerate(case_set.cases):
            row, flow = case_rows(case, texts)
            following = case_set.cases[place + 1].id if place + 1 < len(case_set.cases) else None
            cases.append({**row, "nextID": following})
            flows.append(flow)
        following = SETS[index + 1].id if index + 1 < len(SETS) else None
        sets.append({"id": case_set.id, "name": term, "case_set_type": int(case_set.night),
                     "next_case_set": following,
                     "unlock_conditions": {"unlockLevel": case_set.unlock_level, "currExp": case_set.unlock_exp},
                     "case_chain_start_id": case_set.cases[0].id, "case_list": cases})
    general = []
    for case in CASES + special_cases.CASES:
        row, flow = case_rows(case, texts)
        texts[f"trial_case_{case.id}_name"] = case.title
        general.append({**row, "name": f"trial_case_{case.id}_name"})
        flows.append(flow)
    package.write_json("data/gaolwick_tbtrialconfig.json", [
        {"id": 1, "vital_case_set_chain_start": SETS[0].id, "active_fixed_order_table": 1,
         "case_method_weight_config": [{"case_method": m, "weight": w} for m, w in METHOD_WEIGHTS.items()]}])
    package.write_json("data/gaolwick_tbtrialvitalcaseset.json", sets)
    package.write_json("data/gaolwick_tbtrialgeneralcase.json", general)
    package.write_json("data/gaolwick_tbtrialfixedcaseorder.json",
                       [{"id": 1, "name": "county", "fixed_case_list": FIXED_ORDER}])
    package.write_json("data/gaolwick_tbtrialcaseflow.json", flows)
    package.write_json("data/gaolwick_tbtrialminigame.json",
                       investigations.rows(texts) + investigations.rows(texts, case_games.INVESTIGATIONS) +
                       warehouse.rows(texts))
    investigations.build_scenes(package)
    case_games.build_scenes(package)
    warehouse.build_scenes(package)
    texts.update(case_games.TEXTS)
    for column, language in enumerate(("en", "zh")):
        package.write_json(f"texts/{language}/trial_cases.json", {key: pair[column] for key, pair in texts.items()})
