#pragma once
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
