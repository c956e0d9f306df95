"""The three strand forms: hair_D (straight), hair_S (spiral curls), hair_W (waves).

Each strand hangs from its root at the user-space origin (the sprite's pivot), about
44 units long and 12 to 15 wide, so a strand swapped for another form stays in place.
The root tapers to a point that tucks under the scalp; the tip ends soft and round.
Three placeholder colours are recoloured per hair colour when the game loads them:
BASE, SHADE and HIGH (see hairdo.TONES).

    python3 tools/art/hair.py
"""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import write_svg

OUT = 'assets/art/'
OL = '#4a2a2a'
BASE, SHADE, HIGH = '#ff00ff', '#b000b0', '#ff99ff'
LENGTH = 43.0     # root to tip
OUTLINE = 1.8
ROOT = 3.2         # the root's rounded point starts just under the pivot


def f(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def head(vb):
    x, y, w, h = vb
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">\n'


def grad(gid, x1, x2):
    """Across the strand: lit on the left, shaded on the right."""
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="0" x2="{f(x2)}" y2="0">'
            f'<stop offset="0" stop-color="{HIGH}"/><stop offset="0.4" stop-color="{BASE}"/>'
            f'<stop offset="1" stop-color="{SHADE}"/></linearGradient>\n')


def root_taper(t, full=0.16, start=0.3):
    """0..1 widening of the root: a narrow point at t 0 that reaches full width at `full`."""
    if t >= full: return 1.0
    u = t / full
    return start + (1 - start) * math.sin(u * math.pi / 2)


def tip_taper(t, power=0.7):
    """Narrows towards the tip but never to a point: the end is rounded off."""
    return 0.35 + 0.65 * (1 - t) ** power


def outline_path(centre, width, n=72):
    """A closed lock around a centre line: both sides offset along the normal, a
    rounded cap at the root and at the tip."""
    pts = [centre(i / n) for i in range(n + 1)]
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(0, i - 1)]; b = pts[min(n, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]; L = math.hypot(dx, dy) or 1.0
        nx, ny = dy / L, -dx / L          # left normal for a line running down
        w = width(i / n)
        left.append((x - nx * w, y - ny * w)); right.append((x + nx * w, y + ny * w))
    # Round caps: a quadratic through a point beyond each end along the line.
    def beyond(i, j, k):
        (x0, y0), (x1, y1) = pts[i], pts[j]
        dx, dy = x0 - x1, y0 - y1; L = math.hypot(dx, dy) or 1.0
        return x0 + dx / L * k, y0 + dy / L * k
    tx, ty = beyond(n, n - 1, width(1.0) * 1.9)
    rx, ry = beyond(0, 1, width(0.0) * 1.3)
    d = f'M {f(right[0][0])} {f(right[0][1])} '
    d += ' '.join(f'L {f(x)} {f(y)}' for x, y in right[1:])
    d += f' Q {f(tx)} {f(ty)} {f(left[-1][0])} {f(left[-1][1])} '
    d += ' '.join(f'L {f(x)} {f(y)}' for x, y in reversed(left[:-1]))
    d += f' Q {f(rx)} {f(ry)} {f(right[0][0])} {f(right[0][1])} Z'
    return d


def along(centre, width, off, t0, t1, n=30):
    """A line that follows the lock at `off` (-1 left edge .. 1 right edge)."""
    pts = []
    for i in range(n + 1):
        t = t0 + (t1 - t0) * i / n
        x, y = centre(t)
        a = centre(max(0.0, t - 0.01)); b = centre(min(1.0, t + 0.01))
        dx, dy = b[0] - a[0], b[1] - a[1]; L = math.hypot(dx, dy) or 1.0
        nx, ny = dy / L, -dx / L
        w = width(t) * off
        pts.append((x + nx * w, y + ny * w))
    return 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)


def stroke(d, col, w, op=1.0):
    o = f' opacity="{f(op)}"' if op < 1 else ''
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"{o}/>\n'


def lock(d, fill='url(#g)'):
    return (f'<path d="{d}" fill="{fill}" stroke="{OL}" stroke-width="{f(OUTLINE)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n')


