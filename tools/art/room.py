"""The menu room, cut into pieces the scene lays out for each screen shape.

The hand-drawn room (tools/art/source/menu_room.svg) is the source. This script
writes the room itself without the things that stand in it, and each of those as
its own sprite, so the scene can place them from the screen's width and leave
out what has no room (see scene/frame/RoomLayout.cpp):

  menu_room          wallpaper, bunting, wainscot, floor and rug (no window hole)
  menu_halo          the soft light behind the monster
  menu_window_wall_0, _1   patches of the same wallpaper with the window's glass
                     cut out; they hide the clouds outside the glass. Patch 0
                     matches the wall with the window's centre at x = -1.42 + 0.4 k,
                     patch 1 at -1.22 + 0.4 k
  menu_shelf         the shelf with bottles and a hand mirror
  menu_mirror        the oval wall mirror
  menu_picture       the heart picture
  menu_plant         a potted plant (the right one is the same, mirrored)

    python3 tools/art/room.py
"""
import os, re, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import ROOT, write_svg

SRC = os.path.join(ROOT, 'tools/art/source/menu_room.svg')
OUT = 'assets/art/'

# The wallpaper's pattern (as drawn in the source): stripes every 20 units, flowers
# and dots on a 40 x 44 grid in two interleaved sets.
WALL_X0, WALL_X1, WALL_Y0, WALL_Y1 = -310, 310, -130, 18
WINDOW_X = -142          # window centre on the wall (SVG units); positions repeat every 40
WINDOW_Y = -25.5         # window centre height (world y 0.255)
GLASS_HW, GLASS_HH = 49, 39
# The patch round the window: where the clouds may be outside the glass, with edges
# that cut no flower or dot of the pattern.
PATCH_X0, PATCH_X1 = -113, 87         # relative to the window centre
PATCH_Y0, PATCH_Y1 = -79.5, 14.5      # wall y (absolute): between pattern rows, above the rail


