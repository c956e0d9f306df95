from lib import *
import dresses as D

class Char:
    def __init__(self, **kw):
        self.__dict__.update(kw)
        self.T = Torso(self.sw, self.hw, bot=self.tbot)
        T = self.T
        self.arms = []
        for s in (-1, 1):
            sh = (s*(T.w(16) - 7), 15)
            hand = (s*(T.w(16) + self.reach), self.hand_y)
            ctrl = (s*(T.w(16) + self.reach*0.55), 18)
            self.arms.append(Arm(s, sh, ctrl, hand, self.aw))

def base_body(d, C, skin, belly=None, foot=None, hand=None, behind=None, torso_extra=None):
    shadow(d)
    if behind: behind(d)
    legs(d, C.leg_col or skin, foot, C.ldx, 58, 100, C.lw)
    T = C.T
    d.add(path(poly(T.outline()), d.radial(skin, -T.sw*0.4, 10, T.hw*2.2)))
    if belly: d.add(ellipse(0, 44, T.hw*0.62, 22, belly, 0, None, 'opacity="0.9"'))
    if torso_extra: torso_extra(d)
    for a in C.arms: a.draw(d, skin, hand)

# ---------------------------------------------------------------- Buggi
def buggi_body(d, C):
    skin = '#86cf5a'
    def wings(d):
        for s in (-1, 1):
            pts = f'M {f(s*14)} 16 C {f(s*40)} -18 {f(s*70)} -4 {f(s*58)} 22 C {f(s*50)} 40 {f(s*26)} 34 {f(s*14)} 24 Z'
            d.add(path(pts, '#bfe9ff', 2.6, extra='fill-opacity="0.8"'))
            d.add(curve(f'M {f(s*18)} 20 Q {f(s*42)} 6 {f(s*56)} 12', '#8ccbe8', 1.6))
    def stripes(d):
        for yy in (34, 46, 58):
            w = C.T.w(yy) * 0.55
            d.add(curve(f'M {f(-w)} {f(yy)} Q 0 {f(yy+5)} {f(w)} {f(yy)}', dark(skin, 0.12), 2.2))
    base_body(d, C, skin, belly='#d7f29a', foot='#5b8f3a', behind=wings, torso_extra=stripes)
    # antennae
    for s in (-1, 1):
        d.add(curve(f'M {f(s*10)} -66 Q {f(s*14)} -92 {f(s*30)} -100', OL, 4.5 + 2*SW))
        d.add(curve(f'M {f(s*10)} -66 Q {f(s*14)} -92 {f(s*30)} -100', '#6fb54a', 4.5))
        d.add(circle(s*31, -101, 7, d.radial('#ff8ac0', s*31 - 2, -104, 9)))
        d.add(circle(s*31 - 2, -104, 2, '#ffffff', 0, None))
    d.add(circle(0, -35, 38, d.radial(skin, -12, -52, 48)))
    for (x, y, r) in ((-30, -50, 4.5), (28, -56, 3.6), (33, -40, 2.8), (-22, -64, 3)):
        d.add(circle(x, y, r, dark(skin, 0.12), 0, None))
    eye(d, -14, -31, 11.5, 13, '#4a78c8')
    eye(d, 14, -31, 11.5, 13, '#4a78c8')
    cheeks(d, -16, 25)
    smile(d, 0, -14, 9)

