"""The soundtracks of the instrument cutscenes: three rounds of the act, and a closing gong as the prisoner repents."""

import random

from models.characters.clips.punishments import ACT_SECONDS
from synth.signal import band_pass, curve, decay, envelope, fade, layers, noise, reverb, tone, wobble
from synth.voices import chime, cymbal, drum, gong, lute, woodblock

from .common import blip, note, run, whoosh, write_effect

ROUNDS = 3


def cry(seconds, *pitches, vowel=(800, 1250)):
    """Is a cartoon voice: a buzz through the two resonances of a vowel."""
    buzz = tone(wobble(curve(seconds, *pitches), 0.03, 8), [1 / number for number in range(1, 9)])
    voice = layers(*((0, band_pass(buzz, centre, sharpness=4), 1) for centre in vowel))
    return fade(voice, 0.015, seconds / 2.5)


def boing(pitch):
    return fade(decay(tone(wobble(curve(0.5, pitch, pitch * 1.7, pitch * 2), 0.16, 17), (1, 0.4, 0.2)), 0.9))


def slide_whistle(seconds, *pitches):
    return fade(tone(curve(seconds, *pitches), (1, 0.06)), 0.03, 0.06)


def crunch():
    return fade(decay(band_pass(noise(0.12), 2400, 1200, sharpness=1.2), 0.14))


# Each act returns the (phase, sound, volume) entries of one round, timed to the prisoner's clip.


def wooden_donkey():
    bucks = [entry for start in (0, 0.5) for entry in
             ((start, woodblock(300), 0.9), (start + 0.08, boing(170), 0.6), (start + 0.27, woodblock(390), 0.7))]
    return [*bucks, (0.2, cry(0.22, 640, 720, vowel=(500, 2200)), 0.5), (0.32, cry(0.3, 300, 240), 0.8)]


def chilli_feast():
    return [(0.14, crunch(), 1.2), (0.22, crunch(), 1), (0.32, slide_whistle(0.3, 900, 1100, 1900), 0.2),
            (0.45, whoosh(1.05, 300, 900, 600, 350), 3), (0.47, cry(0.8, 380, 520, 480, 330), 0.7)]


def ice_block():
    teeth = [(index / 24, woodblock(1500 + 150 * (index % 2)), 0.25) for index in range(13)]
    return [*teeth, (0, whoosh(1.6, 500, 1100, 700), 0.6), (0.05, run(chime, "6'' 3'' 5''", 0.2, 0.8), 0.2),
            (0.57, cry(0.32, 300, 440), 0.6), (0.77, fade(decay(band_pass(noise(0.3), 3800, 1800), 0.4)), 2),
            (0.8, cry(0.22, 480, 280, vowel=(380, 850)), 0.7), (0.92, drum(130), 0.4)]


def pincushion_cure():
    return [(0, envelope(lute(note("6"), 0.6, "*"), 0.2, 0.6, 1, 0), 0.5), (0.39, chime(note("3''"), 0.4), 0.6),
            (0.4, cry(0.4, 420, 700, 560), 0.8), (0.42, slide_whistle(0.72, 600, 1500, 1400, 520), 0.25),
            (0.8, drum(120), 0.7)]


def tickling_feather():
    pitch = random.uniform(430, 500)
    laughs = [(0.06 + index / 9, cry(0.13, pitch * (1.25 - 0.05 * index), pitch * (1.05 - 0.05 * index)), 0.9)
              for index in range(7)]
    return [*laughs, (0, run(lute, "5' 6' 5' 6' 5' 6'", 0.06, 0), 0.2),
            (0.86, cry(0.24, 420, 720, vowel=(400, 2200)), 0.4)]


def bubble_barrel():
    pitches = [random.uniform(300, 900) for _ in range(20)]
    bubbles = [((index + random.random()) / 21, blip(0.07, pitch, pitch * 1.9), 0.35) for index,
               pitch in enumerate(pitches)]
    return [*bubbles, (0.28, slide_whistle(0.35, 1100, 420), 0.2), (0.4, whoosh(0.4, 1600, 500), 1.2),
            (0.62, blip(0.12, 220, 900), 0.9), (0.64, whoosh(0.6, 900, 3200, 2000), 1.4),
            (0.68, cry(0.3, 380, 520), 0.6)]


def build(package):
    finale = ROUNDS * ACT_SECONDS
    for act in (wooden_donkey, chilli_feast, ice_block, pincushion_cure, tickling_feather, bubble_barrel):
        rounds = [((index + phase) * ACT_SECONDS, sound, volume) for index in range(ROUNDS) for phase, sound,
                  volume in act()]
        ending = [(finale, gong(note("1"), 1.3), 0.7), (finale, cymbal(), 0.5),
                  (finale + 0.1, run(lute, "5 3 2 1", 0.12), 0.5)]
        write_effect(package, act.__name__, reverb(layers(*rounds, *ending), 0.12, 0.6), 0.45)
