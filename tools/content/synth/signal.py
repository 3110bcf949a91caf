"""Makes, shapes, mixes and stores mono sounds. Times are in seconds and pitches in hertz."""

import io
import math
import random
import struct
import wave
from itertools import accumulate
from operator import add

RATE = 32000
CEILING = 0.7  # No sample of a file goes above this, which leaves room for several sounds at once.

# The room's echoes are spaced unevenly, so that no pitch rings.
ECHO_DELAYS = (0.0437, 0.0533, 0.0619, 0.0751, 0.0893)
DIFFUSION_DELAYS = (0.0051, 0.0127)


def count(seconds):
    return round(seconds * RATE)


def curve(seconds, *points):
    """Returns one value for each sample, along straight lines through evenly spaced points."""
    total, spans = count(seconds), len(points) - 1
    places = (index * spans / total for index in range(total))
    return [points[int(place)] + (points[int(place) + 1] - points[int(place)]) * (place % 1) for place in places]


def tone(pitches, harmonics=(1.0,)):
    """Returns a tone that follows one pitch for each sample. `harmonics` gives the strength of each overtone."""
    phases = list(accumulate(pitch * math.tau / RATE for pitch in pitches))
    sound = [0.0] * len(phases)
    for number, strength in enumerate(harmonics, start=1):
        if strength and number * max(pitches) < RATE / 2:
            sound = [sample + strength * math.sin(number * phase) for sample, phase in zip(sound, phases)]
    return sound


def wobble(pitches, depth, speed):
    """Adds vibrato that sets in gradually. `depth` is a share of the pitch."""
    onset = count(0.25)
    return [pitch * (1 + depth * min(index / onset, 1) * math.sin(math.tau * speed * index / RATE))
            for index, pitch in enumerate(pitches)]


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(count(seconds))]


def gain(sound, factor):
    return [sample * factor for sample in sound]


def envelope(sound, *levels):
    """Makes the loudness follow evenly spaced levels."""
    return [sample * level for sample, level in zip(sound, curve(len(sound) / RATE, *levels))]


def decay(sound, seconds):
    """Lets the sound die away, to a thousandth after `seconds`."""
    rate = math.log(1000) / count(seconds)
    return [sample * math.exp(-rate * index) for index, sample in enumerate(sound)]


def fade(sound, attack=0.002, release=0.02):
    """Ramps both ends, so that neither clicks."""
    sound = list(sound)
    for index in range(min(count(attack), len(sound))):
        sound[index] *= index / count(attack)
    for index in range(min(count(release), len(sound))):
        sound[-1 - index] *= index / count(release)
    return sound


def low_pass(sound, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(accumulate(sound, lambda level, sample: level + share * (sample - level), initial=0.0))[1:]


def band_pass(sound, *centres, sharpness=2.0):
    """Keeps what lies near a pitch, which glides through `centres`. They must stay below a sixth of the rate."""
    low = band = 0.0
    result = []
    for sample, centre in zip(sound, curve(len(sound) / RATE, *(centres * 2 if len(centres) == 1 else centres))):
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (sample - low - band / sharpness)
        result.append(band / sharpness)
    return result


class Mix:
    """Sounds laid over each other. It grows as needed."""

    def __init__(self):
        self.samples = []

    def add(self, start, sound, volume=1.0):
        first = count(start)
        last = first + len(sound)
        self.samples += [0.0] * (last - len(self.samples))
        self.samples[first:last] = [old + new * volume for old, new in zip(self.samples[first:last], sound)]
        return self


def layers(*entries):
    """Mixes (start, sound, volume) entries."""
    mix = Mix()
    for entry in entries:
        mix.add(*entry)
    return mix.samples


def _feed_back(sound, delay, strength):
    result, step = list(sound), count(delay)
    for start in range(step, len(result), step):
        result[start:start + step] = [now + strength * then for now,
                                      then in zip(result[start:start + step], result[start - step:start])]
    return result


def reverb(sound, wet=0.2, seconds=1.2):
    """Puts the sound in a room that rings for `seconds`, and lengthens it to match."""
    dry = sound + [0.0] * count(seconds * 0.7)
    dull = low_pass(dry, 2800)
    room = [0.0] * len(dry)
    for delay in ECHO_DELAYS:
        room = list(map(add, room, [0.0] * count(delay) + _feed_back(dull, delay, 0.001 ** (delay / seconds))))
    for delay in DIFFUSION_DELAYS:
        fed = _feed_back(room, delay, 0.6)
        room = [then - 0.6 * now for now, then in zip(fed, [0.0] * count(delay) + fed)]
    share = wet / math.sqrt(len(ECHO_DELAYS))
    return [direct + share * echo for direct, echo in zip(dry, room)]


def looped(sound, seconds):
    """Cuts the sound to a length, and lets what rings beyond it sound over the beginning."""
    length = count(seconds)
    return layers((0, sound[:length] + [0.0] * (length - len(sound)), 1), (0, sound[length:2 * length], 1))


def wav(sound, peak):
    """Returns a 16-bit WAV file whose loudest sample is `peak`."""
    if not 0 < peak <= CEILING:
        raise ValueError(f"a peak of {peak} is not between 0 and {CEILING}")
    factor = peak * 32767 / max(map(abs, sound))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(sound), "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * factor) for sample in sound)))
    return file.getvalue()