# ---------------------------------------------------------------- Mummy
def mummy_body(d, C):
    skin = '#efe6cf'
    band = '#d8ccab'
    def wraps(d):
        T = C.T
        for k, yy in enumerate(range(10, 72, 9)):
            w = T.w(yy) - 1
            if w <= 4: continue
            d.add(curve(f'M {f(-w)} {f(yy + (4 if k % 2 else -2))} L {f(w)} {f(yy + (-2 if k % 2 else 4))}', band, 2))
    base_body(d, C, skin, foot='#e3d6b5', torso_extra=wraps)
    for a in C.arms:
        for t in (0.3, 0.55, 0.78):
            p = qpt(a.s, a.c, a.h, t)
            d.add(line([(p[0] - 6, p[1] - 3), (p[0] + 6, p[1] + 3)], band, 1.8))
    for s in (-1, 1):
        for yy in (70, 82, 92):
            d.add(line([(s*C.ldx - C.lw/2 + 1, yy - 2), (s*C.ldx + C.lw/2 - 1, yy + 2)], band, 1.8))
    # loose bandage end fluttering from the head
    d.add(path('M 26 -52 C 44 -56 52 -44 60 -50 C 58 -40 48 -36 30 -42 Z', d.radial(skin, 40, -50, 24), 2.6))
    d.add(circle(0, -35, 36, d.radial(skin, -12, -52, 46)))
    for (y, tilt) in ((-64, 5), (-55, -4), (-46, 3), (-12, -3), (-4, 4)):
        w = math.sqrt(max(0, 36**2 - (y + 35)**2)) - 1
        d.add(curve(f'M {f(-w)} {f(y - tilt)} Q 0 {f(y + 2)} {f(w)} {f(y + tilt)}', band, 2.2))
    # the eye gap between the wraps
    d.add(path('M -34 -40 Q 0 -46 34 -40 L 34 -18 Q 0 -14 -34 -18 Z', '#c7b7a0', 0, None, 'opacity="0.5"'))
    eye(d, -13, -29, 11, 12.5, '#3aa88a', girl=True, side=-1)
    eye(d, 13, -29, 11, 12.5, '#3aa88a', girl=True, side=1)
    cheeks(d, -14, 24, '#ff8a9a')
    smile(d, 0, -10, 7)

# ---------------------------------------------------------------- Franki
def franki_body(d, C):
    skin = '#98d68a'
    def stitches(d):
        d.add(line([(-8, 6), (-4, 30)], OL, 1.8))
        for t in range(4):
            y = 10 + t*6
            x = -8 + (4*(y - 6)/24)
            d.add(line([(x - 3, y - 1), (x + 3, y + 1)], OL, 1.6))
    base_body(d, C, skin, foot='#5b5a6a', torso_extra=stitches)
    for a in C.arms:
        p = qpt(a.s, a.c, a.h, 0.62)
        d.add(line([(p[0] - 7, p[1] - 4), (p[0] + 7, p[1] + 4)], OL, 1.8))
        for k in (-4, 0, 4):
            d.add(line([(p[0] + k*0.87 + 2, p[1] + k*0.5 - 3), (p[0] + k*0.87 - 2, p[1] + k*0.5 + 3)], OL, 1.4))
    # neck bolts
    for s in (-1, 1):
        d.add(path(f'M {f(s*30)} -16 L {f(s*46)} -16 L {f(s*46)} -6 L {f(s*30)} -6 Z', d.vshade('#b8bcc8', -16, -6), 2.4))
        d.add(path(f'M {f(s*45)} -19 L {f(s*51)} -19 L {f(s*51)} -3 L {f(s*45)} -3 Z', d.vshade('#9aa0b0', -19, -3), 2.4))
    d.add(path('M -38 -58 Q -38 -74 -20 -74 L 20 -74 Q 38 -74 38 -58 L 38 -16 Q 38 2 18 2 L -18 2 Q -38 2 -38 -16 Z', d.radial(skin, -14, -52, 52)))
    # patchwork: a cheek patch of a different green and a forehead seam
    d.add(path('M 16 -20 L 34 -22 L 35 -6 L 18 -4 Z', '#b6e39a', 2.2))
    d.add(f'<path d="M 19 -18 L 32 -19.5 L 32.5 -8 L 20.5 -7 Z" fill="none" stroke="#6a9a5a" stroke-width="1.2" stroke-dasharray="2 2"/>')
    d.add(line([(-30, -56), (-6, -58)], OL, 1.8))
    for x in (-27, -21, -15, -9):
        d.add(line([(x, -61), (x, -53)], OL, 1.5))
    eye(d, -14, -32, 11, 12, '#8a5a3a', look=(0.1, 0.15))
    eye(d, 14, -32, 11, 12, '#8a5a3a', look=(0.1, 0.15))
    brows(d, -48, 14, 8)
    cheeks(d, -14, 24, '#ff8a8a')
    smile(d, 0, -12, 11)
    d.add(path('M -3 -10.5 L 3 -10.5 L 3 -6 L -3 -6 Z', '#ffffff', 1.4))

