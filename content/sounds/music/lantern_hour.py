"""Play music: slow and wistful, in the mode of the sixth degree."""

from synth.score import F4, Score
from synth.signal import wav
from synth.voices import bass, chime, flute, zither

THEME = """6, - - 1 3/ - 2 1 | 2~ - - - 3 2 1 - | 6, - 1 2 3 - 5 - | 3~ - - - - - 0 0 |
           6/ - - 5 3 - 5 3 | 2~ - - 3 1 - 6, - | 5, - 6, 1 2 3 1 - | 6,~ - - - - - 0 0"""
THEME_ROOTS = "6, 2 6, 1 6, 2 5, 6,"

BRIDGE = """5 - 6 - 1'~ - - 6 | 5 6 5 3 5~ - - - | 2 - 3 5 6/ - 5 3 | 2~ - - - - - 1 2 |
            3 - 5 - 1'~ - 6 - | 5 - 3 2 3~ - - - | 2 - 1 6, 1 - 2 - | 5,~ - - - - - 0 0"""
BRIDGE_ROOTS = "1 1 2 5, 6, 1 2 5,"


def build(package):
    score = Score(F4, 68)
    roots = f"{THEME_ROOTS} {BRIDGE_ROOTS} {THEME_ROOTS}"
    score.accompany(0, bass, roots, "0", 0.42, octave=-1, length=8)
    score.accompany(0, zither, roots, ". 3 5 . 8 . 5 .", 0.24)
    score.melody(0, zither, THEME, volume=0.9, octave=1)
    score.sweep_into(8, zither, -2, 8, 0.22)
    score.melody(8, flute, BRIDGE, volume=0.55)
    score.melody(16, flute, THEME, volume=0.45, octave=1)
    score.melody(16, zither, THEME, volume=0.5)
    for bar in (3, 7, 11, 15, 19, 23):
        score.melody(bar, chime, "0 0 0 0 6 - 3 -", volume=0.12, octave=2)
    package.write("sounds/lantern_hour.wav", wav(score.loop(24, wet=0.4), 0.45))
