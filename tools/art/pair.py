import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sys, hairdo
from preview import run
keys = sys.argv[1].split(','); dresses = [int(x) for x in sys.argv[2].split(',')]
lines = []
n = len(keys)
for i, (k, dr) in enumerate(zip(keys, dresses)):
    lines += hairdo.compose_lines(k, dr, ox=(i - (n-1)/2)*1.7)
run(lines, '/tmp/pair.png', int(sys.argv[3]) if len(sys.argv) > 3 else 288, (-0.85*n - 0.0, -1.2, 0.85*n, 1.3))
