import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import os, subprocess, sys
import hairdo, chars
SV = os.environ.get('SVGSHEET', 'build/svgsheet')
def run(lines, out, px, view, pivots=False):
    open('/tmp/svgsheet_compose.txt', 'w').write('\n'.join(lines) + '\n')
    cmd = [SV, '--compose', '/tmp/svgsheet_compose.txt', out, str(px), '--view', *map(str, view), '--dir', 'assets/art']
    if pivots: cmd.append('--pivots')
    subprocess.run(cmd, check=True)
if __name__ == '__main__':
    which = sys.argv[1]
    if which == 'all':
        lines = []
        for i, C in enumerate(chars.CHARS):
            lines += hairdo.compose_lines(C.key, i % 5, ox=-4.2 + 1.2*(i % 8), scale=0.75)
        run(lines, '/tmp/all.png', 120, (-4.8, -1.0, 4.8, 1.1))
    else:
        dress = int(sys.argv[2]) if len(sys.argv) > 2 else 0
        run(hairdo.compose_lines(which, dress), f'/tmp/h_{which}.png', int(sys.argv[3]) if len(sys.argv) > 3 else 288, (-0.85, -1.2, 0.85, 1.3), pivots=len(sys.argv) > 4)
