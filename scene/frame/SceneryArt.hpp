#pragma once
// Where the menu room's scenery stands, in world units (y up, camera centred on
// the origin, screen 2.5 units tall). Sprite names are the stems of the SVGs in
// assets/art. Every z below is an offset from the room background's own z
// (larger z is drawn first, i.e. further back).

#include <array>

#include "scene/frame/RoomLayout.hpp"

namespace scenery {

// --- room background: "menu_room", pivot at its centre, 6.2 x 2.6 units. It has
// a transparent opening where the window is, so the sky and the clouds show
// through it from behind.
constexpr float kRoomX = 0.0f;
constexpr float kRoomY = 0.0f;
constexpr float kFloorY = -0.64f;        // where the wall meets the floor
constexpr float kRugY = -1.08f;          // centre of the rug; the character's feet go here
constexpr float kCharacterFeetY = -1.1f; // menu character feet (neck at y 0)

// --- window: "window_sky" (behind the room) and "window_frame" (in front of it)
// share the window centre. Visible glass opening: 0.9 x 0.7 around the centre.
constexpr float kWindowX = -1.42f;
constexpr float kWindowY = 0.36f;
constexpr float kWindowOpeningHalfW = 0.45f;
constexpr float kWindowOpeningHalfH = 0.35f;
constexpr float kSkyDz = 0.3f;     // window_sky: behind the clouds
constexpr float kFrameDz = -0.1f;  // window_frame: over the room

// --- clouds: the cloud mover keeps its clouds between local x -0.5 and 0.35 and
// local y -0.1 .. 0.2. Its node sits just right of and below the window centre and
// is stretched twice along x, so a cloud enters and leaves behind the wall and
// never pops inside the glass. Each cloud then needs local scale (0.5, 1) to keep
// its drawn shape; they drift at 0.1 units/s, about 15 s across.
constexpr float kSkyNodeX = kWindowX + 0.05f;
constexpr float kSkyNodeY = kWindowY - 0.05f;
constexpr float kSkyNodeScaleX = 2.0f;
constexpr float kSkyNodeScaleY = 1.0f;
constexpr float kSkyNodeDz = 0.2f;       // clouds land at local z -0.1, i.e. room z + 0.1
constexpr float kCloudLocalScaleX = 1.0f / kSkyNodeScaleX;
constexpr float kCloudLocalScaleY = 1.0f / kSkyNodeScaleY;
constexpr float kCloudBandMinX = -0.5f;  // local, where a cloud comes back in
constexpr float kCloudBandMaxX = 0.35f;  // local, where it is sent back
constexpr float kCloudBandMinY = -0.1f;
constexpr float kCloudBandMaxY = 0.2f;
constexpr float kCloudMaxHalfWidth = 0.3f;   // cloud_0, the widest (world units)

// --- wall clock: "clock_face" with "clock_hour", "clock_minute", "clock_second"
// on top, all pivoted on the clock centre (hands point to 12 at rotation 0).
constexpr float kClockX = 1.42f;
constexpr float kClockY = 0.56f;
constexpr float kClockFaceDz = -0.1f;
constexpr float kClockHourDz = -0.11f;
constexpr float kClockMinuteDz = -0.12f;
constexpr float kClockSecondDz = -0.13f;  // carries the centre cap, so it goes on top
// The third hand's curve: one clockwise sweep per cycle, key (0, 0) to (1, -360).
constexpr float kClockSecondSweepDeg = -360.0f;

// --- spider: the anchor sits above the top of the screen so a spider that is up
// is out of sight (it jumps sideways only while up). The thread runs from the
// anchor (local 0) down to the spider, whose "spider" pivot is where the thread
// attaches. Ranges are the anchor's local x and the spider's local y at the bottom.
constexpr float kSpiderAnchorX = 0.4f;    // start place
constexpr float kSpiderAnchorY = 1.55f;   // thread top
constexpr float kSpiderRandomXMin = 0.26f;  // between the head and the right lamp
constexpr float kSpiderRandomXMax = 0.48f;
constexpr float kSpiderDropMin = -0.55f;  // deepest: spider top at y 1.0
constexpr float kSpiderDropMax = -0.4f;   // shallowest: spider top at y 1.15
constexpr float kSpiderDz = -0.2f;
constexpr float kSpiderColliderW = 0.24f; // tap box around the body, centred
constexpr float kSpiderColliderH = 0.22f; // 0.12 below the pivot
constexpr float kSpiderColliderCentreY = -0.12f;
constexpr float kThreadWidth = 0.01f;
constexpr unsigned kThreadColour = 0x6a5a6aU;  // 0xRRGGBB, drawn at alpha 0.8

// --- cat on the floor under the window: "cat_body" (pivot bottom centre),
// "cat_head" (pivot at the neck) and "cat_tail" (pivot at the root) as children
// of the body at these local offsets; the tail goes behind the body.
constexpr float kCatX = -1.6f;     // screens 16:9 and wider; see catPlacement
constexpr float kCatY = -1.02f;
constexpr float kCatHeadLocalX = 0.0f;
constexpr float kCatHeadLocalY = 0.36f;
constexpr float kCatTailLocalX = 0.14f;
constexpr float kCatTailLocalY = 0.06f;
constexpr float kCatBodyDz = -0.3f;
constexpr float kCatTailLocalDz = 0.01f;
constexpr float kCatHeadLocalDz = -0.01f;
constexpr float kCatColliderW = 0.5f;       // tap box, body and head
constexpr float kCatColliderH = 0.74f;
constexpr float kCatColliderCentreY = 0.37f;

// --- the two wall lamps flanking the character's head: "lamp" with a "light"
// glow on the same point (the bulb), the glow just in front.
constexpr float kLampLeftX = -0.74f;
constexpr float kLampRightX = 0.74f;
constexpr float kLampY = 0.92f;
constexpr float kLampDz = -0.1f;
constexpr float kLightDz = -0.12f;

// --- suggested places for the carousel arrows and the menu buttons on 16:9.
constexpr float kArrowShownX = 1.08f;   // right arrow; the left one at -x, mirrored
constexpr float kArrowY = -0.38f;
constexpr float kButtonY = 1.02f;       // top row; Quit top left, Rate and more-games top right
constexpr float kButtonInset = 0.6f;    // button centre from the screen edge
constexpr float kButtonSpacing = 0.28f;

// A cloud's start place inside the mover (local units of the sky node).
struct CloudStart {
  const char* sprite;
  float x, y;
};

// The three clouds, staggered so that one is always crossing the glass.
const std::array<CloudStart, 3>& cloudStarts();

// Where the cat sits for a screen of the given half width (world units). On
// screens narrower than 16:9 the side curtains eat into the room, so the cat
// moves in, sits a little lower and is drawn smaller to stay clear of the arrow.
struct CatPlacement {
  float x, y, scale;
};
CatPlacement catPlacement(float halfWidth);

// --- the salon: the wall ("salon_wall") is laid out in its own units (see
// layout::SalonWallLayout), 100 SVG units to the world unit, y up from its middle.
// Its window has the same glass opening as the menu's, with its own frame
// ("salon_window") and sky.
constexpr float kSalonWindowX = layout::kSalonWindowX;
constexpr float kSalonWindowY = layout::kSalonWindowY;
constexpr float kSalonSillY = layout::kSalonSillY;
// Where the salon's scenery must stay clear of (wall units at the first slot,
// cx = the chair's x there):
// the character's head with its hair, |x - cx| < kSalonHeadHalfW for y in
// 0 .. kSalonHeadTopY; the band where the tools rise off the table and work,
// y kSalonTableY .. kSalonToolTopY; and the table below kSalonTableY.
constexpr float kSalonHeadHalfW = 0.66f;
constexpr float kSalonHeadTopY = 0.85f;
constexpr float kSalonToolTopY = -0.2f;
constexpr float kSalonTableY = -0.6f;
// The two salon buttons: centres this far in from the screen's edges at the
// top, each about 0.4 across.
constexpr float kSalonButtonInset = 0.62f;
constexpr float kSalonButtonHalf = 0.2f;

// Where one room's scenery stands, in its parent's local units; the z offsets
// above are added to `z`, the room background's z in that parent.
struct RoomScenery {
  float z;
  // The menu room draws the window's sky and frame as sprites of their own; the
  // salon wall paints its frame and the salon builds its sky.
  bool windowSprites;
  float windowX, windowY;
  float skyNodeX, skyNodeY;  // the cloud mover, a little right of and below the window's centre
  // The menu's window stands in front of a wall without a hole: its sky and clouds
  // are in front of the wall and a patch of wallpaper ("windowPatch") round the
  // glass hides the clouds outside it; there the clouds drift on a narrower band,
  // drawn smaller. With no room for the window, it and its clouds are hidden.
  const char* windowPatch = nullptr;
  bool windowShown = true;
  float skyNodeScaleX = kSkyNodeScaleX;
  float cloudScale = 1.0f;
  float skyDz = kSkyDz, skyNodeDz = kSkyNodeDz;
  float clockX, clockY, clockScale;
  float spiderAnchorX, spiderAnchorY, spiderXMin, spiderXMax, spiderDropMin, spiderDropMax;
  CatPlacement cat;
  bool catShown = true;
  // The menu hangs its two lights on wall lamps; in the salon they are glows
  // on the wall on either side of the mirror's arch.
  bool lamps;
  bool lampsShown = true;  // the lamps and their glows; hidden where the wall has no room
  float lampLeftX, lampRightX, lampY, glowScale;
};
RoomScenery menuScenery(float halfWidth);
// In wall units, for a screen of the given half width (the chair at wall x
// layout::kSalonMirrorX[0] at the first slot).
RoomScenery salonScenery(float halfWidth);

}  // namespace scenery
