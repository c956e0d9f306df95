"""The eight monsters, each its own body from head to toe, in one style.

Units are SVG user units of the body frame (100 = one world unit), y down, the
neck at the origin. Each body is drawn by its own function from shared parts in
lib.py; each monster's five outfits are in OUTFITS (boy looks for even indices,
girl looks for odd ones) and are cut to its own torso, arms and legs.
"""
from lib import *
import dresses as D
import hairdo


class Char:
    def __init__(self, **kw):
        self.__dict__.update(kw)
        self.T = Torso(self.sw, self.hw, top=-2, ys=self.ys, yh=self.yh, bot=self.tbot)
        T = self.T
        self.arms = []
        for s in (-1, 1):
            sy = self.shoulder_y
            sh = (s*(T.w(sy + 1) - self.aw*0.55), sy)
            hand = (s*(T.w(sy + 1) + self.reach), self.hand_y)
            ctrl = (s*(T.w(sy + 1) + self.reach*self.elbow), sy + 3)
            self.arms.append(Arm(s, sh, ctrl, hand, self.aw))


def body_shape(d, C, fill):
    d.add(path(poly(C.T.outline()), fill))


def skin_fill(d, C, cx=None, cy=10, r=None):
    T = C.T
    return d.radial(C.skin.base, -T.sw*0.4 if cx is None else cx, cy, r or max(T.hw, T.sw)*2.2, shade=C.skin.shade)


def draw_arms(d, C, hand=None, hand_style='round'):
    for a in C.arms:
        d.add(curve(a.d(), OL, a.w + 2*SW))
        d.add(curve(a.d(), C.skin.base, a.w))
        d.add(curve(a.d(0.85, 0.1), light(C.skin.base, 0.25), a.w*0.3, 'opacity="0.6"'))
        hx, hy = a.h
        hc = hand or C.skin.base
        if hand_style == 'hoof':
            d.add(path(f'M {f(hx - a.w*0.7)} {f(hy - 4)} L {f(hx + a.w*0.7)} {f(hy - 4)} L {f(hx + a.w*0.8)} {f(hy + 7)} '
                       f'Q {f(hx)} {f(hy + 10)} {f(hx - a.w*0.8)} {f(hy + 7)} Z', d.vshade(hc, hy - 4, hy + 9)))
            d.add(line([(hx, hy + 1), (hx, hy + 8.5)], OL, 2))
        elif hand_style == 'big':
            d.add(path(f'M {f(hx - a.w*0.85)} {f(hy - 6)} Q {f(hx)} {f(hy - 10)} {f(hx + a.w*0.85)} {f(hy - 6)} '
                       f'L {f(hx + a.w*0.9)} {f(hy + 7)} Q {f(hx)} {f(hy + 13)} {f(hx - a.w*0.9)} {f(hy + 7)} Z',
                       d.radial(hc, hx - 4, hy - 4, a.w*1.4, shade=C.skin.shade)))
            for k in (-1, 0, 1):
                d.add(line([(hx + k*a.w*0.42, hy + 5), (hx + k*a.w*0.42, hy + 9)], OL, 1.6))
            d.add(ellipse(hx - a.side*a.w*0.95, hy - 1, 4.2, 5.4, hc, 2.4))
        elif hand_style == 'straw':
            D_straw(d, hx, hy, 5, 24, 12, 90 - a.side*35)
        else:
            d.add(circle(hx + a.side*1, hy + 2, a.w*0.72, d.radial(hc, hx - 3, hy - 2, a.w, shade=C.skin.shade), SW))
            d.add(ellipse(hx - a.side*a.w*0.62, hy - 1, 3.4, 4.4, hc, 2.4))


