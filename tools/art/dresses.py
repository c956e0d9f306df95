"""Outfit templates, cut to each character's own torso, arms and legs (chars.py).

Boy looks: overalls, shirt with bow tie, sailor, sports, sweater, ladybug shell,
patchwork overalls, lab coat, matador jacket, plaid shirt. Girl looks: frock, dotted
skirt, pinafore, tutu, collar dress, pharaoh dress, leaf dress, carrot pinafore,
bat dress; capelet as an extra layer.
"""
from lib import *


def leg_end(C, long_legs):
    """Where trouser legs end: near the ankle for long ones, above the knee otherwise."""
    return C.leg_bot - 4 if long_legs else min(82, C.leg_top + (C.leg_bot - C.leg_top) * 0.5)

def neck_top(C, dip=7):
    y1 = C.gy; xm = C.T.w(y1) + 1.2
    return lambda x: y1 + dip * max(0.0, 1 - (x / (xm*0.62))**2)

def shorts(d, C, col, y1=80, belt=None):
    T = C.T
    for s in (-1, 1):
        x = s*C.ldx; w = C.lw + 5
        d.add(path(f'M {f(x-w/2)} {f(C.T.bot-16)} L {f(x-w/2 - s*0)} {f(y1)} Q {f(x)} {f(y1+2)} {f(x+w/2)} {f(y1)} L {f(x+w/2)} {f(C.T.bot-16)} Z', d.vshade(col, 60, y1)))
    d.add(path(T.slice(44, T.bot, 1.4), d.vshade(col, 44, T.bot)))
    if belt: d.add(path(T.slice(44, 50, 1.6), belt))

def shirt(d, C, col, y2=62, dip=7, sleeve=0.42, trim=None, puff=False):
    T = C.T
    d.add(path(T.slice(C.gy, y2, 1.3, top=neck_top(C, dip)), d.vshade(col, C.gy, y2)))
    for a in C.arms: a.sleeve(d, col, sleeve, trim, puff)

def bow_tie(d, x, y, col, s=1.0):
    w, h = 10*s, 6.5*s
    d.add(path(f'M {f(x)} {f(y)} L {f(x-w)} {f(y-h)} Q {f(x-w-2)} {f(y)} {f(x-w)} {f(y+h)} Z', d.radial(col, x-w*0.6, y-2, w), 2.6))
    d.add(path(f'M {f(x)} {f(y)} L {f(x+w)} {f(y-h)} Q {f(x+w+2)} {f(y)} {f(x+w)} {f(y+h)} Z', d.radial(col, x+w*0.4, y-2, w), 2.6))
    d.add(ellipse(x, y, 3.4*s, 4*s, dark(col, 0.1), 2.4))

def bow(d, x, y, col, s=1.0):
    # a girl's ribbon bow with tails
    d.add(path(f'M {f(x-1)} {f(y+1)} L {f(x-6*s)} {f(y+13*s)} L {f(x-1)} {f(y+11*s)} Z', col, 2.2))
    d.add(path(f'M {f(x+1)} {f(y+1)} L {f(x+6*s)} {f(y+13*s)} L {f(x+1)} {f(y+11*s)} Z', col, 2.2))
    for sd in (-1, 1):
        d.add(path(f'M {f(x)} {f(y)} C {f(x+sd*6*s)} {f(y-11*s)} {f(x+sd*15*s)} {f(y-8*s)} {f(x+sd*13*s)} {f(y)} C {f(x+sd*15*s)} {f(y+8*s)} {f(x+sd*6*s)} {f(y+8*s)} {f(x)} {f(y)} Z', d.radial(col, x+sd*8*s, y-3*s, 12*s), 2.4))
    d.add(circle(x, y, 3.4*s, dark(col, 0.08), 2.2))

def buttons(d, ys, col, x=0, r=2.4):
    for y in ys: d.add(circle(x, y, r, col, 1.6))

def patch(d, x, y, w, h, col, angle=8):
    pts = rot([(x-w/2, y-h/2), (x+w/2, y-h/2), (x+w/2, y+h/2), (x-w/2, y+h/2)], x, y, angle)
    d.add(path(poly(pts), col, 2.2))
    inner = rot([(x-w/2+2.5, y-h/2+2.5), (x+w/2-2.5, y-h/2+2.5), (x+w/2-2.5, y+h/2-2.5), (x-w/2+2.5, y+h/2-2.5)], x, y, angle)
    d.add(f'<path d="{poly(inner)}" fill="none" stroke="{light(col, 0.6)}" stroke-width="1.3" stroke-dasharray="2.5 2"/>')

