"""The collected jailers' portraits, drawn as the staff's are: a bust on 96 x 96, outlined in ink, lit from above.

A thumbnail is the same drawing framed close on the head.
"""

INK = "#3b2a1e"

SKINS = {"fair": "#fad9b0", "pale": "#f6d6b4", "tan": "#e6b287", "rosy": "#f9cda2"}
CLOTH = {"brown": "#8a5a3b", "slate": "#5f7085", "plum": "#8e4a7a", "ochre": "#c98b2e", "black": "#3d3a3a",
         "teal": "#2f8a86", "rose": "#d0607a", "crimson": "#b8322a", "armour": "#7c8a96", "indigo": "#34508f"}
TRIMS = {"red": "#cf4030", "white": "#f3ead8", "gold": "#f2c14e", "jade": "#4f9a6a", "silver": "#c9cfd6"}
HAIR = "#35302f"


def _mix(colour, other, amount):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


class Drawing:
    def __init__(self):
        self.gradients = {}
        self.parts = []

    def paint(self, colour):
        """A fill that is lighter at the top, as every picture of the kit is."""
        key = "g" + colour[1:]
        self.gradients[key] = colour
        return f"url(#{key})"

    def add(self, *elements):
        self.parts.extend(elements)

    def svg(self, view="0 0 96 96", size=96):
        stops = "".join(
            f'<linearGradient id="{key}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" '
            f'stop-color="{_mix(c, "#ffffff", 0.22)}"/><stop offset="0.5" stop-color="{c}"/><stop offset="1" '
            f'stop-color="{_mix(c, "#000000", 0.1)}"/></linearGradient>' for key, c in self.gradients.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{view}">\n'
                f'<defs>{stops}</defs>\n<g stroke="{INK}" stroke-width="3" stroke-linejoin="round" '
                f'stroke-linecap="round">\n' + "\n".join(self.parts) + "\n</g>\n</svg>\n")


def _behind(d, look):
    """What stands behind the body: long hair, a sword's hilt, a halberd."""
    if look.hair == "long":
        d.add(f'<path d="M24 40q-6 30 4 44h40q10-14 4-44z" fill="{d.paint(HAIR)}"/>')
    if look.carry == "sword":
        d.add(f'<path d="M70 66l14-40" fill="none" stroke="{INK}" stroke-width="7"/>',
              f'<path d="M70 66l14-40" fill="none" stroke="#8c2720" stroke-width="3"/>',
              f'<path d="M76 46l10 4" fill="none" stroke="{d.paint("#daa947")}" stroke-width="5"/>')
    if look.carry == "halberd":
        d.add(f'<path d="M84 94V14" fill="none" stroke="{INK}" stroke-width="6"/>',
              '<path d="M84 94V14" fill="none" stroke="#8a5a3b" stroke-width="2.5"/>',
              f'<path d="M84 4l6 12-6 6-6-6z" fill="{d.paint("#c9cfd6")}"/>',
              f'<path d="M84 24q12 2 10 14q-6-6-10-6z" fill="{d.paint("#c9cfd6")}"/>',
              f'<path d="M80 26h8" fill="none" stroke="#cf4030" stroke-width="4"/>')


def _body(d, look):
    robe, trim = CLOTH[look.robe], TRIMS[look.trim]
    d.add(f'<path d="M10 92c0-38 76-38 76 0z" fill="{d.paint(robe)}"/>')
    if look.robe == "armour":
        d.add(f'<path d="M14 78q10-14 22-14l-2 14z" fill="{d.paint("#a3adb6")}"/>',
              f'<path d="M82 78q-10-14-22-14l2 14z" fill="{d.paint("#a3adb6")}"/>',
              '<path d="M30 84h36M32 76h32" fill="none" stroke="#56606a" stroke-width="2"/>',
              f'<circle cx="48" cy="80" r="4" fill="{d.paint(TRIMS["gold"])}"/>')
    else:
        d.add(f'<path d="M36 67l12 17 12-17" fill="none" stroke="{trim}" stroke-width="5"/>',
              f'<path d="M36 67l12 17 12-17" fill="none" stroke="{INK}" stroke-width="1.5" opacity=".5"/>')


def _face(d, look, wide):
    skin = d.paint(SKINS[look.skin])
    x, w = (23, 50) if wide else (25, 46)
    d.add(f'<ellipse cx="{x}" cy="47" rx="4.5" ry="6" fill="{skin}"/>',
          f'<ellipse cx="{x + w}" cy="47" rx="4.5" ry="6" fill="{skin}"/>',
          f'<rect x="{x}" y="20" width="{w}" height="46" rx="21" fill="{skin}"/>')
    blush = "#f08a78" if look.skin != "tan" else "#d9775f"
    d.add(f'<ellipse cx="33" cy="54" rx="5" ry="3" fill="{blush}" opacity=".5" stroke="none"/>',
          f'<ellipse cx="63" cy="54" rx="5" ry="3" fill="{blush}" opacity=".5" stroke="none"/>')