# ---------------------------------------------------------------- Pampkin
def pampkin_body(d, C):
    skin = '#8fcf62'
    def leaves(d):
        T = C.T
        for s in (-1, 1):
            d.add(path(f'M {f(s*4)} 4 Q {f(s*20)} 0 {f(s*26)} 12 Q {f(s*14)} 16 {f(s*4)} 4 Z', '#6fb548', 2.2))
    base_body(d, C, skin, belly='#c8ec9a', foot='#4f8f35', torso_extra=leaves)
    orange = '#f6983a'
    # stem with a curly vine and a leaf
    d.add(path('M -5 -68 Q -7 -82 -2 -88 L 6 -86 Q 3 -78 5 -68 Z', d.vshade('#7a9a3a', -88, -68), 2.6))
    d.add(curve('M 4 -80 C 16 -88 22 -78 16 -74 C 11 -71 10 -78 14 -79', '#6fb548', 2.4))
    d.add(path('M -4 -80 C -16 -92 -30 -86 -32 -80 C -22 -74 -12 -74 -4 -80 Z', '#7ccf4e', 2.4))
    d.add(curve('M -6 -80 Q -18 -82 -28 -80', '#5a9a3a', 1.4))
    # ribbed pumpkin head: side lobes first, centre lobe on top
    for (cx, rx) in ((-26, 20), (26, 20)):
        d.add(ellipse(cx, -34, rx, 34, d.radial(dark(orange, 0.06), cx - 6, -50, 40)))
    for (cx, rx) in ((-13, 20), (13, 20)):
        d.add(ellipse(cx, -35, rx, 36, d.radial(orange, cx - 5, -52, 42)))
    d.add(ellipse(0, -36, 22, 37, d.radial(light(orange, 0.08), -6, -54, 44)))
    eye(d, -15, -32, 11, 12.5, '#7a4ab0', girl=True, side=-1)
    eye(d, 15, -32, 11, 12.5, '#7a4ab0', girl=True, side=1)
    cheeks(d, -14, 27, '#ff6a6a')
    smile(d, 0, -13, 9)

# ---------------------------------------------------------------- Minotavr
def minotavr_body(d, C):
    skin = '#bb7d4f'
    def tail(d):
        d.add(curve('M 22 60 Q 52 66 54 44', OL, 4 + 2*SW))
        d.add(curve('M 22 60 Q 52 66 54 44', skin, 4))
        d.add(path('M 54 46 C 46 40 50 30 56 30 C 62 32 64 42 54 46 Z', '#5a3424', 2.4))
    base_body(d, C, skin, belly='#e9b98a', foot='#4a2c22', hand='#4a2c22', behind=tail)
    # horns
    for s in (-1, 1):
        d.add(path(f'M {f(s*22)} -60 C {f(s*36)} -68 {f(s*46)} -78 {f(s*44)} -96 C {f(s*56)} -84 {f(s*52)} -64 {f(s*34)} -52 Z', d.linear([(0, '#fff4da'), (1, '#d8c08a')], s*30, -96, s*40, -52), 2.8))
        d.add(curve(f'M {f(s*34)} -65 Q {f(s*42)} -66 {f(s*45)} -72', '#c8ac78', 1.6))
        d.add(curve(f'M {f(s*40)} -76 Q {f(s*47)} -78 {f(s*48)} -83', '#c8ac78', 1.6))
    # ears
    for s in (-1, 1):
        d.add(path(f'M {f(s*30)} -48 Q {f(s*52)} -58 {f(s*58)} -44 Q {f(s*48)} -34 {f(s*30)} -38 Z', d.radial(skin, s*44, -50, 20), 2.6))
        d.add(path(f'M {f(s*34)} -45 Q {f(s*48)} -52 {f(s*53)} -45 Q {f(s*46)} -39 {f(s*34)} -41 Z', '#f3a9a0', 0, None))
    d.add(circle(0, -35, 35, d.radial(skin, -12, -52, 46)))
    # muzzle
    d.add(ellipse(0, -13, 25, 15, d.radial('#f1c9a4', -6, -18, 28), SW))
    for s in (-1, 1): d.add(ellipse(s*9, -16, 3.2, 4.2, '#7a4434', 0, None))
    d.add(curve('M -9 -6 Q 0 1 9 -6', OL, 2.6))
    eye(d, -14, -41, 10.5, 12, '#5a3a22', look=(0.1, 0.05))
    eye(d, 14, -41, 10.5, 12, '#5a3a22', look=(0.1, 0.05))
    cheeks(d, -22, 24, '#ff7a6a', 5)

