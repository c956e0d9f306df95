"""Decor pieces, dress icons and the dress rack. Run from the repository root:

    python3 tools/art/decor.py        # writes assets/art/decor_*.svg, dress_icon_*.svg, dress_rack.svg

Every piece comes in a boy look (cool colours, plain) and a girl look (warm
colours, dots, hearts and sparkles), each as a table look (a little smaller,
tipped over as it lies on the table) and a worn look (face on, drawn at the
size it has on a character of head radius 0.37). 100 SVG units = 1 world unit;
the pivot (user-space origin) is where the piece meets the character: the
hat's brim centre, the glasses' bridge, the trapping's neck point.
"""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import salon  # noqa: E402
from gen import write_svg  # noqa: E402
from salon import A, OL, rect, star_path, heart_path, shine, flower, light, dark, f  # noqa: E402


class Doc(salon.Doc):
    """The salon scripts' document, noting this script as the generator."""

    def write(self, name):
        x, y, w, h = self.vb
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">']
        if self.defs: out += ['<defs>'] + self.defs + ['</defs>']
        out += self.body + ['</svg>']
        write_svg(os.path.join(salon.ART, name + '.svg'), '\n'.join(out) + '\n', 'decor.py')


TABLE_SCALE = 0.72   # table look relative to the worn look
TABLE_TILT = -9      # degrees the table look lies tipped

BOY = dict(girl=False, main='#4a8ad8', second='#3ab89a', accent='#ffcf3a', deep='#2a4a8a', metal='#ffd34a',
           lens='#cfeeff', dark_lens='#2a3a5a', flower='#ffd34a', petal='#7ac8ff')
GIRL = dict(girl=True, main='#ff6fa8', second='#b07ae8', accent='#ffe27a', deep='#a03a8a', metal='#ffd56b',
            lens='#ffe6f2', dark_lens='#5a2a5a', flower='#ffe27a', petal='#ff9fc8')


def dots(d, pts, r=1.6, col='#ffffff', op=0.9):
    for x, y in pts:
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{col}" fill-opacity="{f(op)}"/>')


def sparkle(d, x, y, r, col='#ffffff'):
    d.add(f'<path d="{star_path(x, y, r, r * 0.3, n=4, rot=0)}" fill="{col}" fill-opacity="0.95"/>')


# --- trappings (neck point at the origin, hanging down) -------------------------------

def necklace(d, L, table):
    d.add(f'<path d="M-19,-2 Q-16,20 0,24 Q16,20 19,-2"{A(None, 1.6)}/>')
    beads = 11
    for k in range(beads):
        t = k / (beads - 1)
        a = math.radians(180 - 180 * t)
        x, y = 18 * math.cos(a), -1 + 23 * math.sin(a)
        c = (L['accent'] if k % 2 else '#ffffff') if L['girl'] else ('#ffffff' if k % 2 else L['second'])
        d.add(f'<circle cx="{f(-x)}" cy="{f(y)}" r="3.2"{A(d.ball(c, -x, y, 3.4), 1.4)}/>')
    if L['girl']:
        d.add(f'<path d="{heart_path(0, 30, 8)}"{A(d.vshade(L["main"], 22, 38), 2)}/>')
        d.add(f'<circle cx="-3" cy="27" r="1.6" fill="#ffffff" fill-opacity="0.85"/>')
    else:
        d.add(f'<path d="M0,22 L7,29 L0,38 L-7,29 Z"{A(d.vshade(L["main"], 22, 38), 2)}/>')
        shine(d, 'M-2.5,27 L0,24.5', 1.3, 0.9)


def bow_tie(d, L, table):
    for s in (-1, 1):
        d.add(f'<path d="M0,6 L{s * 17},-3 Q{s * 20},6 {s * 17},15 Z"{A(d.vshade(L["main"], -3, 15), 2.2)}/>')
        shine(d, f'M{s * 5},4 L{s * 13},0', 1.3, 0.7)
    if L['girl']:
        dots(d, [(-11, 8), (-13, 3), (11, 8), (13, 3), (-8, 10), (8, 10)], 1.4)
    else:
        for s in (-1, 1):
            d.add(f'<path d="M{s * 6},3 L{s * 15},0 M{s * 6},9 L{s * 15},12"{A(None, 1.4, L["deep"])} stroke-opacity="0.6"/>')
    d.add(f'<path d="{rect(-4.5, 1, 9, 10, 3)}"{A(L["accent"] if L["girl"] else L["second"], 2)}/>')