def _hair_and_hat(d, look):
    black, hair = d.paint("#35302f"), d.paint(HAIR)
    hat = look.hat
    if hat == "headband":
        d.add(f'<path d="M25 38q0-22 23-22t23 22q-8-6-23-6t-23 6z" fill="{hair}"/>',
              f'<path d="M24 30q24-8 48 0v7q-24-8-48 0z" fill="{d.paint("#cf4030")}"/>',
              f'<path d="M72 33q8-2 12 6M72 34q6 4 6 12" fill="none" stroke="{INK}" stroke-width="3"/>')
    elif hat == "scholar":
        d.add(f'<path d="M26 38q0-18 22-18t22 18q-8-8-22-8t-22 8z" fill="{hair}"/>',
              f'<path d="M27 29l2-15h38l2 15q-20-5-42 0z" fill="{black}"/>',
              f'<path d="M66 18q12 2 14 14M30 18q-12 2-14 14" fill="none" stroke="{INK}" stroke-width="3"/>',
              f'<rect x="41" y="8" width="14" height="8" rx="2" fill="{black}"/>')
    elif hat == "bun":
        d.add(f'<circle cx="48" cy="13" r="9" fill="{hair}"/>',
              f'<path d="M36 12l26-6" fill="none" stroke="{d.paint(TRIMS["gold"])}" stroke-width="3"/>',
              f'<circle cx="63" cy="6" r="3" fill="#cf4030"/>',
              f'<path d="M24 46q-2-28 24-28t24 28q-4-14-24-16q-20 2-24 16z" fill="{hair}"/>')
    elif hat == "topknot":
        d.add(f'<path d="M25 40q-1-22 23-22t23 22q-6-10-23-12q-17 2-23 12z" fill="{hair}"/>',
              f'<circle cx="48" cy="14" r="6.5" fill="{hair}"/>',
              f'<path d="M42 20h12" fill="none" stroke="{TRIMS["jade"]}" stroke-width="4"/>',
              f'<path d="M30 30q-6-2-8 4" fill="none" stroke="{INK}" stroke-width="2.5"/>')
    elif hat == "wrap":
        d.add(f'<path d="M23 40q0-26 25-26t25 26q-10-10-25-10t-25 10z" fill="{black}"/>',
              f'<path d="M24 30q-10 2-14 12q8-2 14-6z" fill="{black}"/>',
              '<path d="M30 22q18-6 36 0" fill="none" stroke="#5d5954" stroke-width="2"/>')
    elif hat == "official":
        d.add(f'<path d="M26 38q0-18 22-18t22 18q-8-8-22-8t-22 8z" fill="{hair}"/>',
              f'<rect x="4" y="23" width="30" height="5" rx="2.5" fill="{black}"/>',
              f'<rect x="62" y="23" width="30" height="5" rx="2.5" fill="{black}"/>',
              f'<path d="M27 32l3-18q18-6 36 0l3 18q-21-5-42 0z" fill="{black}"/>',
              f'<rect x="38" y="6" width="20" height="12" rx="6" fill="{black}"/>')
    elif hat == "flowers":
        d.add(f'<circle cx="28" cy="20" r="8" fill="{hair}"/>', f'<circle cx="68" cy="20" r="8" fill="{hair}"/>',
              f'<path d="M24 46q-2-28 24-28t24 28q-4-12-24-16q-20 4-24 16z" fill="{hair}"/>',
              f'<circle cx="66" cy="14" r="5" fill="{d.paint("#e8769a")}"/>',
              f'<circle cx="74" cy="22" r="4" fill="{d.paint("#f5cd6d")}"/>',
              f'<circle cx="66" cy="14" r="1.6" fill="{INK}" stroke="none"/>')
    elif hat == "golden":
        d.add(f'<path d="M26 38q0-18 22-18t22 18q-8-8-22-8t-22 8z" fill="{hair}"/>',
              f'<path d="M26 32l4-20q18-7 36 0l4 20q-22-5-44 0z" fill="{d.paint("#b8322a")}"/>',
              f'<path d="M26 32q22-5 44 0v-6q-22-5-44 0z" fill="{d.paint(TRIMS["gold"])}"/>',
              f'<path d="M48 2l5 9-5 6-5-6z" fill="{d.paint(TRIMS["gold"])}"/>',
              f'<circle cx="48" cy="22" r="3.5" fill="{d.paint("#4f9a6a")}"/>')
    elif hat == "helmet":
        d.add(f'<path d="M48 14q-2-10 8-12q-2 8-8 12z" fill="{d.paint("#cf4030")}"/>',
              f'<path d="M22 42q0-30 26-30t26 30z" fill="{d.paint("#8d99a4")}"/>',
              f'<path d="M20 40h56v6H20z" fill="{d.paint("#c9cfd6")}"/>',
              f'<path d="M22 46v14q2 4 5 4V46zM74 46v14q-2 4-5 4V46z" fill="{d.paint("#8d99a4")}"/>',
              f'<circle cx="48" cy="26" r="4" fill="{d.paint(TRIMS["gold"])}"/>')
    elif hat == "constable":
        d.add(f'<path d="M64 20q2-14 16-15 0 14-13 20z" fill="{d.paint("#cf4030")}"/>',
              f'<path d="M25 36l5-26q18-6 36 0l5 26z" fill="{black}"/>',
              f'<rect x="23" y="29" width="50" height="8" rx="3" fill="{d.paint("#96261f")}"/>',
              f'<circle cx="48" cy="22" r="4" fill="{d.paint(TRIMS["gold"])}"/>')


