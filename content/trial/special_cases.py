"""Side cases that turn on the investigations of `case_games.py`: a storeroom under a heap of bags, a robe that is beaten,
an inn seen through an old mirror, and two souls that a mirror puts back in their places."""

from trial.cast import BUTCHER, ELDER, FARMER, MERCHANT, SCHOLAR, WIDOW
from trial.script import (ARREST, CASH, EXP, MEDIATE, MINIGAME, QUESTIONING, RELEASE, Case, Litigant, a, ask, b,
                          investigate, opt, os, say, verdict_steps)


def _l(role, actor, en, zh, pose=0):
    return Litigant(role, actor, (en, zh), pose)


def _searched(id, name, desc, won, lost, litigants, rewards, game, opening, search, found, verdicts, rash):
    """The opening; a choice between the search and a rash verdict, in the order given; the search, what it showed,
    and the verdicts in their order. `search` is (option, lines after it); `rash` is (option, lines) and loses; each
    verdict is (option, lines, won, roles led away)."""
    asked = {"search": opt(QUESTIONING, *search[0], "search"), "rash": opt(*rash[0], "rash")}
    steps = [say("open", "hear", *opening),
             ask("hear", *(asked[key] for key in search[1])),
             investigate("search", game, "found"),
             say("found", "judge", *found),
             ask("judge", *[opt(*v[0], f"v{index}") for index, v in enumerate(verdicts)]),
             say("rash", "lost", *rash[1])]
    return Case(id, name, desc, won, lost, litigants, rewards, steps + verdict_steps(verdicts), MINIGAME)


CASES = [
    _searched(
        5023, ("The Storeroom of Chaff", "一仓糠"),
        ("In a lean spring the villagers say merchant Dou hoards the county's relief rice. He says his storeroom holds "
         "nothing but chaff.", "青黄不接，村民说窦掌柜囤着县里的赈灾米。他却说自家库房里只有糠。"),
        ("The relief rice goes to the hungry at the county's price, and Dou goes to the cells.",
         "赈灾米按官价分给了饥民，窦掌柜下了大狱。"),
        ("The rice stays under the chaff, and the village goes hungry.", "米还压在糠下，村里照旧挨饿。"),
        [_l("a", FARMER, "Farmer Tian", "农夫田七"), _l("b", MERCHANT, "Merchant Dou", "窦掌柜")],
        [(CASH, 260), (EXP, 10)],
        4,
        [a("His carts came by night, your honour, full, and went away empty.", "大人，他家的车半夜进去是满的，出来是空的。"),
         b("Chaff! Bags and bags of chaff, for my pigs. Search it if you like.", "是糠！一袋袋都是喂猪的糠。不信您搜。")],
        (("Take him at his word and search", "依他所言，搜查库房"), ("rash", "search")),
        [os("Under the chaff, a cellar of the county's stamped sacks, and a ledger in Dou's hand.",
            "糠袋底下是一地窖盖着官印的米袋，还有一本窦掌柜亲笔的账。"),
         b("Those... the rats must have dragged them in.", "那……那是老鼠拖进去的。")],
        [((RELEASE, "Let him sell it: a merchant may", "让他卖吧，做买卖本是常事"),
          [a("At four times the price? Then we starve with rice under our feet.", "卖四倍价？那我们是踩着米饿死。")],
          False, ()),
         ((ARREST, "Seize the rice for the hungry; Dou to the cells", "米归饥民，窦掌柜收监"),
          [a("Your honour! The village will remember.", "大人！全村都记着您的恩。"),
           b("My pigs will starve!", "我的猪要饿死了！")], True, ("b",))],
        ((RELEASE, "A merchant's storeroom is his own affair", "商人的库房，官府不便过问"),
         [os("Dou bows very low. That night his carts come again.", "窦掌柜深深一揖。当夜他家的车又来了。")])),
]
