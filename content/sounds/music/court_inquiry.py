"""The court's music, for a hearing and its searches: measured and watchful, a plucked line over a walking bass, with
a woodblock keeping the clerk's time."""

from synth.score import D4, Score
from synth.signal import wav
from synth.voices import bass, chime, drum, flute, woodblock, zither

THEME = """6, - 1 - 2 - 3 2 | 1 - 6, - 5, - - - | 6, - 1 - 2 3 5 3 | 2 - - - 0 0 0 0 |
           3 - 5 - 6 5 3 2 | 1 - 2 - 3 - - - | 2 - 1 6, 5, - 6, - | 6, - - - 0 0 0 0"""
THEME_ROOTS = "6, 5, 6, 2 1 1 5, 6,"

QUESTION = """3 - 3 5 6 - - - | 5 3 2 - 3 - - - | 2 - 2 3 5 - 3 2 | 1 - - - 0 0 0 0 |
              6, - 1 2 3 - 5 - | 6 - 5 3 2 - - - | 3 2 1 6, 1 - 2 - | 6,~ - - - - - 0 0"""
QUESTION_ROOTS = "1 5, 2 1 6, 2 6, 6,"


def build(package):
    score = Score(D4, 84)
    roots = f"{THEME_ROOTS} {QUESTION_ROOTS} {THEME_ROOTS}"
    score.accompany(0, bass, roots, "0 . 3 . 0 . 3 .", 0.4, octave=-1)
    score.melody(0, zither, THEME, volume=0.85)
    score.melody(8, flute, QUESTION, volume=0.5)
    score.melody(8, zither, QUESTION, volume=0.35, octave=-1)
    score.melody(16, zither, THEME, volume=0.7, octave=1)
    score.melody(16, flute, THEME, volume=0.35)
    score.beat(0, 24, woodblock(988), "x...x...x...x.x.", 0.12)
    for bar in (0, 8, 16):
        score.beat(bar, 1, drum(70), "X.......", 0.4)
    for bar in (7, 15, 23):
        score.melody(bar, chime, "0 0 0 0 6 - - -", volume=0.12, octave=1)
    package.write("sounds/court_inquiry.wav", wav(score.loop(24, wet=0.3), 0.5))
