import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import write_svg
OUT='assets/art/'
OL='#4a2a2a'
def head(vb):
    x,y,w,h=vb
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
def grad(id, x1,x2):
    return (f'<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="0" x2="{x2}" y2="0">'
            f'<stop offset="0" stop-color="#ff99ff"/><stop offset="0.35" stop-color="#ff00ff"/>'
            f'<stop offset="1" stop-color="#b000b0"/></linearGradient>\n')
def f(v): return f'{v:.2f}'.rstrip('0').rstrip('.')

# straight lock
def straight():
    s=head((-9,-3,18,48))
    s+='<defs>'+grad('g',-6,6)+'</defs>\n'
    s+=f'<path d="M -5.5 0 C -7 10 -6.5 25 -1.6 40.5 Q 0 43.5 1.6 40.5 C 6.5 25 7 10 5.5 0 Q 0 -2.5 -5.5 0 Z" fill="url(#g)" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>\n'
    s+=f'<path d="M 2.2 3 C 3.8 14 3.4 26 0.6 37" fill="none" stroke="#b000b0" stroke-width="1.4" stroke-linecap="round"/>\n'
    s+=f'<path d="M -3 3 C -3.9 12 -3.6 20 -2.4 27" fill="none" stroke="#ff99ff" stroke-width="1.7" stroke-linecap="round"/>\n'
    s+=f'<path d="M -0.6 2 C -0.9 9 -0.7 14 -0.3 18" fill="none" stroke="#ff99ff" stroke-width="1" stroke-linecap="round" opacity="0.8"/>\n'
    s+='</svg>\n'
    write_svg(OUT+'hair_D.svg', s, 'hair.py')

# spiral ringlet: one lock whose outline bulges at every turn, with the turns drawn across it
def spiral():
    s=head((-10,-3,20,48))
    s+='<defs>'+grad('g',-7,7)+'</defs>\n'
    L=41.0; turns=5
    def width(t):
        taper=6.4*(1-t)**0.45+1.4
        ph=(t*turns)%1.0
        return taper*(0.62+0.38*math.sin(math.pi*ph))
    def cx(t): return 0.8*math.sin(t*turns*2*math.pi)
    N=80
    left=[];right=[]
    for i in range(N+1):
        t=i/N; y=t*L; w=width(t)
        left.append((cx(t)-w,y)); right.append((cx(t)+w,y))
    d='M '+' L '.join(f'{f(x)} {f(y)}' for x,y in left)
    d+=f' Q {f(cx(1))} {f(L+2.4)} {f(right[-1][0])} {f(right[-1][1])} '
    d+=' '.join(f'L {f(x)} {f(y)}' for x,y in reversed(right[:-1]))
    d+=f' Q 0 -2.5 {f(left[0][0])} {f(left[0][1])} Z'
    s+=f'<path d="{d}" fill="url(#g)" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>\n'
    for k in range(1,turns+1):
        t=k/turns - 0.02
        if t>0.97: t=0.95
        y=t*L; dy=L/turns*0.55; ta=t-dy/L
        xr=cx(t)+width(t)*0.75; xl=cx(ta)-width(ta)*0.8; c=(xl+xr)/2
        for col,wd in (('#b000b0',2.4),(OL,1.1)):
            s+=f'<path d="M {f(xl)} {f(y-dy)} Q {f(c)} {f(y-dy*0.1)} {f(xr)} {f(y)}" fill="none" stroke="{col}" stroke-width="{wd}" stroke-linecap="round"/>\n'
        t2=t-0.5/turns; y2=t2*L; w2=width(t2)*0.6; c2=cx(t2)
        s+=f'<path d="M {f(c2-w2)} {f(y2-dy*0.6)} Q {f(c2-w2*0.2)} {f(y2-dy*0.2)} {f(c2+w2*0.3)} {f(y2)}" fill="none" stroke="#ff99ff" stroke-width="1.5" stroke-linecap="round"/>\n'
    s+='</svg>\n'
    write_svg(OUT+'hair_S.svg', s, 'hair.py')

# wavy lock: centre line swings, width tapers
def wave():
    s=head((-10,-3,20,48))
    s+='<defs>'+grad('g',-8,8)+'</defs>\n'
    N=40; L=41.0
    def cxw(t):
        y=t*L
        amp=2.6*min(1,t*2.5)
        cx=amp*math.sin(t*1.75*2*math.pi)
        w=5.8*(1-t)**0.55+1.1 if t<1 else 1.1
        return cx,y,w
    left=[];right=[]
    for i in range(N+1):
        t=i/N
        cx,y,w=cxw(t)
        # normal ~ horizontal: good enough for gentle waves
        left.append((cx-w,y)); right.append((cx+w,y))
    d=f'M {f(left[0][0])} {f(left[0][1])} '
    d+=' '.join(f'L {f(x)} {f(y)}' for x,y in left[1:])
    d+=f' Q {f(cxw(1)[0])} {f(L+2.2)} {f(right[-1][0])} {f(right[-1][1])} '
    d+=' '.join(f'L {f(x)} {f(y)}' for x,y in reversed(right[:-1]))
    d+=' Q 0 -2.5 '+f'{f(left[0][0])} {f(left[0][1])} Z'
    s+=f'<path d="{d}" fill="url(#g)" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>\n'
    # shade line and highlight following the wave
    def line(off,t0,t1,col,wd,op=1):
        pts=[]
        for i in range(21):
            t=t0+(t1-t0)*i/20
            cx,y,w=cxw(t)
            pts.append((cx+off*w,y))
        dd='M '+' L '.join(f'{f(x)} {f(y)}' for x,y in pts)
        return f'<path d="{dd}" fill="none" stroke="{col}" stroke-width="{wd}" stroke-linecap="round" stroke-linejoin="round" opacity="{op}"/>\n'
    s+=line(0.45,0.06,0.88,'#b000b0',1.4)
    s+=line(-0.5,0.07,0.6,'#ff99ff',1.7)
    s+='</svg>\n'
    write_svg(OUT+'hair_W.svg', s, 'hair.py')
straight(); spiral(); wave()