def scarf(d, L, table):
    c = L['second'] if L['girl'] else L['main']
    d.add(f'<path d="M-24,-4 Q0,8 24,-4 L25,6 Q0,18 -25,6 Z"{A(d.vshade(c, -4, 16), 2.2)}/>')
    d.add(f'<path d="M8,8 L18,8 L21,36 L9,38 Z"{A(d.vshade(c, 8, 38), 2.2)}/>')
    for x0 in (10.5, 14, 17.5):
        d.add(f'<path d="M{f(x0 + 1.4)},37.5 L{f(x0 + 1)},42"{A(None, 2, c)}/>')
    stripe = '#ffffff' if L['girl'] else L['accent']
    d.add(f'<path d="M-22,0 Q0,11 22,0"{A(None, 2.2, stripe)}/>')
    d.add(f'<path d="M9.5,20 L19.5,19 M10,28 L20.5,27"{A(None, 2.2, stripe)}/>')
    if L['girl']:
        d.add(f'<path d="{heart_path(-10, 5, 3)}" fill="#ffffff"/>')


def medal(d, L, table):
    rib = L['main']
    d.add(f'<path d="M-13,-3 L-3,20 L3,20 L-5,-3 Z"{A(rib, 1.8)}/>')
    d.add(f'<path d="M13,-3 L3,20 L-3,20 L5,-3 Z"{A(L["second"], 1.8)}/>')
    d.add(f'<circle cx="0" cy="28" r="10.5"{A(d.ball(L["metal"], 0, 28, 11), 2.4)}/>')
    d.add(f'<circle cx="0" cy="28" r="7"{A(None, 1.2, dark(L["metal"], 0.3))}/>')
    if L['girl']:
        d.add(f'<path d="{heart_path(0, 28, 4.6)}"{A("#ff6f9f", 1.2)}/>')
    else:
        d.add(f'<path d="{star_path(0, 28.5, 5.6, 2.6)}"{A("#ffffff", 1.2)}/>')
    shine(d, 'M-6,23 Q-4,20 -1,19.5', 1.4, 0.9)


def brooch(d, L, table):
    d.add(f'<path d="M-3,8 Q-8,14 -12,12 Q-9,7 -3,8 Z"{A("#7fd06a", 1.6)}/>')
    d.add(f'<path d="M3,8 Q9,13 13,10 Q9,5 3,8 Z"{A("#7fd06a", 1.6)}/>')
    n = 6 if L['girl'] else 5
    for k in range(n):
        a = math.radians(-90 + k * 360 / n)
        x, y = 7 * math.cos(a), 7 * math.sin(a)
        d.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="6" ry="4.6"{A(d.ball(L["petal"], x, y, 6), 1.6)} transform="rotate({f(math.degrees(a))} {f(x)} {f(y)})"/>')
    d.add(f'<circle cx="0" cy="0" r="4.6"{A(d.ball(L["flower"], 0, 0, 5), 1.6)}/>')
    dots(d, [(-1.5, -1.5)], 1.2)


# --- glasses (bridge at the origin; lens centres at x = +-14) -------------------------

def arms(d, table, y=-2):
    if table:
        for s in (-1, 1):
            d.add(f'<path d="M{s * 26},{y} L{s * 20},{y + 12}"{A(None, 2.6)}/>')


def round_glasses(d, L, table):
    arms(d, table)
    d.add(f'<path d="M-4,-1 Q0,-5 4,-1"{A(None, 2.6)}/>')
    frame = L['deep'] if not L['girl'] else L['main']
    for s in (-1, 1):
        d.add(f'<circle cx="{s * 14}" cy="0" r="11.5" fill="{L["lens"]}" fill-opacity="0.45"/>')
        d.add(f'<circle cx="{s * 14}" cy="0" r="11.5"{A(None, 5.2)}/>')
        d.add(f'<circle cx="{s * 14}" cy="0" r="11.5"{A(None, 2.6, frame)}/>')
        shine(d, f'M{s * 14 - 6},-2 Q{s * 14 - 5},-7 {s * 14 - 1},-8', 1.4, 0.9)
    d.add(f'<path d="M-25.5,-2 L-28,-4 M25.5,-2 L28,-4"{A(None, 2.6)}/>')


