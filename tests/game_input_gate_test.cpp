// Quick taps, taps during fades and reloads, replayed as a child plays:
// who holds the input gate, which monster is shown, what the screen shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "app/InputScript.hpp"
#include "game/frame/C_Buttons.hpp"
#include "game/frame/scenery/C_Cat.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/scenery/C_LightStart.hpp"
#include "game/frame/scenery/C_Sky.hpp"
#include "game/frame/scenery/C_Spider.hpp"
#include "game/frame/scenery/C_Time.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/core/Camera.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "scene/frame/RoomLayout.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Scene 0 with an input file replayed into it, frame by frame.
struct Replay {
  Recorder rec;
  Game game;
  app::InputScript input;
  float dt;
  Replay(const std::string& lines, std::uint32_t seed, float frameTime = 1.0f / 60.0f, int w = 1280, int h = 720)
      : game(config(w, h, seed)), dt(frameTime) {
    std::istringstream in(lines);
    std::string error;
    EXPECT_TRUE(input.parse(in, "replay.jsonl", error)) << error;
  }
  void step() {
    input.apply(game.world, game.world.frame() + 1);
    game.world.step(dt);
  }
  template <class Each>
  void to(std::uint64_t frame, Each&& each) {
    while (game.world.frame() < frame) {
      step();
      each();
    }
  }
  void to(std::uint64_t frame) {
    to(frame, [] {});
  }
  std::uint64_t frame() const { return game.world.frame(); }
};

// Reactions of the menu's characters, in order.
std::vector<std::string> menu_reactions(const Recorder& rec) {
  std::vector<std::string> out;
  for (const auto& l : rec.lines)
    if (l["ev"] == "trigger" && l["object"].get<std::string>().rfind("Meny/", 0) == 0)
      out.push_back(l["object"].get<std::string>());
  return out;
}

// Monsters the player can see: menu characters shown with the menu, salon
// characters shown with the salon.
int monsters_shown() {
  int n = 0;
  for (auto& p : C_Meny::mc_this->mg_player) n += p->active_in_hierarchy();
  for (auto& p : C_GameMananger::mc_this->mg_player) n += p->active_in_hierarchy();
  return n;
}

// The salon character sitting in the chair, or -1.
int seated() {
  auto& players = C_GameMananger::mc_this->mg_player;
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i]->active_in_hierarchy()) return static_cast<int>(i);
  return -1;
}

// Counts the fades that start covering from clear: the number of times
// Fader.Show ran, seen from outside.
struct CoverCounter {
  int covers = 0;
  bool wasOn = false;
  float lastStep = 0.0f;
  void sample() {
    const bool on = Fader::m_isOn;
    if (on && (!wasOn || Fader::m_step < lastStep)) ++covers;
    wasOn = on;
    lastStep = Fader::m_step;
  }
};

bool all_black(eng::Renderer& r, eng::World& w) {
  r.draw(w);
  SDL_Surface* s = r.surface();
  SDL_LockSurface(s);
  bool black = true;
  for (int y = 0; y < s->h && black; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w && black; ++x) {
      Uint8 red, green, blue;
      SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], s->format, &red, &green, &blue);
      black = red == 0 && green == 0 && blue == 0;
    }
  }
  SDL_UnlockSurface(s);
  return black;
}

}  // namespace

TEST(InputGate, HoldsOpenTheGateOnlyWhenTheLastIsFreed) {
  eng::World w{config()};
  auto& v = w.create("Variable").add<C_Variable>();
  v.f_Init();
  EXPECT_FALSE(v.m_clik);
  v.f_ClikFree(E_ClikHold::Fader);  // nothing held: the gate stays as it is
  EXPECT_FALSE(v.m_clik);
  v.f_ClikHold(E_ClikHold::Fader);
  v.f_ClikHold(E_ClikHold::Swap);
  v.f_ClikHold(E_ClikHold::Swap);  // one hold, however often taken
  v.f_ClikFree(E_ClikHold::Swap);
  EXPECT_FALSE(v.m_clik);
  EXPECT_TRUE(v.f_ClikHeld(E_ClikHold::Fader));
  v.f_ClikFree(E_ClikHold::Fader);
  EXPECT_TRUE(v.m_clik);
  {
    const C_Variable::ClikHold hold(E_ClikHold::Button);
    EXPECT_FALSE(v.m_clik);
  }
  EXPECT_TRUE(v.m_clik);
}

