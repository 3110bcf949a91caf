"""Play music: a busy little tune for the lute, with the flute answering."""

from synth.score import G4, Score
from synth.signal import wav
from synth.voices import bass, drum, flute, lute, woodblock, zither

THEME = """1 1 3 0 2 1 6, 0 | 5, 6, 1 2 3* - - 0 | 5 5 3 0 6 5 3 1 | 2* - - - 0 0 5, 6, |
           1 1 3 0 2 1 6, 0 | 6, 1 2 3 5* - - 6 | 5 3 2 0 3 2 6, 2 | 1 0 5, 0 1 0 0 0"""
THEME_ROOTS = "1 1 6, 5, 1 6, 5, 1"

CALL = """6/ - 5 6 3 - 0 0 | 0 0 0 0 0 0 0 0 | 5 - 3 5 2 - 0 0 | 0 0 0 0 0 0 0 0 |
          3 5 6 1' 6~ - 5 3 | 2 3 5 6 5~ - 3 2 | 1 - 2 3 6, - 1 - | 2~ - - - - - 0 0"""
ANSWER = "0 0 0 0 0 0 0 0 | 6 6 5 6 3 2 3 0 | 0 0 0 0 0 0 0 0 | 5 5 3 5 2 1 2 0"
BRIDGE_ROOTS = "6, 6, 5, 5, 6, 2 6, 5,"


def build(package):
    score = Score(G4, 108)
    roots = " ".join((THEME_ROOTS, THEME_ROOTS, BRIDGE_ROOTS, THEME_ROOTS))
    score.accompany(0, bass, roots, "0 . . . 3 . . .", 0.4, octave=-2, length=2)
    score.accompany(0, lute, roots, ". . 0 . . . 0 3", 0.26)
    score.melody(0, lute, THEME)
    score.melody(8, zither, THEME.replace("*", "~"), volume=0.75, octave=1)
    score.melody(16, flute, CALL, volume=0.6)
    score.melody(16, lute, ANSWER, volume=0.9)
    score.sweep_into(24, zither, -3, 6)
    score.melody(24, lute, THEME, volume=0.85)
    score.melody(24, flute, THEME.replace("*", "~"), volume=0.3, octave=1)
    score.beat(0, 32, woodblock(1050), "..x...x.", 0.2)
    score.beat(8, 24, woodblock(700), ".......x", 0.2)
    score.beat(16, 16, drum(98), "X...x...", 0.2)
    package.write("sounds/counting_coppers.wav", wav(score.loop(32, wet=0.22), 0.5))