# ---------------------------------------------------------------- Rabbit
def rabbit_body(d, C):
    skin = '#f6eff6'
    inner = '#ffb6cf'
    def tail(d):
        d.add(circle(40, 62, 10, d.radial('#ffffff', 37, 58, 12), 2.6))
    base_body(d, C, skin, belly='#fff8fb', foot=skin, behind=tail)
    # long ears, the right one flopping
    ears = [(-14, -60, -10, 1.0), (14, -60, 24, 0.95)]
    for (x, y, ang, k) in ears:
        pts = [(x - 11, y), (x - 15, y - 30*k), (x - 9, y - 58*k), (x, y - 64*k), (x + 9, y - 58*k), (x + 15, y - 30*k), (x + 11, y)]
        pts = rot(pts, x, y, ang)
        dd = f'M {f(pts[0][0])} {f(pts[0][1])} C {f(pts[1][0])} {f(pts[1][1])} {f(pts[2][0])} {f(pts[2][1])} {f(pts[3][0])} {f(pts[3][1])} C {f(pts[4][0])} {f(pts[4][1])} {f(pts[5][0])} {f(pts[5][1])} {f(pts[6][0])} {f(pts[6][1])} Z'
        d.add(path(dd, d.radial(skin, x - 4, y - 40, 50)))
        ip = rot([(x - 5, y - 4), (x - 8, y - 28*k), (x - 4, y - 50*k), (x, y - 55*k), (x + 4, y - 50*k), (x + 8, y - 28*k), (x + 5, y - 4)], x, y, ang)
        dd = f'M {f(ip[0][0])} {f(ip[0][1])} C {f(ip[1][0])} {f(ip[1][1])} {f(ip[2][0])} {f(ip[2][1])} {f(ip[3][0])} {f(ip[3][1])} C {f(ip[4][0])} {f(ip[4][1])} {f(ip[5][0])} {f(ip[5][1])} {f(ip[6][0])} {f(ip[6][1])} Z'
        d.add(path(dd, inner, 0, None))
    d.add(circle(0, -34, 35, d.radial(skin, -12, -52, 46)))
    eye(d, -14, -33, 11, 13, '#d0508a', girl=True, side=-1)
    eye(d, 14, -33, 11, 13, '#d0508a', girl=True, side=1)
    cheeks(d, -14, 24, '#ff7aa0')
    d.add(path('M -4 -18 L 4 -18 Q 0 -12 -4 -18 Z', '#ff7aa0', 2))
    d.add(path('M -3.5 -9 L 3.5 -9 L 3.5 -3 Q 0 -2 -3.5 -3 Z', '#ffffff', 1.6))
    d.add(curve('M -9 -11 Q -4.5 -6 0 -11 Q 4.5 -6 9 -11', OL, 2.4))
    d.add(line([(0, -15), (0, -11)], OL, 2))
    for s in (-1, 1):
        for dy in (-2, 3):
            d.add(line([(s*22, -14 + dy*0.5), (s*36, -16 + dy*1.6)], '#c8b0c8', 1.4))

