"""The shared style of the character art: colours, outline, shading, faces, bodies.

Other art scripts (instruments, decor, dress icons) use these too, so that every
picture shares one outline colour and width, one way of shading and one palette.
"""
import math
OL = '#4a2a2a'
SW = 3.2   # outline width for characters
VB = (-80, -125, 160, 240)

def f(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

def hexrgb(c):
    c = c.lstrip('#'); return [int(c[i:i+2], 16) for i in (0, 2, 4)]
def rgbhex(r):
    return '#' + ''.join(f'{max(0,min(255,int(round(v)))):02x}' for v in r)
def mix(a, b, t):
    A, B = hexrgb(a), hexrgb(b); return rgbhex([A[i] + (B[i]-A[i])*t for i in range(3)])
def light(c, t=0.35): return mix(c, '#ffffff', t)
def dark(c, t=0.25): return mix(c, '#3a1a2a', t)

class Doc:
    def __init__(self):
        self.defs = []; self.body = []; self.ids = 0
    def gid(self, p):
        self.ids += 1; return f'{p}{self.ids}'
    def radial(self, c, cx, cy, r, fx=None, fy=None, shade=None):
        """Soft ball shading: light spot up-left, base, darker rim. `shade` is the
        colour the rim turns towards (a skin's own shade); by default a warm dark."""
        i = self.gid('r')
        fx = cx if fx is None else fx; fy = cy if fy is None else fy
        rim = mix(c, shade, 0.45) if shade else dark(c, 0.22)
        self.defs.append(f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fx="{f(fx)}" fy="{f(fy)}">'
                         f'<stop offset="0" stop-color="{light(c,0.35)}"/><stop offset="0.55" stop-color="{c}"/>'
                         f'<stop offset="1" stop-color="{rim}"/></radialGradient>')
        return f'url(#{i})'
    def glow(self, c, cx, cy, r, alpha=0.85):
        """A soft spot of colour that fades out to nothing at radius r."""
        i = self.gid('g')
        self.defs.append(f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">'
                         f'<stop offset="0" stop-color="{c}" stop-opacity="{f(alpha)}"/>'
                         f'<stop offset="0.6" stop-color="{c}" stop-opacity="{f(alpha * 0.6)}"/>'
                         f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
        return f'url(#{i})'
    def linear(self, stops, x1, y1, x2, y2):
        i = self.gid('l')
        s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')
        return f'url(#{i})'
    def vshade(self, c, y1, y2):
        return self.linear([(0, light(c, 0.18)), (0.6, c), (1, dark(c, 0.18))], 0, y1, 0, y2)
    def add(self, s): self.body.append(s)
    def svg(self):
        x, y, w, h = VB
        out = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
        if self.defs: out += '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n'
        out += '\n'.join(self.body) + '\n</svg>\n'
        return out

def st(fill, sw=SW, stroke=OL, extra=''):
    s = f'fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (' ' + extra if extra else '')

def path(d, fill, sw=SW, stroke=OL, extra=''): return f'<path d="{d}" {st(fill, sw, stroke, extra)}/>'
def circle(cx, cy, r, fill, sw=SW, stroke=OL, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {st(fill, sw, stroke, extra)}/>'
def ellipse(cx, cy, rx, ry, fill, sw=SW, stroke=OL, extra=''):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {st(fill, sw, stroke, extra)}/>'
def line(pts, col, w, extra=''):
    d = 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round" {extra}/>'
def curve(d, col, w, extra=''):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round" {extra}/>'
def poly(pts, close=True):
    d = 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)
    return d + (' Z' if close else '')
def rot(pts, cx, cy, deg):
    a = math.radians(deg); c, s = math.cos(a), math.sin(a)
    return [(cx + (x-cx)*c - (y-cy)*s, cy + (x-cx)*s + (y-cy)*c) for x, y in pts]

# ---- face parts -------------------------------------------------------------
def eye(d, cx, cy, rx, ry, iris='#5a3a2a', look=(0.15, 0.1), girl=False, side=1):
    d.add(ellipse(cx, cy, rx, ry, '#ffffff', 2.6))
    ir = min(rx, ry) * 0.72
    ix, iy = cx + look[0]*rx, cy + look[1]*ry + ry*0.08
    d.add(circle(ix, iy, ir, d.radial(iris, ix - ir*0.3, iy - ir*0.4, ir*1.2), 0, None))
    d.add(circle(ix, iy, ir*0.52, '#2a1420', 0, None))
    d.add(circle(ix - ir*0.35, iy - ir*0.4, ir*0.3, '#ffffff', 0, None))
    d.add(circle(ix + ir*0.35, iy + ir*0.35, ir*0.14, '#ffffff', 0, None))
    if girl:
        # three lashes on the outer top edge
        for k, a in enumerate((-20, 10, 40)):
            ang = math.radians(-90 + a*side)
            x0 = cx + math.cos(ang)*rx*0.95; y0 = cy + math.sin(ang)*ry*0.95
            x1 = cx + math.cos(ang)*(rx+5); y1 = cy + math.sin(ang)*(ry+5)
            d.add(line([(x0, y0), (x1, y1)], OL, 2.4))

class Skin:
    """A skin tone with its own shade (the colour its shading turns towards) and
    its own blush, chosen for that skin: a blush that is simply laid over the skin
    at low opacity turns brown on green, so each skin names a pink that reads as
    pink over it."""
    def __init__(self, base, shade, blush, hair_shade=None):
        self.base, self.shade, self.blush = base, shade, blush
        self.scalp = hair_shade or mix(base, shade, 0.55)
    def dark(self, t=0.25): return mix(self.base, self.shade, t * 1.6)
    def light(self, t=0.35): return light(self.base, t)

def cheeks(d, y, dx, col='#ff7a8a', r=6):
    """Two soft blush spots that fade into the skin, with a tiny shine."""
    for s in (-1, 1):
        d.add(circle(s*dx, y, r*1.45, d.glow(col, s*dx, y, r*1.45, 0.8), 0, None))
        d.add(circle(s*dx - r*0.35, y - r*0.3, r*0.22, '#ffffff', 0, None, 'opacity="0.7"'))

def smile(d, cx, cy, w, open_=True, tongue=True, fang=False):
    if open_:
        dd = f'M {f(cx-w)} {f(cy)} Q {f(cx)} {f(cy+w*1.15)} {f(cx+w)} {f(cy)} Q {f(cx)} {f(cy+w*0.25)} {f(cx-w)} {f(cy)} Z'
        d.add(path(dd, '#7a2a3a', 2.4))
        if tongue:
            d.add(path(f'M {f(cx-w*0.45)} {f(cy+w*0.5)} Q {f(cx)} {f(cy+w*0.05)} {f(cx+w*0.45)} {f(cy+w*0.5)} Q {f(cx)} {f(cy+w*0.95)} {f(cx-w*0.45)} {f(cy+w*0.5)} Z', '#ff8a9a', 0, None))
        if fang:
            for s in (-1, 1):
                x = cx + s*w*0.45
                d.add(path(f'M {f(x-2.6)} {f(cy+w*0.22)} L {f(x)} {f(cy+w*0.22+5.5)} L {f(x+2.6)} {f(cy+w*0.2)} Z', '#ffffff', 1.4))
    else:
        d.add(curve(f'M {f(cx-w)} {f(cy)} Q {f(cx)} {f(cy+w*0.8)} {f(cx+w)} {f(cy)}', OL, 3))

def brows(d, y, dx, w=7, tilt=2, col=OL):
    for s in (-1, 1):
        d.add(curve(f'M {f(s*dx - w)} {f(y + tilt*s*0 + 1)} Q {f(s*dx)} {f(y-3)} {f(s*dx + w)} {f(y+1)}', col, 2.6))

# ---- body geometry ------------------------------------------------------------
class Torso:
    """Half-width profile of a pear-shaped torso from the neck (top) to the seat (bot)."""
    def __init__(self, sw, hw, top=-2, ys=16, yh=52, bot=74):
        self.sw, self.hw, self.top, self.ys, self.yh, self.bot = sw, hw, top, ys, yh, bot
    def w(self, y):
        if y <= self.top or y >= self.bot: return 0.0
        if y < self.ys:
            t = (self.ys - y) / (self.ys - self.top)
            return self.sw * math.sqrt(max(0, 1 - t*t)) * (1 - 0.0*t)
        if y < self.yh:
            t = (y - self.ys) / (self.yh - self.ys); t = t*t*(3-2*t)
            return self.sw + (self.hw - self.sw) * t
        t = (y - self.yh) / (self.bot - self.yh)
        return self.hw * math.sqrt(max(0, 1 - t*t))
    def outline(self, n=48):
        ys = [self.top + (self.bot - self.top) * i / n for i in range(n+1)]
        right = [(self.w(y), y) for y in ys]
        left = [(-x, y) for x, y in reversed(right)]
        return right + left[1:-1]
    def slice(self, y1, y2, grow=1.0, n=24, top=None, bottom=None):
        """Region of the torso between y1 and y2 (optionally with custom top/bottom edge
        functions x->y), slightly grown so it covers the body outline."""
        ys = [y1 + (y2 - y1) * i / n for i in range(n+1)]
        right = [(self.w(y) + grow, y) for y in ys]
        pts = []
        if top:
            xs = [-(self.w(y1)+grow) + 2*(self.w(y1)+grow)*i/20 for i in range(21)]
            pts += [(x, top(x)) for x in xs]
        pts += right
        if bottom:
            xb = self.w(y2) + grow
            xs = [xb - 2*xb*i/20 for i in range(21)]
            pts += [(x, bottom(x)) for x in xs]
        pts += [(-x, y) for x, y in reversed(right)]
        return poly(pts)

def qpt(p0, p1, p2, t):
    a = [(1-t)**2*p0[i] + 2*(1-t)*t*p1[i] + t*t*p2[i] for i in range(2)]
    return tuple(a)
def qsub(p0, p1, p2, t):
    """First part [0, t] of a quadratic as (p0, c, p)."""
    c = (p0[0] + (p1[0]-p0[0])*t, p0[1] + (p1[1]-p0[1])*t)
    return p0, c, qpt(p0, p1, p2, t)

class Arm:
    def __init__(self, side, shoulder, ctrl, hand, width=12):
        self.side, self.s, self.c, self.h, self.w = side, shoulder, ctrl, hand, width
    def d(self, t=1.0, t0=0.0):
        p0, c, p = qsub(self.s, self.c, self.h, t)
        if t0 > 0:
            # trim the start: take [t0, t] by evaluating points and re-fitting the control
            a = qpt(self.s, self.c, self.h, t0); m = qpt(self.s, self.c, self.h, (t0+t)/2); b = qpt(self.s, self.c, self.h, t)
            c = (2*m[0] - (a[0]+b[0])/2, 2*m[1] - (a[1]+b[1])/2); p0, p = a, b
        return f'M {f(p0[0])} {f(p0[1])} Q {f(c[0])} {f(c[1])} {f(p[0])} {f(p[1])}'
    def draw(self, d, col, hand_col=None):
        d.add(curve(self.d(), OL, self.w + 2*SW))
        d.add(curve(self.d(), col, self.w))
        d.add(curve(self.d(0.85, 0.1), light(col, 0.25), self.w*0.3, 'opacity="0.6"'))
        hx, hy = self.h
        hc = hand_col or col
        d.add(circle(hx + self.side*1, hy + 2, self.w*0.72, d.radial(hc, hx - 3, hy - 2, self.w), SW))
        # thumb
        d.add(ellipse(hx - self.side*self.w*0.62, hy - 1, 3.4, 4.4, hc, 2.4))
    def sleeve(self, d, col, t=0.45, trim=None, puff=False):
        if puff:
            p = qpt(self.s, self.c, self.h, t*0.5)
            d.add(circle(p[0], p[1], self.w*1.05, d.radial(col, p[0]-3, p[1]-4, self.w*1.4), SW))
            if trim: d.add(curve(f'M {f(p[0]-self.w*0.9)} {f(p[1]+self.w*0.5)} Q {f(p[0])} {f(p[1]+self.w*1.2)} {f(p[0]+self.w*0.9)} {f(p[1]+self.w*0.5)}', trim, 2.6))
            return
        d.add(curve(self.d(t), OL, self.w + 4 + 2*SW))
        d.add(curve(self.d(t), col, self.w + 4))
        if trim:
            # a band across the sleeve just short of its end
            a = qpt(self.s, self.c, self.h, t - 0.06); b = qpt(self.s, self.c, self.h, t - 0.02)
            dx, dy = b[0] - a[0], b[1] - a[1]; n = math.hypot(dx, dy) or 1
            px, py = -dy / n, dx / n; m = qpt(self.s, self.c, self.h, t - 0.04); r = self.w / 2 + 1.6
            d.add(line([(m[0] - px*r, m[1] - py*r), (m[0] + px*r, m[1] + py*r)], trim, 3.4))

def legs(d, col, foot_col=None, dx=15, y0=58, y1=100, w=17):
    for s in (-1, 1):
        x = s*dx
        d.add(path(f'M {f(x-w/2)} {f(y0)} L {f(x-w/2)} {f(y1)} L {f(x+w/2)} {f(y1)} L {f(x+w/2)} {f(y0)} Z', d.vshade(col, y0, y1)))
    for s in (-1, 1):
        x = s*(dx+3)
        fc = foot_col or col
        d.add(ellipse(x, y1 + 5, w*0.85, 8.5, d.radial(fc, x - 4, y1, 18)))
        d.add(ellipse(x - 3, y1 + 2, 5, 2.2, light(fc, 0.5), 0, None, 'opacity="0.7"'))

def shadow(d, y=110, rx=48):
    d.add(ellipse(0, y, rx, 7, '#2a1420', 0, None, 'opacity="0.16"'))
