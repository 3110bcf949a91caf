"""The sounds of the official-business games: the whack of the mallet on a digger, the snap of a card, and the music
of the yard, of the guardroom's table and of the warden's inspection."""

from synth.score import D4, G4, Score
from synth.signal import layers, reverb, wav
from synth.voices import bass, chime, cymbal, drum, flute, lute, woodblock, zither

from .common import blip, note, run, whoosh, write_effect

# A quick, cheeky tune for chasing diggers: plucked lute over woodblocks, with a flute that answers.
CHASE = """5 3 5 6 5 3 2 3 | 5 5 6 1' 6 5 3 - | 2 3 5 3 2 1 6, 1 | 2 - 3 - 2* - - - |
           5 3 5 6 5 3 2 3 | 5 5 6 1' 2' 1' 6 - | 5 6 5 3 2 3 1 6, | 1 - 2 - 1* - - -"""
CHASE_ROOTS = "1 1 2 5, 1 6, 5, 1"
ANSWER = """0 0 0 0 5' - 3' - | 0 0 0 0 6' - 5' - | 0 0 0 0 3' - 2' - | 0 0 0 0 5' - - - |
            0 0 0 0 5' - 3' - | 0 0 0 0 1'' - 6' - | 0 0 0 0 3' - 2' - | 0 0 0 0 1' - - -"""


# A lazy tune for a hand of cards by lamplight: zither over a soft drum.
TABLE = """3 - 5 6 5 - 3 2 | 1 - 2 3 2 - - - | 5 - 6 1' 6 5 3 5 | 6 - - - 5 - - - |
           3 - 5 6 5 - 3 2 | 1 - 2 3 5 - 3 2 | 1 - 6, 1 2 3 2 1 | 6, - - - - - - -"""
TABLE_ROOTS = "1 1 5, 6, 1 1 6, 6,"


# A tiptoeing tune for looking closely: plucked lute, then zither, with a chime now and then.
SEARCH = """1 0 3 0 5 0 3 0 | 6 - 5 - 3 - - - | 2 0 3 0 5 0 6 0 | 5 - - - 3 - - - |
            1 0 3 0 5 0 6 0 | 1' - 6 - 5 - 3 - | 2 0 3 0 2 0 6, 0 | 1 - - - - - - -"""
SEARCH_ROOTS = "1 6, 2 5, 1 6, 2 1"
SPARKLE = """0 0 0 0 0 0 5' 0 | 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 3' 0 | 0 0 0 0 0 0 0 0 |
             0 0 0 0 0 0 6' 0 | 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 2' 0 | 0 0 0 0 0 0 0 0"""


def whack():
    return layers((0, woodblock(note("1")), 1), (0, drum(140), 0.7), (0.02, blip(0.08, 520, 260), 0.5))


def build(package):
    score = Score(G4, 152)
    score.accompany(0, bass, " ".join((CHASE_ROOTS,) * 2), "0 . 0 3 0 . 0 3", 0.4, octave=-1)
    for bar in (0, 8):
        score.melody(bar, lute, CHASE)
    score.melody(8, flute, ANSWER, volume=0.35)
    score.beat(0, 16, woodblock(1175), "x.x.xxx.x.x.xxx.", 0.18)
    score.beat(0, 16, drum(96), "X...x.X.X...x...", 0.45)
    score.beat(4, 12, cymbal(), "........X.......", 0.25)
    package.write("sounds/whack_mole_bgm.wav", wav(score.loop(16, wet=0.14), 0.55))
    write_effect(package, "mole_whack", whack(), 0.36)
    table = Score(G4, 96)
    table.accompany(0, bass, TABLE_ROOTS, "0 . . . 0 . 3 .", 0.35, octave=-1)
    table.melody(0, zither, TABLE)
    table.melody(8, flute, TABLE, volume=0.3, octave=1)
    table.beat(0, 16, drum(90), "X.......x...x...", 0.3)
    package.write("sounds/play_cards_bgm.wav", wav(table.loop(16, wet=0.2), 0.5))
    search = Score(D4, 112)
    search.accompany(0, bass, " ".join((SEARCH_ROOTS,) * 2), "0 . . . 0 . . .", 0.3, octave=-1)
    search.melody(0, lute, SEARCH)
    search.melody(8, zither, SEARCH, volume=0.8)
    search.melody(8, chime, SPARKLE, volume=0.25)
    search.beat(0, 16, woodblock(1175), "x...x...x...x...", 0.12)
    package.write("sounds/spot_it_bgm.wav", wav(search.loop(16, wet=0.18), 0.5))
    write_effect(package, "card_deal", layers((0, whoosh(0.12, 2600, 1400), 0.8), (0.1, woodblock(note("6'")), 0.3)), 0.26)
    write_effect(package, "card_your_turn", run(chime, "3' 5' 1''", 0.08, 0.5), 0.3)
    write_effect(package, "card_tip", run(zither, "5 1'", 0.09, 0.3), 0.26)
    write_effect(package, "mole_caught", reverb(run(lute, "5 1' 3'", 0.05, 0.1), seconds=0.3), 0.3)
