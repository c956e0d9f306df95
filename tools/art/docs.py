import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hairdo, chars
from preview import run
for i, C in enumerate(chars.CHARS):
    run(hairdo.compose_lines(C.key, i % 5), f'docs/art/ch_{C.key}.png', 288, (-0.85, -1.2, 0.85, 1.3))
    lines = []
    for dr in range(5):
        lines += hairdo.compose_lines(C.key, dr, ox=(dr - 2)*1.5)
    run(lines, f'docs/art/ch_{C.key}_dresses.png', 110, (-3.8, -1.2, 3.8, 1.3))
# the salon crop: what shows above the table
lines = []
for i, C in enumerate(chars.CHARS):
    lines += hairdo.compose_lines(C.key, (i + 2) % 5, ox=(i - 3.5)*1.45)
run(lines, 'docs/art/salon_crop.png', 120, (-6, -0.6, 6, 1.15))
