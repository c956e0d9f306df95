#pragma once
#include <array>
#include <cstdint>

// The instruments on the table, one row each: everything the game, the
// scene's builder and the tests know about an instrument. An instrument's id
// is its row's place in the table (the icon's m_idInstrumet, the index of its
// tool object in C_InstrumentController::mg_instrument).
//
// A new instrument of a kind there is is a row here; a new kind of tool is
// also an E_Tool with its component's name below, the component, and its
// builder (the scene builds a tool by its E_Tool).

// The kind of tool an instrument is: its component, and which builder of the
// scene makes its object.
enum class E_Tool : std::uint8_t {
  Shampoo,
  Shower,
  Towel,
  Combo,
  Hairdryer,
  Scissors,
  Plaice,     // one per hair form (the component's m_idPlase)
  HairExtensions,
  HairColor,  // one per hair colour (the component's m_idColor)
};

// The class of a kind's component, as its type_name() spells it.
constexpr const char* f_ToolComponent(E_Tool _tool) {
  switch (_tool) {
    case E_Tool::Shampoo: return "C_Shampoo";
    case E_Tool::Shower: return "C_Shower";
    case E_Tool::Towel: return "C_Towel";
    case E_Tool::Combo: return "C_Combo";
    case E_Tool::Hairdryer: return "C_Hairdryer";
    case E_Tool::Scissors: return "C_Scissors";
    case E_Tool::Plaice: return "C_Plaice";
    case E_Tool::HairExtensions: return "C_HairExtensions";
    case E_Tool::HairColor: return "C_HairColor";
  }
  return "";
}

// How a tool's picture sits at the finger: its pivot's offset from the
// pointer (world units, in the frame of the node the tool moves to the
// finger) and its turn, so that its working end is where the finger is.
struct InstrumentGrip {
  float x, y, rotDeg;
};

struct InstrumentRow {
  const char* m_name;        // the tool object's name
  E_Tool m_tool;             // component and builder
  std::int32_t m_variant;    // the form (Plaice) or colour (HairColor) it gives, else 0
  std::int32_t m_slot;       // the table slot its icon lies on, left to right in row order
  InstrumentGrip m_grip;     // its picture in the hand
  std::int32_t m_click;      // the sound board's click id when it is chosen (C_Saund::kUiPaths)
  std::int32_t m_work;       // the sound board's work-sound id while it works (C_Saund::kWorkPaths)
  const char* m_art;         // the icon's art, also the picture in the hand
  const char* m_artBase;     // when set, m_art is this art in hair colour m_variant
};

inline constexpr auto kInstruments = std::to_array<InstrumentRow>({
    // name            tool                    var slot grip                     click work art
    {"Shampoo",        E_Tool::Shampoo,        0, 0, {0.1f, 0.14f, 0.0f},    2, 0, "instrument_0", nullptr},
    {"Shower",         E_Tool::Shower,         0, 0, {0.06f, 0.26f, 0.0f},   3, 1, "instrument_1", nullptr},
    {"Towel",          E_Tool::Towel,          0, 0, {0.0f, 0.0f, 0.0f},     3, 2, "instrument_2", nullptr},
    // The comb sounds like the towel.
    {"Combo",          E_Tool::Combo,          0, 1, {0.0f, 0.02f, 0.0f},    3, 2, "instrument_3", nullptr},
    // The dryer's picture turns with its aim, nozzle down the aim.
    {"Hairdryer",      E_Tool::Hairdryer,      0, 0, {0.0f, -0.1f, -90.0f},  3, 3, "instrument_4", nullptr},
    {"Scissors",       E_Tool::Scissors,       0, 1, {0.04f, -0.05f, 0.0f},  4, 5, "instrument_5", nullptr},
    {"Plaice_0",       E_Tool::Plaice,         0, 2, {0.1f, -0.06f, 0.0f},   3, 7, "instrument_6", nullptr},
    {"HairExtensions", E_Tool::HairExtensions, 0, 1, {0.12f, 0.15f, 35.0f},  5, 6, "instrument_7", nullptr},
    {"Plaice_1",       E_Tool::Plaice,         1, 2, {0.1f, -0.06f, 0.0f},   5, 7, "instrument_8", nullptr},
    {"Plaice_2",       E_Tool::Plaice,         2, 2, {0.1f, -0.06f, 0.0f},   5, 7, "instrument_9", nullptr},
    // The sprays: one can recoloured by the hair palette, held up-left of
    // the finger and turned 45 degrees clockwise.
    {"HairColor_0",    E_Tool::HairColor,      0, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_10", "instrument_spray"},
    {"HairColor_1",    E_Tool::HairColor,      1, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_11", "instrument_spray"},
    {"HairColor_2",    E_Tool::HairColor,      2, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_12", "instrument_spray"},
    {"HairColor_3",    E_Tool::HairColor,      3, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_13", "instrument_spray"},
    {"HairColor_4",    E_Tool::HairColor,      4, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_14", "instrument_spray"},
    {"HairColor_5",    E_Tool::HairColor,      5, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_15", "instrument_spray"},
    {"HairColor_6",    E_Tool::HairColor,      6, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_16", "instrument_spray"},
    {"HairColor_7",    E_Tool::HairColor,      7, 3, {-0.3f, 0.05f, -45.0f}, 6, 6, "instrument_17", "instrument_spray"},
});

// The row of instrument `_id`; nullptr for an id no row has.
const InstrumentRow* f_Instrument(int _id);
// The row of the `_tool` that gives `_variant`, else the tool's first row
// (a spray of a colour with no row still sounds like a spray); nullptr for
// a tool with no row.
const InstrumentRow* f_InstrumentOf(E_Tool _tool, int _variant = 0);
// The id of a row of the table.
int f_InstrumentId(const InstrumentRow& _row);
// How many table slots hold instrument icons (the highest m_slot plus one).
int f_InstrumentSlots();
