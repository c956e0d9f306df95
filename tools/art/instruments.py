"""Instrument art: the eighteen table icons (also the pictures of the tools in the
hand), their shadow and glare, the water drop and the bubble tints. Run from the
repository root:

    python3 tools/art/instruments.py            # writes assets/art/<sprite>.svg
    python3 tools/art/instruments.py sheet F.svg   # also F.svg: every icon by table slot (for svgsheet)

Units: 100 SVG user units = 1 world unit; every sprite's pivot is the user-space
origin, the middle of the icon. The eight colour sprays are one picture,
"instrument_spray", whose placeholder colours (#ff00ff base, #b000b0 shade,
#ff99ff highlight) the game replaces with each hair colour, as for the strands.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import ROOT, write_svg  # noqa: E402
import salon  # noqa: E402
from salon import OL, A, f, light, dark, rect, star_path, heart_path, shine  # noqa: E402

ART = 'assets/art'


class Doc(salon.Doc):
    """The salon art's document, written with this script's note."""
    def write(self, name, art=ART):
        x, y, w, h = self.vb
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">']
        if self.defs:
            out += ['<defs>'] + self.defs + ['</defs>']
        out += self.body + ['</svg>']
        write_svg(os.path.join(art, name + '.svg'), '\n'.join(out) + '\n', 'instruments.py')
ICON = (-25, -25, 50, 50)
SW = 2.2        # outline of the icons


def bubbles(d, pts, col='#e8f8ff'):
    for cx, cy, r in pts:
        d.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{A(d.ball(col, cx, cy, r), 1.3)} fill-opacity="0.9"/>')
        d.add(f'<circle cx="{f(cx - r * 0.35)}" cy="{f(cy - r * 0.35)}" r="{f(r * 0.28)}" fill="#ffffff"/>')


# --- the washing tools -------------------------------------------------------------

def shampoo(d):
    c = '#ff8fb1'
    # pump head and spout
    d.add(f'<path d="{rect(-3.5, -19, 7, 6, 1.5)}"{A(d.vshade("#fff3ea", -19, -13), SW)}/>')
    d.add(f'<path d="M2,-18 L11,-18 Q13,-18 13,-16 L13,-14.5 L3,-14.5 Z"{A("#fff3ea", SW)}/>')
    d.add(f'<path d="{rect(-5.5, -14, 11, 5, 1.5)}"{A(d.vshade("#ffd56b", -14, -9, 0.3), SW)}/>')
    # bottle
    d.add(f'<path d="M-10,-6 Q-10,-10 -6,-10 L6,-10 Q10,-10 10,-6 L11,15 Q11,20 6,20 L-6,20 Q-11,20 -11,15 Z"'
          f'{A(d.hshade(c, -11, 11, 0.28), SW)}/>')
    # label with a heart
    d.add(f'<path d="{rect(-7, -1, 14, 14, 4)}"{A("#fff6ea", 1.4)}/>')
    d.add(f'<path d="{heart_path(0, 6, 4.4)}"{A("#ff5f8f", 1.2)}/>')
    shine(d, 'M-7.5,-5 L-8,10', 2.0, 0.7)
    bubbles(d, ((15, -6, 4.4), (18, -13, 2.8), (12, 2, 2.4)))


def shower(d):
    # hose and handle going down-left
    d.add(f'<path d="M-4,4 Q-12,10 -13,20"{A(None, 8.4)}/>')
    d.add(f'<path d="M-4,4 Q-12,10 -13,20"{A(None, 4.6, "#8fd0f0")}/>')
    d.add(f'<path d="M-6,6 L2,-6"{A(None, 9.6)}/>')
    d.add(f'<path d="M-6,6 L2,-6"{A(None, 5.8, "#d8eef8")}/>')
    # the head, a round rose tilted down-right
    d.add('<g transform="rotate(-35 8 -10)">')
    d.add(f'<path d="M-1,-10 Q-1,-19 8,-19 Q17,-19 17,-10 Z"{A(d.vshade("#6fc3ea", -19, -10, 0.3), SW)}/>')
    d.add(f'<ellipse cx="8" cy="-10" rx="11" ry="3.6"{A(d.hshade("#e8f8ff", -3, 19, 0.3), SW)}/>')
    for k in range(5):
        x = 1.5 + k * 3.2
        d.add(f'<circle cx="{f(x)}" cy="-9.6" r="0.9" fill="#4a7a9a"/>')
    shine(d, 'M2,-13.5 Q5,-17 9,-17.2', 1.6, 0.8)
    d.add('</g>')
    # drops
    for x, y, s in ((12, 2, 1.0), (17, -1, 0.8), (8, 8, 0.9), (16, 8, 0.7), (20, 4, 0.6)):
        d.add(drop_path(x, y, s, '#8fd0f0'))


def drop_path(x, y, s, col):
    return (f'<path d="M{f(x)},{f(y - 4.5 * s)} Q{f(x + 3.2 * s)},{f(y)} {f(x + 2.4 * s)},{f(y + 1.6 * s)} '
            f'Q{f(x)},{f(y + 4 * s)} {f(x - 2.4 * s)},{f(y + 1.6 * s)} Q{f(x - 3.2 * s)},{f(y)} {f(x)},{f(y - 4.5 * s)} Z"'
            f'{A(col, 1.1)}/>')


def towel(d):
    c = '#8fd6c8'
    # a fluffy folded towel, seen a little from above
    d.add(f'<path d="M-19,-6 Q-19,-12 -13,-12 L13,-12 Q19,-12 19,-6 L19,10 Q19,16 13,16 L-13,16 Q-19,16 -19,10 Z"'
          f'{A(d.vshade(c, -12, 16, 0.25), SW)}/>')
    d.add(f'<path d="M-19,-2 Q0,3 19,-2"{A(None, 1.6)}/>')
    for y, col in ((6, '#ffffff'), (10.5, '#ff8fb1')):
        d.add(f'<path d="M-18.6,{f(y)} Q0,{f(y + 4)} 18.6,{f(y)}"{A(None, 2.6, col)}/>')
    # the fringe
    for k in range(9):
        x = -16 + k * 4
        d.add(f'<path d="M{f(x)},16 L{f(x)},20"{A(None, 1.6)}/>')
    # terry loops on the top fold
    for x, y in ((-12, -7), (-5, -8), (3, -7), (10, -8), (-8, -4), (6, -4)):
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="1.1" fill="#ffffff" fill-opacity="0.7"/>')
    shine(d, 'M-15,-9 Q-8,-10.5 -2,-10.4', 1.8, 0.7)


def comb(d):
    c = '#ff9fbe'
    d.add('<g transform="rotate(-18)">')
    teeth = ''.join(f'M{f(-17 + k * 3.4)},2 L{f(-17 + k * 3.4)},13 ' for k in range(11))
    d.add(f'<path d="{teeth}"{A(None, 5.4)}/>')
    d.add(f'<path d="{teeth}"{A(None, 2.2, c)}/>')
    d.add(f'<path d="M-20,-8 Q-20,-12 -16,-12 L18,-12 Q22,-12 22,-8 L22,-1 Q22,3 18,3 L-20,3 Z"'
          f'{A(d.vshade(c, -12, 3, 0.3), SW)}/>')
    for k in range(3):
        d.add(f'<path d="{heart_path(-10 + k * 10, -4.5, 2.8)}" fill="#ffffff" fill-opacity="0.8"/>')
    shine(d, 'M-17,-9.5 L17,-9.5', 1.6, 0.7)
    d.add('</g>')


def hairdryer(d):
    c = '#b7a4f0'
    # handle
    d.add(f'<path d="M-4,4 L-9,20 Q-9.6,22 -7.5,22 L-1.5,22 Q0.5,22 1,20 L4,6 Z"{A(d.hshade("#ff8fb1", -9, 4, 0.3), SW)}/>')
    d.add(f'<circle cx="-3.5" cy="13" r="1.6"{A("#ffd56b", 1.2)}/>')
    # nozzle to the right
    d.add(f'<path d="M8,-11 L20,-9 Q22,-8.6 22,-6.5 L22,1.5 Q22,3.6 20,4 L8,6 Z"{A(d.vshade(c, -11, 6, 0.3), SW)}/>')
    d.add(f'<path d="M20,-9 L20,4"{A(None, 1.4)}/>')
    # body
    d.add(f'<circle cx="-4" cy="-3" r="13"{A(d.ball(c, -4, -3, 13), SW)}/>')
    d.add(f'<circle cx="-4" cy="-3" r="7.2"{A(d.ball("#fff3ea", -4, -3, 7.2), 1.6)}/>')
    for k in range(6):
        a = math.radians(k * 60 + 15)
        d.add(f'<path d="M-4,-3 L{f(-4 + 6 * math.cos(a))},{f(-3 + 6 * math.sin(a))}"{A(None, 1.2, "#b7a4f0")}/>')
    d.add(f'<circle cx="-4" cy="-3" r="1.8" fill="{OL}"/>')
    shine(d, 'M-13,-8 Q-10,-13 -5,-14.4', 2.0, 0.8)


def scissors(d):
    d.add('<g transform="rotate(-30)">')
    blade = '#eef3f8'
    d.add(f'<path d="M-3,3 L1.6,-21.5 Q3.4,-25 6.4,-21 L4.2,4 Z"{A(d.hshade(blade, -3, 6.4, 0.3), SW)}/>')
    d.add(f'<path d="M3,3 L-1.6,-21.5 Q-3.4,-25 -6.4,-21 L-4.2,4 Z"{A(d.hshade(blade, -6.4, 3, 0.3), SW)}/>')
    d.add(f'<path d="M-2.6,-16 L-1.2,-5"{A(None, 1.2, "#ffffff")} stroke-opacity="0.9"/>')
    for s in (-1, 1):
        d.add(f'<path d="M{f(s * 1.8)},3 Q{f(s * 4)},7 {f(s * 6)},9"{A(None, 4.6)}/>')
        d.add(f'<ellipse cx="{f(s * 8)}" cy="14" rx="6.4" ry="7"{A(None, 7.4)}/>')
        d.add(f'<ellipse cx="{f(s * 8)}" cy="14" rx="6.4" ry="7"{A(None, 3.4, "#ff5f8f")}/>')
        d.add(f'<path d="M{f(s * 1.8)},3 Q{f(s * 4)},7 {f(s * 6)},9"{A(None, 2.2, "#ff5f8f")}/>')
    d.add(f'<circle cx="0" cy="2.6" r="2.2"{A("#ffd56b", 1.3)}/>')
    d.add('</g>')


# --- the three form tools ------------------------------------------------------------

def irons(d, c, plate):
    """Two arms of a hair iron joined at a hinge, with `plate(d, y)` drawing the plate."""
    d.add('<g transform="rotate(-28)">')
    # handles
    for s in (-1, 1):
        d.add(f'<path d="M{f(s * 1.5)},8 L{f(s * 5)},22 Q{f(s * 5.4)},24 {f(s * 3)},24 L{f(s * 1)},24 Q{f(s * -0.5)},24 '
              f'{f(s * -0.5)},22 L{f(s * -0.5)},8 Z"{A(d.hshade(dark(c, 0.2), -5, 5, 0.2), 1.8)}/>')
    d.add(f'<circle cx="0" cy="8" r="3"{A("#ffd56b", 1.5)}/>')
    plate(d)
    d.add('</g>')


def straightener(d):
    c = '#b7a4f0'

    def plate(d):
        for s in (-1, 1):
            d.add(f'<path d="M{f(s * 0.6)},6 L{f(s * 0.6)},-20 Q{f(s * 0.6)},-23 {f(s * 3.6)},-23 L{f(s * 5.4)},-23 '
                  f'Q{f(s * 7.4)},-23 {f(s * 7.4)},-20 L{f(s * 6.4)},6 Z"{A(d.hshade(c, -7, 7, 0.3), SW)}/>')
            d.add(f'<path d="M{f(s * 1.2)},-19 L{f(s * 1.2)},1"{A(None, 1.8, "#eef3f8")}/>')
        shine(d, 'M-5.5,-19 L-5.5,-6', 1.4, 0.7)
    irons(d, c, plate)


def curler(d):
    c = '#ffb36b'
    d.add('<g transform="rotate(-28)">')
    d.add(f'<path d="M-3,6 L-3.5,22 Q-3.5,24 -1.5,24 L1.5,24 Q3.5,24 3.5,22 L3,6 Z"{A(d.hshade("#ff8fb1", -4, 4, 0.3), 1.8)}/>')
    d.add(f'<path d="{rect(-5.5, 2, 11, 5, 2)}"{A("#ffd56b", 1.6)}/>')
    # the rod with a spiral of hair around it
    d.add(f'<path d="{rect(-3.4, -23, 6.8, 26, 3.4)}"{A(d.hshade("#eef3f8", -3.4, 3.4, 0.35), SW)}/>')
    for k in range(4):
        y = -19 + k * 6
        d.add(f'<path d="M-6,{f(y + 2)} Q0,{f(y - 3)} 6,{f(y)}"{A(None, 5.2)}/>')
        d.add(f'<path d="M-6,{f(y + 2)} Q0,{f(y - 3)} 6,{f(y)}"{A(None, 2.6, c)}/>')
    d.add('</g>')


def waver(d):
    c = '#8fd6c8'

    def plate(d):
        for s in (-1, 1):
            pts = ' '.join(f'{f(s * (1 + 2.2 * (1 + math.sin(k * math.pi / 2))))},{f(4 - k * 3.2)}' for k in range(9))
            d.add(f'<path d="M{f(s * 0.5)},6 L{f(s * 0.5)},-22 L{f(s * 7.4)},-22 L{f(s * 7.4)},6 Z"'
                  f'{A(d.hshade(c, -7.4, 7.4, 0.3), SW)}/>')
            d.add(f'<path d="M{pts}"{A(None, 1.6, "#ffffff")} stroke-opacity="0.9"/>')
    irons(d, c, plate)


def growth(d):
    c = '#7fd06a'
    # a round potion bottle with a leafy sprout
    d.add(f'<path d="M-1,-16 Q-6,-24 -12,-22 Q-8,-15 -1,-16 Z"{A(d.vshade("#7fd06a", -24, -15, 0.3), 1.6)}/>')
    d.add(f'<path d="M1,-16 Q7,-25 13,-21 Q8,-14 1,-16 Z"{A(d.vshade("#a8e07a", -25, -14, 0.3), 1.6)}/>')
    d.add(f'<path d="M0,-11 L0,-17"{A(None, 1.8)}/>')
    d.add(f'<path d="{rect(-5, -13, 10, 6, 2)}"{A(d.vshade("#f7b07e", -13, -7, 0.3), SW)}/>')
    d.add(f'<path d="M-4,-7 L4,-7 L4,-3 Q15,1 15,10 Q15,21 0,21 Q-15,21 -15,10 Q-15,1 -4,-3 Z"'
          f'{A(d.ball("#dff4ff", -4, 4, 18), SW)} fill-opacity="0.95"/>')
    d.add(f'<path d="M-13.4,8 Q0,4 13.4,8 Q14,19 0,19.6 Q-14,19 -13.4,8 Z"{A(d.vshade(c, 4, 20, 0.25), 1.2)}/>')
    bubbles(d, ((-5, 12, 1.8), (4, 14, 1.4), (1, 9, 1.0)), '#e8ffe0')
    shine(d, 'M-10,2 Q-12,6 -11.6,10', 1.8, 0.85)
    d.add(f'<path d="{star_path(12, -8, 5, 2.2)}"{A("#ffd56b", 1.2)}/>')
    d.add(f'<path d="{star_path(-13, -4, 3.4, 1.5)}"{A("#ffd56b", 1.0)}/>')


def spray(d):
    # placeholder colours, replaced per hair colour in the game
    base, shade, hi = '#ff00ff', '#b000b0', '#ff99ff'
    d.add(f'<path d="{rect(-4, -21, 8, 6, 1.6)}"{A(d.vshade("#fff3ea", -21, -15), SW)}/>')
    d.add(f'<path d="M3.6,-19.4 L7,-19.4"{A(None, 2.2)}/>')
    d.add(f'<path d="{rect(-6, -16, 12, 5, 1.6)}"{A("#eef3f8", SW)}/>')
    # the can
    d.add(f'<path d="M-9,-8 Q-9,-12 -5,-12 L5,-12 Q9,-12 9,-8 L9,17 Q9,21 5,21 L-5,21 Q-9,21 -9,17 Z"'
          f'fill="{base}" stroke="{OL}" stroke-width="{SW}" stroke-linejoin="round"/>')
    d.add(f'<path d="M3,-11 Q8.4,-11 8.4,-7 L8.4,17 Q8.4,20.4 4,20.4 Z" fill="{shade}" fill-opacity="0.9"/>')
    d.add(f'<path d="M-8.2,-7 L-8.2,17" stroke="{hi}" stroke-width="3" stroke-linecap="round"/>')
    d.add(f'<path d="{rect(-9, -2, 18, 9, 0)}"{A("#ffffff", 1.4)} fill-opacity="0.92"/>')
    d.add(f'<path d="{star_path(0, 2.5, 4, 1.8)}" fill="{base}" stroke="{OL}" stroke-width="0.9" stroke-linejoin="round"/>')
    shine(d, 'M-5.6,-9.6 Q-3,-10.6 0,-10.6', 1.4, 0.8)
    # a puff of colour from the nozzle
    for x, y, r in ((11, -19, 2.6), (15.5, -21, 2.0), (15, -16, 1.6), (19.5, -18.5, 1.3)):
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{hi}" stroke="{OL}" stroke-width="0.9"/>')


ICONS = {0: shampoo, 1: shower, 2: towel, 3: comb, 4: hairdryer, 5: scissors, 6: straightener,
         7: growth, 8: curler, 9: waver}


def icon(name, draw):
    d = Doc(*ICON)
    draw(d)
    d.write(name, ART)


def shadow():
    d = Doc(-22, -6, 44, 12)
    d.add(f'<ellipse cx="0" cy="0" rx="20" ry="4.6" fill="{OL}" fill-opacity="0.2"/>')
    d.add(f'<ellipse cx="0" cy="0" rx="13" ry="2.8" fill="{OL}" fill-opacity="0.12"/>')
    d.write('instrument_shadow', ART)


def glare():
    d = Doc(-14, -14, 28, 28)
    g = d.radial([(0, '#ffffff', 0.9), (0.5, '#fff6c8', 0.35), (1, '#fff6c8', 0)], 0, 0, 13)
    d.add(f'<circle cx="0" cy="0" r="13" fill="{g}"/>')
    d.add('<path d="M0,-13 Q1.4,-1.4 13,0 Q1.4,1.4 0,13 Q-1.4,1.4 -13,0 Q-1.4,-1.4 0,-13 Z" fill="#ffffff"/>')
    d.add('<path d="M0,-7 Q0.8,-0.8 7,0 Q0.8,0.8 0,7 Q-0.8,0.8 -7,0 Q-0.8,-0.8 0,-7 Z" fill="#fff2a8" '
          'transform="rotate(45)"/>')
    d.add('<circle cx="0" cy="0" r="2" fill="#ffffff"/>')
    d.write('instrument_glare', ART)


def drop():
    d = Doc(-5, -7, 10, 14)
    g = d.linear([(0, '#e8f8ff'), (0.6, '#9fd8f6'), (1, '#5fb6e6')], -3, -5, 3, 5)
    d.add(f'<path d="M0,-6.4 Q4.4,-0.6 4.2,2 Q3.8,6.2 0,6.2 Q-3.8,6.2 -4.2,2 Q-4.4,-0.6 0,-6.4 Z" fill="{g}" '
          f'stroke="#5aa8d8" stroke-width="0.7"/>')
    d.add('<path d="M-1.8,0.6 Q-1.8,2.8 -0.4,3.8" fill="none" stroke="#ffffff" stroke-width="1" stroke-linecap="round"/>')
    d.write('drop', ART)


def bubble(k, tint, rim):
    """A soap bubble, 0.26 wide: clear middle, tinted rim, a window highlight."""
    d = Doc(-13, -13, 26, 26)
    g = d.radial([(0, '#ffffff', 0.2), (0.62, tint, 0.42), (0.88, rim, 0.78), (1, '#ffffff', 0.95)], 0, 0, 12)
    d.add(f'<circle cx="0" cy="0" r="12" fill="{g}" stroke="{dark(tint, 0.35)}" stroke-width="1.2" stroke-opacity="0.85"/>')
    d.add('<path d="M-7.8,-3 A8.6,8.6 0 0 1 -2.4,-8.2" fill="none" stroke="#ffffff" stroke-width="2.4" '
          'stroke-linecap="round" stroke-opacity="0.95"/>')
    d.add('<circle cx="-8.2" cy="0.6" r="1.2" fill="#ffffff" fill-opacity="0.95"/>')
    d.add(f'<path d="M4.6,7.6 A8.8,8.8 0 0 0 8,3.8" fill="none" stroke="{light(rim, 0.2)}" stroke-width="1.5" '
          'stroke-linecap="round" stroke-opacity="0.9"/>')
    d.write(f'bubble_{k}', ART)


def mist():
    """A soft puff of spray, white so the emitter tints it with the spray's colour."""
    d = Doc(-10, -10, 20, 20)
    g = d.radial([(0, '#ffffff', 0.95), (0.45, '#ffffff', 0.7), (1, '#ffffff', 0)], 0, 0, 10)
    d.add(f'<circle cx="0" cy="0" r="10" fill="{g}"/>')
    for x, y, r in ((-3, -2, 2.2), (2.6, 1.4, 1.6), (0.4, -4, 1.2)):
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" fill-opacity="0.9"/>')
    d.write('mist', ART)


