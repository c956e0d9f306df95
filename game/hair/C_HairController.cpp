/*
 * Ties a character id to its strand array and to the two nodes that give its front and middle
 * depths, all picked by the same number. f_SetHair activates the chosen strands and gathers them
 * in l_usedHair. The whole-head operations walk only that list, so they do nothing until it has
 * been filled.
 */
#include "game/hair/C_HairController.hpp"

#include <cstdint>

#include "game/frame/Registration.hpp"
#include "platform/core/Fields.hpp"

void C_HairController::f_Init(int _idPlayer) {
  f_Register(mc_this, this);
  f_SetHair(_idPlayer);
}

std::vector<eng::Ref<C_Hair>>* C_HairController::f_Strands(int _idPlayer) {
  switch (_idPlayer) {
    case 0: return &c_hairBuggi;
    case 1: return &c_hairMummy;
    case 2: return &c_hairFranki;
    case 3: return &c_hairPampkin;
    case 4: return &c_hairMinotavr;
    case 5: return &c_hairRabbit;
    case 6: return &c_hairScarecrow;
    case 7: return &c_hairVampi;
    default: return nullptr;
  }
}

// An id without an array leaves l_usedHair as it was. Strands are appended to what the list
// already holds. With id 3, c_hairPampkin is activated using entry 3 of both depth arrays; at()
// throws if either is shorter than that.
void C_HairController::f_SetHair(int _idPlayer) {
  std::vector<eng::Ref<C_Hair>>* strands = f_Strands(_idPlayer);
  if (!strands) return;
  const auto id = static_cast<std::size_t>(_idPlayer);
  l_usedHair.reserve(l_usedHair.size() + strands->size());
  for (auto& hair : *strands) {
    const float zF = m_forvardHair.at(id)->position().z;
    const float zC = m_centrHair.at(id)->position().z;
    l_usedHair.push_back(hair->f_Activ(zF, zC));
  }
}

void C_HairController::f_UsedHairdryer(eng::Vec3 pos) {
  for (auto& hair : l_usedHair) hair->f_UsedHairdryer(pos);
}

void C_HairController::f_DoneTowel() {
  for (auto& hair : l_usedHair) hair->f_DoneTowel();
}

// C_HairGrab collects a strand only while its m_used is false, so clearing the flag here makes the
// strand free for the next stroke.
void C_HairController::f_DoneCombo() {
  for (auto& hair : l_usedHair) {
    hair->m_used = false;
    hair->m_usedCombo = false;
  }
}

void C_HairController::Describe(eng::Fields& f) {
  f.refs("c_hairBuggi", c_hairBuggi, 1);
  f.refs("c_hairMummy", c_hairMummy, 1);
  f.refs("c_hairFranki", c_hairFranki, 1);
  f.refs("c_hairPampkin", c_hairPampkin, 1);
  f.refs("c_hairMinotavr", c_hairMinotavr, 1);
  f.refs("c_hairRabbit", c_hairRabbit, 1);
  f.refs("c_hairScarecrow", c_hairScarecrow, 1);
  f.refs("c_hairVampi", c_hairVampi, 1);
  f.refs("m_forvardHair", m_forvardHair, kCharacters);
  f.refs("m_centrHair", m_centrHair, kCharacters);
  f.shown("l_usedHair", static_cast<std::int32_t>(l_usedHair.size()));
  f.ref("mc_this", mc_this, true);
}
