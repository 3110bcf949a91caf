"""The dispatch map's points, its missions and the special rewards that some missions end with.

A mission's rewards are cash (an allowance factor), gems, or one instrument (its id). A special reward offers two
choices: cash (an allowance factor), gems, instruments or pieces of a jailer (an id and a count), or a hidden one.
"""

from collections import namedtuple

from dispatch.cast import EQ, FORCE, IQ

COIN, GEM, PENALTY = 0, 1, 2
S_COIN, S_GEM, S_PENALTY, S_JAILER, S_UNKNOWN = 0, 1, 2, 4, 5
# The kind of errand, which picks its picture.
T_FORCE, T_IQ, T_EQ, T_ALL = 0, 1, 2, 3

Point = namedtuple("Point", "id name unlock weight seconds stock most reward_increase require_increase")
Mission = namedtuple("Mission", "id kind requires rewards special_rate weight name text result")
Choice = namedtuple("Choice", "text video kind values hidden_kind hidden_values reveal", defaults=(0, (), None))
Special = namedtuple("Special", "id weight text a b")

# The map's regions, west to east: the county, the prefecture and the capital, each around its prison.
REGIONS = [[1, 2, 3], [4, 5, 6], [7, 8]]

POINTS = [
    Point(1, ("Willow Ford", "柳树渡"), 4, 10, 300, 3, 2, 0.0, 0.0),
    Point(2, ("Market Street", "集市街"), 4, 10, 600, 3, 2, 0.1, 0.1),
    Point(3, ("Old Post Road", "古驿道"), 5, 8, 900, 4, 3, 0.2, 0.15),
    Point(4, ("Salt Pans", "盐场"), 6, 8, 1200, 4, 3, 0.3, 0.2),
    Point(5, ("Old Granary", "府仓"), 7, 6, 1800, 5, 4, 0.4, 0.25),
    Point(6, ("Cloud Temple", "云隐寺"), 8, 6, 2400, 5, 4, 0.5, 0.3),
    Point(7, ("Canal Wharves", "运河码头"), 10, 5, 3600, 6, 5, 0.7, 0.4),
    Point(8, ("Palace Gate", "宫门"), 11, 4, 5400, 6, 6, 1.0, 0.5),
]