TEST(InputGate, AStoppedRoutineFreesItsHold) {
  Replay r("", 3);
  r.to(200);
  auto& meny = *C_Meny::mc_this;
  const int from = meny.m_idPlayerActive;
  (from < 7 ? meny.c_arrowMenyLeft : meny.c_arrowMenyRight)->OnPointerDown();
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
  meny.StopAllRoutines();  // the swap never finishes
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
  EXPECT_EQ(meny.m_idPlayerActive, from);
}

// The chosen menu monster is hidden with the menu: it neither shows over
// the salon nor answers a press there.
TEST(InputGate, ChosenMenuMonsterStaysInTheMenu) {
  Replay r(R"({"f": 180, "tap": "Player_Mummy"})"
           "\n"
           R"({"f": 500, "down": [0, 0.1]})"
           "\n"
           R"({"f": 501, "up": [0, 0.1]})",
           5);
  r.to(325);
  EXPECT_EQ(monsters_shown(), 1);
  const int mummy = seated();
  EXPECT_EQ(mummy, C_Meny::mc_this->m_idPlayerActive);
  r.rec.clear();
  CoverCounter c;
  r.to(800, [&] { c.sample(); });
  EXPECT_TRUE(menu_reactions(r.rec).empty());  // nobody on the menu answered
  EXPECT_EQ(c.covers, 0);
  EXPECT_EQ(seated(), mummy);
  EXPECT_EQ(monsters_shown(), 1);
  EXPECT_EQ(r.rec.errors(), 0);
}

// Two arrow presses while the first swap runs, then one back: the second
// waits out the swap instead of stepping past the last monster.
TEST(InputGate, QuickArrowTapsNeverLeaveTheCarousel) {
  Replay r(R"({"f": 165, "tap": "Meny/Arrows/ArrowForward"})"
           "\n"
           R"({"f": 174, "tap": "Meny/Arrows/ArrowForward"})"
           "\n"
           R"({"f": 200, "tap": "Meny/Arrows/ArrowBack"})",
           8);
  r.to(2);
  const int start = C_Meny::mc_this->m_idPlayerActive;
  ASSERT_EQ(start, 6);  // one step from the end, as the run needs
  int lowest = start, highest = start;
  r.to(400, [&] {
    lowest = std::min(lowest, C_Meny::mc_this->m_idPlayerActive);
    highest = std::max(highest, C_Meny::mc_this->m_idPlayerActive);
  });
  EXPECT_EQ(highest, 7);
  EXPECT_EQ(lowest, 6);
  EXPECT_EQ(C_Meny::mc_this->m_idPlayerActive, 6);
  EXPECT_EQ(monsters_shown(), 1);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
  EXPECT_EQ(r.rec.errors(), 0);
}

// A monster chosen right after the fade-in keeps input closed until the
// salon is in: a later arrow press cannot change who is seated.
TEST(InputGate, TheMonsterChosenIsTheMonsterSeated) {
  Replay r(R"({"f": 126, "tap": "Player_Pampkin"})"
           "\n"
           R"({"f": 175, "tap": "Meny/Arrows/ArrowForward"})",
           1);
  r.to(126);
  const int chosen = C_Meny::mc_this->m_idPlayerActive;
  const int dress = C_Meny::mc_this->c_playerStart[static_cast<std::size_t>(chosen)]->m_idDress;
  bool openDuringCover = false;
  r.to(330, [&] { openDuringCover = openDuringCover || C_Variable::mc_this->m_clik; });
  EXPECT_FALSE(openDuringCover);
  EXPECT_EQ(C_Meny::mc_this->m_idPlayerActive, chosen);
  EXPECT_EQ(seated(), chosen);
  // It wears the dress it wore on the menu.
  r.to(600);
  EXPECT_EQ(seated(), chosen);
  EXPECT_EQ(C_Meny::mc_this->c_playerStart[static_cast<std::size_t>(chosen)]->m_idDress, dress);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
}

