// saundgen: writes every game sound as 16-bit mono 44.1 kHz WAV under the
// given folder, by resource path ("Saund/UI/Photo" -> <out>/Saund/UI/Photo.wav).
// Output is a pure function of this program: all randomness is seeded.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Loudness.hpp"
#include "Sounds.hpp"

namespace saund {

double group_lufs(const std::string& path) {
  if (path.rfind("Saund/WorkInstrument/", 0) == 0) return -25.0;  // under the voice and the clicks
  if (path == "Saund/BG") return -23.0;                          // a bed under everything
  return -20.0;                                                  // clicks and voices
}

std::vector<ClipRecipe> all_recipes() {
  std::vector<ClipRecipe> all = {{"Saund/BG", make_music, true}};
  for (auto* part : {&click_recipes, &work_recipes, &voice_recipes})
    for (auto& r : (*part)()) all.push_back(std::move(r));
  return all;
}

}  // namespace saund

int main(int argc, char** argv) {
  CLI::App app{"Synthesises the game's sound clips"};
  std::string out_dir;
  std::string only;
  bool verbose = false;
  app.add_option("out", out_dir, "folder to write the clips into")->required();
  app.add_option("--only", only, "write only the clips whose resource path starts with this");
  app.add_flag("-v,--verbose", verbose, "print length, peak and RMS of every clip");
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  for (const auto& recipe : saund::all_recipes()) {
    if (recipe.path.rfind(only, 0) != 0) continue;
    saund::Buffer clip = recipe.make();
    saund::level_to(clip, saund::group_lufs(recipe.path));
    const std::filesystem::path file = std::filesystem::path(out_dir) / (recipe.path + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!saund::write_wav(file.string(), clip)) {
      std::fprintf(stderr, "saundgen: cannot write %s\n", file.string().c_str());
      ++failures;
      continue;
    }
    if (verbose) {
      const float peak = saund::peak_of(clip), rms = saund::rms_of(clip);
      std::printf("%-34s %6.2f s  peak %6.1f dB  rms %6.1f dB  %6.1f LUFS  crest %4.2f%s\n", recipe.path.c_str(),
                  static_cast<double>(clip.size()) / saund::kRate, 20.0 * std::log10(peak + 1e-9f),
                  20.0 * std::log10(rms + 1e-9f), saund::integrated_lufs(clip), saund::crest_factor(clip),
                  recipe.loops ? "  loop" : "");
    }
  }
  return failures == 0 ? 0 : 1;
}
