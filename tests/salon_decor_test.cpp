/*
 * Plays through dragging accessories from the salon table onto the character and back. Decor opens
 * the salon, scrolls the table to one group and drives the pieces' pointer handlers by hand; game
 * time then runs so that the flight started by a release can land. The tests read where a piece
 * hangs, which piece its group slot in C_DecorInit names, and which sounds and triggers were
 * recorded. The shared flag m_muveDecor is false while a piece flies, and presses are refused
 * during that time.
 */
#include <gtest/gtest.h>

#include "game/frame/C_Saund.hpp"
#include "game/salon/C_Decor.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "platform/draw/Sprite.hpp"
#include "tests/TableHarness.hpp"

using namespace testing_game;

namespace {

// Pieces by id: trappings 0..4, glasses 5..9, hats 10..14.
constexpr int kNecklace = 0, kRoundGlasses = 5, kMonocle = 9, kTopHat = 10, kCrown = 11;

struct Decor : SalonTable {
  // In these tests -6 brings the hats into reach and -5 the glasses. The recorder is cleared after
  // the scroll so that its sounds are not counted later.
  explicit Decor(int character = 3, int pos = -6) : SalonTable(character, 1) {
    go_to(pos);
    rec.clear();
  }
  C_DecorInit& init() { return *C_DecorInit::mc_this; }
  C_Decor& piece(int id) { return *init().c_decor[static_cast<std::size_t>(id)]; }
  // Press on the piece, drag it to `to`, let go there (handlers called as the
  // engine calls them).
  void drop(C_Decor& d, eng::Vec2 to) {
    // The pointer state is set before each handler so that the handler sees the new position. No
    // frame runs in between, so the piece goes to the target in a single drag.
    pointer(d.node().position(), true);
    d.OnPointerDown();
    pointer(to, true);
    d.OnPointerDrag();
    pointer(to, false);
    d.OnPointerUp();
  }
  // Adds up the entries 7 to 11 of the UI sounds, so the count does not depend on which of the
  // five was played.
  int clicks() {
    int n = 0;
    for (int id = 7; id < 12; ++id) n += rec.count_sound(C_Saund::kUiPaths[id]);
    return n;
  }
  int voices() {
    int n = 0;
    for (const auto& s : rec.sounds())
      if (s.find("Saund/Player/") != std::string::npos) ++n;
    return n;
  }
  // On the table means under the start parent and showing the resting picture. m_boy serves as the
  // index here, and it is 1 for a girl and 0 for a boy.
  bool on_table(C_Decor& d) {
    return d.node().parent() == d.mt_startParent.get() && d.ms_spriteRenderer->sprite() == d.ms_sprite[static_cast<std::size_t>(d.m_boy)];
  }
  // Worn means under the done parent and at the place the current character keeps for this piece
  // id. z is not compared.
  bool worn(C_Decor& d) {
    const eng::Vec3 want = C_Player::mc_this->m_decorPos[static_cast<std::size_t>(d.m_idDecor)];
    const eng::Vec3 at = d.node().local_position();
    return d.node().parent() == d.mt_doneParent.get() && std::abs(at.x - want.x) < 1e-5f &&
           std::abs(at.y - want.y) < 1e-5f;
  }
};

const eng::Vec2 kOnHead{0.0f, 0.8f};

}  // namespace

TEST(SalonDecor, OnlyTheShownGroupReacts) {
  // The table shows the glasses, so the necklace and the hat have to stay put even though their
  // handlers are called directly.
  Decor t(3, -5);
  const eng::Vec3 necklace = t.piece(kNecklace).node().position();
  const eng::Vec3 hat = t.piece(kTopHat).node().position();
  t.drop(t.piece(kNecklace), kOnHead);
  t.drop(t.piece(kTopHat), kOnHead);
  EXPECT_EQ(t.clicks(), 0);
  EXPECT_EQ(t.piece(kNecklace).node().position(), necklace);
  EXPECT_EQ(t.piece(kTopHat).node().position(), hat);
  EXPECT_TRUE(t.var().m_muveDecor);
  t.drop(t.piece(kRoundGlasses), kOnHead);
  EXPECT_EQ(t.clicks(), 1);
  // The flag falls at the release and rises again when the piece has landed; 0.6 seconds is taken
  // as long enough for a flight.
  EXPECT_FALSE(t.var().m_muveDecor);
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.worn(t.piece(kRoundGlasses)));
  EXPECT_TRUE(t.var().m_muveDecor);
}