def draw_legs(d, C, col=None, foot=None, style='round'):
    col = col or C.skin.base
    y0, y1, dx, w = C.leg_top, C.leg_bot, C.ldx, C.lw
    for s in (-1, 1):
        x = s*dx
        d.add(path(f'M {f(x-w/2)} {f(y0)} L {f(x-w/2)} {f(y1)} L {f(x+w/2)} {f(y1)} L {f(x+w/2)} {f(y0)} Z',
                   d.linear([(0, light(col, 0.15)), (0.6, col), (1, mix(col, C.skin.shade, 0.3))], 0, y0, 0, y1)))
    fc = foot or col
    for s in (-1, 1):
        x = s*(dx + 3)
        if style == 'boot':
            d.add(path(f'M {f(x - w*0.62)} {f(y1 - 8)} L {f(x + w*0.55)} {f(y1 - 8)} L {f(x + w*0.62)} {f(y1 + 2)} '
                       f'Q {f(x + s*w*0.9 + w*0.1)} {f(y1 + 4)} {f(x + s*w*0.8)} {f(y1 + 10)} L {f(x - s*w*0.75)} {f(y1 + 10)} Z',
                       d.vshade(fc, y1 - 8, y1 + 10)))
            d.add(line([(x - w*0.7, y1 + 10), (x + w*0.9, y1 + 10)], OL, 4))
        elif style == 'hoof':
            d.add(path(f'M {f(x - w*0.62)} {f(y1 - 2)} L {f(x + w*0.62)} {f(y1 - 2)} L {f(x + w*0.7)} {f(y1 + 9)} '
                       f'L {f(x - w*0.7)} {f(y1 + 9)} Z', d.vshade(fc, y1 - 2, y1 + 9)))
            d.add(line([(x, y1 + 1), (x, y1 + 9)], OL, 2.2))
        elif style == 'long':
            d.add(ellipse(x + s*6, y1 + 4, w*1.25, 8, d.radial(fc, x + s*2, y1, 22, shade=C.skin.shade)))
            d.add(ellipse(x + s*9, y1 + 5, 6, 3.2, C.pads, 0, None, 'opacity="0.9"'))
        elif style == 'point':
            d.add(path(f'M {f(x - w*0.7)} {f(y1 - 3)} Q {f(x)} {f(y1 - 7)} {f(x + w*0.7)} {f(y1 - 3)} '
                       f'Q {f(x + s*w*1.5)} {f(y1 + 2)} {f(x + s*w*1.6)} {f(y1 - 5)} Q {f(x + s*w*1.4)} {f(y1 + 9)} {f(x)} {f(y1 + 8)} '
                       f'Q {f(x - w*0.8)} {f(y1 + 7)} {f(x - w*0.7)} {f(y1 - 3)} Z', d.vshade(fc, y1 - 6, y1 + 9)))
        elif style == 'straw':
            D_straw(d, x - s*3, y1 - 2, 6, 20, 11, 90)
            d.add(path(f'M {f(x - s*3 - w*0.7)} {f(y1 - 6)} L {f(x - s*3 + w*0.7)} {f(y1 - 6)} L {f(x - s*3 + w*0.6)} {f(y1)} L {f(x - s*3 - w*0.6)} {f(y1)} Z', '#9a6a3a', 2))
        else:
            d.add(ellipse(x, y1 + 5, w*0.85, 8.5, d.radial(fc, x - 4, y1, 18, shade=C.skin.shade)))
            d.add(ellipse(x - 3, y1 + 2, 5, 2.2, light(fc, 0.5), 0, None, 'opacity="0.7"'))


def D_straw(d, x, y, n, spread, length, angle=90, col='#f2cf55'):
    for i in range(n):
        a = math.radians(angle + (i - (n - 1)/2) * spread)
        l = length * (0.75 + 0.25*((i*7) % 3)/2)
        d.add(line([(x, y), (x + math.cos(a)*l, y + math.sin(a)*l)], OL, 5.6))
    for i in range(n):
        a = math.radians(angle + (i - (n - 1)/2) * spread)
        l = length * (0.75 + 0.25*((i*7) % 3)/2)
        d.add(line([(x, y), (x + math.cos(a)*l, y + math.sin(a)*l)], col if i % 2 else '#e6b840', 2.8))


def scalp(d, C, cx, cy, rx, ry, depth=9, lobes=5, exp=2.0):
    """The hairline: the top of the head in the skin's own deeper shade, ending in a
    soft wavy line, so that every strand's root disappears into it. It spans the
    roots of the character's strands and stays inside the head's outline."""
    roots = hairdo.HAIR[C.key]
    ang = []
    for (x, y, *_r) in roots:
        a = math.atan2((y - cy) / ry, (x - cx) / rx)
        ang.append(a)
    a0 = min(ang) - 0.28; a1 = max(ang) + 0.28
    a0 = max(a0, -math.pi + 0.15); a1 = min(a1, -0.15)
    def edge(a, k=1.0):
        c, s = math.cos(a), math.sin(a)
        # superellipse for squarer heads
        r = 1.0 / ((abs(c) ** exp + abs(s) ** exp) ** (1.0 / exp))
        return cx + (rx - 2.2) * r * c * k, cy + (ry - 2.2) * r * s * k
    n = 40
    outer = [edge(a0 + (a1 - a0) * i / n) for i in range(n + 1)]
    # the hairline: from the right end back to the left, dipping between roots
    inner = []
    for i in range(n + 1):
        t = i / n
        a = a1 - (a1 - a0) * t
        bump = 0.5 + 0.5 * math.cos(t * lobes * 2 * math.pi)
        k = 1.0 - (depth * (0.55 + 0.45 * bump) * math.sin(t * math.pi) ** 0.5) / max(rx, ry)
        inner.append(edge(a, k))
    d.add(path(poly(outer + inner), d.linear([(0, C.skin.scalp), (1, mix(C.skin.scalp, C.skin.base, 0.55))],
                                             0, cy - ry, 0, cy - ry + depth * 2.4), 0, None))


def face(d, C, y, dx, rx, ry, iris, girl, mouth_y, mouth_w, look=(0.15, 0.1), cheek_y=None, cheek_dx=None, fang=False,
         tongue=True):
    eye(d, -dx, y, rx, ry, iris, look=look, girl=girl, side=-1)
    eye(d, dx, y, rx, ry, iris, look=look, girl=girl, side=1)
    cheeks(d, cheek_y if cheek_y is not None else y + 16, cheek_dx or dx + 11, C.skin.blush)
    if mouth_w: smile(d, 0, mouth_y, mouth_w, fang=fang, tongue=tongue)


