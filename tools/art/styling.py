"""Particle art of the styling tools: the snipped bit of hair the scissors throw
(drawn light, so the emitter's start colour, the cut strand's hair colour,
tints it) and the puff of air the hairdryer blows. Run from the repository root:

    python3 tools/art/styling.py          # writes assets/art/<sprite>.svg

Units: 100 SVG user units = 1 world unit; the pivot is the user-space origin,
the middle of each particle.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import write_svg  # noqa: E402

ART = 'assets/art'


def doc(vb, defs, body):
    x, y, w, h = vb
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">']
    if defs:
        out += ['<defs>'] + defs + ['</defs>']
    return '\n'.join(out + body + ['</svg>']) + '\n'


def hair_snip():
    # A short curved tuft with a soft outline and a highlight; near white so
    # the tint shows the hair colour as it is.
    defs = ['<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="-4" y1="0" x2="4" y2="0">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#f2f2f2"/>'
            '<stop offset="1" stop-color="#c8c8c8"/></linearGradient>']
    body = [
        '<path d="M -2.6 -9 C -5 -4 -4.4 3 -1 9 Q 0.6 10.4 1.6 8.8 C 4.2 3 3.8 -4 1.8 -9 Q -0.4 -10.4 -2.6 -9 Z" '
        'fill="url(#g)" stroke="#6a5050" stroke-width="1.2" stroke-linejoin="round"/>',
        '<path d="M -0.8 -6.5 C -2 -2 -1.8 2 -0.4 5.5" fill="none" stroke="#ffffff" stroke-width="1" '
        'stroke-linecap="round"/>',
        '<path d="M 1.6 -5.5 C 2.2 -1 2 2.6 0.8 6" fill="none" stroke="#b4b4b4" stroke-width="0.8" '
        'stroke-linecap="round"/>',
    ]
    return doc((-6, -11, 12, 22), defs, body)


def air_puff():
    # A soft round puff with two swirl lines, mostly transparent.
    defs = ['<radialGradient id="p" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="10">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
            '<stop offset="0.6" stop-color="#eef8ff" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#dff2ff" stop-opacity="0"/></radialGradient>']
    body = [
        '<circle cx="0" cy="0" r="10" fill="url(#p)"/>',
        '<path d="M -6 1.5 Q -3 -4 2 -2.5 Q 5 -1.5 4 1.5" fill="none" stroke="#ffffff" stroke-width="1.6" '
        'stroke-linecap="round" stroke-opacity="0.9"/>',
        '<path d="M -3 4.5 Q 1 2 5.5 4" fill="none" stroke="#cfeaff" stroke-width="1.2" '
        'stroke-linecap="round" stroke-opacity="0.8"/>',
    ]
    return doc((-10, -10, 20, 20), defs, body)


def main():
    write_svg(os.path.join(ART, 'hair_snip.svg'), hair_snip(), 'styling.py')
    write_svg(os.path.join(ART, 'air_puff.svg'), air_puff(), 'styling.py')


if __name__ == '__main__':
    main()
