"""The sounds of the interface and of the gaol, each with its peak level."""

from synth.signal import band_pass, curve, decay, envelope, fade, layers, looped, noise, reverb, tone, wav, wobble
from synth.voices import chime, coin, drum, flute, gong, lute, woodblock, zither

from .common import blip, coins, note, run, whoosh, write_effect


def hammer():
    return layers((0, woodblock(330), 1), (0, decay(drum(150), 0.2), 0.5), (0, coin(1700), 0.08))


def hooves(strides):
    return layers(*((stride * 0.48 + start, woodblock(pitch), volume) for stride in range(strides)
                    for start, pitch, volume in ((0, 620, 1), (0.06, 520, 0.4), (0.24, 470, 0.9), (0.3, 560, 0.4))))


def whinny():
    voice = tone(wobble(curve(0.9, 620, 1050, 980, 820, 640, 450), 0.09, 12), (1, 0.7, 0.5, 0.3, 0.15))
    return envelope(band_pass(voice, 1500, 1000), 0, 1, 0.9, 0.7, 0.4, 0)


def cockcrow():
    def call(seconds, *pitches):
        return fade(band_pass(tone(curve(seconds, *pitches), (0.6, 1, 0.7, 0.4, 0.2)), 1600), 0.02, seconds / 3)

    return layers((0, call(0.13, 520, 600), 0.7), (0.16, call(0.13, 680, 740), 0.8), (0.33, call(0.14, 640, 700), 0.8),
                  (0.5, call(0.75, 740, 860, 850, 820, 620), 1))


def hurrying():
    """Is a loop of quick ticks over a rush of air."""
    ticks = [(index / 8, woodblock((880, 1175)[index % 2]), 0.5) for index in range(16)]
    gusts = [(index / 2, whoosh(1.0, 600, 1000, 700), 0.7) for index in range(4)]
    return looped(layers(*ticks, *gusts), 2.0)


def _effects():
    fanfare = layers((0, run(zither, "1 3 5 1'", 0.09), 0.7), (0.36, run(chime, "3'' 5''", 0.1, 0.9), 0.5),
                     (0.27, gong(note("1"), 1.2), 0.5))
    return {
        "click_ui": (layers((0, woodblock(note("5'")), 1), (0, blip(0.04, 420, 300), 0.4)), 0.3),
        "popup_ui_clip": (layers((0, whoosh(0.14, 900, 2600), 0.6), (0.03, blip(0.13, 440, 700, 880), 0.7)), 0.26),
        "close_ui": (layers((0, whoosh(0.13, 2200, 800), 0.5), (0.01, blip(0.12, 660, 440, 370), 0.7)), 0.24),
        "text_show_up": (blip(0.035, 760, 700), 0.12),
        "comic_panel": (layers((0, whoosh(0.3, 500, 1800, 900), 0.6), (0.12, chime(note("5'"), 0.4), 0.4)), 0.26),
        "guide_hello": (reverb(run(zither, "5 1' 3'", 0.07, 0.3), 0.3), 0.3),
        "loading_animation_clip": (reverb(layers((0, run(zither, "1 2 3 5 6 1' 2' 3'", 0.04, 0), 0.5),
                                                 (0.34, drum(), 0.9))), 0.4),
        "loading_success_clip": (reverb(layers((0, gong(note("1"), 1.6), 0.8),
                                               (0.05, run(chime, "5' 1''", 0.13, 1.0), 0.6))), 0.4),
        "building_clip": (layers((0, hammer(), 0.8), (0.14, hammer(), 0.7), (0.28, hammer(), 1)), 0.38),
        "build_hammer_clip": (hammer(), 0.26),
        "build_complete": (reverb(layers((0, drum(), 0.8), (0.04, fanfare, 1))), 0.48),
        "level_up": (reverb(layers((0, run(lute, "5 1' 3'", 0.055, 0.05), 0.8), (0.16, chime(note("5'"), 0.5), 0.7)),
                            seconds=0.5), 0.38),
        "level_up_gem": (reverb(run(chime, "1' 3' 5' 1'' 3'' 5''", 0.055, 0.7), 0.3), 0.38),
        "get_money": (coins(5, 0.26), 0.32),
        "get_money2": (coins(2, 0.13), 0.18),
        "get_gold": (reverb(layers((0, coin(1480), 0.6), (0.02, run(chime, "5' 1'' 3''", 0.07, 0.6), 0.7)),
                            seconds=0.6), 0.34),
        "get_exp": (reverb(layers((0, run(lute, "3' 6'", 0.07, 0.05), 0.7), (0.07, chime(note("6'"), 0.5), 0.5)),
                           seconds=0.5), 0.3),
        "offline_clip": (reverb(layers((0, coins(18, 0.9), 0.8), (0.1, run(zither, "1 3 5 1' 3'", 0.13), 0.6)),
                                seconds=0.7), 0.42),
        "dawn_clip": (reverb(cockcrow(), 0.35), 0.24),
        "horce_clip": (layers((0, envelope(hooves(6), 0.3, 0.8, 1, 0.9, 0.3), 0.7), (0.7, whinny(), 0.7)), 0.36),
        "speed_up": (layers((0, whoosh(0.45, 400, 1200, 3200), 1.2), (0.03, run(lute, "1 2 3 5 6 1'", 0.045, 0), 0.5)),
                     0.34),
        "spot_it_start": (layers((0, woodblock(), 0.8), (0.2, woodblock(), 0.8), (0.4, flute(note("1'"), 0.3, "/"), 1)),
                          0.34),
        "spot_it_correct": (run(chime, "5' 1''", 0.09, 0.5), 0.34),
        "spot_it_correct_icon": (blip(0.1, 700, 1300), 0.26),
        "spot_it_wrong": (fade(decay(run(lute, "2, 1,", 0.14, 0.1), 1.2)), 0.34),
    }


def build(package):
    for name, (sound, peak) in _effects().items():
        write_effect(package, name, sound, peak)
    package.write("sounds/speed_up_sustain.wav", wav(hurrying(), 0.2))
