"""Side cases that turn on the investigations of `case_games.py`: a storeroom under a heap of bags, a robe that is beaten,
an inn seen through an old mirror, and two souls that a mirror puts back in their places."""

from trial.cast import BUTCHER, ELDER, FARMER, MERCHANT, SCHOLAR, WIDOW
from trial.script import (ARREST, CASH, CLOSE_CASE, EXP, MEDIATE, MINIGAME, QUESTIONING, RELEASE, Case, Litigant, a,
                          ask, b, investigate, opt, os, say, verdict_steps)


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
    _searched(
        5024, ("Whose Robe?", "棉袍归谁"),
        ("A carpenter and a salt pedlar both lay hands on one padded robe, and each swears it is his.",
         "一个木匠和一个盐贩同时抓着一件棉袍，都赌咒说是自己的。"),
        ("The robe goes home with the carpenter, and the pedlar is fined for his lie.",
         "棉袍跟着木匠回了家，盐贩因说谎被罚了钱。"),
        ("The pedlar walks off warm, and the carpenter shivers all winter.", "盐贩穿得暖暖和和地走了，木匠冻了一冬。"),
        [_l("a", FARMER, "Carpenter Lu", "卢木匠"), _l("b", BUTCHER, "Pedlar Ge", "盐贩葛三")],
        [(CASH, 230), (EXP, 10)],
        5,
        [a("I hung it on the fence to air, and when I came back, he was wearing it!", "我把它搭在篱笆上晾，回来一看，他穿上了！"),
         b("My mother sewed it. Ask anyone at the salt market.", "这是我娘缝的。不信去盐市上问问。")],
        (("Have the robe beaten until it tells", "把棉袍打一顿，叫它自己招"), ("search", "rash")),
        [os("The people in the hall laugh at first. Then the shavings fall, and the pencil, and the note.",
            "堂下的人先是发笑。接着刨花掉了出来，又是铅笔，又是字条。"),
         b("A robe may hold anything. Wood is everywhere.", "袍子里什么都可能有。木头到处都是。")],
        [((MEDIATE, "Let them wear it turn and turn about", "让两人轮流穿"),
          [a("Half a winter's cold is still cold, your honour.", "大人，冻半个冬天也是冻啊。")], False, ()),
         ((QUESTIONING, "Ask the pedlar to read the note", "让盐贩念念那张字条"),
          [b("I... cannot read it.", "我……不识字。"),
           os("The carpenter reads it aloud, in his wife's words, and the pedlar goes red.",
              "木匠照着媳妇的话念了出来，盐贩的脸涨得通红。")], True, ()),
         ((ARREST, "The carpenter lies: to the cells", "木匠说谎，收监"),
          [a("Then the robe lied too!", "那袍子也说谎了！")], False, ())],
        ((MEDIATE, "Sell the robe and split the money", "把袍子卖了，钱两人分"),
         [os("The robe fetches little, and the carpenter goes without.", "袍子卖不了几个钱，木匠什么也没落下。")])),
    _searched(
        5025, ("Knocking at the Inn", "客栈夜叩"),
        ("Innkeeper Hu says a ghost knocks all night and drives his guests away. His cook says the ghost has a reason.",
         "胡掌柜说客栈里夜夜闹鬼敲门，把客人都吓跑了。他家厨子却说，那鬼是有冤情的。"),
        ("Hu pays the drowned servant's wages to his mother, and the knocking stops.", "胡掌柜把淹死伙计的工钱交给了他娘，敲门声就此停了。"),
        ("The knocking goes on, and the inn stands empty.", "敲门声照旧，客栈从此没了客人。"),
        [_l("a", MERCHANT, "Innkeeper Hu", "胡掌柜"), _l("b", ELDER, "Cook Lao Zhang", "厨子老张")],
        [(CASH, 250), (EXP, 10)],
        6,
        [a("Knock, knock, every night from the third watch. I have had a priest in twice!", "每夜三更就笃笃地敲，我请过两回道士了！"),
         b("Little Shun fell in the well last spring. He was owed three months, and never got them.",
           "小顺去年春天掉井里淹死了。掌柜还欠他三个月工钱，一文没给。")],
        (("Look at the inn through the court's old mirror", "拿县衙的古镜照一照客栈"), ("search", "rash")),
        [os("The mirror shows wet steps from the well, the words on the wall, and an empty purse.",
            "古镜照出了井边来的湿脚印、墙上的字，还有一只空钱袋。"),
         a("Three months... I meant to pay. The boy drowned first.", "三个月……我本想给的，谁知那孩子先淹死了。")],
        [((MEDIATE, "Pay the wages to Shun's mother, with a rite for the boy", "工钱交给小顺他娘，再给孩子做场法事"),
          [b("He will rest now, your honour.", "大人，这下他能安息了。"), a("And I will sleep.", "我也能睡个好觉了。")], True, ()),
         ((CLOSE_CASE, "Ghosts are the priests' business", "闹鬼的事，找和尚道士去"),
          [os("That night the knocking comes to the court's own door.", "当夜，敲门声敲到了县衙门口。")], False, ())],
        ((ARREST, "The cook frightens the guests: to the cells", "是厨子装神弄鬼，收监"),
         [b("I only told the truth!", "我说的都是实话啊！"), os("The knocking does not stop.", "敲门声并没有停。")])),
    _searched(
        5026, ("Two Men, Each the Other", "错了魂的两个人"),
        ("After the thunderstorm at the shrine, scholar Wen wakes up a butcher and butcher Niu a scholar. Each wants his "
         "own house back.", "庙里打过一场雷雨，书生温某醒来成了屠夫，屠夫牛某醒来成了书生。两人都要回自己的家。"),
        ("The mirror sets each soul in its own body, and both go home the right way round.", "古镜让两个魂魄各归其身，两人都顺顺当当回了家。"),
        ("The scholar sells pork with great learning, and the butcher fails the county examination.",
         "书生满腹经纶地卖起了猪肉，屠夫去考县试落了榜。"),
        [_l("a", BUTCHER, "Wen, in Niu's body", "附在牛某身上的温某"), _l("b", SCHOLAR, "Niu, in Wen's body", "附在温某身上的牛某")],
        [(CASH, 280), (EXP, 10)],
        7,
        [a("Your honour, I wrote an essay on the classics this morning, and my wife threw me out as a madman!",
           "大人，我今早作了一篇经义，我媳妇却当我疯了，把我赶了出来！"),
         b("And I cannot lift a cleaver. These hands are made of paper.", "我连刀都举不起来了。这双手跟纸糊的一样。")],
        (("Take them before the shrine's old mirror", "带他们去庙里照那面古镜"), ("rash", "search")),
        [os("In the turned glass each face shows the other soul. The mirror has put them back.", "转过的镜中，每张脸里都是对方的魂。古镜把他们换了回来。"),
         a("My hands! My own soft hands!", "我的手！我自己的手！")],
        [((RELEASE, "Send each home as he now is", "各人按现在的样子回家"),
          [b("I am home. It is the wrong home.", "回是回了，可回错了家。")], False, ()),
         ((MEDIATE, "Each goes home in his own body, and shares a meal with the other", "各归其身，再一同吃顿饭"),
          [a("Pork, for once.", "这回吃猪肉。"), b("And a poem with it.", "再配一首诗。")], True, ())],
        ((ARREST, "They are both mad: to the cells", "两个都疯了，收监"),
         [os("Two men sit in a cell and argue about whose hands are whose.", "两人坐在牢里，争了一夜谁的手是谁的。")])),
]
