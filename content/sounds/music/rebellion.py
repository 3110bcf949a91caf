"""The rebellion's music: drums, cymbals and a racing lute."""

from synth.score import G4, Score
from synth.signal import wav
from synth.voices import bass, cymbal, drum, flute, gong, lute, woodblock

THEME = """6, 6, 0 6, 1 6, 2 1 | 6, 6, 0 6, 3* - - - | 2 2 0 2 3 2 5 3 | 2 1 6, 5, 6,* - - - |
           6, 6, 0 6, 1 6, 2 1 | 3 3 0 3 6* - - - | 5 6 5 3 2 3 2 1 | 6, 0 5, 0 6, 0 0 0"""
THEME_ROOTS = "6, 6, 2 6, 6, 6, 5, 6,"

ALARM = """6* - - - 5* - 6* - | 1'* - - - 6* - - - | 5* - - - 3* - 5* - | 6* - - - 2* - - - |
           3 3 5 3 6 5 3 2 | 1 1 2 1 3 2 1 6, | 2 2 3 3 5 5 6 6 | 3* - - - - - - -"""
ALARM_ROOTS = "6, 6, 5, 2 1 6, 2 6,"


def build(package):
    score = Score(G4, 144)
    roots = " ".join((THEME_ROOTS, ALARM_ROOTS) * 2)
    score.accompany(0, bass, roots, "0 0 . 0 3 . 0 3", 0.42, octave=-1)
    for bar in (0, 16):
        score.melody(bar, lute, THEME)
        score.melody(bar + 8, lute, ALARM)
    score.melody(16, flute, THEME.replace("*", "/"), volume=0.4, octave=1)
    score.melody(24, flute, ALARM.replace("*", ""), volume=0.4)
    for bar in range(0, 32, 8):
        score.beat(bar, 1, gong(165), "X", 0.7)
        score.beat(bar, 7, drum(82), "X..xX.x.", 0.6)
        score.beat(bar + 7, 1, drum(110), "X.x.X.x.XxxxXxXX", 0.5)
    score.beat(0, 32, woodblock(1175), "x.xxx.xxx.xxx.x.", 0.16)
    score.beat(8, 24, cymbal(), "..x...X.", 0.4)
    package.write("sounds/rebellion_bgm.wav", wav(score.loop(32, wet=0.16), 0.6))
