"""The sounds of the official-business games: the whack of the mallet on a digger, and the yard game's music."""

from synth.score import G4, Score
from synth.signal import layers, reverb, wav
from synth.voices import bass, cymbal, drum, flute, lute, woodblock

from .common import blip, note, run, write_effect

# A quick, cheeky tune for chasing diggers: plucked lute over woodblocks, with a flute that answers.
CHASE = """5 3 5 6 5 3 2 3 | 5 5 6 1' 6 5 3 - | 2 3 5 3 2 1 6, 1 | 2 - 3 - 2* - - - |
           5 3 5 6 5 3 2 3 | 5 5 6 1' 2' 1' 6 - | 5 6 5 3 2 3 1 6, | 1 - 2 - 1* - - -"""
CHASE_ROOTS = "1 1 2 5, 1 6, 5, 1"
ANSWER = """0 0 0 0 5' - 3' - | 0 0 0 0 6' - 5' - | 0 0 0 0 3' - 2' - | 0 0 0 0 5' - - - |
            0 0 0 0 5' - 3' - | 0 0 0 0 1'' - 6' - | 0 0 0 0 3' - 2' - | 0 0 0 0 1' - - -"""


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
    write_effect(package, "mole_caught", reverb(run(lute, "5 1' 3'", 0.05, 0.1), seconds=0.3), 0.3)