def star_glasses(d, L, table):
    arms(d, table)
    d.add(f'<path d="M-5,-1 Q0,-4 5,-1"{A(None, 2.6)}/>')
    for s in (-1, 1):
        p = star_path(s * 15, 0, 15, 8.5)
        d.add(f'<path d="{p}"{A(d.vshade(L["accent"] if not L["girl"] else L["main"], -15, 12), 2.4)}/>')
        d.add(f'<circle cx="{s * 15}" cy="0.6" r="7" fill="{L["lens"]}" fill-opacity="0.75" stroke="{OL}" stroke-width="1.6"/>')
        shine(d, f'M{s * 15 - 4},-0.5 Q{s * 15 - 3},-4 {s * 15},-4.5', 1.2, 0.9)
    if L['girl']:
        sparkle(d, 26, -14, 4)


def heart_glasses(d, L, table):
    arms(d, table)
    d.add(f'<path d="M-4,-3 Q0,-6 4,-3"{A(None, 2.6)}/>')
    for s in (-1, 1):
        d.add(f'<path d="{heart_path(s * 14, 1, 13)}" fill="{L["lens"] if L["girl"] else "#ffd0de"}" fill-opacity="0.6"/>')
        d.add(f'<path d="{heart_path(s * 14, 1, 13)}"{A(None, 5)}/>')
        d.add(f'<path d="{heart_path(s * 14, 1, 13)}"{A(None, 2.6, L["main"] if L["girl"] else "#e8414f")}/>')
        shine(d, f'M{s * 14 - 7},-3 Q{s * 14 - 6},-8 {s * 14 - 2},-7', 1.3, 0.9)


def sunglasses(d, L, table):
    arms(d, table, -4)
    d.add(f'<path d="M-5,-5 L5,-5"{A(None, 3)}/>')
    for s in (-1, 1):
        x0 = 4 if s > 0 else -26
        lens = d.linear([(0, light(L["dark_lens"], 0.25)), (1, L["dark_lens"])], 0, -9, 0, 10)
        d.add(f'<path d="M{x0},-8 L{x0 + 22},-8 Q{x0 + 23},4 {x0 + 15},9 Q{x0 + 11},11 {x0 + 6},9 Q{x0 - 1},4 {x0},-8 Z"{A(lens, 2.6)}/>')
        d.add(f'<path d="M{x0 + 4},-4 L{x0 + 10},-4 M{x0 + 4},-1 L{x0 + 7},-1"{A(None, 1.8, "#ffffff")} stroke-opacity="0.7"/>')
    d.add(f'<path d="M-27,-8 L27,-8"{A(None, 3.2, L["main"] if L["girl"] else L["metal"])}/>')
    if L['girl']:
        for x in (-22, 22):
            d.add(f'<path d="{heart_path(x, -10, 3)}"{A("#ff8fb1", 1)}/>')


def monocle(d, L, table):
    d.add(f'<path d="M24,6 Q30,24 20,34 Q14,40 18,46"{A(None, 1.4, L["metal"])} stroke-dasharray="2.4 1.6"/>')
    d.add(f'<circle cx="14" cy="0" r="12.5" fill="{L["lens"]}" fill-opacity="0.45"/>')
    d.add(f'<circle cx="14" cy="0" r="12.5"{A(None, 5.4)}/>')
    d.add(f'<circle cx="14" cy="0" r="12.5"{A(None, 2.8, L["metal"])}/>')
    shine(d, 'M7,-3 Q8,-8 12,-9', 1.4, 0.9)
    if L['girl']:
        d.add(f'<path d="{heart_path(18, 47, 3.4)}"{A("#ff8fb1", 1.2)}/>')
    else:
        d.add(f'<circle cx="18" cy="47" r="2.4"{A(L["metal"], 1.2)}/>')


# --- hats (brim centre at the origin, rising up) ---------------------------------------

def squat(draw, k):
    """A hat drawn `k` as tall, so it stays on screen over a raised head."""
    def drawn(d, L, table):
        d.add(f'<g transform="scale(1 {k})">')
        draw(d, L, table)
        d.add('</g>')
    return drawn


