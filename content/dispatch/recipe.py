"""Writes the collected jailers' and the dispatch map's tables, their texts in both languages, and the jailers'
portraits and thumbnails."""

from dispatch.cast import CAST, level_rows
from dispatch.missions import MISSIONS, POINTS, SPECIALS
from dispatch.portraits import portrait, thumbnail

PORTRAITS = "Assets/UI/Sprites/Prison/Constable"


def _choice(choice, term, texts):
    texts[term] = choice.text
    row = {"DesIDT": term, "IsVideo": choice.video, "RewardType": choice.kind, "RewardValue": list(choice.values),
           "UnkonwnRewardType": choice.hidden_kind, "UnkonwnRewardValue": list(choice.hidden_values), "SPDesIDT": ""}
    if choice.reveal:
        texts[term + "_reveal"] = choice.reveal
        row["SPDesIDT"] = term + "_reveal"
    return row


def build(package):
    texts = {}
    jailers, levels = [], []
    for jailer in CAST:
        name, line = f"hold_jailer_{jailer.id}_name", f"hold_jailer_{jailer.id}_desc"
        texts[name], texts[line] = jailer.name, jailer.line
        jailers.append({"id": jailer.id, "Rarity": jailer.rarity, "NameIdt": name, "DesIdt": line,
                        "IconName": jailer.icon, "Proficient": jailer.proficient, "Skilled": jailer.skilled})
        levels.append({"id": jailer.id, "level_info": level_rows(jailer)})
        package.write(f"{PORTRAITS}/Portrait/{jailer.icon}.svg", portrait(jailer).encode())
        package.write(f"{PORTRAITS}/Thumbnail/{jailer.icon}2.svg", thumbnail(jailer).encode())
    points = []
    for point in POINTS:
        term = f"dispatch_point_{point.id}"
        texts[term] = point.name
        points.append({"Id": point.id, "NameIdt": term, "UnlockOL": point.unlock, "Weight": point.weight,
                       "Time": point.seconds, "StockMax": point.stock, "DispatchMax": point.most,
                       "RewardIncrease": point.reward_increase, "RequireIncrease": point.require_increase})
    missions = []
    for mission in MISSIONS:
        term = f"dispatch_mission_{mission.id}"
        texts[term], texts[term + "_desc"], texts[term + "_result"] = mission.name, mission.text, mission.result
        missions.append({"Id": mission.id, "NameIdt": term, "DesIdt": term + "_desc", "ResultIdt": term + "_result",
                         "Weight": mission.weight, "DispatchType": mission.kind, "RequireTypes": mission.requires,
                         "RewardType": [kind for kind, _ in mission.rewards],
                         "RewardAmount": [amount for _, amount in mission.rewards],
                         "SpecialRewardRate": mission.special_rate})
    specials = []
    for special in SPECIALS:
        term = f"dispatch_special_{special.id}"
        texts[term] = special.text
        specials.append({"Id": special.id, "DesIdt": term, "Weight": special.weight,
                         "ChoiceA": _choice(special.a, term + "_a", texts),
                         "ChoiceB": _choice(special.b, term + "_b", texts)})
    package.write_json("data/gaolwick_tbholdjailer.json", jailers)
    package.write_json("data/gaolwick_tbholdjailerlvup.json", levels)
    package.write_json("data/gaolwick_tbdispatchpoint.json", points)
    package.write_json("data/gaolwick_tbdispatch.json", missions)
    package.write_json("data/gaolwick_tbdispatchspecialreward.json", specials)
    for column, language in enumerate(("en", "zh")):
        package.write_json(f"texts/{language}/dispatch_content.json",
                           {key: pair[column] for key, pair in texts.items()})
