"""The collected jailers: who they are, what they are good at, and how they look.

Force, IQ and EQ are the values at level 1; each level adds 18% of them, and each star level a little more. A jailer's
looks are parts of `portraits.py`: a hat or a hairstyle, a face, a beard, eyes and brows, a robe and one thing carried.
"""

from collections import namedtuple

NORMAL, RARE, SUPER_RARE = 0, 1, 2
NONE, FORCE, IQ, EQ = 0, 1, 2, 3

Jailer = namedtuple("Jailer", "id rarity icon name line force iq eq proficient skilled look")
Look = namedtuple("Look", "skin hat hair beard eyes brows robe trim carry")

CAST = [
    Jailer(1, NORMAL, "niu_tiebi", ("Iron-Arm Niu", "牛铁臂"),
           ("Carried a millstone up the gaol steps on a bet, then carried it down to win the bet twice.",
            "打赌把磨盘扛上牢房台阶，又扛下来，赢了两回。"),
           16, 5, 7, [FORCE], [],
           Look("tan", "headband", "crop", "stubble", "round", "thick", "brown", "red", "fists")),
    Jailer(2, NORMAL, "lu_shusheng", ("Scholar Lu", "陆书生"),
           ("Failed the examinations three times, so he reads every ledger in the gaol to make up for it.",
            "三次落第，于是把牢里每本账簿都读了个遍。"),
           5, 16, 8, [IQ], [],
           Look("pale", "scholar", "none", "whisker", "narrow", "thin", "slate", "white", "scroll")),
    Jailer(3, NORMAL, "gu_daniang", ("Auntie Gu", "顾大娘"),
           ("Feeds every runaway she catches, and not one of them has run twice.",
            "抓回来的逃犯她都管饭，没有一个逃第二回。"),
           6, 8, 16, [EQ], [],
           Look("rosy", "bun", "none", "none", "smile", "soft", "plum", "gold", "ladle")),
    Jailer(4, NORMAL, "hou_xiaohou", ("Little Monkey Hou", "侯小猴"),
           ("Climbs any wall in the county, mostly to get back in before roll call.",
            "全县的墙他都翻得过，多半是为了赶在点卯前翻回来。"),
           11, 10, 7, [FORCE], [IQ],
           Look("tan", "topknot", "none", "none", "grin", "raised", "ochre", "jade", "rope")),
    Jailer(5, RARE, "yan_beidao", ("Northern Blade Yan", "燕北刀"),
           ("Walked down from the frontier with one sword and no questions, and has answered none since.",
            "从边关一路走来，一把刀，不问来历，至今也没人问出来。"),
           24, 8, 9, [FORCE], [EQ],
           Look("tan", "wrap", "long", "stubble", "fierce", "scar", "black", "silver", "sword")),
    Jailer(6, RARE, "mei_xiansheng", ("Master Mei", "梅先生"),
           ("Says he can tell a forged seal by its smell. Nobody has yet caught him wrong.",
            "自称闻一闻就知道官印真假，至今没人抓到他看走眼。"),
           8, 24, 11, [IQ], [EQ],
           Look("pale", "official", "none", "beard", "narrow", "thin", "teal", "gold", "fan")),
    Jailer(7, RARE, "su_erjie", ("Second Sister Su", "苏二姐"),
           ("Talked two feuding clans into one banquet, and sent the bill to both.",
            "把两家世仇劝到一张桌上吃酒，账单两家各送一份。"),
           9, 11, 24, [EQ], [IQ],
           Look("rosy", "flowers", "none", "none", "smile", "soft", "rose", "jade", "earrings")),
    Jailer(8, SUPER_RARE, "qin_shenbu", ("Divine Constable Qin", "秦神捕"),
           ("Has closed every case in nine counties; the tenth county is still hiding from him.",
            "九个县的案子都让他破了，第十个县还在躲着他。"),
           14, 28, 26, [IQ, EQ], [FORCE],
           Look("pale", "golden", "none", "moustache", "keen", "thin", "crimson", "gold", "token")),
    Jailer(9, SUPER_RARE, "lei_jiangjun", ("General Lei", "雷将军"),
           ("Left the army for the gaol and brought the drill with him. The prisoners march to meals.",
            "从军中退下来管牢房，把操练也带了来，犯人吃饭都列队。"),
           32, 12, 20, [FORCE], [EQ],
           Look("tan", "helmet", "none", "fullbeard", "fierce", "thick", "armour", "red", "halberd")),
    Jailer(10, NORMAL, "wen_xiaobu", ("Young Constable Wen", "温小捕"),
           ("New to the badge and keen to earn it: first at the gate each morning, last to leave at night.",
            "刚挂上腰牌，一心想配得上它：天天第一个到，最后一个走。"),
           18, 7, 9, [FORCE], [],
           Look("fair", "constable", "none", "none", "round", "eager", "indigo", "red", "baton")),
]

# The guide's jailer: the draw of the collected-jailer guide gives him, and his first levels cost next to nothing.
GUIDE_JAILER = 10

LAST_LEVEL = 15
STAR_LEVELS = {1: 1, 3: 2, 6: 3, 11: 5}  # level: pieces
# The guide's jailer rises to level 5 on the guide's cash alone.
GUIDE_STAR_LEVELS = {1: 1, 6: 3, 11: 5}
GEM_LEVELS = {9: 15, 10: 20, 15: 40}  # level: gems at a normal jailer's rate
RARITY_COST = {NORMAL: 1.0, RARE: 1.6, SUPER_RARE: 2.5}
GROWTH = 0.18
STAR_BONUS = 0.1
GUIDE_CASH = {2: 0, 3: 300, 4: 500, 5: 700}


def _round(value, step):
    return int(round(value / step)) * step


def level_rows(jailer):
    rows = []
    factor = RARITY_COST[jailer.rarity]
    star_levels = GUIDE_STAR_LEVELS if jailer.id == GUIDE_JAILER else STAR_LEVELS
    for level in range(1, LAST_LEVEL + 1):
        stars = sum(1 for star in star_levels if star <= level) - 1
        grow = 1 + GROWTH * (level - 1) + STAR_BONUS * stars
        values = [int(round(base * grow)) for base in (jailer.force, jailer.iq, jailer.eq)]
        if level in star_levels:
            cost = (2, star_levels[level])
        elif level in GEM_LEVELS:
            cost = (1, _round(GEM_LEVELS[level] * factor, 5))
        elif jailer.id == GUIDE_JAILER and level in GUIDE_CASH:
            cost = (0, GUIDE_CASH[level])
        else:
            cost = (0, _round(400 * factor * 1.38 ** (level - 2), 50))
        rows.append({"Level": level, "Force": values[0], "IQ": values[1], "EQ": values[2], "CostType": cost[0],
                     "CostAmount": cost[1]})
    return rows
