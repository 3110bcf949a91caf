"""Plays music written in numbered notation.

Each token is an eighth note, and `|` ends a bar of eight. 1 2 3 5 6 are the degrees of the pentatonic scale, `'` and
`,` move one an octave up and down, `-` holds the note before and `0` rests. A note may end in an ornament of `voices`.
"""

import random
import re

from .signal import Mix, looped, reverb

DEGREES = "12356"
SEMITONES = (0, 2, 4, 7, 9)
BAR = 8
NOTE = re.compile(r"([12356])([',]*)([~/*]?)")

D4 = 293.66
F4 = 349.23
G4 = 392.0


def pitch_of(tonic, step):
    """Returns the pitch that lies a number of scale steps from the tonic."""
    octave, degree = divmod(step, len(DEGREES))
    return tonic * 2 ** (octave + SEMITONES[degree] / 12)


def read_note(token):
    """Returns a note's scale step and its ornament."""
    match = NOTE.fullmatch(token)
    if not match:
        raise ValueError(f"{token!r} is not a note")
    degree, octaves, ornament = match.groups()
    return DEGREES.index(degree) + len(DEGREES) * (octaves.count("'") - octaves.count(",")), ornament


def read_tune(text):
    """Returns (start, length, step, ornament) for each note, with times in eighths."""
    tokens = []
    for number, bar in enumerate(text.split("|"), start=1):
        if len(bar.split()) != BAR:
            raise ValueError(f"bar {number} has {len(bar.split())} eighths: {bar.strip()}")
        tokens += bar.split()
    starts = [index for index, token in enumerate(tokens) if token != "-"] + [len(tokens)]
    return [(start, end - start, *read_note(tokens[start])) for start,
            end in zip(starts, starts[1:]) if tokens[start] != "0"]


class Score:
    """A piece that is written part by part. Every part says at which bar, counted from 0, it comes in."""

    def __init__(self, tonic, beats_per_minute):
        self.tonic = tonic
        self.eighth = 30 / beats_per_minute
        self._mix = Mix()

    def melody(self, bar, voice, text, volume=1.0, octave=0):
        for start, length, step, ornament in read_tune(text):
            self._note(bar * BAR + start, voice, step + octave * len(DEGREES), length, ornament, volume)

    def accompany(self, bar, voice, roots, figure, volume=0.4, octave=-1, length=1):
        """Plays a figure over one root for each bar. Each eighth is a scale step above the root, or `.` for none."""
        for index, root in enumerate(roots.split()):
            for eighth, token in enumerate(figure.split()):
                if token != ".":
                    step = read_note(root)[0] + int(token) + octave * len(DEGREES)
                    self._note((bar + index) * BAR + eighth, voice, step, length, "", volume)

    def beat(self, bar, bars, sound, pattern, volume=0.3):
        """Repeats a pattern that fills one bar: `X` is a strong stroke, `x` a light one and `.` none."""
        for index in range(bar, bar + bars):
            for place, stroke in enumerate(pattern):
                if stroke != ".":
                    self._mix.add((index + place / len(pattern)) * BAR * self.eighth, sound,
                                  volume * (1 if stroke == "X" else 0.55))

    def sweep_into(self, bar, voice, first_step, last_step, volume=0.3):
        """Runs up the strings during the last beat before a bar."""
        steps = range(first_step, last_step)
        for index, step in enumerate(steps):
            share = index / len(steps)
            self._note(bar * BAR - 2 + 2 * share, voice, step, 1, "", volume * (0.5 + 0.5 * share))

    def loop(self, bars, wet=0.3):
        """Returns the piece so that its end leads into its beginning."""
        return looped(reverb(self._mix.samples, wet, seconds=1.7), bars * BAR * self.eighth)

    def _note(self, start, voice, step, length, ornament, volume):
        # A player leans on the beat, and is never exactly in time.
        weight = (1.0 if start % 2 == 0 else 0.85) * random.uniform(0.92, 1.0)
        sound = voice(pitch_of(self.tonic, step), length * self.eighth, ornament)
        self._mix.add(start * self.eighth + random.uniform(0, 0.008), sound, volume * weight)
