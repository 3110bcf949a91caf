"""Play music: an easy stroll, on the zither and then the flute."""

from synth.score import D4, Score
from synth.signal import wav
from synth.voices import bass, chime, flute, lute, woodblock, zither

THEME = """5 - 3 5 2 - 1 2 | 3~ - - 5 3 - 0 0 | 6/ - 5 6 1' - 6 5 | 3 5 2~ - - - 0 0 |
           5 - 3 5 2 - 1 2 | 3 - 5 3 6,~ - - 1 | 2 - 3 5 2 1 6, 5, | 1~ - - - - - 0 0"""
THEME_ROOTS = "1 1 6, 5, 1 6, 5, 1"

BRIDGE = """6/ - - 1' 6 5 3 5 | 6~ - - - 0 5 6 1' | 2' - 1' 2' 3'/ - 2' 1' | 5~ - - - 0 0 3 5 |
            6 - 1' - 2' 1' 6 5 | 3~ - - 5 6 5 3 1 | 2 - 6, 1 2 3 5 3 | 2~ - - - - - 0 0"""
BRIDGE_ROOTS = "6, 6, 2 5, 6, 1 2 5,"

DESCANT = """3 - - - 5 - - - | 1' - - - 6 - 5 - | 3 - - - - - - - | 5 - - - - - 0 0 |
             3 - - - 5 - - - | 6 - - - 3 - - - | 5 - - - 2 - - - | 3 - - - - - 0 0"""


def build(package):
    score = Score(D4, 88)
    roots = " ".join((THEME_ROOTS, THEME_ROOTS, BRIDGE_ROOTS, THEME_ROOTS))
    score.accompany(0, bass, roots, "0 . . . 3 . . .", 0.4, length=4)
    score.accompany(0, zither, THEME_ROOTS, ". . 5 . . . 5 .", 0.25)
    score.melody(0, zither, THEME, octave=1, volume=0.9)

    score.sweep_into(8, zither, 0, 9)
    score.melody(8, flute, THEME, octave=1, volume=0.6)
    score.accompany(8, zither, f"{THEME_ROOTS} {BRIDGE_ROOTS}", ". 3 5 8 . 5 8 5", 0.28)
    score.melody(16, lute, BRIDGE.replace("~", "*"), volume=0.9)

    score.sweep_into(24, zither, 0, 9)
    score.melody(24, zither, THEME, octave=1, volume=0.9)
    score.melody(24, flute, DESCANT, volume=0.3)
    score.accompany(24, lute, THEME_ROOTS, ". 3 5 . . 3 5 .", 0.25)
    score.beat(8, 23, woodblock(), "..x...xx", 0.16)
    for bar in (0, 8, 16, 24):
        score.beat(bar, 1, chime(D4 * 6, 2), "X", 0.1)
    package.write("sounds/morning_rounds.wav", wav(score.loop(32), 0.5))