# ---------------------------------------------------------------- Buggi: a round bug
def buggi_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 10, 44)
    for s in (-1, 1):   # little translucent wings behind
        pts = f'M {f(s*12)} 14 C {f(s*40)} -22 {f(s*72)} -8 {f(s*62)} 20 C {f(s*54)} 38 {f(s*26)} 34 {f(s*12)} 24 Z'
        d.add(path(pts, '#c8ecff', 2.6, extra='fill-opacity="0.8"'))
        d.add(curve(f'M {f(s*18)} 18 Q {f(s*44)} 2 {f(s*58)} 10', '#8ccbe8', 1.6))
    draw_legs(d, C, foot='#4f8a3a')
    # the second, smaller pair of arms: a bug has six limbs
    for s in (-1, 1):
        y = 54
        x0 = s*(C.T.w(y) - 4)
        dd = f'M {f(x0)} {f(y)} Q {f(x0 + s*10)} {f(y + 2)} {f(x0 + s*14)} {f(y + 10)}'
        d.add(curve(dd, OL, 8 + 2*SW)); d.add(curve(dd, sk.base, 8))
        d.add(circle(x0 + s*14, y + 12, 5.4, d.radial(sk.base, x0 + s*12, y + 9, 7, shade=sk.shade), SW))
    body_shape(d, C, skin_fill(d, C, cy=20))
    d.add(ellipse(0, 46, C.T.hw*0.6, 24, '#d9f3a0', 0, None, 'opacity="0.9"'))
    for yy in (36, 48, 60):
        w = C.T.w(yy) * 0.5
        d.add(curve(f'M {f(-w)} {f(yy)} Q 0 {f(yy+5)} {f(w)} {f(yy)}', sk.dark(0.2), 2.2))
    draw_arms(d, C)
    for s in (-1, 1):   # antennae
        dd = f'M {f(s*10)} -66 Q {f(s*14)} -92 {f(s*30)} -100'
        d.add(curve(dd, OL, 4.5 + 2*SW)); d.add(curve(dd, '#6fb54a', 4.5))
        d.add(circle(s*31, -101, 7, d.radial('#ff8ac0', s*31 - 2, -104, 9)))
        d.add(circle(s*31 - 2, -104, 2, '#ffffff', 0, None))
    d.add(circle(0, -35, 38, d.radial(sk.base, -12, -52, 48, shade=sk.shade)))
    scalp(d, C, 0, -35, 38, 38, depth=8)
    for (x, y, r) in ((-30, -46, 4), (30, -44, 3.4), (-26, -12, 2.6), (28, -16, 3)):
        d.add(circle(x, y, r, sk.dark(0.18), 0, None))
    face(d, C, -31, 14, 11.5, 13, '#4a78c8', False, -14, 9, cheek_y=-15, cheek_dx=26)


# ---------------------------------------------------------------- Mummy: wrapped in bandages
def wrap_lines(d, C, x0, x1, y0, y1, step, col, tilt=3):
    k = 0
    y = y0
    while y < y1:
        d.add(line([(x0, y + (tilt if k % 2 else -tilt)), (x1, y + (-tilt if k % 2 else tilt))], col, 1.8))
        y += step; k += 1


def mummy_body(d, C):
    sk = C.skin
    band = '#d6c8a4'
    shadow(d, C.leg_bot + 10, 40)
    draw_legs(d, C, foot='#e6dabb')
    for s in (-1, 1):
        wrap_lines(d, C, s*C.ldx - C.lw/2 + 1, s*C.ldx + C.lw/2 - 1, C.leg_top + 6, C.leg_bot, 7, band, 2)
    body_shape(d, C, skin_fill(d, C))
    T = C.T
    for k, yy in enumerate(range(8, int(T.bot) - 2, 8)):
        w = T.w(yy) - 1.5
        if w <= 4: continue
        d.add(curve(f'M {f(-w)} {f(yy + (4 if k % 2 else -2))} L {f(w)} {f(yy + (-2 if k % 2 else 4))}', band, 2))
    draw_arms(d, C)
    for a in C.arms:
        for t in (0.25, 0.45, 0.65, 0.85):
            p = qpt(a.s, a.c, a.h, t)
            d.add(line([(p[0] - 6, p[1] - 3), (p[0] + 6, p[1] + 3)], band, 1.8))
    # a loose bandage end trailing from one wrist and one from the head
    hx, hy = C.arms[1].h
    d.add(path(f'M {f(hx - 2)} {f(hy - 6)} C {f(hx + 12)} {f(hy - 2)} {f(hx + 8)} {f(hy + 14)} {f(hx + 16)} {f(hy + 22)} '
               f'C {f(hx + 6)} {f(hy + 20)} {f(hx + 2)} {f(hy + 8)} {f(hx - 4)} {f(hy + 2)} Z', d.radial(sk.base, hx + 6, hy + 6, 18), 2.4))
    d.add(path('M 26 -52 C 44 -56 52 -44 62 -50 C 60 -40 48 -36 30 -42 Z', d.radial(sk.base, 40, -50, 24), 2.6))
    d.add(circle(0, -35, 36, d.radial(sk.base, -12, -52, 46, shade=sk.shade)))
    scalp(d, C, 0, -35, 36, 36, depth=8)
    for (y, tilt) in ((-55, -4), (-46, 3), (-12, -3), (-4, 4)):
        w = math.sqrt(max(0, 36**2 - (y + 35)**2)) - 1.5
        d.add(curve(f'M {f(-w)} {f(y - tilt)} Q 0 {f(y + 2)} {f(w)} {f(y + tilt)}', band, 2.2))
    d.add(path('M -34 -40 Q 0 -46 34 -40 L 34 -18 Q 0 -14 -34 -18 Z', sk.dark(0.35), 0, None, 'opacity="0.35"'))
    face(d, C, -29, 13, 11, 12.5, '#3aa88a', True, -10, 7, cheek_y=-14, cheek_dx=24)


