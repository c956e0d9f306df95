/*
 * Loads SVG art from a temporary art directory and checks the sprites made from it: size, pivot,
 * recoloured variants, pixel height and the errors for bad input. Each test writes its files
 * through ArtDir before asking the shared Assets instance for them by name. Size and pivot are
 * known once a sprite is loaded or registered, while its pixel rectangle is read after a draw,
 * because the resolution follows the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/base/AssetError.hpp"
#include "platform/draw/Assets.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

// The viewBox puts the SVG origin 60 units from the left edge and 10 above the bottom one. At 100
// units per world unit the block is 1.2 by 1.6, with its pivot at (0.5, 10/160).
const char* const kPinkBlock =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"160\" viewBox=\"-60 -150 120 160\">"
    "<rect x=\"-60\" y=\"-150\" width=\"120\" height=\"160\" fill=\"#FF00FF\"/></svg>";
}  // namespace

TEST(DrawAssets, MissingOrBrokenSvgThrowsNamingThePath) {
  ArtDir art("draw_art");
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* reason;
  } cases[] = {
      {"missing_art", nullptr, "cannot open"},
      {"not_svg", "hello, I am not a picture", "not an SVG"},
      {"no_viewbox", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"5\" height=\"5\"/></svg>", "viewBox"},
      {"cut_short", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=", "not an SVG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (art.dir / (std::string(c.name) + ".svg")).string();
    if (c.text) art.write(c.name, c.text);
    try {
      Assets::instance().sprite(c.name);
      // Reached only when sprite() returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.path(), path);
      const std::string what = e.what();
      // Searching backwards from index 0 can match only at the start, so the message must begin
      // with the path.
      EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
    // The failed load leaves no entry under the name, and find_sprite answers with null where
    // sprite() throws.
    EXPECT_EQ(Assets::instance().find_sprite(c.name), nullptr);
    EXPECT_FALSE(Assets::instance().has_sprite(c.name));
  }
  EXPECT_THROW(Assets::instance().register_variant("V_missing", "missing_base", {{"#ff00ff", "#000000"}}), AssetError);
}

TEST(DrawAssets, ViewBoxGivesSizeAndPivotAndVariantsRecolour) {
  ArtDir art("draw_art");
  art.write("block", kPinkBlock);
  Scene s;  // 32 pixels per unit
  Sprite* base = Assets::instance().sprite("block");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(Assets::instance().sprite("block"), base);  // cached
  EXPECT_FLOAT_EQ(base->size().x, 1.2f);
  EXPECT_FLOAT_EQ(base->size().y, 1.6f);
  EXPECT_FLOAT_EQ(base->pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(base->pivot().y, 10.0f / 160.0f);
  Sprite* green = Assets::instance().register_variant("block_green", "block", {{"#ff00ff", "#00ff00"}});
  EXPECT_EQ(Assets::instance().sprite("block_green"), green);
  EXPECT_EQ(green->name(), "block_green");

  // Drawn at the origin the block spans x -0.6..0.6 and y -0.1..1.5.
  s.view("Base", base, Vec3(-0.3f, -0.5f, 1));
  s.view("Green", green, Vec3(0.3f, -0.5f, 0));
  s.draw();
  EXPECT_EQ(s.pixel(0, 0) & 0xffffffu, 0u);  // below the blocks (y -1 .. -0.6)
  EXPECT_EQ(s.at(-0.6f, 0.0f), 0xffff00ffu);
  EXPECT_EQ(s.at(0.5f, 0.0f), 0xff00ff00u);
  // The lower edge lies at -0.5 - 0.1 = -0.6, so this sample falls just below it and the next just
  // inside.
  EXPECT_EQ(s.at(0.5f, -0.65f), 0xff000000u);
  EXPECT_EQ(s.at(0.5f, -0.55f), 0xff00ff00u);
  // Rasterised for the screen: 1.6 units at 32 px per unit.
  EXPECT_EQ(green->rect().h, 51);
  Scene big;  // a taller picture asks for more pixels
  big.world.set_screen_size(128, 128);
  // This scene shows no block, yet drawing it rasterises the sprite again for 64 pixels per unit:
  // 1.6 x 64 = 102.4, cut to 102.
  big.renderer.draw(big.world);
  EXPECT_EQ(green->rect().h, 102);
  EXPECT_EQ(green->texture(), base->texture());  // both on one atlas page
}

TEST(DrawAssets, VariantRegisteredAgainFromAnotherBaseTakesItsViewBox) {
  ArtDir art("draw_art");
  art.write("block", kPinkBlock);
  art.write("wide",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"50\" viewBox=\"0 -50 200 50\">"
            "<rect x=\"0\" y=\"-50\" width=\"200\" height=\"50\" fill=\"#FF00FF\"/></svg>");
  Scene s;
  Sprite* v = Assets::instance().register_variant("shape_v", "block", {{"#ff00ff", "#00ff00"}});
  EXPECT_FLOAT_EQ(v->size().y, 1.6f);
  // The existing Sprite is changed in place, so pointers handed out earlier see the new shape.
  EXPECT_EQ(Assets::instance().register_variant("shape_v", "wide", {{"#ff00ff", "#00ff00"}}), v);  // same object
  EXPECT_FLOAT_EQ(v->size().x, 2.0f);
  EXPECT_FLOAT_EQ(v->size().y, 0.5f);
  // The second viewBox runs from x 0 and ends at y 0, so its origin is the lower left corner and
  // the pivot is zero.
  EXPECT_FLOAT_EQ(v->pivot().x, 0.0f);
  EXPECT_FLOAT_EQ(v->pivot().y, 0.0f);
  s.draw();                    // rasterise for this picture
  EXPECT_EQ(v->rect().h, 16);  // 0.5 units at 32 px per unit
}
