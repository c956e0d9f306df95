"""Salon stage art: back wall, floor strip, chair, table, slot plaques, photo frame,
backdrops, flash and glow. Run from the repository root:

    python3 tools/art/salon.py            # writes assets/art/<sprite>.svg
    python3 tools/art/salon.py preview    # also docs/art/salon_preview.png, salon_wall.png

Units: 100 SVG user units = 1 world unit; every sprite's pivot is the user-space origin.
"""
import math, os, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import ROOT, write_svg

OL = '#4a2a2a'          # outline, the same warm brown as the rest of the game
ART = 'assets/art'

# --- small helpers -------------------------------------------------------------------

def f(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

def hexrgb(c):
    c = c.lstrip('#'); return [int(c[i:i + 2], 16) for i in (0, 2, 4)]
def rgbhex(r):
    return '#' + ''.join(f'{max(0, min(255, int(round(v)))):02x}' for v in r)
def mix(a, b, t):
    A, B = hexrgb(a), hexrgb(b); return rgbhex([A[i] + (B[i] - A[i]) * t for i in range(3)])
def light(c, t=0.35): return mix(c, '#ffffff', t)
def dark(c, t=0.25): return mix(c, '#3a1a2a', t)


class Doc:
    def __init__(self, x, y, w, h):
        self.vb = (x, y, w, h); self.defs = []; self.body = []; self.n = 0

    def gid(self, p):
        self.n += 1; return f'{p}{self.n}'

    def linear(self, stops, x1, y1, x2, y2):
        i = self.gid('l')
        s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else '') + '/>'
                    for o, c, a in [(t[0], t[1], t[2] if len(t) > 2 else None) for t in stops])
        self.defs.append(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
                         f'x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')
        return f'url(#{i})'

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        i = self.gid('r')
        fx = cx if fx is None else fx; fy = cy if fy is None else fy
        s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else '') + '/>'
                    for o, c, a in [(t[0], t[1], t[2] if len(t) > 2 else None) for t in stops])
        self.defs.append(f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" '
                         f'fx="{f(fx)}" fy="{f(fy)}">{s}</radialGradient>')
        return f'url(#{i})'

    def vshade(self, c, y1, y2, t=0.2):
        return self.linear([(0, light(c, t)), (0.6, c), (1, dark(c, t))], 0, y1, 0, y2)

    def hshade(self, c, x1, x2, t=0.2):
        return self.linear([(0, light(c, t)), (0.55, c), (1, dark(c, t))], x1, 0, x2, 0)

    def ball(self, c, cx, cy, r):
        return self.radial([(0, light(c, 0.4)), (0.55, c), (1, dark(c, 0.2))], cx - r * 0.35, cy - r * 0.35, r * 1.35)

    def add(self, s): self.body.append(s)

    def write(self, name):
        x, y, w, h = self.vb
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">']
        if self.defs: out += ['<defs>'] + self.defs + ['</defs>']
        out += self.body + ['</svg>']
        write_svg(os.path.join(ART, name + '.svg'), '\n'.join(out) + '\n', 'salon.py')


def A(fill=None, sw=None, stroke=OL, extra=''):
    s = f' fill="{fill}"' if fill else ' fill="none"'
    if sw: s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def rect(x, y, w, h, rx=0):
    """Rounded rectangle as a path (so it can join an even-odd compound)."""
    if rx <= 0:
        return f'M{f(x)},{f(y)} L{f(x + w)},{f(y)} L{f(x + w)},{f(y + h)} L{f(x)},{f(y + h)} Z'
    r = min(rx, w / 2, h / 2)
    return (f'M{f(x + r)},{f(y)} L{f(x + w - r)},{f(y)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} '
            f'L{f(x + w)},{f(y + h - r)} Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} '
            f'L{f(x + r)},{f(y + h)} Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} L{f(x)},{f(y + r)} '
            f'Q{f(x)},{f(y)} {f(x + r)},{f(y)} Z')


def circ(cx, cy, r):
    return (f'M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 1,0 {f(cx + r)},{f(cy)} '
            f'A{f(r)},{f(r)} 0 1,0 {f(cx - r)},{f(cy)} Z')


def star_path(cx, cy, r1, r2, n=5, rot=-90, round_=0.0):
    pts = []
    for k in range(2 * n):
        a = math.radians(rot + k * 180 / n)
        r = r1 if k % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts) + ' Z'


def heart_path(cx, cy, s):
    return (f'M{f(cx)},{f(cy + 0.9 * s)} C{f(cx - 1.3 * s)},{f(cy + 0.1 * s)} {f(cx - 1.1 * s)},{f(cy - 0.9 * s)} '
            f'{f(cx - 0.5 * s)},{f(cy - 0.9 * s)} C{f(cx - 0.2 * s)},{f(cy - 0.9 * s)} {f(cx)},{f(cy - 0.6 * s)} '
            f'{f(cx)},{f(cy - 0.45 * s)} C{f(cx)},{f(cy - 0.6 * s)} {f(cx + 0.2 * s)},{f(cy - 0.9 * s)} '
            f'{f(cx + 0.5 * s)},{f(cy - 0.9 * s)} C{f(cx + 1.1 * s)},{f(cy - 0.9 * s)} {f(cx + 1.3 * s)},{f(cy + 0.1 * s)} '
            f'{f(cx)},{f(cy + 0.9 * s)} Z')


def flower(d, cx, cy, r, petal, centre='#ffd56b', sw=1.4, n=5):
    for k in range(n):
        a = math.radians(-90 + k * 360 / n)
        d.add(f'<circle cx="{f(cx + r * 0.95 * math.cos(a))}" cy="{f(cy + r * 0.95 * math.sin(a))}" r="{f(r * 0.72)}"{A(petal, sw)}/>')
    d.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.62)}"{A(centre, sw)}/>')


def shine(d, path, w=1.6, op=0.75):
    d.add(f'<path d="{path}"{A(None, w, "#ffffff")} stroke-opacity="{f(op)}"/>')


# --- bottles, towels, pots: little shelf props ----------------------------------------

BOTTLE_COLS = ['#ff9fbe', '#8fd0f0', '#b7a4f0', '#ffd56b', '#8fd6c8', '#f7b07e', '#ff8fb1', '#a8e07a']


def bottle(d, x, base, kind, col):
    """A shampoo bottle standing on y = base, centred on x."""
    if kind == 0:      # pump bottle
        w, h = 13, 24
        d.add(f'<path d="{rect(x - w / 2, base - h, w, h, 4.5)}"{A(d.vshade(col, base - h, base), 2.2)}/>')
        d.add(f'<rect x="{f(x - 2.2)}" y="{f(base - h - 6)}" width="4.4" height="6" rx="1"{A("#fff4e6", 1.6)}/>')
        d.add(f'<path d="M{f(x - 1)},{f(base - h - 7.5)} L{f(x + 7)},{f(base - h - 7.5)}"{A(None, 3.6)}/>')
        d.add(f'<path d="M{f(x - 1)},{f(base - h - 7.5)} L{f(x + 7)},{f(base - h - 7.5)}"{A(None, 1.6, "#fff4e6")}/>')
        d.add(f'<rect x="{f(x - 4.5)}" y="{f(base - h + 8)}" width="9" height="8" rx="2" fill="#fff4e6" fill-opacity="0.85"/>')
        d.add(f'<circle cx="{f(x)}" cy="{f(base - h + 12)}" r="2" fill="{col}"/>')
        shine(d, f'M{f(x - 3.6)},{f(base - h + 4)} L{f(x - 3.6)},{f(base - h + 7)}', 1.4, 0.7)
    elif kind == 1:    # round bottle with a cap
        w, h = 15, 19
        d.add(f'<rect x="{f(x - 3.5)}" y="{f(base - h - 7)}" width="7" height="8" rx="2"{A("#fff4e6", 1.8)}/>')
        d.add(f'<path d="M{f(x - w / 2)},{f(base - 3)} Q{f(x - w / 2)},{f(base - h)} {f(x)},{f(base - h)} '
              f'Q{f(x + w / 2)},{f(base - h)} {f(x + w / 2)},{f(base - 3)} Q{f(x + w / 2)},{f(base)} {f(x + w / 2 - 3)},{f(base)} '
              f'L{f(x - w / 2 + 3)},{f(base)} Q{f(x - w / 2)},{f(base)} {f(x - w / 2)},{f(base - 3)} Z"{A(d.vshade(col, base - h, base), 2.2)}/>')
        heart = heart_path(x, base - 8, 3.2)
        d.add(f'<path d="{heart}" fill="#fff4e6" fill-opacity="0.9"/>')
        shine(d, f'M{f(x - 4.5)},{f(base - h + 5)} Q{f(x - 5.5)},{f(base - h + 8)} {f(x - 5.2)},{f(base - h + 10)}', 1.4, 0.75)
    elif kind == 2:    # tall slim bottle with a flip top
        w, h = 10, 28
        d.add(f'<path d="{rect(x - w / 2, base - h, w, h, 3.5)}"{A(d.vshade(col, base - h, base), 2.2)}/>')
        d.add(f'<rect x="{f(x - 4)}" y="{f(base - h - 5)}" width="8" height="6" rx="2"{A(light(col, 0.45), 1.8)}/>')
        d.add(f'<rect x="{f(x - 3)}" y="{f(base - h + 9)}" width="6" height="9" rx="1.5" fill="#fff4e6" fill-opacity="0.85"/>')
        d.add(f'<path d="{star_path(x, base - h + 13.5, 2.4, 1.1)}" fill="{dark(col, 0.1)}"/>')
        shine(d, f'M{f(x - 2.6)},{f(base - h + 3)} L{f(x - 2.6)},{f(base - h + 6)}', 1.3, 0.7)
    else:              # small jar
        w, h = 14, 11
        d.add(f'<path d="{rect(x - w / 2, base - h, w, h, 3.5)}"{A(d.vshade(col, base - h, base), 2.2)}/>')
        d.add(f'<rect x="{f(x - w / 2 - 1)}" y="{f(base - h - 4.5)}" width="{f(w + 2)}" height="5" rx="2"{A("#fff4e6", 1.8)}/>')
        shine(d, f'M{f(x - 4)},{f(base - h + 3)} L{f(x - 4)},{f(base - h + 5)}', 1.3, 0.7)