def _eyes(d, look):
    dot = lambda x, r=2.8: (f'<ellipse cx="{x}" cy="46" rx="{r}" ry="{r + 1}" fill="{INK}" stroke="none"/>'
                            f'<circle cx="{x - 0.8}" cy="{44.6 - (r - 2.8)}" r="1" fill="#ffffff" stroke="none"/>')
    eyes = {
        "round": dot(38) + dot(58),
        "eager": dot(38, 3.4) + dot(58, 3.4),
        "keen": dot(38, 2.3) + dot(58, 2.3),
        "fierce": dot(38, 2.5) + dot(58, 2.5),
        "narrow": '<path d="M34 46h8M54 46h8" fill="none" stroke="#3b2a1e" stroke-width="3"/>',
        "smile": '<path d="M34 47q4-4 8 0M54 47q4-4 8 0" fill="none" stroke="#3b2a1e" stroke-width="2.8"/>',
        "grin": '<path d="M34 46q4-5 8 0M54 46q4-5 8 0" fill="none" stroke="#3b2a1e" stroke-width="3"/>',
    }
    brows = {
        "thick": '<path d="M32 39l10 1M64 39l-10 1" fill="none" stroke="#3b2a1e" stroke-width="4.5"/>',
        "thin": '<path d="M33 39q4-2 9 0M54 39q5-2 9 0" fill="none" stroke="#3b2a1e" stroke-width="2"/>',
        "soft": '<path d="M33 40q4-3 8-1M55 39q4-2 8 1" fill="none" stroke="#3b2a1e" stroke-width="2.2"/>',
        "raised": '<path d="M33 37q4-4 9-1M54 36q5-3 9 1" fill="none" stroke="#3b2a1e" stroke-width="2.6"/>',
        "eager": '<path d="M33 38l9-2M63 38l-9-2" fill="none" stroke="#3b2a1e" stroke-width="3"/>',
        "scar": ('<path d="M32 38l10 4M64 38l-10 4" fill="none" stroke="#3b2a1e" stroke-width="4"/>'
                 '<path d="M60 36l6 16" fill="none" stroke="#b5564a" stroke-width="2"/>'),
    }
    if look.eyes == "fierce" and look.brows == "thick":
        brows["thick"] = '<path d="M31 37l11 5M65 37l-11 5" fill="none" stroke="#3b2a1e" stroke-width="4.5"/>'
    d.add(eyes[look.eyes], brows[look.brows])


