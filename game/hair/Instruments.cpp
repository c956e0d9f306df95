/*
 * Looks up rows of kInstruments by id or by tool and variant.
 */
#include "game/hair/Instruments.hpp"

#include <algorithm>

const InstrumentRow* f_Instrument(int _id) {
  if (_id < 0 || static_cast<std::size_t>(_id) >= kInstruments.size()) return nullptr;
  return &kInstruments[static_cast<std::size_t>(_id)];
}

// HairColor with variant 9 matches no row and returns HairColor_0, the first spray row.
const InstrumentRow* f_InstrumentOf(E_Tool _tool, int _variant) {
  const InstrumentRow* first = nullptr;
  for (const InstrumentRow& row : kInstruments) {
    if (row.m_tool != _tool) continue;
    if (row.m_variant == _variant) return &row;
    if (!first) first = &row;
  }
  return first;
}

// The id comes from pointer subtraction, so _row must be an element of kInstruments itself, not a
// copy.
int f_InstrumentId(const InstrumentRow& _row) { return static_cast<int>(&_row - kInstruments.data()); }

// The highest slot in the table is 3, so this gives 4.
int f_InstrumentSlots() {
  int slots = 0;
  for (const InstrumentRow& row : kInstruments) slots = std::max(slots, row.m_slot + 1);
  return slots;
}
