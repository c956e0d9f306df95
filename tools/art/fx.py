"""Small effect sprites: the soft puff of the menu's swap burst.

    python3 tools/art/fx.py
"""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import write_svg
from lib import Doc, f, light, mix


def puff():
    """A round cloud puff, white with a blush of pink at its foot: four soft balls."""
    d = Doc()
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="-20 -20 40 40">']
    fill = d.linear([(0, '#ffffff'), (0.7, '#fff4f8'), (1, '#ffd6e4')], 0, -18, 0, 18)
    out.append('<defs>' + ''.join(d.defs) + '</defs>')
    for (x, y, r) in ((-8, 3, 9), (8, 3, 9), (0, -5, 11), (0, 6, 9)):
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 1.8)}" fill="#e8a8c0" fill-opacity="0.55"/>')
    for (x, y, r) in ((-8, 3, 9), (8, 3, 9), (0, -5, 11), (0, 6, 9)):
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"/>')
    out.append('<circle cx="-4" cy="-9" r="3.4" fill="#ffffff"/>')
    out.append('</svg>')
    write_svg('assets/art/puff.svg', '\n'.join(out) + '\n', 'fx.py')


if __name__ == '__main__':
    puff()