def star(d, x, y, r, col):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i*36); rr = r if i % 2 == 0 else r*0.45
        pts.append((x + math.cos(a)*rr, y + math.sin(a)*rr))
    d.add(path(poly(pts), col, 2.0))

def heart(d, x, y, s, col, sw=2.0):
    d.add(path(f'M {f(x)} {f(y+s*0.9)} C {f(x-s*1.4)} {f(y)} {f(x-s*0.9)} {f(y-s*0.9)} {f(x)} {f(y-s*0.35)} C {f(x+s*0.9)} {f(y-s*0.9)} {f(x+s*1.4)} {f(y)} {f(x)} {f(y+s*0.9)} Z', col, sw))

def skirt_path(C, wy, hy, flare, scallops=7, depth=4, hem='scallop'):
    T = C.T
    ww = T.w(wy) + 1.5; hw = T.hw + flare
    pts = f'M {f(-ww)} {f(wy)} Q {f(-hw*0.92)} {f((wy+hy)/2)} {f(-hw)} {f(hy)} '
    n = scallops
    for i in range(n):
        x0 = -hw + 2*hw*i/n; x1 = -hw + 2*hw*(i+1)/n
        if hem == 'points':    # bat-wing points
            pts += f'Q {f((x0+x1)/2)} {f(hy - depth*1.5)} {f(x1)} {f(hy + (depth*1.5 if i < n - 1 else 0))} '
        elif hem == 'leaves':  # pointed leaf tips
            pts += f'L {f((x0+x1)/2)} {f(hy + depth*2.4)} L {f(x1)} {f(hy)} '
        else:
            pts += f'Q {f((x0+x1)/2)} {f(hy + depth*2)} {f(x1)} {f(hy)} '
    pts += f'Q {f(hw*0.92)} {f((wy+hy)/2)} {f(ww)} {f(wy)} Z'
    return pts, ww, hw

