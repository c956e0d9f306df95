/*
 * Checks the character and hair-tone tables for consistency, and against the SVG art in the source
 * tree. The tests only read: characterArt() and hairTones() supply the data, artPath turns a
 * sprite name into its file, and luma makes colours comparable by brightness. Order and size of
 * the tables are fixed here, so adding or moving a character means changing these tests too.
 */
#include "scene/hair/CharacterArt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::filesystem::path artPath(const std::string& sprite) {
  return std::filesystem::path(FRIZZLE_SOURCE_DIR) / "assets" / "art" / (sprite + ".svg");
}

// A file that cannot be opened gives an empty string and no exception, so the caller has to check
// for that.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The weights add up to 1, so the result runs from 0 to 255; pure red, 0xff0000, gives 0.299 *
// 255, about 76.
float luma(unsigned rgb) {
  return 0.299f * static_cast<float>((rgb >> 16) & 0xff) + 0.587f * static_cast<float>((rgb >> 8) & 0xff) +
         0.114f * static_cast<float>(rgb & 0xff);
}

}  // namespace

TEST(CharacterArt, NamesAndSpritesFollowTheCharacterOrder) {
  const char* names[8] = {"Buggi", "Mummy", "Franki", "Pampkin", "Minotavr", "Rabbit", "Scarecrow", "Vampi"};
  const auto& art = characterArt();
  for (std::size_t i = 0; i < art.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const std::string key = "ch_" + lower(names[i]);
    EXPECT_STREQ(art[i].name, names[i]);
    EXPECT_EQ(std::string(art[i].body), key + "_body");
    // Boys stand at the even indices and girls at the odd ones.
    EXPECT_EQ(art[i].boy, i % 2 == 0);
    EXPECT_TRUE(std::filesystem::exists(artPath(art[i].body)));
    for (std::size_t d = 0; d < art[i].dress.size(); ++d) {
      EXPECT_EQ(std::string(art[i].dress[d]), key + "_dress" + std::to_string(d));
      EXPECT_TRUE(std::filesystem::exists(artPath(art[i].dress[d]))) << art[i].dress[d];
    }
  }
}

TEST(CharacterArt, StrandsSitOnTheHeadWithinTheToolBand) {
  for (const auto& c : characterArt()) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(c.strands.size(), 10u);
    EXPECT_LE(c.strands.size(), 16u);
    EXPECT_GT(c.headCentreY, 0.2f);
    EXPECT_LT(c.headCentreY + c.headRadius, 0.85f);
    int front = 0;
    for (const auto& s : c.strands) {
      EXPECT_GE(s.form, 0);
      EXPECT_LE(s.form, 2);
      EXPECT_GE(s.colour, 0);
      EXPECT_LE(s.colour, 7);
      EXPECT_GE(s.length, 0.6f);
      EXPECT_LE(s.length, 1.6f);
      EXPECT_GT(s.y, 0.0f);
      EXPECT_LT(s.y, 0.85f);
      // Every root lies within reach of the head outline.
      const float dx = s.x;
      const float dy = s.y - c.headCentreY;
      // Squared distances are compared, which saves the root. With a head radius of 0.25 a strand
      // may start up to 0.37 from the centre.
      EXPECT_LT(dx * dx + dy * dy, (c.headRadius + 0.12f) * (c.headRadius + 0.12f)) << s.x << "," << s.y;
      front += s.behind ? 0 : 1;
    }
    EXPECT_GT(front, 0);
  }
}

TEST(CharacterArt, EveryCharacterStartsWithItsOwnHair) {
  // A hairdo is reduced to the form, colour and length of its strands. Two characters whose
  // strands differ only in place or order would collapse into one entry and fail the size check.
  std::set<std::multiset<std::tuple<int, int, float>>> hairdos;
  std::set<int> mainColours;
  for (const auto& c : characterArt()) {
    std::multiset<std::tuple<int, int, float>> h;
    int count[8] = {};
    for (const auto& s : c.strands) {
      h.insert({s.form, s.colour, s.length});
      // The colour is an index into eight counters, so it must be 0 to 7.
      ++count[s.colour];
    }
    hairdos.insert(h);
    // On a tie max_element takes the first, so the lower colour number wins.
    mainColours.insert(static_cast<int>(std::max_element(count, count + 8) - count));
  }
  EXPECT_EQ(hairdos.size(), 8u);
  EXPECT_EQ(mainColours.size(), 8u);
}

TEST(CharacterArt, HairTonesShadeDarkerAndHighlightLighter) {
  std::set<unsigned> bases;
  for (const auto& t : hairTones()) {
    EXPECT_LT(luma(t.shade), luma(t.base));
    EXPECT_GT(luma(t.highlight), luma(t.base));
    bases.insert(t.base);
  }
  EXPECT_EQ(bases.size(), 8u);
  // Black is the darkest colour, blonde the lightest of the natural ones.
  EXPECT_LT(luma(hairTones()[0].base), luma(hairTones()[1].base));
  EXPECT_GT(luma(hairTones()[2].base), luma(hairTones()[1].base));
}

TEST(CharacterArt, StrandSpritesUseOnlyTheRecolourPlaceholders) {
  for (const char* form : {"hair_D", "hair_S", "hair_W"}) {
    SCOPED_TRACE(form);
    const std::string text = readFile(artPath(form));
    ASSERT_FALSE(text.empty());
    for (const char* placeholder : {"#ff00ff", "#b000b0", "#ff99ff"}) {
      EXPECT_NE(text.find(placeholder), std::string::npos) << placeholder;
    }
    // Any other colour in a strand must be the fixed outline.
    std::size_t pos = 0;
    while ((pos = text.find('#', pos)) != std::string::npos) {
      const std::string colour = text.substr(pos, 7);
      // A '#' before a non-hex character is a reference such as url(#outline), not a colour. The
      // comparison is exact, so colours must be written with six lowercase digits, and an id
      // starting with a hex digit would be taken for a colour.
      if (colour.size() == 7 && std::isxdigit(static_cast<unsigned char>(colour[1]))) {
        const bool allowed =
            colour == "#ff00ff" || colour == "#b000b0" || colour == "#ff99ff" || colour == "#4a2a2a";
        EXPECT_TRUE(allowed) << colour;
      }
      ++pos;
    }
  }
}