MISSIONS = [
    Mission(1, T_FORCE, [FORCE], [(COIN, 2.0)], 0.2, 12,
            ("The Ferry Bandits", "劫船匪"),
            ("Three bandits rob a river ferry each market day. Bring them in before the next one.",
             "三个劫匪逢集便劫河上的渡船，赶在下个集日之前把人拿回来。"),
            ("The ferrymen cheered as the bandits were marched past in one long rope.",
             "劫匪被一根长绳串着押过码头，船夫们齐声叫好。")),
    Mission(2, T_ALL, [FORCE, EQ], [(COIN, 2.5), (GEM, 10)], 0.25, 8,
            ("Escort the Tax Silver", "押送税银"),
            ("The county's tax silver goes to the prefecture. Keep it safe and keep the carters sober.",
             "县里的税银要送往府城，既要护住银子，也要管住车夫别喝醉。"),
            ("Every ingot arrived, and only one carter arrived drunk.",
             "税银一锭不少，车夫只醉了一个。")),
    Mission(3, T_IQ, [IQ], [(GEM, 15)], 0.2, 8,
            ("The Forged Deeds", "伪造地契"),
            ("Two families hold deeds to the same field. One of them is lying, and so is his scribe.",
             "两家人各拿一张同一块田的地契，有一家在撒谎，他家的代笔也是。"),
            ("The ink was too fresh for a deed forty years old. The scribe confessed by supper.",
             "四十年的老地契，墨迹却是新的。不到晚饭代笔就招了。")),
    Mission(4, T_EQ, [EQ], [(COIN, 1.5), (PENALTY, 3101)], 0.2, 10,
            ("A Quarrel over a Well", "争井"),
            ("The east lane and the west lane both say the well is theirs. Stop it before it turns to cudgels.",
             "东巷西巷都说这口井是自家的，趁还没抄起棍棒赶紧劝住。"),
            ("Now they draw water on alternate days, and share a string of chillies for the trouble.",
             "如今两巷隔日打水，还凑了一串辣椒送来致谢。")),
    Mission(5, T_FORCE, [FORCE], [(PENALTY, 3102), (GEM, 8)], 0.3, 8,
            ("Tigers on the Hill Road", "山道猛虎"),
            ("A tiger has taken two goats on the hill road. The villagers want it gone, and so do the goats.",
             "山道上的老虎叼走了两只羊，村民想赶走它，羊也想。"),
            ("The tiger went back into the hills, and the villagers sent down a block of mountain ice.",
             "老虎回了深山，村民送来一块山上的冰作谢礼。")),
    Mission(6, T_ALL, [IQ, EQ], [(COIN, 3.0), (GEM, 12)], 0.3, 6,
            ("The Missing Seal", "失印"),
            ("The magistrate's seal has gone missing, and he would rather the prefect never heard of it.",
             "县太爷的大印不见了，他可不想让知府知道。"),
            ("It was in the cook's rice jar. The cook would rather nobody heard of that.",
             "大印在厨子的米缸里找到了。这事厨子也不想让人知道。")),
    Mission(7, T_ALL, [FORCE, IQ], [(COIN, 2.5)], 0.2, 8,
            ("The Salt Smugglers", "私盐贩子"),
            ("Untaxed salt is moving down the river by night. Find the boat and the man who steers it.",
             "有人趁夜从河上偷运私盐，不交盐税。找到那条船，和掌舵的人。"),
            ("The boat is the county's now, and so is its steersman.",
             "船归了县里，掌舵的也归了县里。")),
    Mission(8, T_EQ, [EQ], [(GEM, 10)], 0.25, 10,
            ("A Widow's Petition", "寡妇状"),
            ("A widow has knelt at the gate for three days. Hear her out, kindly and fully.",
             "一位寡妇在衙门口跪了三天。好好听她把话说完。"),
            ("Her son's debt was forged. She went home with the lender's apology and his ingots.",
             "她儿子的欠债是伪造的。她带着债主的赔礼和银子回了家。")),
    Mission(9, T_FORCE, [FORCE], [(COIN, 1.8)], 0.15, 12,
            ("Rats with Two Legs", "两条腿的耗子"),
            ("Rats of two legs have been at the granary. Sit up with a lantern and a stout stick.",
             "粮仓里闹了两条腿的耗子。提着灯笼、拿根粗棍守一夜。"),
            ("Two thieves, one lantern, one stick: the granary is full again.",
             "两个贼，一盏灯，一根棍，粮仓又满了。")),
    Mission(10, T_IQ, [IQ], [(COIN, 1.5), (PENALTY, 3104)], 0.2, 10,
            ("Counting the Census", "清点户籍"),
            ("The census rolls and the rice tax do not agree. Count the households again, door by door.",
             "户籍和粮税对不上，挨家挨户再清点一遍。"),
            ("Forty households were hiding behind one gate. They paid, laughing, for being found.",
             "一道门后面藏了四十户人家。被查出来，他们笑着补交了。")),
    Mission(11, T_IQ, [IQ], [(COIN, 2.2)], 0.35, 10,
            ("The Poisoned Wine", "毒酒案"),
            ("A guest fell ill at the innkeeper's birthday feast. Was it the wine, or the man who poured it?",
             "店家寿宴上有位客人中了毒。是酒有问题，还是倒酒的人？"),
            ("The wine was only bad. The innkeeper has sworn off his cousin's vineyard.",
             "酒只是坏了。店家发誓再也不买他表兄的酒。")),
    Mission(12, T_ALL, [EQ, FORCE], [(COIN, 2.0), (GEM, 6)], 0.25, 8,
            ("Temple Fair Crowds", "庙会人潮"),
            ("The temple fair draws half the prefecture. Keep the crowd moving and the pickpockets still.",
             "庙会引来了半个府的人。让人群走动起来，让扒手动弹不得。"),
            ("Nobody was trampled and six purses came home. The abbot sent his blessing.",
             "无人踩伤，找回六个钱袋。住持送来了祝福。")),
]

SPECIALS = [
    Special(1, 10, ("A grateful merchant stops you on the road with a gift.", "一位心存感激的商人在路上拦住你，要送一份谢礼。"),
            Choice(("Take his purse", "收下钱袋"), False, S_COIN, [3]),
            Choice(("Ask for silver ingots", "要几锭元宝"), True, S_GEM, [20])),
    Special(2, 8, ("The constable of the next county writes that a good man wants to join you.",
                   "邻县的捕头来信，说有位好汉想投奔你。"),
            Choice(("Send for him", "派人去请"), True, S_JAILER, [5, 2]),
            Choice(("Take the county's thanks", "收下邻县的谢礼"), False, S_GEM, [10])),
    Special(3, 8, ("A locksmith cannot pay his debt, and offers what is in his workshop.",
                   "一个锁匠还不起债，愿拿作坊里的东西抵账。"),
            Choice(("Take his pincushions", "拿他的针垫"), False, S_PENALTY, [3103, 2]),
            Choice(("Take the locked box", "拿那只锁着的匣子"), False, S_UNKNOWN, [], S_JAILER, [8, 1],
                   ("The box held a letter of introduction from Divine Constable Qin.",
                    "匣子里是秦神捕的一封荐书。"))),
    Special(4, 8, ("An old chest turns up in the evidence room with no case to its name.",
                   "证物房里翻出一只旧箱子，哪桩案子都对不上。"),
            Choice(("Open the chest", "打开箱子"), False, S_UNKNOWN, [], S_GEM, [40],
                   ("Forty silver ingots, wrapped in a receipt from nobody.", "四十锭元宝，用一张无名收据包着。")),
            Choice(("Sell it unopened", "原封卖掉"), True, S_COIN, [2])),
    Special(5, 6, ("Soldiers passing through tell stories of General Lei.", "路过的兵丁讲起了雷将军的故事。"),
            Choice(("Write to the general", "给将军写信"), True, S_JAILER, [9, 1]),
            Choice(("Buy their chillies", "买下他们的辣椒"), False, S_PENALTY, [3101, 1])),
]
