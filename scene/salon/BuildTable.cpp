#include "game/salon/C_ButtonBGMuve.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "scene/frame/RoomLayout.hpp"
#include "scene/frame/SceneryArt.hpp"
#include "scene/salon/SalonParts.hpp"

namespace scene {

namespace {

using eng::Curve;

// Depths under the stage (larger z is further back). The table lies in front
// of the character and behind a dragged piece (world z 0).
constexpr float kBackgroundZ = 9.5f;
constexpr float kTableZ = 0.3f;
constexpr float kArrowZ = -2.0f;
constexpr float kTableTopY = -0.6f;
// Beside the chair, clear of everything lying on the table.
constexpr float kArrowY = -0.3f;

// In front of the wall (z 0 on it): the paper over the window's opening, then
// the window's frame and the shelves.
constexpr float kCoverZ = -0.01f;
constexpr float kPieceZ = -0.02f;

C_ButtonBGMuve& table_arrow(eng::World& w, eng::GameObject& stage, const char* name, int direction, float shownX,
                            float hiddenX) {
  // The left arrow (towards the start, +1) is the right one mirrored.
  const float sx = direction > 0 ? -1.0f : 1.0f;
  auto& o = node(w, name, &stage, {hiddenX, kArrowY, kArrowZ}, {sx, 1.0f, 1.0f});
  box(o, {0.5f, 0.5f});
  auto& picture = sprite(w, "Arrow", &o, "arrow");
  auto& a = o.add<C_ButtonBGMuve>();
  a.mt_trans = &o.node();
  a.mt_transArrow = &picture.gameObject().node();
  a._direction = direction;
  a.ac_muve = Curve{{0.0f, hiddenX, 0.0f, 0.0f}, {0.7f, shownX - sx * 0.06f, 0.0f, 0.0f}, {1.0f, shownX, 0.0f, 0.0f}};
  // One nudge the way the arrow points, and back.
  a.ac_wait = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.45f, 0.06f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  return a;
}

}  // namespace

TableRefs build_table(eng::World& w, const Layout& l, eng::GameObject& stage, FrameRefs& /*f*/) {
  TableRefs out;
  const float hw = l.halfWidth;
  // One slot is one screen width, so a slot fills the screen on any aspect.
  const float S = 2.0f * hw;
  out.slotWidth = S;
  // The background moves from one mirror to the next-but-three in four
  // scrolls and reaches the last mirror at the last slot.
  const float stepBG = layout::kSalonWallStep;

  // Background: the wall with its first mirror behind the chair, the room's
  // scenery on it (it moves with the wall), the sky behind its window, and
  // mirrored copies continuing it on screens too wide for its ends. The
  // pieces a curtain would cut on this screen are left out.
  const layout::SalonWallLayout at = layout::salon_wall_layout(hw);
  auto& bg = node(w, "Background", &stage, {0.0f, 0.0f, kBackgroundZ});
  out.background = &bg;
  auto& wall = sprite(w, "SalonWall", &bg, "salon_wall", {at.wallX, 0.0f, 0.0f}).gameObject();
  if (at.shelvesLeft.shown) sprite(w, "ShelvesLeft", &wall, "salon_shelves_left", {0.0f, 0.0f, kPieceZ});
  if (at.window.shown) {
    sprite(w, "WindowFrame", &wall, "salon_window", {0.0f, 0.0f, kPieceZ});
    sprite(w, "SillPlant", &wall, "salon_sill_plant", {at.plant.x, at.plant.y, kPieceZ - 0.01f});
    sprite(w, "SalonSky", &bg, "window_sky", {at.wallX + layout::kSalonWindowX, layout::kSalonWindowY, 0.3f});
  } else {
    sprite(w, "WindowCover", &wall, "salon_window_cover", {0.0f, 0.0f, kCoverZ});
  }
  if (at.catShelf.shown) {
    sprite(w, "CatShelf", &wall, "salon_cat_shelf", {at.catShelf.x, at.catShelf.y, kPieceZ});
  }
  if (at.shelvesMiddle.shown) sprite(w, "ShelvesMiddle", &wall, "salon_shelves_middle", {0.0f, 0.0f, kPieceZ});
  build_scenery(w, scenery::salonScenery(hw), &wall);
  if (at.copyLeft)
    sprite(w, "SalonWallLeft", &bg, "salon_wall", {at.wallX + 2.0f * layout::kSalonWallLeft, 0.0f, 0.0f},
           {-1.0f, 1.0f, 1.0f});
  if (at.copyRight)
    sprite(w, "SalonWallRight", &bg, "salon_wall", {at.wallX + 2.0f * layout::kSalonWallRight, 0.0f, 0.0f},
           {-1.0f, 1.0f, 1.0f});

  // The table with its eight slot holders, each carrying its piece of table.
  auto& table = node(w, "Table", &stage, {0.0f, 0.0f, kTableZ});
  out.table = &table;
  auto& muve = table.add<C_MuveBG>();
  out.muve = &muve;
  muve.mt_bgTrans = &bg.node();
  muve.mt_tableTrans = &table.node();
  // Each slot stretches the table art a little past its own width.
  const float tableWidth = art_size("table").x;
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Slot_" + std::to_string(i);
    auto& slot = node(w, name.c_str(), &table, {hw + S * static_cast<float>(i), kTableTopY, 0.0f});
    sprite(w, "TableTop", &slot, "table", {0.0f, 0.0f, 0.0f}, {(S + 0.16f) / tableWidth, 1.0f, 1.0f});
    out.slots[static_cast<std::size_t>(i)] = &slot;
    muve.mt_instrument.push_back(&slot.node());
  }
  // Layout marks: 0 goes to the lower right corner; 1 and 2 fix the travel
  // of the background (7 steps) and of the table (6 steps).
  auto& marks = node(w, "LayoutMarks", &stage);
  const float marksX[3] = {2.0f * hw, 2.0f * hw + 7.0f * stepBG, 2.0f * hw + 6.0f * S};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Mark_" + std::to_string(i);
    muve.mt_targetMuve.push_back(&node(w, name.c_str(), &marks, {marksX[i], -l.halfHeight, 0.0f}).node());
  }
  // Both ends of every scroll are rewritten; between them it eases in and out.
  muve.ac_muveBG = Curve::flat({{0.0f, 0.0f}, {1.0f, 0.0f}});
  muve.ac_muveTable = Curve::flat({{0.0f, 0.0f}, {1.0f, 0.0f}});

  const float inset = 0.62f;
  muve.c_buttonBGMuveLeft = &table_arrow(w, stage, "TableArrowLeft", +1, inset, -0.45f);
  muve.c_buttonBGMuveRight = &table_arrow(w, stage, "TableArrowRight", -1, 2.0f * hw - inset, 2.0f * hw + 0.45f);
  return out;
}

}  // namespace scene
