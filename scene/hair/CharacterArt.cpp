/*
 * Holds the fixed look of the eight characters and of their hair colours as two constant tables,
 * handed out read-only through two accessors. A character's position in its table is its id:
 * build_character takes the row by index, creates the body and dress sprites from its names, then
 * one pivot and one strand sprite per hair entry. Strands refer to the second table only by colour
 * id, which goes into a sprite name that register_hair_sprites must have registered from the
 * matching tone. Reordering either table therefore changes which character or colour an existing
 * id selects.
 */
#include "scene/hair/CharacterArt.hpp"

namespace {

// Strand forms: 0 straight (hair_D), 1 spiral curls (hair_S), 2 waves (hair_W).
constexpr int D = 0;
// The value is used directly as an index into kForms and kFormFiles, so these three constants must
// keep the order of those arrays. A strand of form 1 and colour 7 asks for sprite "S_7_2", which
// is made from the art "hair_S".
constexpr int S = 1;
// The highest form in use: register_hair_sprites loops over forms 0 to 2 and strand_box clamps to
// the same range. A fourth form would need a new entry in kForms and in both kFormFiles arrays, a
// longer loop, and a larger clamp and cache in strand_box.
constexpr int W = 2;

// x, y, rotation (0 hangs straight down, positive turns counter-clockwise), form, colour,
// length (y-scale of the strand), drawn behind the body.
const std::array<CharacterArt, 8> kCharacters = {{
    {"Buggi",
     "ch_buggi_body",
     {"ch_buggi_dress0", "ch_buggi_dress1", "ch_buggi_dress2", "ch_buggi_dress3", "ch_buggi_dress4"},
     {
         {0.0f, 0.62f, 180.0f, W, 5, 0.95f, true},
         {-0.08f, 0.62f, 200.0f, W, 5, 0.85f, true},
         {0.08f, 0.62f, 160.0f, W, 5, 0.85f, true},
         {-0.15f, 0.58f, 222.0f, W, 5, 0.7f, true},
         {0.15f, 0.58f, 138.0f, W, 5, 0.7f, true},
         {-0.12f, 0.69f, -58.0f, D, 5, 0.6f, false},
         {-0.04f, 0.72f, -30.0f, W, 5, 0.62f, false},
         {0.05f, 0.72f, 28.0f, W, 5, 0.62f, false},
         {0.13f, 0.69f, 55.0f, D, 5, 0.6f, false},
         {0.0f, 0.73f, 4.0f, S, 7, 0.6f, false},
     },
     true,
     0.35f, 0.38f},
    {"Mummy",
     "ch_mummy_body",
     {"ch_mummy_dress0", "ch_mummy_dress1", "ch_mummy_dress2", "ch_mummy_dress3", "ch_mummy_dress4"},
     {
         {-0.31f, 0.54f, -10.0f, W, 3, 1.5f, true},
         {0.31f, 0.54f, 10.0f, W, 3, 1.5f, true},
         {-0.35f, 0.42f, -18.0f, W, 3, 1.3f, true},
         {0.35f, 0.42f, 18.0f, W, 3, 1.3f, true},
         {-0.22f, 0.63f, -62.0f, W, 3, 1.0f, true},
         {0.22f, 0.63f, 62.0f, W, 3, 1.0f, true},
         {-0.07f, 0.71f, -40.0f, W, 3, 0.65f, false},
         {0.07f, 0.71f, 40.0f, W, 3, 0.65f, false},
         {-0.17f, 0.67f, -62.0f, D, 3, 0.6f, false},
         {0.17f, 0.67f, 62.0f, D, 3, 0.6f, false},
         {0.0f, 0.73f, 0.0f, S, 3, 0.6f, false},
     },
     false,
     0.35f, 0.36f},
    {"Franki",
     "ch_franki_body",
     {"ch_franki_dress0", "ch_franki_dress1", "ch_franki_dress2", "ch_franki_dress3", "ch_franki_dress4"},
     {
         {-0.24f, 0.7f, 190.0f, D, 0, 0.6f, true},
         {-0.08f, 0.72f, 180.0f, D, 0, 0.66f, true},
         {0.08f, 0.72f, 180.0f, D, 0, 0.62f, true},
         {0.24f, 0.7f, 170.0f, D, 0, 0.6f, true},
         {-0.37f, 0.62f, -22.0f, D, 0, 0.7f, true},
         {0.37f, 0.62f, 22.0f, D, 0, 0.7f, true},
         {-0.28f, 0.75f, -6.0f, D, 0, 0.6f, false},
         {-0.18f, 0.76f, 4.0f, D, 0, 0.6f, false},
         {-0.06f, 0.76f, -4.0f, D, 7, 0.6f, false},
         {0.06f, 0.76f, 5.0f, D, 0, 0.62f, false},
         {0.18f, 0.76f, -3.0f, D, 0, 0.6f, false},
         {0.28f, 0.75f, 7.0f, D, 0, 0.6f, false},
     },
     true,
     0.36f, 0.38f},
    {"Pampkin",
     "ch_pampkin_body",
     {"ch_pampkin_dress0", "ch_pampkin_dress1", "ch_pampkin_dress2", "ch_pampkin_dress3", "ch_pampkin_dress4"},
     {
         {-0.14f, 0.66f, 205.0f, S, 6, 0.8f, true},
         {0.14f, 0.66f, 155.0f, S, 6, 0.8f, true},
         {-0.42f, 0.52f, -16.0f, S, 6, 1.2f, true},
         {0.42f, 0.52f, 16.0f, S, 6, 1.2f, true},
         {-0.46f, 0.38f, -24.0f, S, 6, 1.0f, true},
         {0.46f, 0.38f, 24.0f, S, 6, 1.0f, true},
         {-0.24f, 0.66f, -35.0f, S, 6, 0.6f, false},
         {0.24f, 0.66f, 35.0f, S, 6, 0.6f, false},
         {-0.11f, 0.71f, -14.0f, W, 6, 0.6f, false},
         {0.11f, 0.71f, 14.0f, W, 6, 0.6f, false},
     },
     false,
     0.36f, 0.44f},
    {"Minotavr",
     "ch_minotavr_body",
     {"ch_minotavr_dress0", "ch_minotavr_dress1", "ch_minotavr_dress2", "ch_minotavr_dress3", "ch_minotavr_dress4"},
     {
         {0.0f, 0.66f, 180.0f, S, 1, 0.8f, true},
         {-0.09f, 0.66f, 200.0f, S, 1, 0.72f, true},
         {0.09f, 0.66f, 160.0f, S, 1, 0.72f, true},
         {-0.16f, 0.63f, 220.0f, D, 1, 0.6f, true},
         {0.16f, 0.63f, 140.0f, D, 1, 0.6f, true},
         {-0.05f, 0.73f, -14.0f, S, 1, 0.6f, false},
         {0.05f, 0.73f, 14.0f, S, 1, 0.6f, false},
         {-0.14f, 0.7f, -40.0f, S, 1, 0.6f, false},
         {0.14f, 0.7f, 40.0f, S, 1, 0.6f, false},
         {0.0f, 0.74f, 0.0f, W, 3, 0.6f, false},
     },
     true,
     0.35f, 0.35f},
    {"Rabbit",
     "ch_rabbit_body",
     {"ch_rabbit_dress0", "ch_rabbit_dress1", "ch_rabbit_dress2", "ch_rabbit_dress3", "ch_rabbit_dress4"},
     {
         {-0.3f, 0.5f, -8.0f, D, 4, 1.3f, true},
         {0.3f, 0.5f, 8.0f, D, 4, 1.3f, true},
         {-0.34f, 0.38f, -14.0f, D, 4, 1.1f, true},
         {0.34f, 0.38f, 14.0f, D, 4, 1.1f, true},
         {0.0f, 0.64f, 180.0f, S, 4, 0.75f, true},
         {-0.19f, 0.63f, -42.0f, D, 4, 0.62f, false},
         {-0.07f, 0.68f, -16.0f, D, 4, 0.6f, false},
         {0.07f, 0.68f, 16.0f, D, 4, 0.6f, false},
         {0.19f, 0.63f, 42.0f, D, 4, 0.62f, false},
         {-0.28f, 0.56f, -10.0f, S, 4, 0.9f, false},
         {0.28f, 0.56f, 10.0f, S, 4, 0.9f, false},
     },
     false,
     0.34f, 0.35f},
    {"Scarecrow",
     "ch_scarecrow_body",
     {"ch_scarecrow_dress0", "ch_scarecrow_dress1", "ch_scarecrow_dress2", "ch_scarecrow_dress3", "ch_scarecrow_dress4"},
     {
         {-0.26f, 0.62f, 235.0f, D, 2, 0.9f, true},
         {-0.12f, 0.68f, 200.0f, D, 2, 1.0f, true},
         {0.02f, 0.7f, 176.0f, D, 2, 1.1f, true},
         {0.16f, 0.68f, 150.0f, D, 3, 0.9f, true},
         {0.28f, 0.6f, 122.0f, D, 2, 0.8f, true},
         {-0.32f, 0.42f, -78.0f, D, 2, 0.8f, true},
         {0.32f, 0.4f, 80.0f, D, 2, 0.75f, true},
         {-0.12f, 0.71f, -30.0f, D, 2, 0.6f, false},
         {0.06f, 0.72f, 22.0f, D, 2, 0.6f, false},
         {-0.23f, 0.66f, -58.0f, W, 2, 0.6f, false},
         {0.18f, 0.68f, 48.0f, D, 2, 0.6f, false},
     },
     true,
     0.36f, 0.36f},
    {"Vampi",
     "ch_vampi_body",
     {"ch_vampi_dress0", "ch_vampi_dress1", "ch_vampi_dress2", "ch_vampi_dress3", "ch_vampi_dress4"},
     {
         {-0.36f, 0.5f, -14.0f, W, 7, 1.45f, true},
         {0.36f, 0.5f, 14.0f, W, 7, 1.45f, true},
         {-0.39f, 0.36f, -22.0f, W, 7, 1.2f, true},
         {0.39f, 0.36f, 22.0f, W, 7, 1.2f, true},
         {0.0f, 0.66f, 180.0f, S, 7, 0.7f, true},
         {-0.03f, 0.71f, -72.0f, D, 7, 0.9f, false},
         {0.03f, 0.71f, 72.0f, D, 7, 0.9f, false},
         {-0.15f, 0.67f, -52.0f, W, 7, 0.7f, false},
         {0.15f, 0.67f, 52.0f, W, 7, 0.7f, false},
         {-0.25f, 0.6f, -30.0f, W, 7, 0.65f, false},
         {0.25f, 0.6f, 30.0f, W, 7, 0.65f, false},
     },
     false,
     0.35f, 0.35f},
}};

// The row number is the colour id, and the order inside a row matters: base, shade and highlight
// are paired with the key colours #ff00ff, #b000b0 and #ff99ff of the strand art. Each row serves
// all three forms, giving 3 x 8 = 24 sprites. The values are written as six hex digits, so the
// first row's shade becomes "#201a28".
const std::array<HairTone, 8> kHairTones = {{
    {0x3b3444, 0x201a28, 0x6e6480},  // black
    {0x8c5430, 0x5c3418, 0xc68a58},  // brown
    {0xf5cf58, 0xcf9a2c, 0xfff1aa},  // blonde
    {0xea762c, 0xb04a16, 0xffb476},  // ginger
    {0xff8cc2, 0xd6508e, 0xffd2e8},  // pink
    {0x6cc6f2, 0x3a8ac8, 0xc4eeff},  // sky blue
    {0x6ed072, 0x3a9a4a, 0xc4f4b4},  // green
    {0xa472e2, 0x6a42b2, 0xdec4ff},  // purple
}};

}  // namespace

// The table lives as long as the program, so a caller may keep a reference to a row. Its strand
// vectors are filled during static initialisation, so another source file's static initialiser
// must not rely on it. The rotations are the final look: build_character turns the pivot by the
// angle plus 180 and the sprite by another 180, so -10 gives a pivot at 170 and a strand drawn at
// 350, which is -10 again.
const std::array<CharacterArt, 8>& characterArt() { return kCharacters; }

// Plain numbers only, so unlike the character table this one needs no run-time setup. The index
// must be 0 to 7; a strand with colour 8 would ask for a name such as "D_8_2", which
// register_hair_sprites does not create.
const std::array<HairTone, 8>& hairTones() { return kHairTones; }