# ---------------------------------------------------------------- Franki: a tall patchwork giant
def franki_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 12, 50)
    draw_legs(d, C, col='#5a5a7a', foot='#3a3a4a', style='boot')
    body_shape(d, C, skin_fill(d, C, cy=6))
    T = C.T
    # patchwork: two panels of another green, sewn on with big stitches
    d.add(path(poly([(-T.w(20) + 3, 14), (-6, 12), (-4, 44), (-T.w(44) + 3, 46)]), '#b3e39a', 2.2))
    for (x0, y0, x1, y1) in ((-6, 12, -4, 44), (6, 30, 8, 70)):
        for k in range(5):
            t = (k + 0.5) / 5
            x = x0 + (x1 - x0)*t; y = y0 + (y1 - y0)*t
            d.add(line([(x - 3, y - 1), (x + 3, y + 1)], OL, 1.5))
    draw_arms(d, C, hand_style='big')
    for a in C.arms:
        p = qpt(a.s, a.c, a.h, 0.55)
        d.add(line([(p[0] - 8, p[1] - 3), (p[0] + 8, p[1] + 3)], OL, 1.8))
        for k in (-4, 0, 4):
            d.add(line([(p[0] + k + 1.5, p[1] - 3.5 + k*0.35), (p[0] + k - 1.5, p[1] + 3.5 + k*0.35)], OL, 1.4))
    for s in (-1, 1):   # neck bolts
        d.add(path(f'M {f(s*30)} -16 L {f(s*47)} -16 L {f(s*47)} -6 L {f(s*30)} -6 Z', d.vshade('#b8bcc8', -16, -6), 2.4))
        d.add(path(f'M {f(s*46)} -19 L {f(s*52)} -19 L {f(s*52)} -3 L {f(s*46)} -3 Z', d.vshade('#9aa0b0', -19, -3), 2.4))
    d.add(path('M -38 -58 Q -38 -74 -20 -74 L 20 -74 Q 38 -74 38 -58 L 38 -16 Q 38 2 18 2 L -18 2 Q -38 2 -38 -16 Z',
               d.radial(sk.base, -14, -52, 52, shade=sk.shade)))
    scalp(d, C, 0, -37, 38, 37, depth=9, exp=4.0)
    d.add(path('M 16 -20 L 34 -22 L 35 -6 L 18 -4 Z', '#b6e39a', 2.2))
    d.add('<path d="M 19 -18 L 32 -19.5 L 32.5 -8 L 20.5 -7 Z" fill="none" stroke="#5f9a70" stroke-width="1.2" stroke-dasharray="2 2"/>')
    d.add(line([(-30, -52), (-8, -54)], OL, 1.8))
    for x in (-27, -21, -15, -11):
        d.add(line([(x, -57), (x, -49)], OL, 1.5))
    brows(d, -46, 14, 8)
    face(d, C, -32, 14, 11, 12, '#8a5a3a', False, -12, 11, look=(0.1, 0.15), cheek_y=-17, cheek_dx=25)
    d.add(path('M -3 -10.5 L 3 -10.5 L 3 -6 L -3 -6 Z', '#ffffff', 1.4))


# ---------------------------------------------------------------- Pampkin: a pumpkin head on a vine
def pampkin_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 10, 38)
    draw_legs(d, C, foot='#3f8a3a', style='point')
    body_shape(d, C, skin_fill(d, C))
    d.add(ellipse(0, 44, C.T.hw*0.5, 18, '#c8ec9a', 0, None, 'opacity="0.8"'))
    # curly tendrils at the wrists
    for a in C.arms:
        hx, hy = a.h
        s = a.side
        d.add(curve(f'M {f(hx)} {f(hy - 6)} C {f(hx + s*14)} {f(hy - 14)} {f(hx + s*18)} {f(hy - 2)} {f(hx + s*11)} {f(hy - 2)} '
                    f'C {f(hx + s*7)} {f(hy - 2)} {f(hx + s*8)} {f(hy - 8)} {f(hx + s*12)} {f(hy - 7)}', '#5fae40', 2.2))
    draw_arms(d, C)
    # a collar of leaves under the head
    for (x, r) in ((-22, -30), (-8, -10), (8, 10), (22, 30)):
        pts = rot([(x, -2), (x - 8, 10), (x, 18), (x + 8, 10)], x, -2, r)
        d.add(path(f'M {f(pts[0][0])} {f(pts[0][1])} Q {f(pts[1][0])} {f(pts[1][1])} {f(pts[2][0])} {f(pts[2][1])} '
                   f'Q {f(pts[3][0])} {f(pts[3][1])} {f(pts[0][0])} {f(pts[0][1])} Z', d.vshade('#6fc04a', -2, 18), 2.2))
    orange = '#f6983a'
    d.add(path('M -5 -68 Q -7 -82 -2 -88 L 6 -86 Q 3 -78 5 -68 Z', d.vshade('#7a9a3a', -88, -68), 2.6))
    d.add(curve('M 4 -80 C 16 -88 22 -78 16 -74 C 11 -71 10 -78 14 -79', '#6fb548', 2.4))
    d.add(path('M -4 -80 C -16 -92 -30 -86 -32 -80 C -22 -74 -12 -74 -4 -80 Z', '#7ccf4e', 2.4))
    d.add(curve('M -6 -80 Q -18 -82 -28 -80', '#5a9a3a', 1.4))
    shade = '#c0502a'
    for (cx, rx) in ((-26, 20), (26, 20)):
        d.add(ellipse(cx, -34, rx, 34, d.radial(mix(orange, shade, 0.12), cx - 6, -50, 40, shade=shade)))
    for (cx, rx) in ((-13, 20), (13, 20)):
        d.add(ellipse(cx, -35, rx, 36, d.radial(orange, cx - 5, -52, 42, shade=shade)))
    d.add(ellipse(0, -36, 22, 37, d.radial(light(orange, 0.08), -6, -54, 44, shade=shade)))
    scalp(d, C, 0, -35, 44, 36, depth=7)
    face(d, C, -32, 15, 11, 12.5, '#7a4ab0', True, -13, 9, cheek_y=-15, cheek_dx=27)


