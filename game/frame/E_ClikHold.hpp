#pragma once
#include <cstdint>

// Who is keeping the input gate `C_Variable::m_clik` closed. Each holder has
// its own bit, so taking a hold twice is one hold and freeing a hold that is
// not held changes nothing; the gate opens when the last hold is freed.
enum class E_ClikHold : std::int32_t {
  Fader = 1 << 0,   // a fade runs: from Show or Hide to the end of uncovering
  Swap = 1 << 1,    // the menu swaps its character
  Choise = 1 << 2,  // a menu character was chosen: until the salon has faded in
  Button = 1 << 3,  // a game button squeezes and acts
  Dress = 1 << 4,   // a dropped dress icon is on its way home
};
