import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sys
from lib import *
import chars
from gen import write_svg
OUT = 'assets/art/'
for C in chars.CHARS:
    d = Doc(); C.draw(d, C)
    write_svg(OUT + f'ch_{C.key}_body.svg', d.svg(), 'build.py')
    for i, (tpl, kw) in enumerate(chars.OUTFITS[C.key]):
        d = Doc(); tpl(d, C, **kw)
        if (C.key, i) in chars.EXTRA: chars.EXTRA[(C.key, i)](d, C)
        write_svg(OUT + f'ch_{C.key}_dress{i}.svg', d.svg(), 'build.py')
