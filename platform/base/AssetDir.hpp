#pragma once
// Where the game reads its assets: a folder holding "art/" (SVG pictures) and
// "Saund/" (sound clips). $FRIZZLE_ASSETS names it when set; otherwise it is
// found beside the executable: <exe dir>/assets (the build tree),
// <exe dir>/../assets (programs one folder down, such as the tests) or
// <exe dir>/../share/frizzle/assets (an installed copy).
#include <filesystem>
#include <string>

namespace eng {

// The asset folder, found once. Throws AssetError (naming the variable or
// the places looked at) when there is none.
const std::filesystem::path& asset_dir();

// The search itself, for a given executable folder and variable value
// (empty: not set). Empty when nothing fits; `looked` lists where it looked.
std::filesystem::path find_asset_dir(const std::filesystem::path& exeDir, const std::string& env,
                                     std::string& looked);

}  // namespace eng