// A menu button's press holds input while it squeezes; a monster pressed
// meanwhile is ignored, the next press chooses it once.
TEST(InputGate, AButtonPressDoesNotReopenInputUnderAChoice) {
  // The star's squeeze holds input; then its question opens and takes every
  // press until the back key closes it.
  Replay r(R"({"f": 200, "tap": "Meny/Buttons/ButtonRate"})"
           "\n"
           R"({"f": 205, "tap": "Player_Pampkin"})"
           "\n"
           R"({"f": 228, "key": "back"})"
           "\n"
           R"({"f": 235, "tap": "Player_Pampkin"})",
           1);
  CoverCounter c;
  r.to(600, [&] { c.sample(); });
  EXPECT_EQ(c.covers, 1);
  EXPECT_EQ(menu_reactions(r.rec).size(), 1u);
  EXPECT_EQ(seated(), C_Meny::mc_this->m_idPlayerActive);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
}

// From full cover before a reload until the new scene's fader has taken
// over, every frame drawn is black.
TEST(InputGate, AReloadNeverShowsTheSceneUnplaced) {
  Replay r(R"({"f": 80, "tap": "Player_Pampkin"})"
           "\n"
           R"({"f": 260, "tap": "Game/ButtonHome"})",
           1, 0.03f, 640, 360);
  r.to(300);
  eng::Renderer renderer(640, 360);
  bool reloaded = false;
  int black = 0;
  while (r.frame() < 330) {
    r.step();
    for (const auto& l : r.rec.lines)
      if (l["ev"] == "scene" && l["f"] == r.frame()) reloaded = true;
    if (reloaded && Fader::m_step < 1.0f) break;  // the new fader is uncovering
    if (Fader::m_step < 1.0f) continue;            // the old one still covering
    ASSERT_TRUE(all_black(renderer, r.game.world)) << "frame " << r.frame();
    ++black;
  }
  EXPECT_TRUE(reloaded);
  EXPECT_GE(black, 3);
}

// A second quick press on Home neither acts again nor restarts the cover.
TEST(InputGate, AGameButtonActsOncePerSqueeze) {
  Replay r(R"({"f": 80, "tap": "Player_Pampkin"})"
           "\n"
           R"({"f": 260, "tap": "Game/ButtonHome"})"
           "\n"
           R"({"f": 264, "tap": "Game/ButtonHome"})",
           1, 0.03f);
  r.to(250);
  CoverCounter c;
  r.rec.clear();
  r.to(330, [&] { c.sample(); });
  EXPECT_EQ(c.covers, 1);
  EXPECT_EQ(r.rec.count_sound("Saund/UI/ButtonClick"), 1);
  int loads = 0;
  for (const auto& l : r.rec.lines) loads += l["ev"] == "scene";
  EXPECT_EQ(loads, 1);
}

// --- the salon's scenery ---------------------------------------------------

namespace {

struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where a sprite view is drawn, in world units (rotation left aside).
Box drawn(const eng::SpriteView& v) {
  const eng::Sprite* s = v.sprite();
  const eng::Vec3 p = v.node().position();
  const eng::Vec3 k = v.node().lossy_scale();
  const float w = s->size().x * std::abs(k.x), h = s->size().y * std::abs(k.y);
  const float left = p.x - s->pivot().x * w, bottom = p.y - s->pivot().y * h;
  return {left, bottom, left + w, bottom + h};
}

}  // namespace

