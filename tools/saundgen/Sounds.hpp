// Every clip the game loads, by resource path, with its generator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Dsp.hpp"

namespace saund {

struct ClipRecipe {
  std::string path;  // resource path, without the ".wav"
  std::function<Buffer()> make;
  bool loops;  // rendered so the end flows into the start
};

Buffer make_music();
std::vector<ClipRecipe> click_recipes();
std::vector<ClipRecipe> work_recipes();
std::vector<ClipRecipe> voice_recipes();

// Integrated loudness every clip of a group is levelled to (LUFS): clicks
// and voices -20, the tools' work loops -25, the music -23.
double group_lufs(const std::string& path);

// All clips in a fixed order: music, clicks, work sounds, voices.
std::vector<ClipRecipe> all_recipes();

}  // namespace saund