# ---------------------------------------------------------------- Minotavr: a small bull
def minotavr_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 11, 46)
    dd = 'M 26 54 Q 56 62 58 40'
    d.add(curve(dd, OL, 4 + 2*SW)); d.add(curve(dd, sk.base, 4))
    d.add(path('M 58 42 C 50 36 54 26 60 26 C 66 28 68 38 58 42 Z', '#5a3424', 2.4))
    draw_legs(d, C, foot='#3f2a22', style='hoof')
    body_shape(d, C, skin_fill(d, C, cy=24))
    d.add(ellipse(0, 44, C.T.hw*0.62, 20, '#e9b98a', 0, None, 'opacity="0.9"'))
    draw_arms(d, C, hand='#3f2a22', hand_style='hoof')
    for s in (-1, 1):   # horns
        d.add(path(f'M {f(s*22)} -60 C {f(s*36)} -68 {f(s*46)} -78 {f(s*44)} -96 C {f(s*56)} -84 {f(s*52)} -64 {f(s*34)} -52 Z',
                   d.linear([(0, '#fff4da'), (1, '#d8c08a')], s*30, -96, s*40, -52), 2.8))
        d.add(curve(f'M {f(s*34)} -65 Q {f(s*42)} -66 {f(s*45)} -72', '#c8ac78', 1.6))
        d.add(curve(f'M {f(s*40)} -76 Q {f(s*47)} -78 {f(s*48)} -83', '#c8ac78', 1.6))
    for s in (-1, 1):   # ears
        d.add(path(f'M {f(s*30)} -48 Q {f(s*52)} -58 {f(s*58)} -44 Q {f(s*48)} -34 {f(s*30)} -38 Z',
                   d.radial(sk.base, s*44, -50, 20, shade=sk.shade), 2.6))
        d.add(path(f'M {f(s*34)} -45 Q {f(s*48)} -52 {f(s*53)} -45 Q {f(s*46)} -39 {f(s*34)} -41 Z', '#f3a9a0', 0, None))
    d.add(circle(0, -35, 35, d.radial(sk.base, -12, -52, 46, shade=sk.shade)))
    scalp(d, C, 0, -35, 35, 35, depth=9)
    d.add(ellipse(0, -13, 25, 15, d.radial('#f1c9a4', -6, -18, 28), SW))
    for s in (-1, 1): d.add(ellipse(s*9, -16, 3.2, 4.2, '#7a4434', 0, None))
    d.add(curve('M -9 -6 Q 0 1 9 -6', OL, 2.6))
    # a golden nose ring
    d.add(f'<path d="M -5 -9 Q 0 2 5 -9" fill="none" stroke="{OL}" stroke-width="5.4" stroke-linecap="round"/>')
    d.add('<path d="M -5 -9 Q 0 2 5 -9" fill="none" stroke="#ffd34a" stroke-width="2.6" stroke-linecap="round"/>')
    face(d, C, -41, 14, 10.5, 12, '#5a3a22', False, -13, 0, look=(0.1, 0.05), cheek_y=-24, cheek_dx=24)