# ---------------------------------------------------------------- Scarecrow
def straw(d, x, y, n, spread, length, angle=90, col='#f2cf55'):
    for i in range(n):
        a = math.radians(angle + (i - (n - 1)/2) * spread)
        l = length * (0.75 + 0.25*((i*7) % 3)/2)
        d.add(line([(x, y), (x + math.cos(a)*l, y + math.sin(a)*l)], OL, 5.6))
    for i in range(n):
        a = math.radians(angle + (i - (n - 1)/2) * spread)
        l = length * (0.75 + 0.25*((i*7) % 3)/2)
        d.add(line([(x, y), (x + math.cos(a)*l, y + math.sin(a)*l)], col if i % 2 else '#e6b840', 2.8))

def scarecrow_body(d, C):
    skin = '#e7c98c'
    def straws(d):
        for a in C.arms:
            straw(d, a.h[0] + a.side*2, a.h[1] + 4, 5, 22, 12, 90 - a.side*30)
        for s in (-1, 1):
            straw(d, s*C.ldx, 98, 5, 24, 10, 90)
    def seams(d):
        d.add(f'<path d="M 0 6 L 0 66" fill="none" stroke="{dark(skin, 0.25)}" stroke-width="1.5" stroke-dasharray="3 3"/>')
    base_body(d, C, skin, foot='#7a5a3a', hand=skin, behind=straws, torso_extra=seams)
    straw(d, 0, -2, 7, 18, 12, 90)
    d.add(path('M -34 -44 Q -36 -72 0 -72 Q 36 -72 34 -44 L 32 -12 Q 30 2 0 2 Q -30 2 -32 -12 Z', d.radial(skin, -12, -52, 50)))
    # sack tie at the neck and a head patch
    d.add(curve('M -26 -4 Q 0 4 26 -4', '#9a6a3a', 3.4))
    d.add(circle(24, -62, 0.1, skin, 0, None))
    D.patch(d, 21, -58, 14, 12, '#7ab0d8', 12)
    for (x, y) in ((-24, -56), (-16, -64), (26, -40)):
        d.add(line([(x - 3, y), (x + 3, y)], dark(skin, 0.18), 1.2))
    eye(d, -14, -32, 11, 12.5, '#3a6ab8', look=(0.12, 0.08))
    eye(d, 14, -32, 11, 12.5, '#3a6ab8', look=(0.12, 0.08))
    d.add(path('M -3 -20 L 3 -20 L 0 -11 Z', '#f08a3a', 2.2))
    cheeks(d, -13, 24, '#ff8a6a')
    d.add(curve('M -14 -8 Q 0 2 14 -8', OL, 2.6))
    for x in (-10, -5, 0, 5, 10):
        yy = -8 + 10*(1 - (x/14)**2)*0.5
        d.add(line([(x, yy - 3), (x, yy + 3)], OL, 1.6))

# ---------------------------------------------------------------- Vampi
def vampi_body(d, C):
    skin = '#e2dcf6'
    def batwings(d):
        for s in (-1, 1):
            dd = (f'M {f(s*14)} 14 Q {f(s*38)} -14 {f(s*66)} -2 Q {f(s*60)} 6 {f(s*62)} 14 Q {f(s*54)} 12 {f(s*50)} 22 '
                  f'Q {f(s*44)} 18 {f(s*38)} 28 Q {f(s*30)} 22 {f(s*16)} 30 Z')
            d.add(path(dd, d.radial('#6a4a8a', s*30, 0, 40), 2.6))
            d.add(curve(f'M {f(s*20)} 16 Q {f(s*40)} 4 {f(s*62)} 2', '#8a6aaa', 1.4))
    base_body(d, C, skin, foot='#4a3a5a', behind=batwings)
    # pointed ears
    for s in (-1, 1):
        d.add(path(f'M {f(s*30)} -44 L {f(s*54)} -58 L {f(s*34)} -26 Z', d.radial(skin, s*40, -44, 20), 2.6))
        d.add(path(f'M {f(s*34)} -41 L {f(s*47)} -50 L {f(s*36)} -32 Z', '#f0b8d0', 0, None))
    d.add(circle(0, -35, 35, d.radial(skin, -12, -52, 46)))
    eye(d, -13, -31, 11, 13, '#b03a7a', girl=True, side=-1)
    eye(d, 13, -31, 11, 13, '#b03a7a', girl=True, side=1)
    cheeks(d, -14, 24, '#ff86b0')
    smile(d, 0, -12, 8, tongue=False, fang=True)

