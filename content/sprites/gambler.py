"""The old card player of the guardroom, in six moods: portraits/gambler_<mood>, from the elder's portrait.

Only his eyes and brows change; his beard hides the rest, as beards do at cards.
"""

from pathlib import Path

SOURCE = Path(__file__).parent / "portraits" / "prisoner_3.svg"
EYES = '<path d="M34 47q4-4 8 0M54 47q4-4 8 0" fill="none" stroke="#3b2a1e" stroke-width="2.5"/>'
BROWS = ('<path d="M32 40l9-2M64 40l-9-2" fill="none" stroke="#3b2a1e" stroke-width="7.4"/>',
         '<path d="M32 40l9-2M64 40l-9-2" fill="none" stroke="#ffffff" stroke-width="2"/>')


def _brows(d):
    return (f'<path d="{d}" fill="none" stroke="#3b2a1e" stroke-width="7.4"/>',
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2"/>')


def _open_eyes(radius=2.8):
    return (f'<ellipse cx="38" cy="46" rx="{radius}" ry="{radius + 0.8}" fill="#3b2a1e" stroke="none"/>'
            f'<ellipse cx="58" cy="46" rx="{radius}" ry="{radius + 0.8}" fill="#3b2a1e" stroke="none"/>')


MOODS = {
    "calm": (EYES, BROWS),
    "smug": ('<path d="M34 46h8M54 46h8" fill="none" stroke="#3b2a1e" stroke-width="3"/>', _brows("M32 38l9-1M64 41l-9 0")),
    "gleeful": ('<path d="M34 45q4 4 8 0M54 45q4 4 8 0" fill="none" stroke="#3b2a1e" stroke-width="2.8"/>',
                _brows("M32 37l9-3M64 37l-9-3")),
    "worried": (_open_eyes(), _brows("M32 36l9 4M64 36l-9 4")),
    "cross": (_open_eyes(2.4), _brows("M32 35l10 6M64 35l-10 6")),
    "shocked": (_open_eyes(3.6), _brows("M32 34l9-3M64 34l-9-3")),
}


def build(package):
    source = SOURCE.read_text()
    assert EYES in source and all(brow in source for brow in BROWS), "the elder's portrait has changed"
    for mood, (eyes, brows) in MOODS.items():
        face = source.replace(EYES, eyes)
        for old, new in zip(BROWS, brows):
            face = face.replace(old, new)
        package.write(f"sprites/portraits/gambler_{mood}.svg", face.encode())