def _mouth_and_beard(d, look):
    beard = look.beard
    if beard == "fullbeard":
        d.add(f'<path d="M26 50q0 32 22 34q22-2 22-34q-6 10-22 10t-22-10z" fill="{d.paint("#4a403c")}"/>',
              '<path d="M40 56q8-4 16 0" fill="none" stroke="#3b2a1e" stroke-width="3"/>')
        return
    if beard == "beard":
        d.add(f'<path d="M40 60q8 4 16 0q0 18-8 24q-8-6-8-24z" fill="{d.paint("#6b6460")}"/>',
              '<path d="M41 56q-5 1-8 5M55 56q5 1 8 5" fill="none" stroke="#3b2a1e" stroke-width="2"/>')
        return
    mouths = {"smile": '<path d="M42 57q6 5 12 0" fill="none" stroke="#3b2a1e" stroke-width="2.5"/>',
              "grin": '<path d="M41 56q7 8 14 0z" fill="#ffffff" stroke="#3b2a1e" stroke-width="2.5"/>',
              "fierce": '<path d="M42 59q6-3 12 0" fill="none" stroke="#3b2a1e" stroke-width="2.5"/>',
              "eager": '<path d="M43 57q5 4 10 0" fill="none" stroke="#3b2a1e" stroke-width="2.5"/>'}
    d.add(mouths.get(look.eyes, '<path d="M43 58h10" fill="none" stroke="#3b2a1e" stroke-width="2.3"/>'))
    if beard == "stubble":
        dots = [(33, 60), (37, 63), (42, 65), (48, 66), (54, 65), (59, 63), (63, 60), (40, 61), (56, 61)]
        d.add("".join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="#6b5d55" stroke="none"/>' for x, y in dots))
    elif beard == "whisker":
        d.add('<path d="M46 54q-5 1-9 5M50 54q5 1 9 5" fill="none" stroke="#3b2a1e" stroke-width="1.8"/>')
    elif beard == "moustache":
        d.add('<path d="M48 53q-6-1-12 5q6 0 12-3q6 3 12 3q-6-6-12-5z" fill="#3b2a1e" stroke-width="1.5"/>')


def _carry(d, look):
    carry = look.carry
    if carry == "fists":
        d.add(f'<rect x="14" y="76" width="16" height="14" rx="6" fill="{d.paint(SKINS[look.skin])}"/>',
              '<path d="M18 80v6M22 80v6M26 80v6" fill="none" stroke="#3b2a1e" stroke-width="1.5"/>')
    elif carry == "scroll":
        d.add(f'<rect x="56" y="72" width="26" height="12" rx="3" fill="{d.paint("#f3ead8")}"/>',
              f'<rect x="52" y="70" width="6" height="16" rx="3" fill="{d.paint("#8a5a3b")}"/>',
              f'<rect x="80" y="70" width="6" height="16" rx="3" fill="{d.paint("#8a5a3b")}"/>')
    elif carry == "ladle":
        d.add('<path d="M20 92l10-18" fill="none" stroke="#3b2a1e" stroke-width="6"/>',
              '<path d="M20 92l10-18" fill="none" stroke="#a8743f" stroke-width="2.5"/>',
              f'<ellipse cx="32" cy="70" rx="7" ry="5" fill="{d.paint("#a8743f")}"/>')
    elif carry == "rope":
        d.add(f'<circle cx="74" cy="80" r="9" fill="{d.paint("#c9a26b")}"/>',
              '<circle cx="74" cy="80" r="4" fill="none" stroke="#3b2a1e" stroke-width="2"/>')
    elif carry == "fan":
        d.add(f'<path d="M70 90l-10-20q10-8 22-2z" fill="{d.paint("#f3ead8")}"/>',
              '<path d="M70 90l-4-19M70 90l4-20M70 90l10-17" fill="none" stroke="#3b2a1e" stroke-width="1.2"/>')
    elif carry == "earrings":
        d.add(f'<circle cx="25" cy="58" r="3" fill="{d.paint(TRIMS["jade"])}"/>',
              f'<circle cx="71" cy="58" r="3" fill="{d.paint(TRIMS["jade"])}"/>',
              f'<circle cx="62" cy="82" r="5" fill="{d.paint("#e8769a")}"/>')
    elif carry == "token":
        d.add(f'<rect x="40" y="74" width="16" height="18" rx="3" fill="{d.paint(TRIMS["gold"])}"/>',
              '<path d="M44 80h8M44 85h8" fill="none" stroke="#3b2a1e" stroke-width="1.8"/>')
    elif carry == "baton":
        d.add('<path d="M16 90l16-20" fill="none" stroke="#3b2a1e" stroke-width="8"/>',
              '<path d="M16 90l16-20" fill="none" stroke="#cf4030" stroke-width="4"/>',
              '<path d="M26 78l4-5" fill="none" stroke="#35302f" stroke-width="4"/>')


def drawing(jailer):
    look = jailer.look
    d = Drawing()
    _behind(d, look)
    _body(d, look)
    _face(d, look, wide=look.hat in ("headband", "helmet"))
    _hair_and_hat(d, look)
    _eyes(d, look)
    _mouth_and_beard(d, look)
    _carry(d, look)
    return d


def portrait(jailer):
    return drawing(jailer).svg()


def thumbnail(jailer):
    return drawing(jailer).svg(view="15 1 66 66", size=96)