TEST(SalonScenery, EveryPieceIsThereAndClearOfTheHeadTheToolsTheTableAndTheButtons) {
  const struct {
    int w, h;
  } sizes[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2400, 1080}, {2560, 1080}};
  for (auto sz : sizes) {
    Game g(config(sz.w, sz.h));
    g.frames(1);
    eng::World& w = g.world;
    eng::GameObject* wall = w.find("Game/Background/SalonWall");
    ASSERT_NE(wall, nullptr);
    const float cx = w.find("Game/Chair")->node().position().x;
    const float stageX = C_GameMananger::mc_this->mg_game->node().position().x;
    std::vector<Box> keepClear = {{cx - 0.66f, 0.0f, cx + 0.66f, 0.85f}, {-100.0f, -100.0f, 100.0f, -0.2f}};
    for (auto& b : C_UIController::mc_this->c_buttons) {
      const float bx = stageX + b->ac_xMuve.evaluate(1.0f), by = b->ac_yMuve.evaluate(1.0f);
      keepClear.push_back({bx - 0.2f, by - 0.2f, bx + 0.2f, by + 0.2f});
    }
    // One of each scenery piece on the wall (the sky only with the window, which
    // the two narrowest shapes leave out); every picture among them clear. The
    // wall's own pieces (shelves, window frame) are painted wall behind it all.
    const bool window = layout::salon_wall_layout(1.25f * static_cast<float>(sz.w) / static_cast<float>(sz.h)).window.shown;
    EXPECT_EQ(window, sz.w * 9 >= sz.h * 16) << sz.w << "x" << sz.h;
    int clocks = 0, cats = 0, spiders = 0, skies = 0, lights = 0, pictures = 0;
    w.for_each_object([&](eng::GameObject& o) {
      // On the wall and not left out (the salon itself waits inactive).
      bool onWall = false, shown = o.active_self();
      for (eng::Node* n = o.node().parent(); n && !onWall; n = n->parent()) {
        onWall = &n->object() == wall;
        shown = shown && (onWall || n->object().active_self());
      }
      if (!onWall || !shown) return;
      clocks += o.get<C_Time>() != nullptr;
      cats += o.get<C_Cat>() != nullptr;
      spiders += o.get<C_Spider>() != nullptr;
      skies += o.get<C_Sky>() != nullptr;
      lights += o.get<C_LightStart>() != nullptr;
      const auto* v = o.get<eng::SpriteView>();
      if (!v || o.get<C_Spider>() || o.node().parent()->object().get<C_Sky>()) return;
      if (v->sprite()->name().rfind("salon_", 0) == 0) return;
      ++pictures;
      for (const Box& k : keepClear)
        EXPECT_FALSE(drawn(*v).overlaps(k)) << o.path() << " at " << sz.w << "x" << sz.h;
    });
    EXPECT_EQ(clocks, 1);
    EXPECT_EQ(cats, 1);
    EXPECT_EQ(spiders, 1);
    EXPECT_EQ(skies, window ? 1 : 0);
    EXPECT_EQ(lights, 1);
    EXPECT_GE(pictures, 9);  // clock and hands, cat and head and tail, two lights
    // The spider at the four corners of where it can hang.
    const C_Spider* spider = nullptr;
    w.for_each_object([&](eng::GameObject& o) {
      if (auto* s = o.get<C_Spider>(); s && o.path().rfind("Game/", 0) == 0) spider = s;
    });
    ASSERT_NE(spider, nullptr);
    const eng::Node& anchorParent = *spider->mt_parent->parent();
    const eng::Vec3 a = anchorParent.transform_point(spider->mt_parent->local_position());
    const Box body = drawn(*spider->gameObject().get<eng::SpriteView>());
    const float bw = body.x1 - body.x0, bh = body.y1 - body.y0;
    for (float x : {spider->m_randomPosX.x, spider->m_randomPosX.y})
      for (float drop : {spider->m_randomPosY.x, spider->m_randomPosY.y}) {
        const float wx = anchorParent.transform_point({x, 0.0f, 0.0f}).x;
        const Box hanging{wx - 0.5f * bw, a.y + drop - bh, wx + 0.5f * bw, a.y + drop};
        for (const Box& k : keepClear) EXPECT_FALSE(hanging.overlaps(k)) << sz.w << "x" << sz.h;
      }
  }
}