def shelf(d, x0, x1, y):
    d.add(f'<path d="{rect(x0 + 3, y + 4, x1 - x0 - 6, 4, 2)}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<path d="{rect(x0, y, x1 - x0, 6.5, 2)}"{A(d.vshade("#dca36a", y, y + 6.5, 0.3), 2.4)}/>')
    for bx in (x0 + 10, x1 - 10):
        d.add(f'<path d="M{f(bx)},{f(y + 6.5)} L{f(bx)},{f(y + 14)} L{f(bx + (6 if bx < (x0 + x1) / 2 else -6))},{f(y + 6.5)}"'
              f'{A("#c98e58", 2)}/>')


def towel_stack(d, x, base, cols):
    y = base
    for k, c in enumerate(cols):
        w = 26 - 2 * k
        d.add(f'<path d="{rect(x - w / 2, y - 7, w, 7, 3.5)}"{A(d.vshade(c, y - 7, y), 2)}/>')
        d.add(f'<path d="M{f(x - w / 2 + 3)},{f(y - 3.5)} L{f(x + w / 2 - 3)},{f(y - 3.5)}"{A(None, 1.1, dark(c, 0.15))}/>')
        y -= 7


def towel_roll(d, x, base, c):
    d.add(f'<circle cx="{f(x)}" cy="{f(base - 7)}" r="7"{A(d.ball(c, x, base - 7, 7), 2)}/>')
    d.add(f'<path d="M{f(x)},{f(base - 7)} m-3.5,0 a3.5,3.5 0 1,1 3.5,3.5"{A(None, 1.2, dark(c, 0.2))}/>')


def plant(d, x, base, scale=1.0, pot='#f29a6a'):
    s = scale
    for ang, dy in ((-38, 2), (38, 2), (-14, -8), (14, -8), (0, -12), (-60, 10), (60, 10)):
        cx = x + math.sin(math.radians(ang)) * 14 * s
        cy = base - 24 * s + dy * s
        d.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(6.5 * s)}" ry="{f(15 * s)}"{A(d.linear([(0, "#9fe08a"), (1, "#5fb04c")], 0, cy - 15 * s, 0, cy + 15 * s), 2.2)} '
              f'transform="rotate({f(ang)} {f(cx)} {f(cy)})"/>')
    d.add(f'<path d="M{f(x - 13 * s)},{f(base - 14 * s)} L{f(x + 13 * s)},{f(base - 14 * s)} L{f(x + 10 * s)},{f(base)} '
          f'L{f(x - 10 * s)},{f(base)} Z"{A(d.hshade(pot, x - 13 * s, x + 13 * s), 2.4)}/>')
    d.add(f'<path d="{rect(x - 15 * s, base - 18 * s, 30 * s, 6 * s, 2)}"{A(light(pot, 0.25), 2.2)}/>')


# --- the salon wall --------------------------------------------------------------------

WALL_W = 1350
# The wall runs on left of x 0 (where its first shelves start) for screens wider
# than 16:9; every pattern is laid from whole periods left of 0, so it is the
# same wall as from 0.
WALL_X0 = -100
WALL_TOP, WALL_BOT = -130, 130
RAIL_Y = 20          # chair rail; wainscot below
SKIRT_Y = 52         # floor starts below the skirting
WINDOW_X, WINDOW_Y = 380, -60           # centre of the transparent glass opening
WINDOW_HW, WINDOW_HH = 45, 35           # same opening as the menu window (window_sky fits behind)
MIRRORS = (222, 740, 1128)              # behind the head at table positions 0, -4, -7


def hole():
    return rect(WINDOW_X - WINDOW_HW, WINDOW_Y - WINDOW_HH, 2 * WINDOW_HW, 2 * WINDOW_HH)


def in_hole(x, y, pad=4):
    return abs(x - WINDOW_X) < WINDOW_HW + pad and abs(y - WINDOW_Y) < WINDOW_HH + pad


def wallpaper(d):
    top, bot = WALL_TOP, RAIL_Y
    d.add(f'<path d="{rect(WALL_X0, top, WALL_W - WALL_X0, bot - top)} {hole()}" fill-rule="evenodd" '
          f'fill="{d.linear([(0, "#ffeedd"), (1, "#fff6ea")], 0, top, 0, bot)}"/>')
    # soft vertical stripes in pairs, with a hole where the window is
    hx0, hx1 = WINDOW_X - WINDOW_HW, WINDOW_X + WINDOW_HW
    for x in range(WALL_X0 - 8, WALL_W, 36):
        x0, x1 = max(x + 4, WALL_X0), x + 18
        p = rect(x0, top, x1 - x0, bot - top)
        if x1 > hx0 and x0 < hx1:
            p += ' ' + rect(max(x0, hx0), WINDOW_Y - WINDOW_HH, min(x1, hx1) - max(x0, hx0), 2 * WINDOW_HH)
        d.add(f'<path d="{p}" fill-rule="evenodd" fill="#ffd9cf" fill-opacity="0.55"/>')
        # a thin line beside each stripe
        lx = x + 24
        if not (hx0 - 2 < lx < hx1 + 2):
            d.add(f'<path d="M{lx},{top} L{lx},{bot}"{A(None, 1.2, "#ffd0c4")}/>')
        else:
            d.add(f'<path d="M{lx},{top} L{lx},{WINDOW_Y - WINDOW_HH} M{lx},{WINDOW_Y + WINDOW_HH} L{lx},{bot}"{A(None, 1.2, "#ffd0c4")}/>')
    # tiny hearts and dots between the stripes
    for x in range(WALL_X0 - 8, WALL_W, 36):
        i, cx = x // 36, x + 30
        for j, y in enumerate(range(-106, 10, 26)):
            yy = y + (13 if i % 2 else 0)
            if in_hole(cx, yy, 7):
                continue
            paper_dot(d, cx, yy, i + j)


def paper_dot(d, cx, y, k):
    if k % 2 == 0:
        d.add(f'<path d="{heart_path(cx, y, 2.6)}" fill="#ffb8c4" fill-opacity="0.75"/>')
    else:
        d.add(f'<circle cx="{cx}" cy="{y}" r="1.6" fill="#ffc6a8" fill-opacity="0.8"/>')


def window_cover():
    """The wallpaper the window's opening cuts out, for screens that leave the window
    out: in wall units (drawn at the wall's own place), a little larger than the
    opening so no sky shows at its edge."""
    m = 3
    x0, y0 = WINDOW_X - WINDOW_HW - m, WINDOW_Y - WINDOW_HH - m
    w, h = 2 * (WINDOW_HW + m), 2 * (WINDOW_HH + m)
    d = Doc(x0, y0, w, h)
    d.add(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" '
          f'fill="{d.linear([(0, "#ffeedd"), (1, "#fff6ea")], 0, WALL_TOP, 0, RAIL_Y)}"/>')
    for x in range(-36, WALL_W, 36):
        sx0, sx1 = max(x + 4, x0), min(x + 18, x0 + w)
        if sx1 > sx0:
            d.add(f'<path d="{rect(sx0, y0, sx1 - sx0, h)}" fill="#ffd9cf" fill-opacity="0.55"/>')
        lx = x + 24
        if x0 < lx < x0 + w:
            d.add(f'<path d="M{lx},{y0} L{lx},{y0 + h}"{A(None, 1.2, "#ffd0c4")}/>')
        i, cx = x // 36, x + 30
        for j, y in enumerate(range(-106, 10, 26)):
            yy = y + (13 if i % 2 else 0)
            # those the wall left out round the opening, where they fit wholly
            if in_hole(cx, yy, 7) and x0 + 4 < cx < x0 + w - 4 and y0 + 4 < yy < y0 + h - 4:
                paper_dot(d, cx, yy, i + j)
    d.write('salon_window_cover')


def valance(d):
    """Scalloped pink trim along the ceiling with a gold cord."""
    y = WALL_TOP
    x0 = WALL_X0 - 2
    d.add(f'<rect x="{x0}" y="{y - 2}" width="{WALL_W + 2 - x0}" height="10"{A(d.vshade("#ff9fb8", y, y + 8), 2.6)}/>')
    p = [f'M{x0},{y + 8}']
    step = 18
    for x in range(-9 - 6 * step, WALL_W + step, step):
        p.append(f'Q{f(x + step / 2)},{y + 19} {f(x + step)},{y + 8}')
    p.append(f'L{WALL_W + 2},{y + 6} L{x0},{y + 6} Z')
    d.add(f'<path d="{" ".join(p)}"{A(d.vshade("#ffb0c6", y + 6, y + 18), 2.6)}/>')
    for x in range(-9 - 6 * step, WALL_W + step, step):
        d.add(f'<circle cx="{f(x + step / 2)}" cy="{y + 17.5}" r="2.2"{A("#fff4e6", 1.4)}/>')
    d.add(f'<path d="M{x0},{y + 7} L{WALL_W + 2},{y + 7}"{A(None, 2.2, "#ffd56b")}/>')