def top_hat(d, L, table):
    c = L['deep'] if not L['girl'] else L['second']
    d.add(f'<ellipse cx="0" cy="-2" rx="36" ry="7"{A(d.vshade(c, -9, 5), 2.8)}/>')
    d.add(f'<path d="M-21,-3 L-19,-54 Q0,-59 19,-54 L21,-3 Q0,2 -21,-3 Z"{A(d.linear([(0, light(c, 0.2)), (0.5, c), (1, dark(c, 0.2))], -21, 0, 21, 0), 2.8)}/>')
    d.add(f'<ellipse cx="0" cy="-54.5" rx="19" ry="4.5"{A(light(c, 0.15), 2.4)}/>')
    band = L['main'] if L['girl'] else L['accent']
    d.add(f'<path d="M-20.5,-17 Q0,-13 20.5,-17 L20.8,-8 Q0,-4 -20.8,-8 Z"{A(band, 2)}/>')
    if L['girl']:
        flower(d, 13, -13, 5, '#ffffff', sw=1.4)
    else:
        d.add(f'<path d="{rect(7, -16, 9, 8, 1.5)}"{A(L["metal"], 1.6)}/>')
    shine(d, 'M-13,-47 L-14,-24', 2, 0.5)


def crown(d, L, table):
    g = d.linear([(0, light(L['metal'], 0.3)), (0.6, L['metal']), (1, dark(L['metal'], 0.2))], 0, -40, 0, 0)
    d.add(f'<path d="M-26,-2 L-29,-34 L-15,-18 L-7,-40 L0,-22 L7,-40 L15,-18 L29,-34 L26,-2 Q0,3 -26,-2 Z"{A(g, 2.6)}/>')
    d.add(f'<path d="M-26.5,-10 Q0,-5 26.5,-10 L26,-2 Q0,3 -26,-2 Z"{A(dark(L["metal"], 0.12), 2)}/>')
    for x, c in ((-14, L['main']), (0, L['second']), (14, L['main'])):
        d.add(f'<circle cx="{x}" cy="-6" r="3.2"{A(d.ball(c, x, -6, 3.4), 1.4)}/>')
    for x, y in ((-29, -34), (-7, -40), (7, -40), (29, -34)):
        d.add(f'<circle cx="{x}" cy="{y}" r="3.4"{A(d.ball("#ffffff" if L["girl"] else L["accent"], x, y, 3.6), 1.6)}/>')
    shine(d, 'M-20,-14 L-22,-26', 1.6, 0.7)


def cap(d, L, table):
    c = L['main'] if not L['girl'] else L['second']
    d.add(f'<path d="M8,-4 Q30,-8 44,-2 Q38,4 14,3 Z"{A(d.vshade(dark(c, 0.1), -8, 4), 2.4)}/>')
    d.add(f'<path d="M-28,-2 Q-29,-38 0,-40 Q29,-38 28,-2 Q0,2 -28,-2 Z"{A(d.ball(c, -6, -24, 34), 2.8)}/>')
    d.add(f'<path d="M0,-40 L0,-2"{A(None, 1.4, dark(c, 0.3))}/>')
    d.add(f'<path d="M-18,-33 Q-21,-16 -20,-3 M18,-33 Q21,-16 20,-3"{A(None, 1.2, dark(c, 0.25))}/>')
    d.add(f'<circle cx="0" cy="-40" r="3.6"{A(L["accent"], 1.8)}/>')
    if L['girl']:
        d.add(f'<path d="{heart_path(-10, -18, 6)}"{A("#ff8fb1", 1.6)}/>')
    else:
        d.add(f'<path d="{star_path(-10, -18, 7, 3.2)}"{A(L["accent"], 1.6)}/>')
    shine(d, 'M-20,-22 Q-18,-32 -8,-35', 1.8, 0.6)


