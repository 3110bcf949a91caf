"""Secretary Wen, who guides a new warden, in seven moods: portraits/guide_<mood>.

He is drawn as the other portraits are, on 96 x 96 with the same ink and gradients: a scholar's square cap, a plum robe,
a thin moustache and a wisp of beard, and a brush behind his ear. Only his brows, eyes and mouth change.
"""

HEAD = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<defs>
  <linearGradient id="plum" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8a5a7c"/><stop offset="0.5" stop-color="#6d3f61"/><stop offset="1" stop-color="#5b3452"/></linearGradient>
  <linearGradient id="skin" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fad9b0"/><stop offset="0.5" stop-color="#f9d0a2"/><stop offset="1" stop-color="#e0b58e"/></linearGradient>
  <linearGradient id="black" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#5d5954"/><stop offset="0.5" stop-color="#35302f"/><stop offset="1" stop-color="#3b2f2d"/></linearGradient>
  <linearGradient id="cream" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#efe3cf"/></linearGradient>
</defs>
<g stroke="#3b2a1e" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
  <path d="M10 92c0-38 76-38 76 0z" fill="url(#plum)"/>
  <path d="M36 68l12 14 12-14" fill="url(#cream)"/>
  <path d="M74 14l-8 30" fill="none" stroke="#3b2a1e" stroke-width="6.5"/>
  <path d="M74 14l-8 30" fill="none" stroke="#b0793f" stroke-width="2.5"/>
  <path d="M66 44l-2 6" fill="none" stroke="#35302f" stroke-width="4"/>
  <ellipse cx="25" cy="47" rx="4.5" ry="6" fill="url(#skin)"/>
  <ellipse cx="71" cy="47" rx="4.5" ry="6" fill="url(#skin)"/>
  <rect x="25" y="20" width="46" height="46" rx="21" fill="url(#skin)"/>
  <ellipse cx="33" cy="54" rx="5" ry="3" fill="#f08a78" opacity=".45" stroke="none"/>
  <ellipse cx="63" cy="54" rx="5" ry="3" fill="#f08a78" opacity=".45" stroke="none"/>
  <path d="M25 34V12h46v22q-23-6-46 0z" fill="url(#black)"/>
  <path d="M25 18h46" fill="none" stroke="#5d5954" stroke-width="2"/>
  <path d="M31 16q4-3 10-3" fill="none" stroke="#ffffff" stroke-width="2.5" opacity=".3"/>
"""

TAIL = """  <path d="M40 58q4-3 8-1 4-2 8 1" fill="none" stroke="#35302f" stroke-width="2.6"/>
  <path d="M48 66q-1 6 0 10" fill="none" stroke="#35302f" stroke-width="2.6"/>
</g>
</svg>
"""


def _brows(d):
    return f'  <path d="{d}" fill="none" stroke="#35302f" stroke-width="3.2"/>\n'


def _dots(radius=2.6, lift=0):
    y = 46 - lift
    return (f'  <ellipse cx="38" cy="{y}" rx="{radius}" ry="{radius + 0.9}" fill="#3b2a1e" stroke="none"/>\n'
            f'  <ellipse cx="58" cy="{y}" rx="{radius}" ry="{radius + 0.9}" fill="#3b2a1e" stroke="none"/>\n'
            f'  <circle cx="37.2" cy="{y - 1.4}" r="0.9" fill="#ffffff" stroke="none"/>\n'
            f'  <circle cx="57.2" cy="{y - 1.4}" r="0.9" fill="#ffffff" stroke="none"/>\n')


def _lines(d, width=2.6):
    return f'  <path d="{d}" fill="none" stroke="#3b2a1e" stroke-width="{width}"/>\n'


def _mouth(d, fill="none"):
    return f'  <path d="{d}" fill="{fill}" stroke="#3b2a1e" stroke-width="2.2"/>\n'


OPEN_MOUTH = "#b5483a"
MOODS = {
    "idle": _brows("M33 39q5-2 9 0M54 39q4-2 9 0") + _dots() + _mouth("M44 62q4 2 8 0"),
    "excited": _brows("M33 37q5-4 9-1M54 36q4-3 9 1") + _dots(2.9, 1) + _mouth("M42 61q6 7 12 0z", OPEN_MOUTH),
    "serious": _brows("M33 38l9 2M63 38l-9 2") + _lines("M35 46h7M54 46h7", 2.8) + _mouth("M43 62h10"),
    "amazing": _brows("M33 35q5-3 9 0M54 35q4-3 9 0") + _dots(3.4, 1) + _mouth("M45 61a3 4 0 1 0 6 0a3 4 0 1 0-6 0z",
                                                                                  OPEN_MOUTH),
    "chortle": _brows("M33 38q5-3 9 0M54 38q4-3 9 0") + _lines("M34 46q4-4 8 0M54 46q4-4 8 0") +
               _mouth("M41 60q7 8 14 0z", OPEN_MOUTH),
    "sad": _brows("M33 37l9 3M63 37l-9 3") + _dots(2.4) + _mouth("M43 64q5-4 10 0"),
    "upset": _brows("M33 36l10 5M63 36l-10 5") + _dots(2.4) + _mouth("M42 63q6-3 12 0"),
}


def build(package):
    for mood, face in MOODS.items():
        package.write(f"sprites/portraits/guide_{mood}.svg", (HEAD + face + TAIL).encode())