def wainscot(d):
    d.add(f'<rect x="{WALL_X0 - 2}" y="{RAIL_Y}" width="{WALL_W + 2 - WALL_X0 + 2}" height="{SKIRT_Y - RAIL_Y}" '
          f'fill="{d.linear([(0, "#a9ddd2"), (1, "#8ccbbf")], 0, RAIL_Y, 0, SKIRT_Y)}"/>')
    for x in range(6 - 2 * 54, WALL_W, 54):
        d.add(f'<path d="{rect(x, RAIL_Y + 8, 44, SKIRT_Y - RAIL_Y - 14, 5)}" fill="#c6eee6" fill-opacity="0.55" '
              f'stroke="#78b4a8" stroke-width="1.8"/>')
    x0 = WALL_X0 - 4
    d.add(f'<path d="{rect(x0, RAIL_Y - 3, WALL_W + 4 - x0, 7, 2)}"{A(d.vshade("#fff4e6", RAIL_Y - 3, RAIL_Y + 4, 0.15), 2.6)}/>')
    d.add(f'<path d="{rect(x0, SKIRT_Y - 4, WALL_W + 4 - x0, 8, 2)}"{A(d.vshade("#fff4e6", SKIRT_Y - 4, SKIRT_Y + 4, 0.15), 2.6)}/>')


def floor(d, x0, x1, y0, y1, period=36):
    """Checked tiles, cream and soft pink, rows growing towards the viewer."""
    d.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{d.linear([(0, "#f3d6c2"), (1, "#fff1e4")], 0, y0, 0, y1)}"/>')
    y, h, row = y0, 11, 0
    while y < y1:
        hh = min(h, y1 - y)
        p = []
        start = x0 - (period / 2 if row % 2 else 0)
        x = start
        k = 0
        while x < x1:
            if k % 2 == 0:
                p.append(rect(max(x, x0), y, min(x + period / 2, x1) - max(x, x0), hh))
            x += period / 2; k += 1
        d.add(f'<path d="{" ".join(p)}" fill="#f7b8b0" fill-opacity="{f(0.45 + 0.07 * row)}"/>')
        y += h; h += 6; row += 1
    d.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="6" fill="{OL}" fill-opacity="0.12"/>')


def window(d):
    cx, cy, hw, hh = WINDOW_X, WINDOW_Y, WINDOW_HW, WINDOW_HH
    wood = d.linear([(0, '#fffaf2'), (1, '#f0dcc6')], 0, cy - hh - 10, 0, cy + hh + 10)
    # soft shadow on the wall, then the frame around the opening
    d.add(f'<path d="{rect(cx - hw - 8, cy - hh - 6, 2 * hw + 20, 2 * hh + 22, 6)} {hole()}" fill-rule="evenodd" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<path d="{rect(cx - hw - 10, cy - hh - 10, 2 * hw + 20, 2 * hh + 20, 6)} {rect(cx - hw, cy - hh, 2 * hw, 2 * hh, 4)}" '
          f'fill-rule="evenodd"{A(wood, 3)}/>')
    # the glass edge sits exactly on the opening so no sky leaks past the frame
    d.add(f'<path d="{rect(cx - hw, cy - hh, 2 * hw, 2 * hh)}"{A(None, 2.2)}/>')
    d.add(f'<path d="M{cx - hw - 6},{cy - hh - 6} L{cx + hw + 6},{cy - hh - 6}"{A(None, 1.6, "#ffffff")} stroke-opacity="0.8"/>')
    d.add(f'<rect x="{cx - 2.6}" y="{cy - hh}" width="5.2" height="{2 * hh}"{A(wood, 2.2)}/>')
    d.add(f'<rect x="{cx - hw}" y="{cy - 2.6}" width="{2 * hw}" height="5.2"{A(wood, 2.2)}/>')
    shine(d, f'M{cx - 36},{cy - 14} L{cx - 24},{cy - 30} M{cx - 38},{cy - 4} L{cx - 31},{cy - 13} '
             f'M{cx + 8},{cy + 26} L{cx + 20},{cy + 10}', 2.4, 0.45)
    # striped awning on top and a sill with a flower pot
    ay = cy - hh - 10
    d.add(f'<path d="M{cx - hw - 16},{ay} L{cx + hw + 16},{ay} L{cx + hw + 16},{ay - 14} L{cx - hw - 16},{ay - 14} Z"{A("#fff4e6", 2.6)}/>')
    n = 8
    wdt = (2 * hw + 32) / n
    for k in range(n):
        x = cx - hw - 16 + k * wdt
        col = '#ff8fb1' if k % 2 == 0 else '#fff4e6'
        d.add(f'<path d="M{f(x)},{ay - 14} L{f(x + wdt)},{ay - 14} L{f(x + wdt)},{ay} Q{f(x + wdt / 2)},{ay + 9} {f(x)},{ay} Z"'
              f'{A(col, 2.2)}/>')
    d.add(f'<path d="{rect(cx - hw - 18, ay - 18, 2 * hw + 36, 6, 3)}"{A(d.vshade("#ff9fb8", ay - 18, ay - 12), 2.4)}/>')
    sy = cy + hh + 8
    d.add(f'<path d="{rect(cx - hw - 16, sy - 2, 2 * hw + 32, 10, 3)}"{A(d.linear([(0, "#fff6ea"), (1, "#e6c8aa")], 0, sy - 2, 0, sy + 8), 3)}/>')
    d.add(f'<path d="M{cx - hw - 12},{sy + 0.5} L{cx + hw + 12},{sy + 0.5}"{A(None, 1.4, "#ffffff")} stroke-opacity="0.8"/>')


def mirror_glass(d, path, x0, y0, x1, y1):
    g = d.linear([(0, '#eef9ff'), (0.55, '#cdeaf6'), (1, '#b4dcee')], x0, y0, x1, y1)
    d.add(f'<path d="{path}" fill="{g}"/>')


def mirror_arched(d, cx):
    """Tall arched mirror with a row of round bulbs: the calm area behind the head."""
    w, top, bot = 150, -112, 26
    r = w / 2
    ring = lambda ins: (f'M{f(cx - r + ins)},{f(bot - ins)} L{f(cx - r + ins)},{f(top + r)} '
                        f'A{f(r - ins)},{f(r - ins)} 0 0,1 {f(cx + r - ins)},{f(top + r)} '
                        f'L{f(cx + r - ins)},{f(bot - ins)} Z')
    d.add(f'<path d="{ring(-4)}" fill="{OL}" fill-opacity="0.12" transform="translate(3,4)"/>')
    d.add(f'<path d="{ring(0)}"{A(d.linear([(0, "#ffe08a"), (1, "#e0a24a")], 0, top, 0, bot), 3)}/>')
    d.add(f'<path d="{ring(9)}"{A("#fff0c0", 2.2)}/>')
    mirror_glass(d, ring(12), cx - r, top, cx + r, bot)
    d.add(f'<path d="{ring(12)}"{A(None, 2.2, "#d89a3a")}/>')
    # calm reflections at the edges only
    shine(d, f'M{f(cx + 40)},{f(top + 34)} L{f(cx + 56)},{f(top + 58)} M{f(cx + 44)},{f(top + 52)} L{f(cx + 56)},{f(top + 70)}', 3, 0.55)
    shine(d, f'M{f(cx - 56)},{f(bot - 40)} L{f(cx - 46)},{f(bot - 26)}', 3, 0.45)
    # bulbs around the arch
    for k in range(9):
        a = math.radians(180 + k * 180 / 8)
        bx, by = cx + (r - 4.5) * math.cos(a), top + r + (r - 4.5) * math.sin(a)
        d.add(f'<circle cx="{f(bx)}" cy="{f(by)}" r="6" fill="#fff6c8" fill-opacity="0.5"/>')
        d.add(f'<circle cx="{f(bx)}" cy="{f(by)}" r="3.6"{A("#fff6c8", 1.6)}/>')
        d.add(f'<circle cx="{f(bx - 1)}" cy="{f(by - 1)}" r="1.1" fill="#ffffff"/>')
    for y in (top + r + 22, top + r + 50):
        for bx in (cx - r + 4.5, cx + r - 4.5):
            d.add(f'<circle cx="{f(bx)}" cy="{f(y)}" r="3.6"{A("#fff6c8", 1.6)}/>')
    # small counter below
    d.add(f'<path d="{rect(cx - r - 10, bot - 4, w + 20, 9, 3)}"{A(d.vshade("#fff4e6", bot - 4, bot + 5, 0.2), 2.6)}/>')


def mirror_round(d, cx, cy=-40, r=70):
    """Round mirror in a pink frame with a bow on top."""
    d.add(f'<circle cx="{cx + 3}" cy="{cy + 4}" r="{r + 2}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}"{A(d.linear([(0, "#ffc0d4"), (1, "#e8789a")], 0, cy - r, 0, cy + r), 3)}/>')
    for k in range(24):
        a = math.radians(k * 15)
        d.add(f'<circle cx="{f(cx + (r - 5) * math.cos(a))}" cy="{f(cy + (r - 5) * math.sin(a))}" r="1.8" fill="#fff4e6" fill-opacity="0.9"/>')
    mirror_glass(d, circ(cx, cy, r - 11), cx - r, cy - r, cx + r, cy + r)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 11}"{A(None, 2.2, "#c75a80")}/>')
    shine(d, f'M{cx + 30},{cy - 40} Q{cx + 46},{cy - 28} {cx + 52},{cy - 10}', 3, 0.55)
    shine(d, f'M{cx + 38},{cy - 46} Q{cx + 44},{cy - 42} {cx + 48},{cy - 36}', 2.4, 0.5)
    by = cy - r - 2
    for sgn in (-1, 1):
        d.add(f'<path d="M{cx},{by} Q{cx + sgn * 14},{by - 16} {cx + sgn * 24},{by - 8} Q{cx + sgn * 26},{by + 4} {cx},{by} Z"'
              f'{A(d.vshade("#ff8fb1", by - 14, by + 4), 2.4)}/>')
        d.add(f'<path d="M{cx},{by + 1} Q{cx + sgn * 8},{by + 12} {cx + sgn * 12},{by + 20} L{cx + sgn * 4},{by + 16} Z"'
              f'{A("#ff8fb1", 2.2)}/>')
    d.add(f'<ellipse cx="{cx}" cy="{by}" rx="5" ry="5.5"{A("#ffb0c6", 2.2)}/>')