# ---------------------------------------------------------------- Rabbit: long ears, big feet
def rabbit_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 10, 46)
    d.add(circle(36, 62, 12, d.radial('#ffffff', 33, 58, 14), 2.6))   # fluffy tail
    draw_legs(d, C, style='long')
    body_shape(d, C, skin_fill(d, C))
    d.add(ellipse(0, 44, C.T.hw*0.6, 22, '#fff9fc', 0, None, 'opacity="0.95"'))
    draw_arms(d, C)
    inner = '#ffb6cf'
    for (x, y, ang, k) in ((-14, -60, -10, 1.0), (14, -60, 24, 0.95)):
        pts = rot([(x - 11, y), (x - 15, y - 30*k), (x - 9, y - 58*k), (x, y - 64*k), (x + 9, y - 58*k), (x + 15, y - 30*k), (x + 11, y)], x, y, ang)
        dd = (f'M {f(pts[0][0])} {f(pts[0][1])} C {f(pts[1][0])} {f(pts[1][1])} {f(pts[2][0])} {f(pts[2][1])} {f(pts[3][0])} {f(pts[3][1])} '
              f'C {f(pts[4][0])} {f(pts[4][1])} {f(pts[5][0])} {f(pts[5][1])} {f(pts[6][0])} {f(pts[6][1])} Z')
        d.add(path(dd, d.radial(sk.base, x - 4, y - 40, 50, shade=sk.shade)))
        ip = rot([(x - 5, y - 4), (x - 8, y - 28*k), (x - 4, y - 50*k), (x, y - 55*k), (x + 4, y - 50*k), (x + 8, y - 28*k), (x + 5, y - 4)], x, y, ang)
        dd = (f'M {f(ip[0][0])} {f(ip[0][1])} C {f(ip[1][0])} {f(ip[1][1])} {f(ip[2][0])} {f(ip[2][1])} {f(ip[3][0])} {f(ip[3][1])} '
              f'C {f(ip[4][0])} {f(ip[4][1])} {f(ip[5][0])} {f(ip[5][1])} {f(ip[6][0])} {f(ip[6][1])} Z')
        d.add(path(dd, inner, 0, None))
    d.add(circle(0, -34, 35, d.radial(sk.base, -12, -52, 46, shade=sk.shade)))
    scalp(d, C, 0, -34, 35, 35, depth=8)
    face(d, C, -33, 14, 11, 13, '#d0508a', True, 0, 0, cheek_y=-17, cheek_dx=24)
    d.add(path('M -4 -18 L 4 -18 Q 0 -12 -4 -18 Z', '#ff7aa0', 2))
    d.add(path('M -3.5 -9 L 3.5 -9 L 3.5 -3 Q 0 -2 -3.5 -3 Z', '#ffffff', 1.6))
    d.add(curve('M -9 -11 Q -4.5 -6 0 -11 Q 4.5 -6 9 -11', OL, 2.4))
    d.add(line([(0, -15), (0, -11)], OL, 2))
    for s in (-1, 1):
        for dy in (-2, 3):
            d.add(line([(s*22, -14 + dy*0.5), (s*36, -16 + dy*1.6)], '#c8b0c8', 1.4))


# ---------------------------------------------------------------- Scarecrow: straw and patches on a pole
def scarecrow_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 10, 36)
    # the pole he hangs from, across his shoulders
    d.add(path(f'M -74 8 L 74 8 L 74 15 L -74 15 Z', d.vshade('#b07a44', 8, 15), 2.4))
    draw_legs(d, C, col='#c8a060', style='straw')
    body_shape(d, C, skin_fill(d, C))
    d.add(f'<path d="M 0 6 L 0 {f(C.T.bot - 6)}" fill="none" stroke="{sk.dark(0.3)}" stroke-width="1.5" stroke-dasharray="3 3"/>')
    D.patch(d, -12, 40, 13, 12, '#e8614f', -8)
    d.add(path(C.T.slice(56, 61, 1.5), '#9a6a3a', 2))   # rope belt
    for a in C.arms:
        d.add(curve(a.d(), OL, a.w + 2*SW)); d.add(curve(a.d(), sk.base, a.w))
        hx, hy = a.h
        D_straw(d, hx + a.side*2, hy, 5, 22, 13, 90 - a.side*80)
        d.add(line([(hx - a.side*3, hy - 6), (hx - a.side*3, hy + 6)], '#9a6a3a', 3))
    D_straw(d, 0, -2, 7, 18, 12, 90)
    d.add(path('M -34 -44 Q -36 -72 0 -72 Q 36 -72 34 -44 L 32 -12 Q 30 2 0 2 Q -30 2 -32 -12 Z', d.radial(sk.base, -12, -52, 50, shade=sk.shade)))
    scalp(d, C, 0, -38, 34, 34, depth=8, exp=2.6)
    d.add(curve('M -26 -4 Q 0 4 26 -4', '#9a6a3a', 3.4))
    D.patch(d, 21, -50, 13, 11, '#7ab0d8', 12)
    for (x, y) in ((-24, -50), (-20, -14), (26, -32)):
        d.add(line([(x - 3, y), (x + 3, y)], sk.dark(0.3), 1.2))
    face(d, C, -32, 14, 11, 12.5, '#3a6ab8', False, 0, 0, look=(0.12, 0.08), cheek_y=-16, cheek_dx=23)
    d.add(path('M -3 -20 L 3 -20 L 0 -11 Z', '#f08a3a', 2.2))
    d.add(curve('M -14 -8 Q 0 2 14 -8', OL, 2.6))
    for x in (-10, -5, 0, 5, 10):
        yy = -8 + 10*(1 - (x/14)**2)*0.5
        d.add(line([(x, yy - 3), (x, yy + 3)], OL, 1.6))