def hair_bow(d, L, table):
    c = L['main'] if L['girl'] else L['second']
    for s in (-1, 1):
        d.add(f'<path d="M0,-10 Q{s * 10},-30 {s * 28},-26 Q{s * 34},-12 {s * 27},2 Q{s * 12},4 0,-10 Z"{A(d.vshade(c, -30, 4), 2.6)}/>')
        d.add(f'<path d="M{s * 6},-9 Q{s * 12},-3 {s * 10},8 L{s * 17},6 Q{s * 17},-2 {s * 8},-10 Z"{A(dark(c, 0.1), 2)}/>')
        shine(d, f'M{s * 9},-18 Q{s * 16},-25 {s * 24},-22', 1.6, 0.7)
    if L['girl']:
        dots(d, [(-20, -16), (-14, -8), (20, -16), (14, -8), (-24, -6), (24, -6)], 1.7)
    else:
        for s in (-1, 1):
            d.add(f'<path d="M{s * 8},-14 L{s * 26},-18 M{s * 10},-6 L{s * 26},-8"{A(None, 1.6, "#ffffff")} stroke-opacity="0.7"/>')
    d.add(f'<ellipse cx="0" cy="-10" rx="6" ry="7"{A(d.ball(dark(c, 0.05), 0, -10, 7), 2.4)}/>')


def witch_hat(d, L, table):
    c = L['deep'] if not L['girl'] else '#7a4ac8'
    d.add(f'<ellipse cx="0" cy="-3" rx="40" ry="8"{A(d.vshade(c, -11, 5), 2.8)}/>')
    d.add(f'<path d="M-22,-5 Q-12,-40 -2,-62 Q6,-74 20,-70 Q10,-64 8,-52 Q14,-26 22,-5 Q0,0 -22,-5 Z"'
          f'{A(d.linear([(0, light(c, 0.22)), (0.6, c), (1, dark(c, 0.2))], -22, 0, 22, 0), 2.8)}/>')
    band = L['accent'] if not L['girl'] else L['main']
    d.add(f'<path d="M-20,-16 Q0,-11 20,-16 L21.5,-7 Q0,-2 -21.5,-7 Z"{A(band, 2)}/>')
    d.add(f'<path d="{rect(-5, -17, 10, 10, 1.5)}"{A(None, 2.2, L["metal"])}/>')
    for x, y, r in ((-8, -34, 3.6), (4, -46, 2.6), (-2, -24, 2)):
        d.add(f'<path d="{star_path(x, y, r, r * 0.45)}" fill="{L["accent"]}"/>')
    if L['girl']:
        sparkle(d, 16, -40, 4)
        d.add(f'<path d="{heart_path(20, -70, 3.4)}"{A("#ff8fb1", 1.2)}/>')
    shine(d, 'M-14,-12 Q-8,-36 -2,-52', 1.6, 0.5)


# name, draw, viewBox of the worn look (x, y, w, h), shadow kind
PIECES = [
    ('necklace', necklace, (-26, -8, 52, 50), 'flat'),
    ('bowtie', bow_tie, (-22, -8, 44, 26), 'flat'),
    ('scarf', scarf, (-30, -10, 60, 56), 'flat'),
    ('medal', medal, (-18, -8, 36, 48), 'flat'),
    ('flower', brooch, (-18, -16, 36, 34), None),
    ('glasses_round', round_glasses, (-32, -16, 64, 30), 'flat'),
    ('glasses_star', star_glasses, (-34, -20, 68, 36), 'flat'),
    ('glasses_heart', heart_glasses, (-32, -16, 64, 32), 'flat'),
    ('sunglasses', sunglasses, (-32, -14, 64, 30), 'flat'),
    ('monocle', monocle, (-4, -16, 36, 68), None),
    ('tophat', squat(top_hat, 0.8), (-40, -52, 80, 61), 'wide'),
    ('crown', crown, (-34, -46, 68, 52), 'wide'),
    ('cap', cap, (-32, -46, 80, 54), 'wide'),
    ('bow', hair_bow, (-36, -36, 72, 48), 'flat'),
    ('witchhat', squat(witch_hat, 0.72), (-44, -57, 88, 66), 'wide'),
]


def write_piece(name, draw, vb, look, table):
    x, y, w, h = vb
    if table:
        # Centred on the origin so the piece lies on its place on the table.
        s = TABLE_SCALE
        cx, cy = x + w / 2, y + h / 2
        R = math.hypot(w, h) / 2 * s + 4
        d = Doc(-R, -R, 2 * R, 2 * R)
        d.add(f'<g transform="rotate({TABLE_TILT}) scale({s}) translate({f(-cx)} {f(-cy)})">')
        draw(d, look, True)
        d.add('</g>')
    else:
        d = Doc(x, y, w, h)
        draw(d, look, False)
    kind = 'girl' if look['girl'] else 'boy'
    d.write(f'decor_{name}_{kind}_{"table" if table else "worn"}')