def mirror_oval(d, cx, cy=-38, rx=64, ry=72):
    """Oval mirror in a mint frame with a gold star on top."""
    d.add(f'<ellipse cx="{cx + 3}" cy="{cy + 4}" rx="{rx + 2}" ry="{ry + 2}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{A(d.linear([(0, "#c6eee6"), (1, "#78b4a8")], 0, cy - ry, 0, cy + ry), 3)}/>')
    d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 6}" ry="{ry - 6}"{A(None, 2, "#fff4e6")}/>')
    g = d.linear([(0, '#eef9ff'), (0.55, '#cdeaf6'), (1, '#b4dcee')], cx - rx, cy - ry, cx + rx, cy + ry)
    d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 11}" ry="{ry - 11}" fill="{g}" stroke="#5a9a8e" stroke-width="2.2"/>')
    shine(d, f'M{cx + 26},{cy - 52} Q{cx + 42},{cy - 38} {cx + 48},{cy - 18}', 3, 0.55)
    shine(d, f'M{cx - 44},{cy + 30} Q{cx - 40},{cy + 42} {cx - 32},{cy + 52}', 2.6, 0.45)
    sy = cy - ry - 4
    d.add(f'<path d="{star_path(cx, sy, 12, 5.6)}"{A(d.vshade("#ffd56b", sy - 12, sy + 10), 2.6)}/>')
    d.add(f'<circle cx="{cx - 4}" cy="{sy - 3}" r="1.8" fill="#ffffff" fill-opacity="0.85"/>')
    for sgn in (-1, 1):
        d.add(f'<path d="{star_path(cx + sgn * (rx + 2), cy + 10, 7, 3.2)}"{A("#ffd56b", 1.8)}/>')


def poster_hairstyles(d, cx, cy, w=96, h=122):
    """Poster with four drawn heads wearing different hairdos."""
    x0, y0 = cx - w / 2, cy - h / 2
    d.add(f'<path d="{rect(x0 + 3, y0 + 4, w, h, 4)}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<path d="{rect(x0, y0, w, h, 4)}"{A("#b7a4f0", 3)}/>')
    d.add(f'<path d="{rect(x0 + 6, y0 + 6, w - 12, h - 12, 2)}" fill="#fff6ea"/>')
    # corner tape
    for tx, ty, ang in ((x0 + 4, y0 + 2, -30), (x0 + w - 4, y0 + 2, 30)):
        d.add(f'<rect x="{f(tx - 8)}" y="{f(ty - 3)}" width="16" height="6" rx="1" fill="#ffd56b" fill-opacity="0.85" transform="rotate({ang} {f(tx)} {f(ty)})"/>')
    cells = [(cx - w / 4, cy - h / 4 + 2), (cx + w / 4, cy - h / 4 + 2), (cx - w / 4, cy + h / 4 - 2), (cx + w / 4, cy + h / 4 - 2)]
    skins = ['#ffd8b8', '#f0c09a', '#ffe0c8', '#d8a07a']
    hairs = ['#f29a4a', '#7a4a8a', '#ff8fb1', '#6fbdf0']
    bgs = ['#ffe6ee', '#e4f6f1', '#fff1cf', '#ece6ff']
    for i, ((hx, hy), sk, hc, bg) in enumerate(zip(cells, skins, hairs, bgs)):
        d.add(f'<path d="{rect(hx - 20, hy - 26, 40, 50, 6)}" fill="{bg}"/>')
        hy += 4
        if i == 0:   # big round curls
            for k in range(9):
                a = math.radians(-200 + k * 27.5)
                d.add(f'<circle cx="{f(hx + 14 * math.cos(a))}" cy="{f(hy - 3 + 14 * math.sin(a))}" r="6"{A(hc, 1.6)}/>')
        elif i == 1:  # ponytail with a bow
            d.add(f'<path d="M{f(hx + 10)},{f(hy - 12)} Q{f(hx + 24)},{f(hy - 10)} {f(hx + 18)},{f(hy + 12)} Q{f(hx + 14)},{f(hy)} {f(hx + 6)},{f(hy - 6)} Z"{A(hc, 1.6)}/>')
            d.add(f'<path d="M{f(hx - 12)},{f(hy - 2)} Q{f(hx - 13)},{f(hy - 17)} {f(hx)},{f(hy - 17)} Q{f(hx + 13)},{f(hy - 17)} {f(hx + 12)},{f(hy - 2)} Z"{A(hc, 1.6)}/>')
        elif i == 2:  # spiky
            pts = []
            for k in range(7):
                a = math.radians(-180 + k * 30)
                rr = 19 if k % 2 else 11
                pts.append(f'{f(hx + rr * math.cos(a))},{f(hy - 2 + rr * math.sin(a))}')
            d.add(f'<path d="M{pts[0]} L{" L".join(pts[1:])} Z"{A(hc, 1.6)}/>')
        else:         # bob
            d.add(f'<path d="M{f(hx - 14)},{f(hy + 8)} Q{f(hx - 17)},{f(hy - 18)} {f(hx)},{f(hy - 17)} Q{f(hx + 17)},{f(hy - 18)} {f(hx + 14)},{f(hy + 8)} Z"{A(hc, 1.6)}/>')
        d.add(f'<circle cx="{f(hx)}" cy="{f(hy)}" r="10"{A(sk, 1.6)}/>')
        if i == 1:
            d.add(f'<path d="M{f(hx - 10)},{f(hy - 3)} Q{f(hx - 4)},{f(hy - 12)} {f(hx + 10)},{f(hy - 5)} Q{f(hx + 9)},{f(hy - 14)} {f(hx)},{f(hy - 14)} Q{f(hx - 10)},{f(hy - 13)} {f(hx - 10)},{f(hy - 3)} Z"{A(hc, 1.2)}/>')
            d.add(f'<path d="{heart_path(hx + 9, hy - 13, 3)}"{A("#ff5f8f", 1)}/>')
        if i == 3:
            d.add(f'<path d="M{f(hx - 10)},{f(hy - 2)} Q{f(hx)},{f(hy - 9)} {f(hx + 10)},{f(hy - 2)} L{f(hx + 10)},{f(hy - 10)} Q{f(hx)},{f(hy - 14)} {f(hx - 10)},{f(hy - 10)} Z" fill="{hc}"/>')
        for ex in (-3.6, 3.6):
            d.add(f'<circle cx="{f(hx + ex)}" cy="{f(hy + 0.5)}" r="1.6" fill="{OL}"/>')
        d.add(f'<path d="M{f(hx - 3)},{f(hy + 4.5)} Q{f(hx)},{f(hy + 7)} {f(hx + 3)},{f(hy + 4.5)}"{A(None, 1.2)}/>')
        for ex in (-6, 6):
            d.add(f'<circle cx="{f(hx + ex)}" cy="{f(hy + 4)}" r="1.8" fill="#ff8fa0" fill-opacity="0.5"/>')
        d.add(f'<path d="M{f(hx - 9)},{f(hy + 22)} Q{f(hx - 8)},{f(hy + 11)} {f(hx)},{f(hy + 11)} Q{f(hx + 8)},{f(hy + 11)} {f(hx + 9)},{f(hy + 22)}"{A(light(hc, 0.4), 1.6)}/>')


def poster_badge(d, cx, cy):
    """Framed salon emblem: crossed scissors and comb on a scalloped badge."""
    w, h = 86, 96
    x0, y0 = cx - w / 2, cy - h / 2
    d.add(f'<path d="{rect(x0 + 3, y0 + 4, w, h, 10)}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<path d="{rect(x0, y0, w, h, 10)}"{A(d.vshade("#ffd56b", y0, y0 + h, 0.25), 3)}/>')
    d.add(f'<path d="{rect(x0 + 7, y0 + 7, w - 14, h - 14, 6)}"{A("#eaf7ff", 2)}/>')
    pts = []
    for k in range(32):
        a = math.radians(k * 360 / 32)
        rr = 31 if k % 2 == 0 else 28
        pts.append(f'{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}')
    d.add(f'<path d="M{" L".join(pts)} Z"{A(d.ball("#ff9fb8", cx, cy, 31), 2.4)}/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="22" fill="#fff4e6" stroke="#ffffff" stroke-width="1.4"/>')
    # comb
    d.add(f'<g transform="rotate(-35 {cx} {cy})">')
    d.add(f'<path d="{rect(cx - 5, cy - 20, 10, 40, 3)}"{A("#8fd0f0", 1.8)}/>')
    for k in range(7):
        yy = cy - 16 + k * 5
        d.add(f'<path d="M{cx + 5},{yy} L{cx + 11},{yy}"{A(None, 2.2, "#8fd0f0")}/>')
        d.add(f'<path d="M{cx + 5},{yy} L{cx + 11},{yy}"{A(None, 0.8)}/>')
    d.add('</g>')
    # scissors
    d.add(f'<g transform="rotate(35 {cx} {cy})">')
    for sgn in (-1, 1):
        d.add(f'<path d="M{cx + sgn * 2},{cy + 2} L{cx + sgn * 1},{cy - 20} L{cx - sgn * 2},{cy + 2} Z"{A("#dfe6ee", 1.6)}/>')
        d.add(f'<ellipse cx="{cx + sgn * 5}" cy="{cy + 11}" rx="4.2" ry="5.2"{A(None, 3.4, "#ff5f8f")}/>')
        d.add(f'<ellipse cx="{cx + sgn * 5}" cy="{cy + 11}" rx="4.2" ry="5.2"{A(None, 1, OL)} stroke-opacity="0.6"/>')
    d.add(f'<circle cx="{cx}" cy="{cy + 1}" r="1.8"{A("#ffd56b", 1)}/>')
    d.add('</g>')
    for sx, sy in ((x0 + 14, y0 + 14), (x0 + w - 14, y0 + 14), (x0 + 14, y0 + h - 14), (x0 + w - 14, y0 + h - 14)):
        d.add(f'<path d="{star_path(sx, sy, 5, 2.2)}"{A("#ffd56b", 1.2)}/>')