# ---------------------------------------------------------------- Vampi: a little vampire in a cape
def vampi_body(d, C):
    sk = C.skin
    shadow(d, C.leg_bot + 10, 40)
    # the cape behind her: dark outside, red lining, a high collar behind the head
    cape = 'M -22 2 Q -48 40 -58 92 Q -46 86 -38 94 Q -28 86 -16 92 L 16 92 Q 28 86 38 94 Q 46 86 58 92 Q 48 40 22 2 Z'
    d.add(path(cape, d.vshade('#3a2a5a', 0, 94), 2.8))
    d.add(path('M -18 8 Q -40 44 -48 86 Q -30 80 -14 88 L 14 88 Q 30 80 48 86 Q 40 44 18 8 Z', d.vshade('#d8344a', 8, 90), 0, None))
    d.add(path('M -30 4 L -50 -34 L -36 -20 L -30 -44 L -14 -6 Z', d.vshade('#3a2a5a', -44, 4), 2.6))
    d.add(path('M 30 4 L 50 -34 L 36 -20 L 30 -44 L 14 -6 Z', d.vshade('#3a2a5a', -44, 4), 2.6))
    draw_legs(d, C, col='#4a3a6a', foot='#2a2040', style='point')
    body_shape(d, C, skin_fill(d, C))
    draw_arms(d, C)
    for s in (-1, 1):
        d.add(path(f'M {f(s*30)} -44 L {f(s*54)} -58 L {f(s*34)} -26 Z', d.radial(sk.base, s*40, -44, 20, shade=sk.shade), 2.6))
        d.add(path(f'M {f(s*34)} -41 L {f(s*47)} -50 L {f(s*36)} -32 Z', '#f0b8d0', 0, None))
    d.add(circle(0, -35, 35, d.radial(sk.base, -12, -52, 46, shade=sk.shade)))
    scalp(d, C, 0, -35, 35, 35, depth=9, lobes=3)
    face(d, C, -31, 13, 11, 13, '#b03a7a', True, -12, 8, cheek_y=-15, cheek_dx=23, fang=True, tongue=False)


CHARS = [
    Char(name='Buggi', key='buggi', boy=True, skin=Skin('#86cf5a', '#2f7a5a', '#ff8fb8'),
         sw=30, hw=42, ys=12, yh=40, tbot=76, gy=6, shoulder_y=16, reach=14, elbow=0.55, hand_y=40, aw=12,
         leg_top=62, leg_bot=92, ldx=16, lw=16, draw=buggi_body, head=(-35, 38)),
    Char(name='Mummy', key='mummy', boy=False, skin=Skin('#efe6cf', '#a89874', '#ff9aaa'),
         sw=26, hw=30, ys=16, yh=50, tbot=72, gy=6, shoulder_y=15, reach=18, elbow=0.6, hand_y=48, aw=11,
         leg_top=58, leg_bot=100, ldx=12, lw=14, draw=mummy_body, head=(-35, 36)),
    Char(name='Franki', key='franki', boy=True, skin=Skin('#98d68a', '#3f8a6a', '#ff9ab8'),
         sw=47, hw=40, ys=12, yh=56, tbot=80, gy=8, shoulder_y=14, reach=12, elbow=0.45, hand_y=62, aw=17,
         leg_top=70, leg_bot=102, ldx=18, lw=21, draw=franki_body, head=(-36, 38)),
    Char(name='Pampkin', key='pampkin', boy=False, skin=Skin('#8fcf62', '#2f7a4a', '#ff7a6a'),
         sw=24, hw=29, ys=16, yh=50, tbot=70, gy=8, shoulder_y=14, reach=18, elbow=0.6, hand_y=46, aw=9,
         leg_top=58, leg_bot=100, ldx=11, lw=11, draw=pampkin_body, head=(-36, 44)),
    Char(name='Minotavr', key='minotavr', boy=True, skin=Skin('#bb7d4f', '#6a3a3a', '#ff8a80'),
         sw=36, hw=44, ys=14, yh=44, tbot=74, gy=8, shoulder_y=15, reach=13, elbow=0.5, hand_y=44, aw=15,
         leg_top=62, leg_bot=90, ldx=17, lw=20, draw=minotavr_body, head=(-35, 35)),
    Char(name='Rabbit', key='rabbit', boy=False, skin=Skin('#f6eff6', '#b8a0c8', '#ff9ab8'),
         sw=26, hw=33, ys=16, yh=52, tbot=72, gy=6, shoulder_y=15, reach=16, elbow=0.55, hand_y=46, aw=11,
         leg_top=60, leg_bot=94, ldx=13, lw=14, pads='#ffc2d8', draw=rabbit_body, head=(-34, 35)),
    Char(name='Scarecrow', key='scarecrow', boy=True, skin=Skin('#e7c98c', '#9a6a3a', '#ff9a7a'),
         sw=28, hw=25, ys=14, yh=50, tbot=72, gy=7, shoulder_y=12, reach=34, elbow=0.5, hand_y=16, aw=10,
         leg_top=62, leg_bot=100, ldx=12, lw=9, draw=scarecrow_body, head=(-36, 36)),
    Char(name='Vampi', key='vampi', boy=False, skin=Skin('#e2dcf6', '#7a6ab0', '#ff8ab8'),
         sw=24, hw=28, ys=16, yh=48, tbot=68, gy=6, shoulder_y=14, reach=16, elbow=0.55, hand_y=44, aw=10,
         leg_top=56, leg_bot=98, ldx=11, lw=11, draw=vampi_body, head=(-35, 35)),
]

