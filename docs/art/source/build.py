import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sys
from lib import *
import chars
OUT = 'assets/art/'
for C in chars.CHARS:
    d = Doc(); C.draw(d, C)
    open(OUT + f'ch_{C.key}_body.svg', 'w').write(d.svg())
    for i, (tpl, kw) in enumerate(chars.OUTFITS[C.key]):
        d = Doc(); tpl(d, C, **kw)
        if (C.key, i) in chars.EXTRA: chars.EXTRA[(C.key, i)](d, C)
        open(OUT + f'ch_{C.key}_dress{i}.svg', 'w').write(d.svg())