def hat_hooks(d, x0):
    """A peg rail with a straw hat, a scarf and a little bag: the dress-up corner."""
    y = -70
    d.add(f'<path d="{rect(x0, y - 5, 120, 10, 4)}"{A(d.vshade("#dca36a", y - 5, y + 5, 0.3), 2.6)}/>')
    pegs = (x0 + 18, x0 + 60, x0 + 102)
    for px in pegs:
        d.add(f'<circle cx="{px}" cy="{y}" r="3.4"{A("#ffd56b", 1.8)}/>')
    # straw hat
    hx = pegs[0]
    d.add(f'<ellipse cx="{hx}" cy="{y + 22}" rx="24" ry="8"{A(d.vshade("#ffd98a", y + 14, y + 30), 2.6)}/>')
    d.add(f'<path d="M{hx - 13},{y + 20} Q{hx - 13},{y + 2} {hx},{y + 2} Q{hx + 13},{y + 2} {hx + 13},{y + 20} Z"{A(d.vshade("#ffe29a", y + 2, y + 20), 2.6)}/>')
    d.add(f'<path d="M{hx - 13},{y + 15} Q{hx},{y + 19} {hx + 13},{y + 15} L{hx + 13},{y + 19} Q{hx},{y + 23} {hx - 13},{y + 19} Z"{A("#ff8fb1", 1.8)}/>')
    flower(d, hx + 10, y + 16, 3.2, '#fff4e6', sw=1.1)
    # scarf hanging from the middle peg
    sx = pegs[1]
    d.add(f'<path d="M{sx - 10},{y + 2} Q{sx},{y - 4} {sx + 10},{y + 2} L{sx + 12},{y + 52} L{sx + 3},{y + 50} L{sx},{y + 8} '
          f'L{sx - 3},{y + 44} L{sx - 12},{y + 46} Z"{A(d.hshade("#8fd6c8", sx - 12, sx + 12), 2.4)}/>')
    for k in range(4):
        d.add(f'<path d="M{sx + 4 + k * 0.4},{y + 18 + k * 9} L{sx + 10 + k * 0.4},{y + 18 + k * 9}"{A(None, 2, "#fff4e6")}/>')
        d.add(f'<path d="M{sx - 10 + k * 0.2},{y + 16 + k * 8} L{sx - 4 + k * 0.2},{y + 16 + k * 8}"{A(None, 2, "#fff4e6")}/>')
    # little handbag
    bx = pegs[2]
    d.add(f'<path d="M{bx - 8},{y + 22} Q{bx},{y - 6} {bx + 8},{y + 22}"{A(None, 2.6)}/>')
    d.add(f'<path d="M{bx - 16},{y + 22} L{bx + 16},{y + 22} L{bx + 13},{y + 44} Q{bx},{y + 48} {bx - 13},{y + 44} Z"{A(d.vshade("#b7a4f0", y + 22, y + 46), 2.6)}/>')
    d.add(f'<path d="{heart_path(bx, y + 33, 5)}"{A("#ff9fbe", 1.6)}/>')


def wall_picture(d, cx, cy, kind):
    """Small framed picture: a heart or a star."""
    d.add(f'<path d="{rect(cx - 19, cy - 22, 42, 48, 5)}" fill="{OL}" fill-opacity="0.12"/>')
    d.add(f'<path d="{rect(cx - 21, cy - 25, 42, 50, 5)}"{A("#8fd6c8" if kind else "#ffb0c6", 3)}/>')
    d.add(f'<path d="{rect(cx - 14, cy - 18, 28, 36, 2)}" fill="#fff6ea"/>')
    if kind:
        d.add(f'<path d="{star_path(cx, cy + 1, 11, 5)}"{A("#ffd56b", 2)}/>')
    else:
        d.add(f'<path d="{heart_path(cx, cy + 1, 10)}"{A("#ff8fb1", 2)}/>')
    d.add(f'<path d="M{cx - 10},{cy - 25} L{cx},{cy - 36} L{cx + 10},{cy - 25}"{A(None, 1.6)}/>')
    d.add(f'<circle cx="{cx}" cy="{cy - 36}" r="2.2"{A("#ffd56b", 1.2)}/>')


def hair_dryer_hood(d, cx, base):
    """Standing salon hair-dryer hood on a pole (on the floor, in front of the wainscot)."""
    d.add(f'<ellipse cx="{cx}" cy="{base + 2}" rx="26" ry="5" fill="{OL}" fill-opacity="0.15"/>')
    d.add(f'<path d="{rect(cx - 22, base - 6, 44, 8, 4)}"{A(d.vshade("#dfe6ee", base - 6, base + 2), 2.4)}/>')
    d.add(f'<rect x="{cx - 3.5}" y="{base - 96}" width="7" height="92"{A(d.hshade("#dfe6ee", cx - 3.5, cx + 3.5), 2.4)}/>')
    hy = base - 112
    d.add(f'<path d="M{cx - 30},{hy + 22} Q{cx - 32},{hy - 20} {cx},{hy - 22} Q{cx + 32},{hy - 20} {cx + 30},{hy + 22} '
          f'Q{cx},{hy + 30} {cx - 30},{hy + 22} Z"{A(d.linear([(0, "#ffc0d4"), (0.6, "#ff9fb8"), (1, "#e0688f")], cx - 30, 0, cx + 30, 0), 3)}/>')
    d.add(f'<path d="M{cx - 27},{hy + 20} Q{cx},{hy + 13} {cx + 27},{hy + 20} Q{cx},{hy + 28} {cx - 27},{hy + 20} Z"{A("#fff4e6", 2)}/>')
    shine(d, f'M{cx - 18},{hy - 10} Q{cx - 10},{hy - 17} {cx},{hy - 18}', 2.4, 0.7)
    d.add(f'<path d="{rect(cx - 5, hy + 22, 10, 8, 2)}"{A("#dfe6ee", 2)}/>')


# The pieces of the first screen that a screen's shape may leave out (rather than
# show them cut by a curtain) are sprites of their own, drawn in wall units at the
# wall's own place: name -> viewBox (x, y, w, h). The scene keeps the same boxes.
WALL_PIECES = {
    'salon_shelves_left': (8, -100, 124, 106),
    'salon_window': (314, -127, 132, 122),
    'salon_shelves_middle': (438, -116, 114, 112),
}


def shelves_left(d):
    """Shelves with bottles and towels, left of the first mirror."""
    shelf(d, 18, 120, -66)
    towel_stack(d, 42, -66, ['#ff9fbe', '#8fd0f0', '#fff4e6'])
    towel_roll(d, 72, -66, '#b7a4f0'); towel_roll(d, 88, -66, '#ffd56b'); towel_roll(d, 80, -78, '#8fd6c8')
    bottle(d, 106, -66, 3, '#ff9fbe')
    shelf(d, 14, 124, -14)
    for i, x in enumerate((28, 46, 63, 80, 97, 113)):
        bottle(d, x, -14, (0, 2, 1, 0, 3, 2)[i], BOTTLE_COLS[i])


def window_piece(d):
    """The window's frame round the wall's opening (the sky and clouds pass behind
    the wall), its awning and its sill."""
    window(d)


def sill_plant():
    """A flower pot for the window sill, its pivot under the pot's middle (the scene
    puts it at the end of the sill away from the cat)."""
    d = Doc(-16, -36, 32, 38)
    plant(d, 0, 0, 0.55, '#f29a6a')
    flower(d, 0, -22, 3.4, '#ff8fb1', sw=1.2)
    d.write('salon_sill_plant')


def shelves_middle(d):
    """Two shelves between the window and the poster."""
    shelf(d, 450, 540, -78)
    for i, x in enumerate((462, 478, 494, 511, 528)):
        bottle(d, x, -78, (2, 0, 1, 3, 2)[i], BOTTLE_COLS[(i + 3) % 8])
    shelf(d, 446, 544, -22)
    towel_stack(d, 468, -22, ['#8fd6c8', '#ffd56b', '#ff9fbe'])
    bottle(d, 495, -22, 0, '#b7a4f0'); bottle(d, 512, -22, 1, '#ff8fb1'); bottle(d, 530, -22, 2, '#8fd0f0')


def cat_shelf():
    """A little shelf with a cushion for the cat, on screens too narrow for the
    window it would sit in; the pivot is where the cat's feet go."""
    d = Doc(-26, -4, 52, 28)
    shelf(d, -22, 22, 5)
    d.add(f'<path d="{rect(-17, -1, 34, 8, 4)}"{A(d.vshade("#ffb0c6", -1, 7, 0.25), 2.2)}/>')
    d.add(f'<path d="M-12,3 L12,3"{A(None, 1.2, "#e0688f")} stroke-opacity="0.6"/>')
    for x in (-15, 15):
        d.add(f'<circle cx="{x}" cy="3" r="2.2"{A("#fff4e6", 1.2)}/>')
    d.write('salon_cat_shelf')