CHARS = [
    Char(name='Buggi', key='buggi', boy=True, sw=34, hw=38, tbot=74, gy=6, reach=16, hand_y=46, aw=12, ldx=15, lw=17, leg_col='#7cc44f', draw=buggi_body, head=(-35, 38)),
    Char(name='Mummy', key='mummy', boy=False, sw=28, hw=32, tbot=72, gy=6, reach=16, hand_y=46, aw=11, ldx=13, lw=15, leg_col=None, draw=mummy_body, head=(-35, 36)),
    Char(name='Franki', key='franki', boy=True, sw=44, hw=42, tbot=74, gy=8, reach=14, hand_y=50, aw=15, ldx=17, lw=20, leg_col='#6a6a8a', draw=franki_body, head=(-36, 38)),
    Char(name='Pampkin', key='pampkin', boy=False, sw=29, hw=33, tbot=72, gy=8, reach=16, hand_y=46, aw=11, ldx=13, lw=15, leg_col=None, draw=pampkin_body, head=(-36, 44)),
    Char(name='Minotavr', key='minotavr', boy=True, sw=34, hw=36, tbot=74, gy=8, reach=15, hand_y=46, aw=13, ldx=15, lw=17, leg_col=None, draw=minotavr_body, head=(-35, 35)),
    Char(name='Rabbit', key='rabbit', boy=False, sw=28, hw=32, tbot=72, gy=6, reach=16, hand_y=46, aw=11, ldx=13, lw=15, leg_col=None, draw=rabbit_body, head=(-34, 35)),
    Char(name='Scarecrow', key='scarecrow', boy=True, sw=32, hw=32, tbot=74, gy=7, reach=18, hand_y=44, aw=11, ldx=14, lw=14, leg_col=None, draw=scarecrow_body, head=(-36, 36)),
    Char(name='Vampi', key='vampi', boy=False, sw=27, hw=31, tbot=72, gy=6, reach=16, hand_y=46, aw=11, ldx=13, lw=15, leg_col=None, draw=vampi_body, head=(-35, 35)),
]

