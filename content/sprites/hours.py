"""The twelve two-hour periods as little skies, icons/hour_0 (midnight) to icons/hour_11.

The top bar's clock shows one in place of the period's name, so that it reads the same in every language.
"""

import math

INK = "#3b2a1e"
NIGHT = ("#1d2552", "#39468a", "#22304a")
DUSK = ("#4a4a94", "#f09a62", "#3d5a52")
LOW_SUN = ("#74aee0", "#ffd08a", "#4e8a58")
DAY = ("#4aa6e8", "#bfe8fa", "#58a562")

# For each period: the sky's top, its horizon and the hills.
SKIES = [NIGHT, NIGHT, NIGHT, DUSK, LOW_SUN, DAY, DAY, DAY, LOW_SUN, DUSK, NIGHT, NIGHT]
SUNRISE, SUNSET = 3, 9


def place_on_arc(progress):
    """Where the sun or the moon stands, from rising (0) to setting (1)."""
    angle = math.pi * (1 - progress)
    return 48 + 23 * math.cos(angle), 58 - 28 * math.sin(angle)


def sun(period):
    x, y = place_on_arc((period - SUNRISE) / (SUNSET - SUNRISE))
    colour = "#ff7a3c" if period in (SUNRISE, SUNSET) else "#ffd84a"
    return (
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="19" fill="#fff3b8" opacity=".55"/>'
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="14" fill="{colour}" stroke="{INK}" stroke-width="2.5"/>'
    )


def moon(period):
    x, y = place_on_arc((period - SUNSET) % 12 / 6)
    stars = "".join(f'<circle cx="{sx}" cy="{sy}" r="2" fill="#ffffff"/>' for sx, sy in [(24, 30), (72, 28), (50, 54)])
    return stars + f'<path d="M{x + 4:.1f} {y - 15:.1f}a15.5 15.5 0 1 0 11 21a14 14 0 0 1-11-21z" fill="#ffeaa0"/>'


def sky(period):
    top, horizon, hills = SKIES[period]
    light = sun(period) if SUNRISE <= period <= SUNSET else moon(period)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
        '<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
        f'<stop offset="0" stop-color="{top}"/><stop offset=".7" stop-color="{horizon}"/></linearGradient></defs>'
        f'<circle cx="48" cy="48" r="44" fill="url(#sky)"/>{light}'
        f'<path d="M8.8 68q16-10 34 0q22-12 44.4 0a44 44 0 0 1-78.4 0z" fill="{hills}"/>'
        f'<circle cx="48" cy="48" r="44" fill="none" stroke="{INK}" stroke-width="5"/></svg>'
    )


def build(package):
    for period in range(len(SKIES)):
        package.write(f"sprites/icons/hour_{period}.svg", sky(period).encode())