def wall_pieces():
    for name, draw in (('salon_shelves_left', shelves_left), ('salon_window', window_piece),
                       ('salon_shelves_middle', shelves_middle)):
        d = Doc(*WALL_PIECES[name])
        draw(d)
        d.write(name)
    window_cover()
    sill_plant()
    cat_shelf()


def salon_wall():
    d = Doc(WALL_X0, WALL_TOP, WALL_W - WALL_X0, WALL_BOT - WALL_TOP)
    wallpaper(d)
    wainscot(d)
    floor(d, -2 - 3 * 36, WALL_W + 2, SKIRT_Y + 4, WALL_BOT + 2)
    valance(d)

    # --- mirror behind the head at the start
    mirror_arched(d, MIRRORS[0])

    poster_hairstyles(d, 608, -50)

    # --- round mirror behind the head in the dress-up slots
    mirror_round(d, MIRRORS[1])

    poster_badge(d, 864, -52)
    hair_dryer_hood(d, 950, SKIRT_Y + 30)
    shelf(d, 986, 1060, -70)
    for i, x in enumerate((998, 1014, 1031, 1048)):
        bottle(d, x, -70, (1, 2, 0, 3)[i], BOTTLE_COLS[(i + 5) % 8])
    wall_picture(d, 1022, -12, 1)

    # --- oval mirror behind the head at the dress rack
    mirror_oval(d, MIRRORS[2])

    hat_hooks(d, 1212)
    shelf(d, 1214, 1334, -4)
    for i, x in enumerate((1228, 1246, 1264)):
        bottle(d, x, -4, (0, 1, 3)[i], BOTTLE_COLS[(i + 1) % 8])
    towel_stack(d, 1300, -4, ['#ffd56b', '#b7a4f0'])
    d.write('salon_wall')


def salon_floor():
    d = Doc(-230, 0, 460, 80)
    floor(d, -240, 240, 0, 80, period=37)
    d.write('salon_floor')


# --- the chair ------------------------------------------------------------------------

def chair():
    d = Doc(-85, -115, 170, 160)
    leather = '#ff8fb1'
    # base and pump column (mostly behind the table)
    d.add(f'<path d="{rect(-8, 14, 16, 20, 3)}"{A(d.hshade("#dfe6ee", -8, 8), 2.6)}/>')
    d.add(f'<ellipse cx="0" cy="38" rx="36" ry="6"{A(d.vshade("#dfe6ee", 32, 44), 2.6)}/>')
    # back
    back = rect(-62, -112, 124, 118, 34)
    d.add(f'<path d="{back}"{A(d.linear([(0, light(leather, 0.25)), (0.55, leather), (1, dark(leather, 0.2))], -62, 0, 62, 0), 3.2)}/>')
    d.add(f'<path d="{rect(-50, -100, 100, 98, 26)}" fill="{light(leather, 0.18)}" stroke="{dark(leather, 0.25)}" stroke-width="1.8"/>')
    for (bx, by) in ((-26, -78), (0, -78), (26, -78), (-13, -56), (13, -56), (-26, -34), (0, -34), (26, -34)):
        d.add(f'<circle cx="{bx}" cy="{by}" r="3"{A(dark(leather, 0.18), 1.2)}/>')
        d.add(f'<circle cx="{bx - 0.8}" cy="{by - 0.8}" r="0.9" fill="#ffffff" fill-opacity="0.7"/>')
    shine(d, 'M-44,-82 Q-44,-96 -30,-100', 3, 0.6)
    # headrest rim in gold
    d.add(f'<path d="M-34,-108 Q0,-115 34,-108"{A(None, 6, OL)}/>')
    d.add(f'<path d="M-34,-108 Q0,-115 34,-108"{A(None, 3, "#ffd56b")}/>')
    # seat cushion
    d.add(f'<path d="{rect(-66, -6, 132, 22, 10)}"{A(d.vshade(leather, -6, 16, 0.25), 3.2)}/>')
    shine(d, 'M-54,0 L40,0', 2.4, 0.6)
    # arm rests
    for sgn in (-1, 1):
        x = sgn * 70
        d.add(f'<path d="M{x - 10},{-4} L{x - 10},{-22} L{x + 10},{-22} L{x + 10},{-4} Z"{A(d.hshade("#dfe6ee", x - 10, x + 10), 2.6)}/>')
        d.add(f'<path d="{rect(x - 15, -40, 30, 18, 9)}"{A(d.vshade(leather, -40, -22, 0.25), 3)}/>')
        shine(d, f'M{x - 8},{-34} L{x + 6},{-34}', 2.2, 0.7)
    d.write('chair')


# --- the table ------------------------------------------------------------------------

TABLE_HALF = 230
SLOT_W = 444          # the slots' spacing; the front repeats every SLOT_W / 4


def table():
    d = Doc(-TABLE_HALF, 0, 2 * TABLE_HALF, 70)
    per = SLOT_W / 4
    X0, X1 = -TABLE_HALF - 20, TABLE_HALF + 20
    # front body
    d.add(f'<rect x="{X0}" y="10" width="{X1 - X0}" height="62" fill="{d.linear([(0, "#ffd6df"), (1, "#f5b5c6")], 0, 10, 0, 70)}"/>')
    # drawer panels, four per slot, centred on the slot's quarters
    k0 = math.floor((X0 + per / 2) / per) - 1
    k1 = math.ceil((X1 + per / 2) / per) + 1
    for k in range(k0, k1):
        c = -SLOT_W / 2 + per / 2 + k * per   # quarter centres: -166.5, -55.5, 55.5, 166.5
        if c + per / 2 < X0 or c - per / 2 > X1:
            continue
        d.add(f'<path d="{rect(c - 46, 22, 92, 40, 9)}" fill="#fff3ea" stroke="#d98aa2" stroke-width="2.2"/>')
        d.add(f'<path d="{rect(c - 40, 27, 80, 30, 6)}" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.8"/>')
        d.add(f'<ellipse cx="{f(c)}" cy="42" rx="7" ry="4"{A(d.vshade("#ffd56b", 38, 46, 0.3), 2)}/>')
        d.add(f'<circle cx="{f(c - 2)}" cy="40.6" r="1.2" fill="#ffffff" fill-opacity="0.8"/>')
        # a little heart between drawers
        d.add(f'<path d="{heart_path(c + per / 2, 42, 3.4)}" fill="#ff8fb1" fill-opacity="0.7"/>')
    # counter top (the table's upper face and its rounded front edge)
    d.add(f'<rect x="{X0}" y="-2" width="{X1 - X0}" height="14" fill="{d.linear([(0, "#fff6ea"), (0.45, "#f3dcc6"), (1, "#d9b89a")], 0, 0, 0, 12)}"/>')
    d.add(f'<path d="M{X0},1.5 L{X1},1.5"{A(None, 3.2)}/>')
    d.add(f'<path d="M{X0},12 L{X1},12"{A(None, 3.2)}/>')
    d.add(f'<path d="M{X0},4.5 L{X1},4.5"{A(None, 1.6, "#ffffff")} stroke-opacity="0.9"/>')
    d.add(f'<rect x="{X0}" y="13.5" width="{X1 - X0}" height="5" fill="{OL}" fill-opacity="0.14"/>')
    d.write('table')


# --- slot plaques ---------------------------------------------------------------------

PLAQUE_COLS = ['#8fd0f0', '#ff9fbe', '#b7a4f0', '#ffd56b', '#ff8fb1', '#8fd6c8', '#f7b07e', '#c9a4f0']