def f(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def wallpaper(x0, x1, y0, y1, hole=None, dx=0.0, dy=0.0):
    """The pattern over [x0, x1] x [y0, y1] in wall units, shifted by (dx, dy) into
    the sprite's own units; `hole` (x0, x1, y0, y1) is left empty."""
    out = []
    def rect(a, b, c, d):
        return f'M{f(a + dx)},{f(c + dy)} L{f(b + dx)},{f(c + dy)} L{f(b + dx)},{f(d + dy)} L{f(a + dx)},{f(d + dy)} Z'
    def holed(a, b):
        if not hole: return ''
        hx0, hx1, hy0, hy1 = hole
        a2, b2 = max(a, hx0), min(b, hx1)
        if a2 >= b2: return ''
        return ' ' + rect(a2, b2, max(y0, hy0), min(y1, hy1))
    out.append(f'<path d="{rect(x0, x1, y0, y1)}{holed(x0, x1)}" fill="url(#wall)" fill-rule="evenodd"/>')
    for j in range(-1, 40):
        sx0 = WALL_X0 + 20 * j; sx1 = sx0 + 10
        a, b = max(sx0, x0), min(sx1, x1)
        if a >= b: continue
        out.append(f'<path d="{rect(a, b, y0, y1)}{holed(a, b)}" fill="#f5cdb9" fill-rule="evenodd" fill-opacity="0.55"/>')
    def inside(cx, cy, r):
        if cx - r < x0 or cx + r > x1 or cy - r < y0 or cy + r > y1: return False
        if hole:
            hx0, hx1, hy0, hy1 = hole
            if cx + r > hx0 and cx - r < hx1 and cy + r > hy0 and cy - r < hy1: return False
        return True
    for k in range(-1, 17):
        for (col, rows, dots) in ((-305, (-118, -74, -30), (-96, -52, -8)), (-285, (-85, -41, 3), (-107, -63, -19))):
            cx = col + 40 * k
            for cy in rows:
                if not inside(cx, cy, 4.0): continue
                petals = ''.join(f'<circle cx="{f(cx + ox + dx)}" cy="{f(cy + oy + dy)}" r="1.8"/>'
                                 for ox, oy in ((0, -2.2), (2.2, 0), (0, 2.2), (-2.2, 0)))
                out.append(f'<g fill="#f3bfa8" fill-opacity="0.8">{petals}</g>'
                           f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="1.2" fill="#fff6ea"/>')
            for cy in dots:
                if inside(cx, cy, 1.5):
                    out.append(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="1.5" fill="#f0b8a4" fill-opacity="0.7"/>')
    return out


def source():
    s = open(SRC).read()
    defs = s[s.index('<defs>') + 6:s.index('</defs>')]
    body = s[s.index('</defs>') + 7:s.rindex('</svg>')]
    els = [l.strip() for l in body.split('\n') if l.strip()]
    return defs, els


def svg(vb, defs, body):
    x, y, w, h = vb
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">\n'
            f'<defs>{defs}</defs>\n' + '\n'.join(body) + '\n</svg>\n')


def shifted(els, dx, dy):
    return [f'<g transform="translate({f(dx)},{f(dy)})">'] + els + ['</g>']


def piece(name, defs, els, x0, y0, x1, y1, pivot):
    """A piece cut out of the room: its own viewBox round (x0..x1, y0..y1) with the
    pivot at the user-space origin."""
    px, py = pivot
    m = 3
    vb = (x0 - px - m, y0 - py - m, x1 - x0 + 2 * m, y1 - y0 + 2 * m)
    write_svg(OUT + name + '.svg', svg(vb, defs, shifted(els, -px, -py)), 'room.py')


def main():
    defs, els = source()
    # Where each part of the source lies: found by what it draws.
    first_bunting = next(i for i, l in enumerate(els) if 'M-300,-124' in l)
    halo = next(i for i, l in enumerate(els) if 'url(#halo)' in l)
    shelf0 = next(i for i, l in enumerate(els) if 'url(#shelf)' in l)
    mirror0 = next(i for i, l in enumerate(els) if l.startswith('<ellipse cx="-234" cy="-46"'))
    picture0 = next(i for i, l in enumerate(els) if l.startswith('<rect x="214" y="-78"'))
    plant_left0 = next(i for i, l in enumerate(els) if l.startswith('<ellipse cx="-248" cy="62"'))
    plant_right0 = next(i for i, l in enumerate(els) if l.startswith('<ellipse cx="230" cy="62"'))

    # The room: a fresh wallpaper with no hole, then the rest of the source up to the pieces.
    room = wallpaper(WALL_X0, WALL_X1, WALL_Y0, WALL_Y1)
    room += [l for i, l in enumerate(els[first_bunting:shelf0], first_bunting) if i != halo]
    write_svg(OUT + 'menu_room.svg', svg((-310, -130, 620, 260), defs, room), 'room.py')

    write_svg(OUT + 'menu_halo.svg', svg((-96, -96, 192, 192), defs, shifted([els[halo]], 0, 20)), 'room.py')

    # The patches round the window, in the window's own units (centre at the origin):
    # patch 0 matches the wallpaper with the window at WINDOW_X + 40 k, patch 1 at
    # WINDOW_X + 20 + 40 k (the flowers repeat every 40, the stripes every 20).
    for n, wx in enumerate((WINDOW_X, WINDOW_X + 20)):
        hx0, hx1 = wx - GLASS_HW, wx + GLASS_HW
        hy0, hy1 = WINDOW_Y - GLASS_HH, WINDOW_Y + GLASS_HH
        patch = wallpaper(wx + PATCH_X0, wx + PATCH_X1, PATCH_Y0, PATCH_Y1, (hx0, hx1, hy0, hy1), -wx, -WINDOW_Y)
        vb = (PATCH_X0, PATCH_Y0 - WINDOW_Y, PATCH_X1 - PATCH_X0, PATCH_Y1 - PATCH_Y0)
        # The wall's gradient runs in absolute wall y: give the patch the same one, shifted.
        pdefs = re.sub(r'(<linearGradient id="wall"[^>]*?)y1="-130" x2="0" y2="18"',
                       lambda m: m.group(1) + f'y1="{f(-130 - WINDOW_Y)}" x2="0" y2="{f(18 - WINDOW_Y)}"', defs)
        write_svg(OUT + f'menu_window_wall_{n}.svg', svg(vb, pdefs, patch), 'room.py')

    piece('menu_shelf', defs, els[shelf0:mirror0], 102, -22, 190, 10.5, (146, 0))
    piece('menu_mirror', defs, els[mirror0:picture0], -260, -79, -210, -17, (-236, -48))
    piece('menu_picture', defs, els[picture0:plant_left0], 214, -88.5, 258, -26, (236, -52))
    piece('menu_plant', defs, els[plant_left0:plant_right0], -256, 40, -220, 88, (-238, 88))


if __name__ == '__main__':
    main()
