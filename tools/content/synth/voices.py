"""The instruments. A melodic voice takes a pitch, a length and an ornament; results are shared, so never change one."""

import math
import random
from functools import lru_cache
from itertools import accumulate

from .signal import RATE, band_pass, count, curve, decay, envelope, fade, gain, layers, low_pass, noise, tone, wobble

VIBRATO = "~"
SLIDE = "/"  # Rises into the note from a whole tone below.
TREMOLO = "*"

SLIDE_SECONDS = 0.13
TREMOLO_STROKE = 0.075


def _pitches(pitch, seconds, ornament):
    pitches = [pitch] * count(seconds)
    if ornament == SLIDE:
        rise = curve(SLIDE_SECONDS, pitch * 0.891, pitch * 0.9, pitch * 0.97, pitch)
        return (rise + pitches)[:len(pitches)]
    return wobble(pitches, 0.013, 5.5) if ornament == VIBRATO else pitches


def _string(pitch, seconds, ornament, ring, pluck_point, cutoff):
    """Models a string as a wave that runs round a loop and loses a little, mostly treble, on each round."""
    # The loop runs at twice the rate and is then read at whatever speed tunes it, which also lets the pitch bend.
    period = round(2 * RATE / pitch)
    overtones = {number: math.sin(math.pi * number * pluck_point) / number for number in range(1, min(24, period // 6))}
    shape = [sum(strength * math.sin(math.tau * number * index / period + number ** 2)
                 for number, strength in overtones.items()) for index in range(period)]
    places = list(accumulate(each * (period + 0.5) / RATE for each in _pitches(pitch, seconds, ornament)))
    loss = 0.5 * 0.001 ** (1 / (pitch * ring))
    loop = shape[-1:] + shape
    while len(loop) < places[-1] + 2:
        loop += [loss * (a + b) for a, b in zip(loop[-period - 1:], loop[-period:])]
    sound = [loop[int(place)] + (loop[int(place) + 1] - loop[int(place)]) * (place % 1) for place in places]
    # The bright part of the pluck is soon gone, and leaves the round tone of the body.
    body = low_pass(low_pass(sound, cutoff), cutoff)
    return fade(layers((0, body, 0.75), (0, decay(sound[:count(0.6)], 0.6), 0.55)), release=min(0.25, seconds / 3))


@lru_cache(maxsize=None)
def zither(pitch, seconds=0.5, ornament=""):
    """Rings on after the note's written length."""
    return _string(pitch, seconds + 1.0, ornament, ring=3.2, pluck_point=0.16, cutoff=2200)


@lru_cache(maxsize=None)
def lute(pitch, seconds=0.25, ornament=""):
    if ornament == TREMOLO:
        strokes = max(round(seconds / TREMOLO_STROKE), 1)
        return layers(*((index * TREMOLO_STROKE, lute(pitch, 0), random.uniform(0.4, 0.6) if index else 0.9)
                        for index in range(strokes)))
    return _string(pitch, seconds + 0.25, ornament, ring=1.1, pluck_point=0.11, cutoff=3000)


@lru_cache(maxsize=None)
def bass(pitch, seconds=1.0, ornament=""):
    return _string(pitch, seconds + 0.3, ornament, ring=3.0, pluck_point=0.3, cutoff=700)


@lru_cache(maxsize=None)
def flute(pitch, seconds=0.5, ornament=""):
    length = seconds + 0.05
    pitches = wobble(_pitches(pitch, length, ornament), 0.005, 5.0)
    breath = band_pass(noise(length), min(pitch * 2, 5000), sharpness=5)
    sound = layers((0, tone(pitches, (1, 0.28, 0.13, 0.04)), 0.5), (0, breath, 0.1))
    return fade(envelope(sound, 0.9, 1, 0.9, 0.7), attack=0.045, release=0.1)


def _struck(pitch, seconds, modes):
    """Rings a body whose modes are (pitch ratio, strength, share of the ringing time)."""
    return fade(layers(*((0, decay(tone([pitch * ratio] * count(seconds * lasts)), seconds * lasts), strength)
                         for ratio, strength, lasts in modes)), attack=0.001)


@lru_cache(maxsize=None)
def chime(pitch, seconds=1.0, _ornament=""):
    return _struck(pitch, max(seconds, 0.4), ((1, 0.8, 1), (2.76, 0.22, 0.5), (5.4, 0.07, 0.25)))


@lru_cache(maxsize=None)
def coin(pitch):
    return _struck(pitch, 0.32, ((1, 0.6, 1), (1.51, 0.35, 0.7), (2.33, 0.2, 0.5), (3.1, 0.1, 0.3)))


@lru_cache(maxsize=None)
def woodblock(pitch=880):
    click = decay(band_pass(noise(0.02), 2400), 0.02)
    return layers((0, _struck(pitch, 0.13, ((1, 0.8, 1), (1.58, 0.3, 0.6), (2.7, 0.15, 0.3))), 1), (0, click, 0.4))


@lru_cache(maxsize=None)
def drum(pitch=90):
    skin = decay(tone(curve(0.06, pitch * 1.9, pitch * 1.2, pitch) + [pitch] * count(0.4), (1, 0.3, 0.1)), 0.46)
    return fade(layers((0, skin, 0.9), (0, decay(low_pass(noise(0.07), 1100), 0.07), 0.8)), attack=0.001)


@lru_cache(maxsize=None)
def gong(pitch=147, seconds=2.5):
    modes = ((1, 0.6, 1), (1.008, 0.3, 1), (1.5, 0.25, 0.8), (2.02, 0.3, 0.8), (2.74, 0.2, 0.6), (3.43, 0.14, 0.5),
             (4.61, 0.1, 0.4), (6.2, 0.06, 0.3))
    return fade(gain(_struck(pitch, seconds, modes), 0.6), attack=0.008)


@lru_cache(maxsize=None)
def cymbal(seconds=0.4):
    hiss = noise(seconds)
    return fade(decay(layers((0, band_pass(hiss, 4800, sharpness=3), 1), (0, band_pass(hiss, 3100, sharpness=12), 1.5)),
                      seconds))