TEST(SalonDecor, ReleaseLineDecides) {
  const struct {
    // Height of the piece, not of the pointer. The pointer is put 0.1 lower, so the row -0.24 is
    // released with the pointer at -0.34.
    float y;
    // The line lies between -0.25, which sends the piece back, and -0.24, which puts it on. The
    // row at 1.2 shows that letting go well above the head still counts.
    bool worn;
  } rows[] = {{-0.25f, false}, {-0.24f, true}, {1.2f, true}, {-1.1f, false}};
  for (const auto& r : rows) {
    Decor t;
    C_Decor& hat = t.piece(kTopHat);
    t.pointer(hat.node().position(), true);
    hat.OnPointerDown();
    t.pointer({0.3f, r.y - 0.1f}, true);
    hat.OnPointerDrag();
    EXPECT_NEAR(hat.node().position().y, r.y, 1e-4f);  // the piece hangs 0.1 above the pointer
    EXPECT_EQ(hat.node().position().z, 0.0f);
    t.pointer({0.3f, r.y - 0.1f}, false);
    hat.OnPointerUp();
    t.game.seconds(0.6f);
    EXPECT_EQ(t.worn(hat), r.worn) << r.y;
    EXPECT_EQ(t.on_table(hat), !r.worn) << r.y;
    // The group slot names the hat after a good drop and not after one that sends it back.
    EXPECT_EQ(t.init().c_hats.get() == &hat, r.worn) << r.y;
    if (!r.worn) {
      EXPECT_EQ(hat.node().local_position(), hat.m_startPos[static_cast<std::size_t>(hat.m_boy)]);
      EXPECT_EQ(hat.node().local_scale(), eng::Vec3(1.0f));
      EXPECT_TRUE(hat.mg_shadow->active_self());
    }
  }
}

TEST(SalonDecor, SecondHatSendsTheFirstBack) {
  Decor t;
  C_Decor& first = t.piece(kTopHat);
  C_Decor& second = t.piece(kCrown);
  t.drop(first, kOnHead);
  t.game.seconds(0.6f);
  ASSERT_TRUE(t.worn(first));
  // The worn piece keeps the held scale (up to the body's motion at the
  // moment it was let go) and the character's turn for it.
  const auto id = static_cast<std::size_t>(kTopHat);
  EXPECT_NEAR(first.node().lossy_scale().x, C_Player::mc_this->m_decorScale[id].x,
              0.05f * C_Player::mc_this->m_decorScale[id].x);
  EXPECT_NEAR(first.node().local_rotation().z,
              eng::rotation_z(C_Player::mc_this->m_decorRotation[id]).z, 1e-5f);
  // From here on the counts cover the swap alone. The first hat flying back must add no click,
  // voice or trigger of its own.
  t.rec.clear();
  t.drop(second, kOnHead);
  // Checked before any time passes: the slot changes hands at the release, not at the landing.
  EXPECT_EQ(t.init().c_hats.get(), &second);
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.on_table(first));
  EXPECT_EQ(first.node().local_rotation(), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(t.worn(second));
  EXPECT_GT(t.init().mp_heart->alive_count(), 0);
  EXPECT_EQ(t.clicks(), 2);  // the press and the landing
  EXPECT_EQ(t.voices(), 1);
  const auto trig = t.rec.triggers();
  EXPECT_EQ(std::count(trig.begin(), trig.end(), "Dressing"), 1);
  EXPECT_TRUE(t.var().m_muveDecor);
}

TEST(SalonDecor, WornHatDroppedAgainFliesBackToItsPlace) {
  Decor t;
  C_Decor& hat = t.piece(kTopHat);
  t.drop(hat, kOnHead);
  t.game.seconds(0.6f);
  t.drop(hat, {0.2f, 0.9f});
  // The hat is under the character again right after the release, while it still has to fly to its
  // place.
  EXPECT_EQ(hat.node().parent(), hat.mt_doneParent.get());
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.worn(hat));
  // Dropping the worn hat again must not be taken for a swap that disturbs the other hats.
  for (int id = 10; id < 15; ++id)
    if (id != kTopHat) {
      EXPECT_TRUE(t.on_table(t.piece(id))) << id;
    }
}

TEST(SalonDecor, PressesIgnoredDuringAFlight) {
  Decor t;
  t.drop(t.piece(kTopHat), kOnHead);
  // Five frames are about 0.08 seconds, so the first hat is still in the air.
  t.game.frames(5);
  C_Decor& crown = t.piece(kCrown);
  const eng::Vec3 before = crown.node().position();
  t.rec.clear();
  t.drop(crown, kOnHead);
  EXPECT_EQ(t.clicks(), 0);
  EXPECT_EQ(crown.node().position(), before);
  EXPECT_EQ(t.init().c_hats.get(), &t.piece(kTopHat));
  // After the landing the crown is still on the table, so a refused press is dropped and not kept
  // for later.
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.on_table(crown));
}

