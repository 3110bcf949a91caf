"""The loading screen's music. It states its tune at once, since it is seldom heard for long."""

from synth.score import D4, Score
from synth.signal import wav
from synth.voices import bass, drum, flute, gong, zither

THEME = """5, 1 2 3 5~ - - 6 | 3 - 2 1 2~ - - - | 3 5 6 1' 2'/ - 1' 6 | 5~ - - - - - 3 5 |
           6 - 1' - 5 6 3 - | 2 - 3 5 6,~ - - 1 | 2 - 5 - 3 2 6, - | 1~ - - - - - 0 0"""
ROOTS = "1 5, 6, 1 6, 2 5, 1"


def build(package):
    score = Score(D4, 84)
    score.beat(0, 1, gong(D4 / 2), "X", 0.5)
    score.beat(0, 8, drum(73), "X.....x.", 0.22)
    score.accompany(0, bass, ROOTS, "0", 0.42, length=8)
    score.accompany(0, zither, ROOTS, ". 3 5 8 10 8 5 3", 0.24)
    score.melody(0, zither, THEME, volume=0.7)
    score.melody(0, flute, THEME, volume=0.45, octave=1)
    score.sweep_into(4, zither, 0, 10, 0.25)
    package.write("sounds/login_bgm.wav", wav(score.loop(8), 0.5))
