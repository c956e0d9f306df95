/*
 * Checks that the section list at the top of four engine sources agrees with the marker lines
 * further down. One pass over a file gathers both lists as plain strings, and comparing the
 * vectors catches a missing, extra, renamed or reordered section. A second test feeds the reader a
 * small temporary file with known mismatches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The engine's large files open with an index of their sections; each
// section starts at a "// --- name ---" line. The index and the markers
// name the same sections in the same order.

namespace {

struct Sections {
  std::vector<std::string> index;
  std::vector<std::string> markers;
};

Sections read_sections(const std::filesystem::path& path) {
  std::ifstream in(path);
  Sections s;
  std::string line;
  bool inIndex = false;
  bool indexDone = false;
  while (std::getline(in, line)) {
    if (!indexDone && line.rfind("// Sections", 0) == 0) {
      inIndex = true;
      continue;
    }
    // The first line that is not an entry ends the index for good, then falls through, since it
    // may itself be a marker.
    if (inIndex) {
      if (line.rfind("//   ", 0) == 0) {
        s.index.push_back(line.substr(5));
        continue;
      }
      inIndex = false;
      indexDone = true;
    }
    const std::string open = "// --- ", close = " ---";
    // The strict size test demands a name of at least one character: "// --- two ---" has 14
    // against 11, leaving "two".
    if (line.size() > open.size() + close.size() && line.rfind(open, 0) == 0 &&
        line.compare(line.size() - close.size(), close.size(), close) == 0)
      s.markers.push_back(line.substr(open.size(), line.size() - open.size() - close.size()));
  }
  return s;
}

}  // namespace

TEST(SourceSections, TheIndexOfEachLargeEngineFileMatchesItsMarkers) {
  for (const char* file : {"platform/draw/Assets.cpp", "platform/ads/LocalAdNetwork.cpp", "platform/draw/Renderer.cpp",
                           "platform/physics/Physics2D.cpp"}) {
    SCOPED_TRACE(file);
    const Sections s = read_sections(std::filesystem::path(FRIZZLE_SOURCE_DIR) / file);
    // An unopened file gives two empty, equal lists, so equality alone would pass.
    EXPECT_GE(s.index.size(), 2u);
    EXPECT_EQ(s.index, s.markers);
  }
}

TEST(SourceSections, AMarkerOutOfOrderOrMissingFromTheIndexIsSeen) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "frizzle_sections_test.cpp";
  {
    // The inner scope closes the stream, flushing the text before it is read back.
    std::ofstream out(path);
    out << "// Sections, in order:\n//   one\n//   two\n\n#include <x>\n// --- two ---\nint a;\n// --- one ---\n"
           "// --- three ---\n";
  }
  const Sections s = read_sections(path);
  std::filesystem::remove(path);
  EXPECT_EQ(s.index, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(s.markers, (std::vector<std::string>{"two", "one", "three"}));
  EXPECT_NE(s.index, s.markers);
}