def build_all():
    for i, draw in ICONS.items():
        icon(f'instrument_{i}', draw)
    icon('instrument_spray', spray)
    shadow()
    glare()
    drop()
    mist()
    bubble(0, '#c8ecff', '#e6c8ff')
    bubble(1, '#ffd6ec', '#c8ecff')
    bubble(2, '#e6dcff', '#ffe6b0')


def sheet(out):
    """All eighteen icons as they lie on the table, the sprays in their eight hair
    colours, one row per table slot, on the table's colour: an SVG for svgsheet."""
    from hairdo import TONES
    spray = open(os.path.join(ROOT, ART, 'instrument_spray.svg')).read()
    slots = [[0, 1, 2, 4], [3, 5, 7], [6, 8, 9], list(range(10, 18))]
    parts = []
    for row, ids in enumerate(slots):
        for col, i in enumerate(ids):
            if i < 10:
                body = open(os.path.join(ROOT, ART, f'instrument_{i}.svg')).read()
            else:
                b, sh, hi = TONES[i - 10]
                body = spray
                for src, dst in (('#ff00ff', b), ('#b000b0', sh), ('#ff99ff', hi)):
                    body = body.replace(src, dst)
            inner = body[body.index('>', body.index('<svg')) + 1:body.rindex('</svg>')]
            inner = inner.replace('id="', f'id="s{i}_').replace('url(#', f'url(#s{i}_')
            x, y = 35 + col * 60, 32 + row * 62
            parts.append(f'<ellipse cx="{x}" cy="{y + 21}" rx="20" ry="4.6" fill="{OL}" fill-opacity="0.18"/>'
                         f'<g transform="translate({x} {y})">{inner}</g>')
    w, h = 35 + 8 * 60 - 25, 32 + 4 * 62 - 30
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, 'w') as fh:
        fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                 f'<rect width="{w}" height="{h}" fill="#ffe2ea"/>{"".join(parts)}</svg>\n')


if __name__ == '__main__':
    build_all()
    if len(sys.argv) > 2 and sys.argv[1] == 'sheet':
        sheet(sys.argv[2])