TEST(SoundBoard, EmotionOutsideTheTableLogsOneLineAndPlaysNothing) {
  Recorder rec;
  Game g;
  g.frames(1);
  auto& s = *C_Saund::mc_this;
  s.f_PlayerSaund(3, false);
  rec.clear();
  for (int bad : {12, -1, 23}) {
    s.f_PlayerSaund(bad, false);
    s.f_PlayerSaund(bad, true);
  }
  EXPECT_TRUE(rec.sounds().empty());
  EXPECT_EQ(rec.errors(), 6);
  EXPECT_EQ(s.ma_player->clip()->path(), "Saund/Player/Gerl/Emotion_3");
}

// --- random taps -------------------------------------------------------------

namespace {

// Taps as a child gives them: on the arrows, the monster, the buttons, the
// cat, the spider and anywhere, quick or slow, doubled, during fades.
class Taps {
 public:
  Taps(std::uint32_t seed, int w, int h, float dt) : m_game(config(w, h, seed)), m_rng(seed * 7919u + 17u), m_dt(dt) {}

  // Runs `frames` frames; returns what went wrong ("" when nothing).
  std::string run(int frames) {
    for (int f = 0; f < frames; ++f) {
      press_or_release();
      m_game.world.step(m_dt);
      if (std::string p = check(); !p.empty()) return p;
    }
    // Left alone, every path ends with input open.
    m_game.world.pointer().rawDown = false;
    m_game.seconds(12.0f, m_dt);
    if (std::string p = check(); !p.empty()) return p;
    if (!C_Variable::mc_this->m_clik) return "input is still closed after 12 s without taps";
    if (m_rec.errors() > 0) {
      for (const auto& l : m_rec.lines)
        if (l["ev"] == "log" && l["level"] == "error") return l["text"].get<std::string>();
    }
    return "";
  }
  int reloads() const {
    int n = 0;
    for (const auto& l : m_rec.lines) n += l["ev"] == "scene";
    return n - 1;
  }
  int salons() const { return m_salons; }

 private:
  std::string check() {
    // Right after a reload the new scene has not started: nothing to look at yet.
    if (!C_Meny::mc_this || !C_GameMananger::mc_this) return "";
    const int i = C_Meny::mc_this->m_idPlayerActive;
    if (i < 0 || i > 7) return "index " + std::to_string(i) + " at frame " + std::to_string(m_game.world.frame());
    // While the cover is up the scene is not started yet; otherwise exactly one
    // monster is shown, or none once the photo has taken it into its picture.
    const bool photo = C_Photo::mc_this && C_Photo::mc_this->m_photto;
    if (!C_GameMananger::mc_this->mc_fader->mg_cover->active_self() && monsters_shown() != (photo ? 0 : 1))
      return std::to_string(monsters_shown()) + " monsters shown at frame " + std::to_string(m_game.world.frame());
    if (C_GameMananger::mc_this->mg_game->active_self() && !m_inSalon) ++m_salons;
    m_inSalon = C_GameMananger::mc_this->mg_game->active_self();
    return "";
  }

  int roll(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }

  eng::GameObject* target() {
    eng::World& w = m_game.world;
    if (!C_Meny::mc_this) return nullptr;
    switch (roll(10)) {
      case 0: case 1: return w.find("Meny/Arrows/ArrowForward");
      case 2: return w.find("Meny/Arrows/ArrowBack");
      case 3: case 4: return C_Meny::mc_this->mg_player[static_cast<std::size_t>(C_Meny::mc_this->m_idPlayerActive)].get();
      case 5: {
        const char* names[3] = {"Meny/Buttons/ButtonQuit", "Meny/Buttons/ButtonRate", "Meny/Buttons/ButtonKiro"};
        return w.find(names[roll(3)]);
      }
      case 6: return w.find(roll(3) == 0 ? "Game/ButtonHome" : "Game/ButtonPhoto");
      case 7: {
        for (auto* c : w.components())
          if (auto* cat = dynamic_cast<C_Cat*>(c); cat && cat->gameObject().active_in_hierarchy()) return &cat->gameObject();
        return nullptr;
      }
      case 8: {
        for (auto* c : w.components())
          if (auto* s = dynamic_cast<C_Spider*>(c); s && s->gameObject().active_in_hierarchy()) return &s->gameObject();
        return nullptr;
      }
      default: return nullptr;  // anywhere
    }
  }