def shadows():
    for kind, rx, ry in (('flat', 26, 6), ('wide', 30, 7)):
        d = Doc(-rx - 2, -ry - 2, 2 * rx + 4, 2 * ry + 4)
        g = d.radial([(0, OL, 0.3), (0.7, OL, 0.16), (1, OL, 0)], 0, 0, rx)
        d.add(f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{g}" transform="scale(1 1)"/>')
        d.write(f'decor_shadow_{kind}')


# --- dress icons and the rack ------------------------------------------------------------

def dress_icons():
    """The plate a dress hangs on in the rack: a hanger over a soft disc, blue
    with a star for boys, pink with a bow for girls. The dress itself is the
    character's own dress picture, laid over the plate by the scene."""
    for girl in (False, True):
        d = Doc(-34, -46, 68, 84)
        c = '#ffc8dc' if girl else '#bfe3ff'
        d.add(f'<circle cx="0.8" cy="1.4" r="32" fill="{OL}" fill-opacity="0.14"/>')
        d.add(f'<circle cx="0" cy="0" r="31"{A(d.radial([(0, light(c, 0.6)), (0.75, light(c, 0.2)), (1, c)], -8, -10, 36), 2.4)}/>')
        d.add(f'<circle cx="0" cy="0" r="26"{A(None, 1.4, "#ffffff")} stroke-opacity="0.8" stroke-dasharray="3 3"/>')
        d.add(f'<path d="M0,-27 Q0,-40 6,-40 Q12,-40 11,-34"{A(None, 5.2)}/>')
        d.add(f'<path d="M0,-27 Q0,-40 6,-40 Q12,-40 11,-34"{A(None, 2.6, "#c8c8d8")}/>')
        d.add(f'<path d="M0,-27 L-25,-17 L25,-17 Z"{A(None, 5.4)}/>')
        d.add(f'<path d="M0,-27 L-25,-17 L25,-17 Z"{A(None, 2.8, "#e0b07a")}/>')
        if girl:
            for s in (-1, 1):
                d.add(f'<path d="M0,-27 Q{s * 6},-34 {s * 10},-29 Q{s * 7},-23 0,-27 Z"{A("#ff6f9f", 1.4)}/>')
            d.add(f'<circle cx="0" cy="-27" r="2.4"{A("#ff8fb1", 1.2)}/>')
            for x, y in ((-22, 14), (22, 14), (-14, 24), (14, 24)):
                d.add(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#ffffff" fill-opacity="0.9"/>')
        else:
            for x, y in ((-22, 14), (22, 14)):
                d.add(f'<path d="{star_path(x, y, 3.6, 1.6)}" fill="#ffffff" fill-opacity="0.9"/>')
        d.write(f'dress_icon_{"girl" if girl else "boy"}')


def dress_rack():
    W = 150
    d = Doc(-W - 10, -60, 2 * W + 20, 122)
    wood = '#c89a6a'
    for s in (-1, 1):
        d.add(f'<path d="M{s * W - 3},-50 L{s * W + 3},-50 L{s * W + 4},50 L{s * W - 4},50 Z"{A(d.hshade("#e0b4d8", s * W - 4, s * W + 4), 2.2)}/>')
        d.add(f'<ellipse cx="{s * W}" cy="52" rx="12" ry="4.5"{A("#e0b4d8", 2)}/>')
        d.add(f'<circle cx="{s * W}" cy="-52" r="6"{A(d.ball("#ffd56b", s * W, -52, 6), 2)}/>')
    d.add(f'<path d="{rect(-W, -51, 2 * W, 6, 3)}"{A(d.vshade(wood, -51, -45), 2.2)}/>')
    shine(d, f'M{-W + 8},-49.5 L{W - 8},-49.5', 1.2, 0.7)
    d.write('dress_rack')


def build_all():
    for name, draw, vb, _ in PIECES:
        for look in (BOY, GIRL):
            for table in (True, False):
                write_piece(name, draw, vb, look, table)
    shadows()
    dress_icons()
    dress_rack()


if __name__ == '__main__':
    build_all()