TEST(SalonDecor, LooksAndGlaresBySex) {
  for (int character : {3, 2}) {
    Decor t(character, -6);
    // Odd character numbers are girls in this test: 3 is a girl and 2 a boy.
    const bool girl = character % 2 == 1;
    t.game.seconds(12.0f);  // every glare has had its first wait
    for (int id = 0; id < 15; ++id) {
      C_Decor& d = t.piece(id);
      EXPECT_EQ(d.m_boy, girl ? 1 : 0);
      EXPECT_EQ(d.ms_spriteRenderer->sprite(), d.ms_sprite[girl ? 1u : 0u]) << id;
      EXPECT_NE(d.ms_sprite[0], d.ms_sprite[1]) << id;
      if (!d.mt_glare) continue;
      // A girl's pieces flash whenever they have a glare, a boy's just where m_workBlikBoy allows
      // it. A glare that may not flash has to be inactive and have no waiting routine.
      const bool flashes = girl || d.m_workBlikBoy;
      EXPECT_EQ(d.mt_glare->object().active_self(), flashes) << character << " piece " << id;
      EXPECT_EQ(d.running_routines("IEWait"), flashes ? 1 : 0) << character << " piece " << id;
    }
  }
}

TEST(SalonDecor, PieceWithoutShadowOrGlare) {
  Decor t(3, -5);
  C_Decor& monocle = t.piece(kMonocle);
  // These fatal checks make sure the piece really lacks the parts. Otherwise the drops below would
  // say nothing about handling their absence.
  ASSERT_FALSE(monocle.mg_shadow);
  ASSERT_FALSE(monocle.ms_shadow);
  ASSERT_FALSE(monocle.mt_glare);
  t.drop(monocle, kOnHead);
  // The held pictures follow the two resting ones, so a girl's is 1 + 2 = 3. It still shows here
  // because the flight has just begun.
  EXPECT_EQ(monocle.ms_spriteRenderer->sprite(), monocle.ms_sprite[3]);  // girl, held
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.worn(monocle));
  // The piece hangs at -1.0 + 0.1 = -0.9, below the release line, so it goes back.
  t.drop(monocle, {0.0f, -1.0f});
  t.game.seconds(0.6f);
  EXPECT_TRUE(t.on_table(monocle));
}

TEST(SalonDecor, TwoPressesInOneFrameLeaveOnePiecePerGroup) {
  Decor t(3, -5);
  C_Decor& a = t.piece(kRoundGlasses);
  C_Decor& b = t.piece(kRoundGlasses + 1);
  t.pointer(a.node().position(), true);
  a.OnPointerDown();
  b.OnPointerDown();
  t.pointer(kOnHead, false);
  a.OnPointerDrag();
  b.OnPointerDrag();
  a.OnPointerUp();
  b.OnPointerUp();  // a flight runs: ignored
  t.game.seconds(0.6f);
  // Counts over the whole group and not just the two pressed pieces, so a third piece put on by
  // mistake would show too.
  int worn = 0;
  for (int id = 5; id < 10; ++id) worn += t.worn(t.piece(id)) ? 1 : 0;
  EXPECT_EQ(worn, 1);
  EXPECT_TRUE(t.var().m_muveDecor);
}

TEST(SalonDecor, EveryCharacterHasEveryPiecePlaced) {
  Decor t(0, -4);
  for (const auto& p : C_GameMananger::mc_this->c_player) {
    // There is one entry per piece id, 0 to 14, and worn() indexes the positions by that id. A
    // missing entry has to stop the test before the scales are read.
    ASSERT_EQ(p->m_decorPos.size(), 15u);
    ASSERT_EQ(p->m_decorScale.size(), 15u);
    ASSERT_EQ(p->m_decorRotation.size(), 15u);
    for (const auto& s : p->m_decorScale) {
      EXPECT_GT(s.x, 0.4f);
      EXPECT_LT(s.x, 1.0f);
    }
  }
  for (std::size_t i = 0; i < 8; ++i) {
    // The anchors sit on the character's body: hat above glasses above trappings.
    EXPECT_GT(t.init().mt_hatsParent[i]->local_position().y, t.init().mt_glassesParent[i]->local_position().y);
    EXPECT_GT(t.init().mt_glassesParent[i]->local_position().y, t.init().mt_trappingsParent[i]->local_position().y);
  }
}