# --- straight: a lock that leaves the scalp narrow, is fullest a third of the way
# down and thins to a fine, softly rounded tip with a small flick; a long highlight runs down
# its lit side and two thin strand lines down the rest.
def straight():
    s = head((-9, -3, 18, 50))
    s += '<defs>' + grad('g', -6, 6) + '</defs>\n'
    def c(t): return (1.6 * t ** 3, ROOT + t * (LENGTH - ROOT))
    def w(t): return 5.4 * root_taper(t, 0.22, 0.45) * (0.15 + 0.85 * (1 - t ** 1.7) ** 0.7)
    s += lock(outline_path(c, w))
    s += stroke(along(c, w, 0.52, 0.22, 0.84), SHADE, 1.3)
    s += stroke(along(c, w, -0.45, 0.14, 0.7), HIGH, 1.9)
    s += stroke(along(c, w, -0.02, 0.3, 0.58), HIGH, 0.9, 0.8)
    s += stroke(along(c, w, 0.18, 0.6, 0.9), SHADE, 0.9, 0.8)
    s += '</svg>\n'
    write_svg(OUT + 'hair_D.svg', s, 'hair.py')


# --- spiral curls: a springy ringlet drawn as a ribbon wound round a helix: the
# turns behind in shade, the turns in front lit with a highlight, narrowing
# towards a soft end, so it reads as a curl that could bounce.
def spiral():
    s = head((-10, -3, 20, 50))
    s += '<defs>' + grad('g', -7, 7) + '</defs>\n'
    root_len = 6.0
    turns = 4.25
    th_end = turns * 2 * math.pi
    def at(th):
        u = th / th_end
        R = 5.4 - 1.6 * u
        y = root_len + (LENGTH - root_len - 3.0) * u + 1.6 * math.cos(th) * (1 - 0.3 * u)
        return R * math.sin(th), y
    def ribbon(u): return 3.9 - 1.3 * u
    # the root: a short taper from the scalp down into the first turn
    def c(t): return (0.0, ROOT * 0.6 + t * (root_len + 2.0))
    def w(t): return 3.2 * root_taper(t, 0.7, 0.5)
    s += lock(outline_path(c, w, 12))
    def seg(a, b, n=14):
        pts = [at(a + (b - a) * i / n) for i in range(n + 1)]
        return 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)
    # front half-turns are those where cos > 0 (th near 2k pi); back ones near (2k+1) pi
    backs, fronts = [], []
    k = 0
    while True:
        a = (2 * k - 0.5) * math.pi; b = (2 * k + 0.5) * math.pi
        if a >= th_end: break
        fronts.append((max(0.0, a), min(th_end, b)))
        a2, b2 = b, b + math.pi
        if a2 < th_end: backs.append((a2, min(th_end, b2)))
        k += 1
    for a, b in backs:
        wd = ribbon(((a + b) / 2) / th_end)
        s += stroke(seg(a, b), OL, wd + 2 * OUTLINE)
        s += stroke(seg(a, b), SHADE, wd)
    for a, b in fronts:
        wd = ribbon(((a + b) / 2) / th_end)
        s += stroke(seg(a, b), OL, wd + 2 * OUTLINE)
        s += f'<path d="{seg(a, b)}" fill="none" stroke="url(#g)" stroke-width="{f(wd)}" stroke-linecap="round"/>\n'
    for a, b in fronts:
        m = (a + b) / 2
        wd = ribbon(m / th_end)
        s += stroke(seg(m - 0.55, m + 0.25, 6), HIGH, max(1.0, wd * 0.32))
    s += '</svg>\n'
    write_svg(OUT + 'hair_S.svg', s, 'hair.py')


# --- waves: a lock that swings in two soft S-bends and thins to a fine tip; the
# light catches the outer side of every bend, and a shade line runs along the
# inner side.
def wave():
    s = head((-10, -3, 20, 50))
    s += '<defs>' + grad('g', -8, 8) + '</defs>\n'
    def c(t):
        amp = 3.2 * min(1.0, t * 3.0)
        return (amp * math.sin(t * 2.0 * 2 * math.pi), ROOT + t * (LENGTH - ROOT))
    def w(t): return 5.2 * root_taper(t, 0.18, 0.45) * (0.16 + 0.84 * (1 - t ** 1.7) ** 0.7)
    s += lock(outline_path(c, w, 90))
    s += stroke(along(c, w, 0.5, 0.16, 0.88), SHADE, 1.2)
    # a highlight on each bend, on the side it bulges to
    for k in range(4):
        t0 = 0.1 + k * 0.25
        side = -0.42 if k % 2 == 0 else 0.1
        s += stroke(along(c, w, side, t0, min(0.88, t0 + 0.12), 10), HIGH, 1.7 if k < 3 else 1.2)
    s += '</svg>\n'
    write_svg(OUT + 'hair_W.svg', s, 'hair.py')


if __name__ == '__main__':
    straight(); spiral(); wave()