def plaque_icon(d, i):
    if i == 0:   # bubbles
        for cx, cy, r in ((-4, 3, 7), (5, -4, 5), (6, 6, 3.6), (-5, -7, 3)):
            d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}"{A(d.ball("#e8f8ff", cx, cy, r), 1.6)}/>')
            d.add(f'<circle cx="{f(cx - r * 0.35)}" cy="{f(cy - r * 0.35)}" r="{f(r * 0.25)}" fill="#ffffff"/>')
    elif i == 1:  # scissors
        d.add(f'<path d="M-1,3 L6,-11 L8,-10 L2,4 Z"{A("#eef3f8", 1.4)}/>')
        d.add(f'<path d="M1,3 L-6,-11 L-8,-10 L-2,4 Z"{A("#eef3f8", 1.4)}/>')
        for sgn in (-1, 1):
            d.add(f'<ellipse cx="{sgn * 5}" cy="8" rx="4" ry="4.4"{A(None, 4.4)}/>')
            d.add(f'<ellipse cx="{sgn * 5}" cy="8" rx="4" ry="4.4"{A(None, 2.2, "#ff5f8f")}/>')
        d.add(f'<circle cx="0" cy="3" r="1.5"{A("#ffd56b", 1)}/>')
    elif i == 2:  # curls and a wave
        d.add(f'<path d="M-2,-9 C-12,-9 -12,4 -4,4 C2,4 2,-3 -3,-3 C-6,-3 -6,0 -4,0.5"{A(None, 4.6)}/>')
        d.add(f'<path d="M-2,-9 C-12,-9 -12,4 -4,4 C2,4 2,-3 -3,-3 C-6,-3 -6,0 -4,0.5"{A(None, 2.4, "#f29a4a")}/>')
        d.add(f'<path d="M2,-10 Q7,-7 4,-2 Q1,3 6,6 Q10,9 6,12"{A(None, 4.6)}/>')
        d.add(f'<path d="M2,-10 Q7,-7 4,-2 Q1,3 6,6 Q10,9 6,12"{A(None, 2.4, "#ff8fb1")}/>')
    elif i == 3:  # palette
        d.add('<g transform="scale(0.86)">')
        d.add(f'<path d="M0,-11 C9,-11 13,-4 12,2 C11,7 6,5 4,7 C2,9 5,12 1,12 C-7,12 -12,6 -12,0 C-12,-6 -7,-11 0,-11 Z"'
              f'{A(d.vshade("#fff0d0", -11, 12), 1.8)}/>')
        d.add(f'<circle cx="-1" cy="5" r="2.2" fill="#ffffff" stroke="{OL}" stroke-width="1.2"/>')
        for (cx, cy, c) in ((-6, -4, '#ff5f8f'), (-1, -7, '#ffd56b'), (5, -6, '#6fbdf0'), (8, 0, '#7fd06a'), (-7, 3, '#b07af0')):
            d.add(f'<circle cx="{cx}" cy="{cy}" r="2.4"{A(c, 1)}/>')
        d.add('</g>')
    elif i == 4:  # necklace
        d.add(f'<path d="M-10,-9 Q-10,4 0,6 Q10,4 10,-9"{A(None, 1.4)}/>')
        for k in range(9):
            t = k / 8
            a = math.radians(180 - 180 * t)
            x, y = 10 * math.cos(a), -9 + 14 * math.sin(a) * 1.0
            d.add(f'<circle cx="{f(-x)}" cy="{f(y)}" r="2.1"{A("#fff4f8", 1.1)}/>')
        d.add(f'<path d="{heart_path(0, 9.5, 4.2)}"{A("#ff5f8f", 1.4)}/>')
    elif i == 5:  # glasses
        d.add(f'<path d="M-3,-1 Q0,-4 3,-1"{A(None, 2.2)}/>')
        for sgn in (-1, 1):
            d.add(f'<circle cx="{sgn * 7}" cy="1" r="5.6"{A("#d8f0ff", 2.4)} fill-opacity="0.9"/>')
            d.add(f'<path d="M{sgn * 12.4},-0.5 L{sgn * 14},-4"{A(None, 2.2)}/>')
            shine(d, f'M{sgn * 7 - 3},-0.6 Q{sgn * 7 - 2},-3 {sgn * 7 + 0.5},-3.4', 1.2, 0.9)
    elif i == 6:  # top hat
        d.add(f'<ellipse cx="0" cy="7" rx="13" ry="3.6"{A("#5a4a7a", 2)}/>')
        d.add(f'<path d="M-8,7 L-7,-10 Q0,-12 7,-10 L8,7 Q0,9 -8,7 Z"{A(d.hshade("#6a5a8a", -8, 8), 2)}/>')
        d.add(f'<path d="M-7.6,1.5 Q0,3.5 7.6,1.5 L7.8,5 Q0,7 -7.8,5 Z"{A("#ff5f8f", 1.2)}/>')
        shine(d, 'M-4,-7 L-4.5,-1', 1.4, 0.5)
    else:         # dress
        d.add(f'<path d="M-4,-11 L-6,-6 L-5,-2 L-12,10 Q0,13 12,10 L5,-2 L6,-6 L4,-11 Q0,-8 -4,-11 Z"'
              f'{A(d.vshade("#ff8fb1", -11, 12), 1.8)}/>')
        d.add(f'<path d="M-5,-2 Q0,0 5,-2"{A(None, 1.4)}/>')
        for (x, y) in ((-4, 6), (3, 4), (0, 9), (6, 9)):
            d.add(f'<circle cx="{x}" cy="{y}" r="1" fill="#ffffff"/>')


def table_slot(i):
    d = Doc(-20, -20, 40, 40)
    c = PLAQUE_COLS[i]
    d.add(f'<circle cx="0.8" cy="1.4" r="18.4" fill="{OL}" fill-opacity="0.14"/>')
    d.add(f'<circle cx="0" cy="0" r="17.8"{A(d.vshade("#ffd56b", -18, 18, 0.3), 2.2)}/>')
    d.add(f'<circle cx="0" cy="0" r="13.8"{A(d.radial([(0, light(c, 0.55)), (0.7, light(c, 0.15)), (1, c)], -4, -5, 18), 1.2)}/>')
    for k in range(8):
        a = math.radians(22.5 + k * 45)
        d.add(f'<circle cx="{f(15.7 * math.cos(a))}" cy="{f(15.7 * math.sin(a))}" r="0.9" fill="#fff8e0"/>')
    d.add('<g transform="scale(0.84)">')
    plaque_icon(d, i)
    d.add('</g>')
    d.write(f'table_slot_{i}')


# --- photo frame, backdrops, flash, glow ------------------------------------------------

def photo_frame():
    d = Doc(-150, -115, 300, 230)
    outer = rect(-146, -108, 292, 216, 20)
    inner = rect(-125, -90, 250, 180)
    d.add(f'<path d="{rect(-143, -103, 292, 216, 20)} {inner}" fill-rule="evenodd" fill="{OL}" fill-opacity="0.18"/>')
    d.add(f'<path d="{outer} {inner}" fill-rule="evenodd"{A(d.linear([(0, "#ffe08a"), (0.5, "#ffd56b"), (1, "#e0a24a")], 0, -104, 0, 104), 3.4)}/>')
    d.add(f'<path d="{rect(-139, -101, 278, 202, 14)} {rect(-130, -95, 260, 190, 6)}" fill-rule="evenodd" fill="#ffb0c6"/>')
    d.add(f'<path d="{rect(-139, -101, 278, 202, 14)}"{A(None, 1.6, "#fff4e6")}/>')
    d.add(f'<path d="{rect(-130, -95, 260, 190, 6)}"{A(None, 1.6, "#e0688f")}/>')
    d.add(f'<path d="{inner}"{A(None, 3)}/>')
    # dots along the pink band
    for x in range(-118, 121, 16):
        for y in (-98, 98):
            d.add(f'<circle cx="{x}" cy="{y}" r="1.4" fill="#fff4e6"/>')
    for y in range(-80, 81, 16):
        for x in (-134.5, 134.5):
            d.add(f'<circle cx="{x}" cy="{y}" r="1.4" fill="#fff4e6"/>')
    shine(d, 'M-142,-60 Q-143,-104 -100,-105', 2, 0.8)
    # corner hearts and stars
    for sx, sy, k in ((-136, -98, 0), (136, -98, 1), (-136, 98, 1), (136, 98, 0)):
        if k == 0:
            d.add(f'<path d="{heart_path(sx, sy, 12)}"{A(d.vshade("#ff8fb1", sy - 11, sy + 11), 2.8)}/>')
            d.add(f'<circle cx="{sx - 5}" cy="{sy - 5}" r="2.2" fill="#ffffff" fill-opacity="0.8"/>')
        else:
            d.add(f'<path d="{star_path(sx, sy, 15, 7)}"{A(d.vshade("#ffe27a", sy - 15, sy + 12), 2.8)}/>')
            d.add(f'<circle cx="{sx - 3}" cy="{sy - 4}" r="2" fill="#ffffff" fill-opacity="0.85"/>')
    # bow at the top
    by = -102
    for sgn in (-1, 1):
        d.add(f'<path d="M0,{by} Q{sgn * 6},{by + 14} {sgn * 12},{by + 24} L{sgn * 20},{by + 20} Q{sgn * 12},{by + 10} {sgn * 4},{by} Z"{A("#ff6f9f", 2.4)}/>')
        d.add(f'<path d="M0,{by} Q{sgn * 18},{by - 13} {sgn * 30},{by - 6} Q{sgn * 32},{by + 8} 0,{by} Z"{A(d.vshade("#ff8fb1", by - 12, by + 8), 2.6)}/>')
        shine(d, f'M{sgn * 10},{by - 3} Q{sgn * 18},{by - 7} {sgn * 24},{by - 4}', 1.8, 0.7)
    d.add(f'<ellipse cx="0" cy="{by}" rx="7" ry="7.5"{A("#ffb0c6", 2.6)}/>')
    d.write('photo_frame')