# five outfits each: (template, kwargs)
OUTFITS = {
 'buggi': [(D.sports, dict(jersey='#ffcf3a', trim='#2a2a3a', shorts_c='#2a2a3a', emblem='#e8414f')),
           (D.overalls, dict(shirt_c='#ff8a5a', denim='#4a7ad0', button='#ffd34a')),
           (D.shirt_bowtie, dict(shirt_c='#ffffff', bow_c='#e8414f', pants='#3a5aa0')),
           (D.sailor, dict()),
           (D.sweater, dict(col='#f08a3a', stripe='#ffd34a', pants='#5a4a8a'))],
 'mummy': [(D.frock, dict(col='#ff9ac0', trim='#ffffff', bow_c='#c03a7a')),
           (D.dots_skirt, dict(top='#9ad8f0', skirt_c='#6a5ac8', dot='#ffffff', bow_c='#ff6a9a')),
           (D.pinafore, dict(blouse='#fff3a0', pina='#3aaa8a', pocket='#ff6a8a')),
           (D.tutu, dict(leo='#b08ae8', tutu_c='#ffb6d8')),
           (D.collar_dress, dict(col='#ffb05a', collar='#ffffff', accent='#c0502a', stripes='#fff0c0'))],
 'franki': [(D.overalls, dict(shirt_c='#e8414f', denim='#4a6ab8', button='#ffd34a', patch_c='#e8a03a', long_legs=True)),
            (D.shirt_bowtie, dict(shirt_c='#f4f0ff', bow_c='#7a3ac8', pants='#3a3a4a', vest='#8a5a3a')),
            (D.sailor, dict(collar='#2f6a9a', tie='#ffcf3a', pants='#2f6a9a')),
            (D.sports, dict(jersey='#ff8a3a', trim='#ffffff', shorts_c='#3a3a6a', emblem='#ffd34a')),
            (D.sweater, dict(col='#5a7ad8', stripe='#a8c8ff', pants='#3a3a5a'))],
 'pampkin': [(D.frock, dict(col='#7a5ad0', trim='#ffd34a', bow_c='#ffd34a', dots='#c8b8ff')),
             (D.dots_skirt, dict(top='#ffffff', skirt_c='#e8414f', dot='#ffffff', bow_c='#3a9a4a')),
             (D.pinafore, dict(blouse='#fff7d8', pina='#3a7ac8', pocket='#f6983a')),
             (D.tutu, dict(leo='#ff7aa8', tutu_c='#ffd34a', sparkle='#ffffff')),
             (D.collar_dress, dict(col='#2a2a4a', collar='#ffa84a', accent='#ffd34a', dots='#ffa84a'))],
 'minotavr': [(D.sports, dict(jersey='#e8414f', trim='#ffffff', shorts_c='#ffffff', emblem='#ffd34a')),
              (D.overalls, dict(shirt_c='#fff0a0', denim='#3a6aa8', button='#e8414f', patch_c='#e8414f')),
              (D.shirt_bowtie, dict(shirt_c='#a8e0ff', bow_c='#e8414f', pants='#3a4a6a')),
              (D.sailor, dict(tie='#ffcf3a')),
              (D.sweater, dict(col='#3aa86a', stripe='#f4f0d0', pants='#5a3a2a'))],
 'rabbit': [(D.frock, dict(col='#9ad8ff', trim='#ffffff', bow_c='#ff6a9a')),
            (D.dots_skirt, dict(top='#fff0a0', skirt_c='#ff7aa8', dot='#ffffff', bow_c='#ff7aa8')),
            (D.pinafore, dict(blouse='#ffffff', pina='#f08a3a', pocket='#3ab86a')),
            (D.tutu, dict(leo='#ff8ac0', tutu_c='#ffe0f0')),
            (D.collar_dress, dict(col='#b07ae8', collar='#ffffff', accent='#ffd34a', stripes='#d8c0ff'))],
 'scarecrow': [(D.overalls, dict(shirt_c='#e8614f', denim='#4a7ab0', button='#ffd34a', patch_c='#f2cf55', long_legs=True)),
               (D.shirt_bowtie, dict(shirt_c='#a8d86a', bow_c='#e8414f', pants='#8a5a3a')),
               (D.sweater, dict(col='#e8414f', stripe='#ffd34a', pants='#4a6ab0')),
               (D.sports, dict(jersey='#3a8ad8', trim='#ffd34a', shorts_c='#2a4a8a', emblem='#ffffff')),
               (D.sailor, dict(collar='#3a7a4a', tie='#f2cf55', pants='#3a7a4a'))],
 'vampi': [(D.frock, dict(col='#2a2440', trim='#e8414f', bow_c='#e8414f')),
           (D.dots_skirt, dict(top='#e8414f', skirt_c='#2a2440', dot='#ff9ac0', bow_c='#2a2440')),
           (D.pinafore, dict(blouse='#ffffff', pina='#7a3ab0', pocket='#ffd34a')),
           (D.tutu, dict(leo='#2a2440', tutu_c='#c03a7a')),
           (D.collar_dress, dict(col='#5a2a8a', collar='#ffffff', accent='#e8414f', dots='#c8a0ff'))],
}
EXTRA = {  # monster touches laid over particular outfits
 ('vampi', 0): lambda d, C: D.capelet(d, C, '#5a2a8a'),
 ('vampi', 4): lambda d, C: D.capelet(d, C, '#2a2440', lining='#e8414f'),
}