def skirt(d, C, col, wy=44, hy=84, flare=16, scallops=7, dots=None, stripes=None, frill=None, hem='scallop'):
    hy = min(hy, C.leg_bot - 8)
    dd, ww, hw = skirt_path(C, wy, hy, flare, scallops, hem=hem)
    d.add(path(dd, d.vshade(col, wy, hy)))
    if stripes:
        for k, yy in enumerate(range(int(wy)+12, int(hy)-2, 10)):
            t = (yy - wy) / (hy - wy)
            half = ww + (hw - ww)*t - 3
            d.add(line([(-half, yy), (half, yy)], stripes, 3.2))
    if dots:
        rows = [(wy + 10, 3), (wy + 22, 4), (wy + 34, 5)]
        for yy, n in rows:
            if yy > hy - 5: continue
            t = (yy - wy) / (hy - wy)
            half = ww + (hw - ww)*t - 8
            for i in range(n):
                x = -half + 2*half*(i + 0.5)/n + (3 if (yy // 12) % 2 else -3)
                d.add(circle(x, yy, 3.2, dots, 0, None))
    if frill:
        # a lighter frill peeping under the hem
        d.add(curve(f'M {f(-hw+2)} {f(hy-3)} ' + ' '.join(f'Q {f(-hw + 2*hw*(i+0.5)/scallops)} {f(hy+8)} {f(-hw + 2*hw*(i+1)/scallops)} {f(hy-3)}' for i in range(scallops)), frill, 3))
    return ww, hw

# ---- boys --------------------------------------------------------------------------
def overalls(d, C, shirt_c, denim, button='#ffd34a', patch_c=None, long_legs=False):
    T = C.T
    shirt(d, C, shirt_c, 52, sleeve=0.4)
    y1 = leg_end(C, long_legs)
    shorts(d, C, denim, y1)
    # bib with straps
    bw = min(T.w(30), T.sw) * 0.62
    d.add(path(f'M {f(-bw)} 22 L {f(bw)} 22 L {f(bw+2)} 50 L {f(-bw-2)} 50 Z', d.vshade(denim, 22, 50)))
    for s in (-1, 1):
        x0 = s*bw*0.8; xs = s*T.w(C.gy+4)*0.72
        d.add(curve(f'M {f(x0)} 24 L {f(xs)} {f(C.gy+4)}', OL, 6 + 2*SW*0.8))
        d.add(curve(f'M {f(x0)} 24 L {f(xs)} {f(C.gy+4)}', denim, 6))
        d.add(circle(x0, 26, 3.2, button, 1.8))
    d.add(path(f'M {f(-bw*0.45)} 31 L {f(bw*0.45)} 31 L {f(bw*0.4)} 43 Q 0 46 {f(-bw*0.4)} 43 Z', light(denim, 0.15), 2.0))
    d.add(f'<path d="M {f(-bw+2.5)} 25 L {f(bw-2.5)} 25" fill="none" stroke="{light(denim,0.5)}" stroke-width="1.2" stroke-dasharray="2.5 2"/>')
    if patch_c: patch(d, -C.ldx, y1 - 10, 11, 9, patch_c)

def shirt_bowtie(d, C, shirt_c, bow_c, pants, vest=None):
    T = C.T
    shirt(d, C, shirt_c, 60, dip=5, sleeve=0.5, trim=light(shirt_c, 0.4))
    shorts(d, C, pants, leg_end(C, False), belt=dark(pants, 0.3))
    if vest:
        y = C.gy + 6
        for s in (-1, 1):
            xo = s*(T.w(y+4) + 1.3)
            d.add(path(f'M {f(s*3)} {f(y+8)} L {f(s*9)} {f(y)} L {f(xo)} {f(y+4)} L {f(s*(T.w(50)+1.3))} 50 L {f(s*3)} 54 Z', d.vshade(vest, y, 54), 2.6))
        buttons(d, (30, 40), light(vest, 0.45), x=0, r=2.2)
    else:
        buttons(d, (26, 36, 46), dark(shirt_c, 0.25))
    # collar points
    y = C.gy + 5
    for s in (-1, 1):
        d.add(path(f'M {f(s*2)} {f(y+2)} L {f(s*13)} {f(y-3)} L {f(s*10)} {f(y+8)} Z', light(shirt_c, 0.3), 2.2))
    bow_tie(d, 0, y + 3, bow_c)

def sailor(d, C, shirt_c='#fbfbff', collar='#2f4f9a', tie='#e8414f', pants='#2f4f9a'):
    T = C.T
    shirt(d, C, shirt_c, 60, dip=6, sleeve=0.5, trim=collar)
    shorts(d, C, pants, leg_end(C, False) + 2)
    y = C.gy
    for s in (-1, 1):
        xo = s*(T.w(y+6) + 1.5)
        d.add(path(f'M 0 {f(y+22)} L {f(s*6)} {f(y+4)} L {f(xo)} {f(y+5)} L {f(s*(T.w(y+16)+1.5))} {f(y+16)} Z', collar, 2.6))
        d.add(line([(s*3, y+18), (s*8, y+7.5), (s*(T.w(y+7)-2), y+8.5)], '#ffffff', 1.5))
    # kerchief knot and tails
    d.add(path(f'M -5 {f(y+20)} L 5 {f(y+20)} L 8 {f(y+34)} L 2 {f(y+30)} L 0 {f(y+36)} L -2 {f(y+30)} L -8 {f(y+34)} Z', tie, 2.2))
    d.add(circle(0, y + 20, 4.2, tie, 2.2))
    for yy in (40, 50): d.add(line([(-T.w(yy)+3, yy), (T.w(yy)-3, yy)], light(collar, 0.75), 2.4))

def sports(d, C, jersey, trim, shorts_c, emblem='#ffd34a', stripes=True):
    T = C.T
    shirt(d, C, jersey, 62, dip=8, sleeve=0.42, trim=trim)
    shorts(d, C, shorts_c, leg_end(C, False) - 2)
    for s in (-1, 1):
        x = s*C.ldx + s*(C.lw+5)/2 - s*2.5
        d.add(line([(x, T.bot-14), (x, 78)], trim, 2.4))
    y = C.gy
    d.add(curve(f'M -10 {f(y+2)} L 0 {f(y+13)} L 10 {f(y+2)}', trim, 3.6))
    if stripes:
        for s in (-1, 1):
            d.add(line([(s*(T.w(30)-4), 24), (s*(T.w(58)-4), 58)], trim, 3.2))
    star(d, 0, 36, 9, emblem)

def sweater(d, C, col, stripe, pants, long_legs=True):
    T = C.T
    y1 = leg_end(C, long_legs)
    shorts(d, C, pants, y1)
    shirt(d, C, col, 64, dip=4, sleeve=0.8, trim=dark(col, 0.15))
    for yy in range(22, 60, 11):
        d.add(path(T.slice(yy, yy + 4.5, 1.2), stripe, 0, None))
    d.add(path(T.slice(58, 65, 1.4), dark(col, 0.15), 2.4))
    # rolled collar
    y = C.gy + 3
    d.add(curve(f'M {f(-T.w(y)*0.62)} {f(y)} Q 0 {f(y+12)} {f(T.w(y)*0.62)} {f(y)}', OL, 6 + 2*SW*0.8))
    d.add(curve(f'M {f(-T.w(y)*0.62)} {f(y)} Q 0 {f(y+12)} {f(T.w(y)*0.62)} {f(y)}', dark(col, 0.12), 6))

# ---- girls -------------------------------------------------------------------------
def frock(d, C, col, trim, bow_c, dots=None, stripes=None, puff=True):
    T = C.T
    skirt(d, C, col, 42, 86, 18, 7, dots=dots, stripes=stripes, frill=trim)
    shirt(d, C, col, 46, dip=8, sleeve=0.3, trim=trim, puff=puff)
    d.add(path(T.slice(40, 47, 1.6), trim, 2.4))
    bow(d, T.w(43)*0.55, 43, bow_c, 0.8)

def dots_skirt(d, C, top, skirt_c, dot, bow_c=None):
    T = C.T
    skirt(d, C, skirt_c, 44, 82, 14, 6, dots=dot)
    shirt(d, C, top, 48, dip=8, sleeve=0.38, trim=light(top, 0.45))
    d.add(path(T.slice(42, 48, 1.6), dark(skirt_c, 0.15), 2.4))
    heart(d, 0, 28, 6, dot if dot != top else skirt_c)
    if bow_c: bow(d, 0, C.gy + 6, bow_c, 0.7)

def pinafore(d, C, blouse, pina, pocket, collar='#ffffff'):
    T = C.T
    shirt(d, C, blouse, 46, dip=6, sleeve=0.35, trim=collar, puff=True)
    skirt(d, C, pina, 44, 84, 15, 6, frill=collar)
    bw = T.w(30)*0.55
    d.add(path(f'M {f(-bw)} 22 Q 0 20 {f(bw)} 22 L {f(bw+3)} 46 L {f(-bw-3)} 46 Z', d.vshade(pina, 22, 46)))
    for s in (-1, 1):
        d.add(curve(f'M {f(s*bw*0.85)} 24 L {f(s*T.w(C.gy+4)*0.72)} {f(C.gy+4)}', OL, 5.5 + 2*SW*0.8))
        d.add(curve(f'M {f(s*bw*0.85)} 24 L {f(s*T.w(C.gy+4)*0.72)} {f(C.gy+4)}', pina, 5.5))
        d.add(circle(s*bw*0.7, 26, 2.4, collar, 1.6))
    heart(d, 0, 34, 6.5, pocket)
    y = C.gy + 2
    for s in (-1, 1):
        d.add(path(f'M {f(s*1)} {f(y+4)} Q {f(s*12)} {f(y+16)} {f(s*16)} {f(y+3)} Q {f(s*9)} {f(y-1)} {f(s*1)} {f(y+4)} Z', collar, 2.2))

def tutu(d, C, leo, tutu_c, sparkle='#ffffff'):
    T = C.T
    d.add(path(T.slice(C.gy+4, T.bot, 1.3, top=neck_top(C, 9)), d.vshade(leo, C.gy, T.bot)))
    for s in (-1, 1):
        d.add(curve(f'M {f(s*T.w(C.gy+6)*0.55)} {f(C.gy+14)} L {f(s*T.w(C.gy+4)*0.7)} {f(C.gy+3)}', OL, 5 + 2*SW*0.8))
        d.add(curve(f'M {f(s*T.w(C.gy+6)*0.55)} {f(C.gy+14)} L {f(s*T.w(C.gy+4)*0.7)} {f(C.gy+3)}', leo, 5))
    for (top, low, ext, col, n) in ((44, 68, 26, light(tutu_c, 0.4), 9), (42, 61, 20, tutu_c, 8)):
        wt = T.w(top) + 2; wb = T.w(top) + ext
        dd = f'M {f(-wt)} {f(top)} Q 0 {f(top + 5)} {f(wt)} {f(top)} L {f(wb)} {f(low - 4)} '
        for i in range(n):
            x0 = wb - 2*wb*i/n; x1 = wb - 2*wb*(i+1)/n
            dd += f'Q {f((x0+x1)/2)} {f(low + 7)} {f(x1)} {f(low - 4 + (0 if i < n - 1 else 0))} '
        dd += 'Z'
        d.add(path(dd, d.vshade(col, top, low), 2.6))
        for i in range(1, n):
            x = wb - 2*wb*i/n
            d.add(curve(f'M {f(x*0.7)} {f(top + 6)} L {f(x)} {f(low - 4)}', dark(col, 0.1), 1.4))
    for (x, y) in ((-12, 28), (10, 36), (2, 22)):
        star(d, x, y, 3.2, sparkle)
    bow(d, 0, C.gy + 10, tutu_c, 0.6)

def collar_dress(d, C, col, collar, accent, stripes=None, dots=None):
    T = C.T
    skirt(d, C, col, 46, 86, 14, 8, stripes=stripes, dots=dots)
    shirt(d, C, col, 50, dip=6, sleeve=0.45, trim=collar)
    buttons(d, (24, 33, 42), accent)
    y = C.gy + 2
    for s in (-1, 1):
        d.add(path(f'M {f(s*1)} {f(y+4)} Q {f(s*14)} {f(y+18)} {f(s*19)} {f(y+3)} Q {f(s*10)} {f(y-1)} {f(s*1)} {f(y+4)} Z', collar, 2.2))
    d.add(path(T.slice(45, 51, 1.6), accent, 2.2))

def capelet(d, C, col, clasp='#ffd34a', lining='#c03a6a'):
    T = C.T
    y = C.gy + 1
    wl = T.w(y+10) + 7
    d.add(path(f'M {f(-wl*0.6)} {f(y+1)} Q 0 {f(y+10)} {f(wl*0.6)} {f(y+1)} L {f(wl+3)} {f(y+14)} L {f(wl-4)} {f(y+26)} L {f(wl*0.55)} {f(y+20)} L {f(wl*0.3)} {f(y+29)} L 0 {f(y+22)} L {f(-wl*0.3)} {f(y+29)} L {f(-wl*0.55)} {f(y+20)} L {f(-wl+4)} {f(y+26)} L {f(-wl-3)} {f(y+14)} Z', d.vshade(col, y, y+28), 2.8))
    d.add(curve(f'M {f(-wl*0.55)} {f(y+4)} Q 0 {f(y+13)} {f(wl*0.55)} {f(y+4)}', lining, 2.4))
    d.add(circle(0, y + 9, 4, clasp, 2))


# ---- designed for one monster -----------------------------------------------------
def ladybug(d, C, shell='#e8414f', spot='#2a2030', pants='#3a3040'):
    """Buggi: a ladybug shell over a black shirt, split down the middle, with spots."""
    T = C.T
    shirt(d, C, '#3a3040', 60, dip=6, sleeve=0.4, trim='#5a5060')
    shorts(d, C, pants, leg_end(C, False))
    for s in (-1, 1):
        pts = [(s*1.5, 12)] + [(s*(T.w(y) + 1.6), y) for y in range(14, int(T.bot) - 6, 4)] + [(s*1.5, T.bot - 8)]
        d.add(path(poly(pts), d.radial(shell, s*12, 22, 50), 2.6))
        for (x, y, r) in ((14, 26, 5), (24, 44, 4.5), (10, 50, 4), (20, 62, 3.4)):
            if abs(x) < T.w(y) - 4: d.add(circle(s*x, y, r, spot, 0, None))
    d.add(curve('M -8 16 Q -12 22 -6 26', light(shell, 0.6), 2.4, 'opacity="0.8"'))


def pharaoh(d, C, col='#fff6e0', band='#3a7ad0', gold='#ffc83a'):
    """Mummy: a straight linen dress with a broad striped collar and a gold belt."""
    T = C.T
    skirt(d, C, col, 44, 90, 6, 5, stripes=light(band, 0.55))
    shirt(d, C, col, 50, dip=6, sleeve=0.3, trim=gold)
    y = C.gy
    for k, (c, r) in enumerate(((gold, 24), (band, 17), (gold, 11))):
        w = T.w(y + 6) + 3 - k * 5
        d.add(path(f'M {f(-w)} {f(y + 2)} Q 0 {f(y + r + 10)} {f(w)} {f(y + 2)} Q 0 {f(y + 8)} {f(-w)} {f(y + 2)} Z', c, 2.2))
    d.add(path(T.slice(44, 50, 1.6), gold, 2.2))
    d.add(path('M -4 50 L 4 50 L 6 72 L 0 76 L -6 72 Z', band, 2.0))


def patchwork(d, C, denim='#5a6ab8'):
    """Franki: overalls sewn from patches of every colour."""
    overalls(d, C, '#e8414f', denim, '#ffd34a', long_legs=True)
    for (x, y, w, h, c, a) in ((-C.ldx, C.leg_bot - 20, 12, 10, '#ffcf3a', 8), (C.ldx, C.leg_bot - 30, 11, 11, '#7ccf4e', -10),
                               (10, 40, 10, 8, '#ff8ac0', 6), (-C.ldx + 2, C.T.bot - 6, 10, 9, '#3ab0e8', -4)):
        patch(d, x, y, w, h, c, a)


def labcoat(d, C, bow_c='#7a3ac8', pants='#3a3a4a'):
    """Franki: a long white coat over a shirt and bow tie."""
    T = C.T
    shorts(d, C, pants, leg_end(C, True))
    shirt(d, C, '#f4f6ff', T.bot + 6, dip=10, sleeve=0.75, trim='#d8e0f0')
    d.add(path(f'M -3 {f(C.gy + 10)} L 3 {f(C.gy + 10)} L 4 {f(T.bot + 6)} L -4 {f(T.bot + 6)} Z', '#dfe6f4', 0, None))
    for s in (-1, 1):
        y = C.gy + 3
        d.add(path(f'M {f(s*3)} {f(y + 2)} L {f(s*16)} {f(y - 2)} L {f(s*10)} {f(y + 26)} Z', '#ffffff', 2.2))
        d.add(path(f'M {f(s*T.w(50)*0.5 - 6)} 48 L {f(s*T.w(50)*0.5 + 6)} 48 L {f(s*T.w(50)*0.5 + 6)} 58 L {f(s*T.w(50)*0.5 - 6)} 58 Z', '#eef2fa', 1.8))
    d.add(line([(12, 30), (12, 40)], '#3a7ad0', 2.4))
    d.add(line([(16, 30), (16, 38)], '#e8414f', 2.4))
    bow_tie(d, 0, C.gy + 8, bow_c, 0.8)


def matador(d, C, col='#e8414f', gold='#ffd34a', pants='#2a2a4a'):
    """Minotavr: a short gold-trimmed jacket over a white shirt, with a sash."""
    T = C.T
    shirt(d, C, '#ffffff', 58, dip=6, sleeve=0.5, trim=gold)
    shorts(d, C, pants, leg_end(C, False), belt=gold)
    for s in (-1, 1):
        y = C.gy
        pts = [(s*5, y + 4)] + [(s*(T.w(yy) + 1.6), yy) for yy in range(int(y) + 4, 44, 4)] + [(s*10, 40)]
        d.add(path(poly(pts), d.radial(col, s*16, 20, 40), 2.6))
        d.add(curve(f'M {f(s*6)} {f(y + 6)} L {f(s*10)} 38', gold, 2.4))
        for yy in (20, 30):
            d.add(circle(s*(T.w(yy) - 6), yy, 2.4, gold, 1.4))
    for a in C.arms: a.sleeve(d, col, 0.5, gold)
    d.add(path(T.slice(44, 52, 1.6), '#3aa86a', 2.2))
    bow_tie(d, 0, C.gy + 7, '#2a2a4a', 0.6)


def plaid(d, C, col='#e8414f', check='#ffd8a0', pants='#4a6ab0'):
    """Scarecrow: a checked farm shirt tucked into patched trousers."""
    T = C.T
    shorts(d, C, pants, leg_end(C, True), belt='#9a6a3a')
    patch(d, -C.ldx, C.leg_bot - 16, 9, 9, '#f2cf55', 8)
    shirt(d, C, col, 58, dip=7, sleeve=0.8, trim=dark(col, 0.2))
    for x in range(-30, 31, 9):
        top = C.gy + 6
        d.add(line([(x, top), (x, 56)], check, 2.2, 'opacity="0.7"'))
    for yy in range(int(C.gy) + 10, 56, 9):
        w = T.w(yy) - 1.5
        d.add(line([(-w, yy), (w, yy)], check, 2.2, 'opacity="0.7"'))
    y = C.gy + 4
    for s in (-1, 1):
        d.add(path(f'M {f(s*2)} {f(y + 2)} L {f(s*12)} {f(y - 3)} L {f(s*9)} {f(y + 8)} Z', light(col, 0.3), 2.2))
    buttons(d, (24, 34, 44), '#fff6d8')


def leaf_dress(d, C, col='#ffb23a', leaf='#6fc04a'):
    """Pampkin: an autumn dress whose hem is a ring of leaves."""
    T = C.T
    skirt(d, C, leaf, 46, 88, 20, 8, hem='leaves')
    skirt(d, C, col, 42, 78, 14, 7, dots=light(col, 0.45))
    shirt(d, C, col, 46, dip=8, sleeve=0.3, trim=leaf, puff=True)
    d.add(path(T.slice(40, 46, 1.6), dark(leaf, 0.15), 2.2))
    bow(d, 0, 43, leaf, 0.7)


def carrot(d, C):
    """Rabbit: an orange carrot pinafore with a leafy green top over a white blouse."""
    T = C.T
    shirt(d, C, '#ffffff', 46, dip=6, sleeve=0.35, trim='#ffd0e0', puff=True)
    skirt(d, C, '#f58a2a', 44, 84, 12, 6, stripes=dark('#f58a2a', 0.18))
    bw = T.w(30)*0.55
    d.add(path(f'M {f(-bw)} 24 Q 0 22 {f(bw)} 24 L {f(bw+3)} 46 L {f(-bw-3)} 46 Z', d.vshade('#f58a2a', 24, 46)))
    for k, x in enumerate((-8, 0, 8)):
        d.add(path(f'M {f(x)} 25 Q {f(x - 7)} 14 {f(x - 2)} {f(8 + k % 2 * 3)} Q {f(x + 5)} 16 {f(x)} 25 Z', '#5fc04a', 2.0))
    for yy in (32, 40):
        d.add(line([(-bw + 2, yy), (-bw + 8, yy + 1)], dark('#f58a2a', 0.2), 1.6))


def bat_dress(d, C, col='#2a2440', trim='#e8414f'):
    """Vampi: a night dress whose hem is cut like bat wings, with a red sash and a bat."""
    T = C.T
    skirt(d, C, col, 44, 88, 18, 5, frill=trim, hem='points')
    shirt(d, C, col, 48, dip=8, sleeve=0.4, trim=trim, puff=True)
    d.add(path(T.slice(42, 48, 1.6), trim, 2.2))
    x, y = 0, 30
    d.add(path(f'M {f(x)} {f(y + 3)} Q {f(x - 6)} {f(y - 4)} {f(x - 13)} {f(y - 2)} Q {f(x - 10)} {f(y + 1)} {f(x - 11)} {f(y + 4)} '
               f'Q {f(x - 6)} {f(y + 1)} {f(x)} {f(y + 6)} Q {f(x + 6)} {f(y + 1)} {f(x + 11)} {f(y + 4)} '
               f'Q {f(x + 10)} {f(y + 1)} {f(x + 13)} {f(y - 2)} Q {f(x + 6)} {f(y - 4)} {f(x)} {f(y + 3)} Z', '#b890e8', 1.6))
    capelet(d, C, '#5a2a8a')