def backdrop(i):
    d = Doc(-125, -90, 250, 180)
    box = rect(-125, -90, 250, 180)
    if i == 0:   # starry night in soft violet and pink
        d.add(f'<path d="{box}" fill="{d.linear([(0, "#6a5ac8"), (0.55, "#a27ad8"), (1, "#f7a8c8")], 0, -90, 0, 90)}"/>')
        d.add(f'<circle cx="0" cy="-10" r="110" fill="{d.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0, -10, 110)}"/>')
        import random
        rnd = random.Random(7)
        for k in range(40):
            x, y = rnd.uniform(-120, 120), rnd.uniform(-86, 70)
            d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(0.6, 1.4))}" fill="#fff8e0" fill-opacity="{f(rnd.uniform(0.5, 0.9))}"/>')
        for (x, y, r, rot) in ((-96, -60, 13, -10), (-46, -74, 8, 12), (62, -66, 11, 8), (104, -30, 8, -14), (-104, 8, 9, 16),
                               (96, 30, 12, -6), (-78, 54, 8, 0), (40, 66, 7, 20), (-30, -40, 5, 0), (28, -38, 5, 10)):
            d.add(f'<path d="{star_path(x, y, r, r * 0.48, rot=-90 + rot)}"{A(d.vshade("#ffe27a", y - r, y + r, 0.3), 2.2 if r > 6 else 1.6)}/>')
            d.add(f'<circle cx="{f(x - r * 0.2)}" cy="{f(y - r * 0.25)}" r="{f(r * 0.15)}" fill="#ffffff" fill-opacity="0.85"/>')
        # moon
        d.add(f'<path d="M-4,-78 A22,22 0 1,0 20,-54 A17,17 0 1,1 -4,-78 Z"{A("#fff2b0", 2.4)}/>')
        d.add(f'<path d="M-38,90 Q-20,70 0,74 Q24,66 46,80 Q70,70 90,80 L125,76 L125,90 Z" fill="#f0b8d8" fill-opacity="0.6"/>')
    elif i == 1:  # balloons in a sunny sky
        d.add(f'<path d="{box}" fill="{d.linear([(0, "#6fbdf0"), (0.6, "#a8dcfa"), (1, "#e2f5ff")], 0, -90, 0, 90)}"/>')
        for (x, y, s) in ((-70, 50, 1.2), (60, 64, 1.0), (0, -70, 0.8), (-110, -30, 0.8), (110, -10, 0.9)):
            p = (f'M{f(x - 22 * s)},{f(y + 6 * s)} Q{f(x - 26 * s)},{f(y - 8 * s)} {f(x - 12 * s)},{f(y - 8 * s)} '
                 f'Q{f(x - 6 * s)},{f(y - 20 * s)} {f(x + 6 * s)},{f(y - 14 * s)} Q{f(x + 20 * s)},{f(y - 18 * s)} {f(x + 22 * s)},{f(y - 4 * s)} '
                 f'Q{f(x + 30 * s)},{f(y + 6 * s)} {f(x + 18 * s)},{f(y + 10 * s)} L{f(x - 16 * s)},{f(y + 10 * s)} Q{f(x - 26 * s)},{f(y + 10 * s)} {f(x - 22 * s)},{f(y + 6 * s)} Z')
            d.add(f'<path d="{p}" fill="#ffffff" fill-opacity="0.9" stroke="#b8d8ee" stroke-width="1.6"/>')
        balloons = ((-92, -44, '#ff8fb1'), (-62, -20, '#ffd56b'), (-100, 10, '#8fd6c8'), (84, -52, '#b7a4f0'),
                    (104, -12, '#ff6f7f'), (70, 0, '#7fd06a'), (-40, -60, '#6fa8f0'), (42, -70, '#f7b07e'))
        for (x, y, c) in balloons:
            d.add(f'<path d="M{x},{y + 17} Q{x - 5},{y + 34} {x + 2},{y + 50} Q{x + 6},{y + 62} {x + 1},{y + 80}"{A(None, 1.2, "#7a6a7a")}/>')
        for (x, y, c) in balloons:
            d.add(f'<ellipse cx="{x}" cy="{y}" rx="13" ry="16"{A(d.ball(c, x, y, 15), 2.4)}/>')
            d.add(f'<path d="M{x - 3},{y + 15} L{x + 3},{y + 15} L{x + 4},{y + 19} L{x - 4},{y + 19} Z"{A(c, 1.6)}/>')
            d.add(f'<ellipse cx="{x - 5}" cy="{y - 7}" rx="3" ry="5" fill="#ffffff" fill-opacity="0.7" transform="rotate(20 {x - 5} {y - 7})"/>')
        for x in range(-120, 130, 30):
            d.add(f'<path d="M{x},-90 L{x + 15},-90 L{x + 7.5},-76 Z"{A("#ff8fb1" if (x // 30) % 2 else "#ffd56b", 1.6)}/>')
        d.add(f'<path d="M-125,-90 L125,-90"{A(None, 1.8)}/>')
    else:         # flowers on a green hill under a pale sky
        d.add(f'<path d="{box}" fill="{d.linear([(0, "#fff1c8"), (0.5, "#ffe0ea"), (1, "#ffd0e0")], 0, -90, 0, 90)}"/>')
        d.add(f'<circle cx="86" cy="-56" r="44" fill="{d.radial([(0, "#fff6c0", 0.9), (1, "#fff6c0", 0)], 86, -56, 44)}"/>')
        d.add(f'<circle cx="86" cy="-56" r="16"{A("#ffe27a", 2.2, "#f5b84a")}/>')
        d.add(f'<path d="M-125,30 Q-60,6 0,24 Q60,40 125,16 L125,90 L-125,90 Z"{A(d.vshade("#a8e07a", 10, 90, 0.25), 2.6)}/>')
        d.add(f'<path d="M-125,62 Q-40,44 30,60 Q90,72 125,54 L125,90 L-125,90 Z"{A(d.vshade("#8fd06a", 44, 90, 0.2), 2.4)}/>')
        import random
        rnd = random.Random(3)
        cols = ['#ff8fb1', '#ffd56b', '#b7a4f0', '#ff6f7f', '#8fd0f0', '#fff4e6']
        spots = [(-104, 40), (-78, 28), (-50, 46), (-18, 34), (14, 42), (46, 48), (80, 36), (108, 30),
                 (-110, 76), (-70, 70), (-30, 80), (6, 72), (40, 84), (74, 76), (110, 70)]
        for k, (x, y) in enumerate(spots):
            x += rnd.uniform(-5, 5)
            r = 4.5 if y < 60 else 6
            d.add(f'<path d="M{f(x)},{f(y)} L{f(x)},{f(y + 12)}"{A(None, 2.2, "#5fb04c")}/>')
            flower(d, x, y, r, cols[k % len(cols)], sw=1.5)
        for (x, y) in ((-60, -40), (-20, -62), (30, -30)):
            for sgn in (-1, 1):
                d.add(f'<ellipse cx="{x + sgn * 5}" cy="{y}" rx="5" ry="3.4"{A("#ff9fbe", 1.4)} transform="rotate({sgn * 30} {x + sgn * 5} {y})"/>')
            d.add(f'<path d="M{x},{y - 3} L{x},{y + 3}"{A(None, 2)}/>')
    d.add(f'<path d="{box}" fill="none" stroke="{OL}" stroke-width="1" stroke-opacity="0.3"/>')
    d.write(f'photo_backdrop_{i}')


def flash():
    d = Doc(-100, -100, 200, 200)
    g = d.radial([(0, '#ffffff', 1), (0.35, '#ffffff', 0.85), (0.7, '#ffffff', 0.3), (1, '#ffffff', 0)], 0, 0, 100)
    d.add(f'<circle cx="0" cy="0" r="100" fill="{g}"/>')
    d.write('flash')


def glow():
    d = Doc(-130, -130, 260, 260)
    rays = d.radial([(0, '#fff2a8', 0.95), (0.45, '#ffd56b', 0.6), (1, '#ffb84a', 0)], 0, 0, 130)
    n = 16
    p = []
    for k in range(n):
        a0 = math.radians(k * 360 / n - 6)
        a1 = math.radians(k * 360 / n + 6)
        r = 130 if k % 2 == 0 else 104
        p.append(f'M0,0 L{f(r * math.cos(a0))},{f(r * math.sin(a0))} L{f(r * math.cos(a1))},{f(r * math.sin(a1))} Z')
    d.add(f'<path d="{" ".join(p)}" fill="{rays}"/>')
    core = d.radial([(0, '#fffbe0', 1), (0.4, '#ffe58a', 0.7), (1, '#ffc85a', 0)], 0, 0, 76)
    d.add(f'<circle cx="0" cy="0" r="76" fill="{core}"/>')
    d.write('glow')


def build_all():
    salon_wall(); wall_pieces(); salon_floor(); chair(); table()
    for i in range(8): table_slot(i)
    photo_frame()
    for i in range(3): backdrop(i)
    flash(); glow()


# --- previews ---------------------------------------------------------------------------

SV = os.environ.get('SVGSHEET', 'build/svgsheet')
NECK_Y = 0.2        # the salon character's neck
SEAT_Y = -0.5       # chair seat top
TABLE_Y = -0.6      # table top
HALF_W = 2.22       # half screen width at 16:9


def preview_lines(key='rabbit', dress=1, slot=0.0):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import hairdo
    wall_x = -HALF_W - slot * (WALL_W - 2 * HALF_W * 100) / 100 / 7
    wx, wy = wall_x + WINDOW_X / 100, -WINDOW_Y / 100
    lines = [f'window_sky {wx:.3f} {wy:.3f} 0 1 1',
             f'cloud_1 {wx - 0.12:.3f} {wy + 0.12:.3f} 0 1 1',
             f'salon_wall {wall_x:.3f} 0 0 1 1'] + [f'{p} {wall_x:.3f} 0 0 1 1' for p in WALL_PIECES] + [
             f'salon_sill_plant {wall_x + (WINDOW_X + 30) / 100:.3f} {-(WINDOW_Y + WINDOW_HH + 6) / 100:.2f} 0 1 1',
             f'chair 0 {SEAT_Y} 0 1 1']
    lines += hairdo.compose_lines(key, dress, ox=0.0, oy=NECK_Y)
    for k in (-1, 0, 1):
        lines.append(f'table {k * SLOT_W / 100:.2f} {TABLE_Y} 0 1 1')
    lines.append(f'table_slot_0 {-1.95} {-0.75} 0 1 1')
    return lines


def run(lines, out, px, view):
    path = '/tmp/salon_compose.txt'
    open(path, 'w').write('\n'.join(lines) + '\n')
    subprocess.run([SV, '--compose', path, out, str(px), '--view', *map(str, view), '--dir', ART], check=True)


if __name__ == '__main__':
    build_all()
    if len(sys.argv) > 1 and sys.argv[1] == 'preview':
        run(preview_lines(), 'docs/art/salon_preview.png', 230, (-HALF_W, -1.25, HALF_W, 1.25))
        wall = [f'window_sky {WINDOW_X / 100:.2f} {-WINDOW_Y / 100:.2f} 0 1 1', 'salon_wall 0 0 0 1 1']
        wall += [f'{p} 0 0 0 1 1' for p in WALL_PIECES]
        wall.append(f'salon_sill_plant {(WINDOW_X + 30) / 100:.2f} {-(WINDOW_Y + WINDOW_HH + 6) / 100:.2f} 0 1 1')
        run(wall, 'docs/art/salon_wall.png', 100, (WALL_X0 / 100, -1.3, WALL_W / 100, 1.3))