# five outfits each: (template, kwargs); boys 0, 2, 4, 6 and girls 1, 3, 5, 7
OUTFITS = {
 'buggi': [(D.ladybug, dict()),
           (D.sweater, dict(col='#ffcf3a', stripe='#3a3040', pants='#3a3040', long_legs=False)),
           (D.sports, dict(jersey='#3ab0e8', trim='#ffffff', shorts_c='#2a4a8a', emblem='#ffd34a')),
           (D.overalls, dict(shirt_c='#ff8a5a', denim='#4a7ad0', button='#ffd34a', patch_c='#7ccf4e')),
           (D.shirt_bowtie, dict(shirt_c='#ffffff', bow_c='#e8414f', pants='#3a5aa0'))],
 'mummy': [(D.pharaoh, dict(col='#fff6e0', band='#3a7ad0', gold='#ffc83a')),
           (D.frock, dict(col='#ff9ac0', trim='#ffffff', bow_c='#c03a7a')),
           (D.tutu, dict(leo='#b08ae8', tutu_c='#ffb6d8')),
           (D.dots_skirt, dict(top='#9ad8f0', skirt_c='#6a5ac8', dot='#ffffff', bow_c='#ff6a9a')),
           (D.pinafore, dict(blouse='#fff3a0', pina='#3aaa8a', pocket='#ff6a8a'))],
 'franki': [(D.patchwork, dict(denim='#5a6ab8')),
            (D.labcoat, dict(bow_c='#7a3ac8', pants='#3a3a4a')),
            (D.sweater, dict(col='#5a7ad8', stripe='#a8c8ff', pants='#3a3a5a')),
            (D.shirt_bowtie, dict(shirt_c='#f4f0ff', bow_c='#e8414f', pants='#3a3a4a', vest='#8a5a3a')),
            (D.sports, dict(jersey='#ff8a3a', trim='#ffffff', shorts_c='#3a3a6a', emblem='#ffd34a'))],
 'pampkin': [(D.leaf_dress, dict(col='#ffb23a', leaf='#6fc04a')),
             (D.frock, dict(col='#7a5ad0', trim='#ffd34a', bow_c='#ffd34a', dots='#c8b8ff')),
             (D.tutu, dict(leo='#ff7aa8', tutu_c='#ffd34a', sparkle='#ffffff')),
             (D.pinafore, dict(blouse='#fff7d8', pina='#3a7ac8', pocket='#f6983a')),
             (D.collar_dress, dict(col='#2a2a4a', collar='#ffa84a', accent='#ffd34a', dots='#ffa84a'))],
 'minotavr': [(D.matador, dict(col='#e8414f', gold='#ffd34a', pants='#2a2a4a')),
              (D.overalls, dict(shirt_c='#fff0a0', denim='#3a6aa8', button='#e8414f', patch_c='#e8414f')),
              (D.sports, dict(jersey='#e8414f', trim='#ffffff', shorts_c='#ffffff', emblem='#ffd34a')),
              (D.sweater, dict(col='#3aa86a', stripe='#f4f0d0', pants='#5a3a2a', long_legs=False)),
              (D.shirt_bowtie, dict(shirt_c='#a8e0ff', bow_c='#e8414f', pants='#3a4a6a'))],
 'rabbit': [(D.carrot, dict()),
            (D.frock, dict(col='#9ad8ff', trim='#ffffff', bow_c='#ff6a9a')),
            (D.tutu, dict(leo='#ff8ac0', tutu_c='#ffe0f0')),
            (D.dots_skirt, dict(top='#fff0a0', skirt_c='#ff7aa8', dot='#ffffff', bow_c='#ff7aa8')),
            (D.collar_dress, dict(col='#b07ae8', collar='#ffffff', accent='#ffd34a', stripes='#d8c0ff'))],
 'scarecrow': [(D.overalls, dict(shirt_c='#e8614f', denim='#4a7ab0', button='#ffd34a', patch_c='#f2cf55', long_legs=True)),
               (D.plaid, dict(col='#e8414f', check='#ffd8a0', pants='#4a6ab0')),
               (D.sweater, dict(col='#7ab84a', stripe='#ffd34a', pants='#8a5a3a')),
               (D.sailor, dict(collar='#3a7a4a', tie='#f2cf55', pants='#3a7a4a')),
               (D.sports, dict(jersey='#3a8ad8', trim='#ffd34a', shorts_c='#2a4a8a', emblem='#ffffff'))],
 'vampi': [(D.bat_dress, dict(col='#2a2440', trim='#e8414f')),
           (D.frock, dict(col='#c03a7a', trim='#ffffff', bow_c='#2a2440')),
           (D.tutu, dict(leo='#2a2440', tutu_c='#c03a7a')),
           (D.dots_skirt, dict(top='#e8414f', skirt_c='#2a2440', dot='#ff9ac0', bow_c='#2a2440')),
           (D.collar_dress, dict(col='#5a2a8a', collar='#ffffff', accent='#e8414f', dots='#c8a0ff'))],
}
EXTRA = {  # touches laid over particular outfits
 ('vampi', 4): lambda d, C: D.capelet(d, C, '#2a2440', lining='#e8414f'),
 ('franki', 2): lambda d, C: D.patch(d, 14, 40, 12, 10, '#ffcf3a', -6),
}
