"""The sounds of the investigations that have ways of their own: a rice bag shoved aside, the stick on a hanging robe, and the old mirrors, which hum when they wake and ring when the souls change places."""

from synth.signal import band_pass, decay, layers, low_pass, noise
from synth.voices import chime, drum, gong, woodblock

from .common import blip, note, whoosh, write_effect


def thump():
    """A full sack dropped a little way: a dull thud and the hiss of the grain inside."""
    return layers((0, drum(70), 1), (0.01, decay(low_pass(noise(0.25), 900), 0.12), 0.5))


def swing():
    """The stick through the air and on the cloth, and the dust that falls out of it."""
    return layers((0, whoosh(0.18, 900, 3000), 0.7), (0.16, drum(120), 0.9), (0.16, woodblock(note("1,")), 0.25),
                  (0.2, decay(band_pass(noise(0.5), 3500), 0.25), 0.25))


def mirror_wakes():
    return layers((0, chime(note("5'"), 1.2), 0.5), (0.08, chime(note("2''"), 1.0), 0.3), (0, blip(0.35, 300, 900), 0.3))


def souls_swap():
    return layers((0, gong(note("1,"), 2.0), 0.6), (0.3, chime(note("5'"), 1.2), 0.4), (0.6, chime(note("1''"), 1.2), 0.35))


def mirror_turn():
    return layers((0, woodblock(note("6")), 0.4), (0.02, decay(band_pass(noise(0.15), 2200), 0.06), 0.3))


def build(package):
    for name, sound, peak in (("rice_bag_thump", thump(), 0.42), ("cloth_swing", swing(), 0.45), ("mirror_wakes", mirror_wakes(), 0.32),
                              ("souls_swap", souls_swap(), 0.4), ("mirror_turn", mirror_turn(), 0.3)):
        write_effect(package, name, sound, peak)