  void press_or_release() {
    eng::Pointer& p = m_game.world.pointer();
    if (m_hold > 0) {
      if (--m_hold == 0) p.rawDown = false;
      return;
    }
    if (m_wait > 0) {
      --m_wait;
      return;
    }
    const int w = m_game.world.screen_width(), h = m_game.world.screen_height();
    eng::Vec2 at{static_cast<float>(roll(w)), static_cast<float>(roll(h))};
    if (eng::GameObject* o = target()) {
      const eng::Vec3 s = m_game.world.main_camera()->world_to_screen(app::tap_point(*o));
      at = {s.x, s.y};
    }
    p.rawDown = true;
    p.rawScreen = at;
    m_hold = 1 + roll(3);
    // Mostly quick doubles and short pauses, now and then a long look.
    const int r = roll(10);
    m_wait = r < 4 ? roll(6) : r < 9 ? roll(40) : roll(240);
  }

  Recorder m_rec;
  Game m_game;
  std::mt19937 m_rng;
  float m_dt;
  int m_hold = 0, m_wait = 0;
  int m_salons = 0;
  bool m_inSalon = false;
};

int tap_frames() {
  const char* env = std::getenv("FRIZZLE_RANDOM_TAP_FRAMES");
  return env ? std::atoi(env) : 3000;
}

}  // namespace

TEST(RandomTaps, TheCarouselTheMonsterAndTheInputGateHold) {
  const struct {
    int w, h;
    float dt;
  } runs[] = {{1280, 720, 1.0f / 60.0f}, {1024, 768, 0.03f}, {2560, 1080, 1.0f / 60.0f}, {640, 360, 0.03f}};
  int reloads = 0, salons = 0;
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    for (auto r : runs) {
      Taps taps(seed, r.w, r.h, r.dt);
      EXPECT_EQ(taps.run(tap_frames()), "") << "seed " << seed << " at " << r.w << "x" << r.h << ", dt " << r.dt;
      reloads += taps.reloads();
      salons += taps.salons();
    }
  }
  // The runs went through the salon and back, not only round the menu.
  EXPECT_GT(salons, 6);
  EXPECT_GT(reloads, 3);
  RecordProperty("salons", salons);
  RecordProperty("reloads", reloads);
}

TEST(InputGate, APressBeforeTheSceneHasStartedIsIgnored) {
  // Home, then a press on the menu's monster in the first frame after the reload.
  std::uint64_t loaded = 0;
  {
    // One world at a time: the controllers register class-wide.
    Replay r(R"({"f": 80, "tap": "Player_Pampkin"})"
             "\n"
             R"({"f": 260, "tap": "Game/ButtonHome"})",
             1, 0.03f);
    r.to(330);
    for (const auto& l : r.rec.lines)
      if (l["ev"] == "scene") loaded = l["f"].get<std::uint64_t>();
  }
  ASSERT_GT(loaded, 1u);
  Replay again(R"({"f": 80, "tap": "Player_Pampkin"})"
               "\n"
               R"({"f": 260, "tap": "Game/ButtonHome"})"
               "\n"
               R"({"f": )" + std::to_string(loaded + 1) + R"(, "down": [0, -0.1]})",
               1, 0.03f);
  again.to(loaded + 10);
  EXPECT_EQ(again.rec.errors(), 0);
  EXPECT_EQ(menu_reactions(again.rec).size(), 1u);  // the first choice only
}

TEST(InputGate, APressInTheVeryFirstFrameIsIgnored) {
  Replay first(R"({"f": 1, "down": [640, 330], "space": "screen"})", 1);
  first.to(5);
  EXPECT_EQ(first.rec.errors(), 0);
  EXPECT_TRUE(menu_reactions(first.rec).empty());
}
