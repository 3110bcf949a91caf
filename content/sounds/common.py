"""What the sound effects share. All are in one key, so they agree when they overlap."""

import random

from synth.score import D4, pitch_of, read_note
from synth.signal import band_pass, curve, decay, envelope, fade, layers, noise, tone, wav
from synth.voices import coin


def note(token):
    return pitch_of(D4, read_note(token)[0])


def run(voice, notes, gap, seconds=0.3):
    """Plays notes one after another."""
    return layers(*((index * gap, voice(note(token), seconds), 1) for index, token in enumerate(notes.split())))


def whoosh(seconds, *centres):
    return envelope(band_pass(noise(seconds), *centres), 0, 1, 0.6, 0)


def blip(seconds, *pitches):
    return fade(decay(tone(curve(seconds, *pitches), (1, 0.15)), seconds * 1.6))


def coins(number, seconds):
    return layers(*((seconds * (index + random.uniform(0, 0.6)) / number if index else 0,
                     coin(random.randrange(1900, 2900, 100)), random.uniform(0.6, 1)) for index in range(number)))


def write_effect(package, name, sound, peak):
    """Stores a sound that plays once, without the tail that is too faint to hear."""
    floor = max(map(abs, sound)) * 0.004
    end = max(index for index, sample in enumerate(sound) if abs(sample) > floor)
    package.write(f"sounds/{name}.wav", wav(fade(sound[:end], attack=0.001, release=0.01), peak))
