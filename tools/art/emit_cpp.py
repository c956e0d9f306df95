import sys, os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hairdo, chars
from gen import write_cpp
FORMN = ['straight', 'spiral', 'wave']
hdr = '''#pragma once
#include <array>
#include <vector>

// Authored art data for the eight salon characters: which sprites make up each one and
// how its hair strands sit on the head. Positions are world units relative to the
// character's neck (the pivot of its body sprite), y up.
struct StrandArt { float x, y, rotDeg; int form, colour; float length; bool behind; };
struct HairTone { unsigned base, shade, highlight; };  // 0xRRGGBB
struct CharacterArt {
  const char* name;            // "Buggi"
  const char* body;            // "ch_buggi_body"
  std::array<const char*, 5> dress; // "ch_buggi_dress0" ...
  std::vector<StrandArt> strands;   // 10..16
  bool boy;                    // voice set: even indices boys
  float headCentreY, headRadius;   // world units from the neck, for decor placement
};
const std::array<CharacterArt, 8>& characterArt();
// The hair palette by colour id: 0 black, 1 brown, 2 blonde, 3 ginger, 4 pink,
// 5 sky blue, 6 green, 7 purple (base used as the palette colour of the game).
const std::array<HairTone, 8>& hairTones();
'''
def fl(v):
    s = f'{v:.2f}'.rstrip('0')
    if s.endswith('.'): s += '0'
    if s in ('-0.0',): s = '0.0'
    return s + 'f'
out = ['#include "scene/hair/CharacterArt.hpp"', '', 'namespace {', '',
       '// Strand forms: 0 straight (hair_D), 1 spiral curls (hair_S), 2 waves (hair_W).',
       'constexpr int D = 0;', 'constexpr int S = 1;', 'constexpr int W = 2;', '',
       '// x, y, rotation (0 hangs straight down, positive turns counter-clockwise), form, colour,',
       '// length (y-scale of the strand), drawn behind the body.',
       'const std::array<CharacterArt, 8> kCharacters = {{']
for C in chars.CHARS:
    cy, R = C.head
    out.append(f'    {{"{C.name}",')
    out.append(f'     "ch_{C.key}_body",')
    out.append('     {' + ', '.join(f'"ch_{C.key}_dress{i}"' for i in range(5)) + '},')
    out.append('     {')
    for (x, y, r, form, col, ln, beh) in hairdo.HAIR[C.key]:
        out.append(f'         {{{fl(x/100)}, {fl(-y/100)}, {fl(r)}, {"DSW"[form]}, {col}, {fl(ln)}, {"true" if beh else "false"}}},')
    out.append('     },')
    out.append(f'     {"true" if C.boy else "false"},')
    out.append(f'     {fl(-cy/100)}, {fl(R/100)}}},')
out.append('}};')
out.append('')
out.append('const std::array<HairTone, 8> kHairTones = {{')
names = ['black', 'brown', 'blonde', 'ginger', 'pink', 'sky blue', 'green', 'purple']
for (b, s, h), n in zip(hairdo.TONES, names):
    out.append(f'    {{0x{b[1:]}, 0x{s[1:]}, 0x{h[1:]}}},  // {n}')
out.append('}};')
out += ['', '}  // namespace', '',
        'const std::array<CharacterArt, 8>& characterArt() { return kCharacters; }', '',
        'const std::array<HairTone, 8>& hairTones() { return kHairTones; }', '']
write_cpp('scene/hair/CharacterArt.hpp', hdr, 'emit_cpp.py (from hairdo.py and chars.py)')
write_cpp('scene/hair/CharacterArt.cpp', '\n'.join(out), 'emit_cpp.py (from hairdo.py and chars.py)')
