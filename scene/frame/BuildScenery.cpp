/*
 * Builds a room's animated scenery (window with drifting clouds, clock, spider, cat and lights)
 * from one placement record. Each builder adds its own objects under the given parent, attaches
 * the component that animates them and fills in that component's references. Depths are offsets
 * from the room's base z. Parts a room does not show are mostly built and then made inactive, so
 * their references are still set.
 */
#include "game/frame/scenery/C_Cat.hpp"
#include "game/frame/scenery/C_LightStart.hpp"
#include "game/frame/scenery/C_Sky.hpp"
#include "game/frame/scenery/C_Spider.hpp"
#include "game/frame/scenery/C_Time.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/AnimatorClips.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "scene/SceneParts.hpp"
#include "scene/frame/SceneryArt.hpp"

namespace scene {

namespace {

using eng::Curve;
namespace s = scenery;

void build_window(eng::World& w, const s::RoomScenery& at, eng::GameObject& parent) {
  auto& window = node(w, "Window", &parent);
  // The sky picture and the frame go together under windowSprites; the sky node and its clouds are
  // made either way.
  if (at.windowSprites) sprite(w, "WindowSky", &window, "window_sky", {at.windowX, at.windowY, at.z + at.skyDz});
  auto& skyNode = node(w, "Sky", &window, {at.skyNodeX, at.skyNodeY, at.z + at.skyNodeDz},
                       {at.skyNodeScaleX, s::kSkyNodeScaleY, 1.0f});
  auto& sky = skyNode.add<C_Sky>();
  for (const auto& c : s::cloudStarts()) {
    // Clouds are children of the stretched sky node, so their scale is divided by the node's to
    // cancel it. With a node scale of 2 and a cloud scale of 0.5 the local scale is 0.25, which
    // shows as 0.5. The node's scales must not be zero. The cloud positions are not divided, so
    // they stretch with the node.
    auto& cloud = sprite(w, c.sprite, &skyNode, c.sprite, {c.x, c.y, -0.1f},
                         {at.cloudScale / at.skyNodeScaleX, at.cloudScale / s::kSkyNodeScaleY, 1.0f});
    sky.mt_cloud.push_back(&cloud.gameObject().node());
  }
  // The patch lies 0.04 behind the frame, since a larger z is further back. A null windowPatch
  // means the room has none.
  if (at.windowPatch)
    sprite(w, "WindowWall", &window, at.windowPatch, {at.windowX, at.windowY, at.z + s::kFrameDz + 0.04f});
  if (at.windowSprites)
    sprite(w, "WindowFrame", &window, "window_frame", {at.windowX, at.windowY, at.z + s::kFrameDz});
  if (!at.windowShown) window.set_active(false);
}

void build_clock(eng::World& w, const s::RoomScenery& at, eng::GameObject& parent) {
  auto& face = sprite(w, "Clock", &parent, "clock_face", {at.clockX, at.clockY, at.z + s::kClockFaceDz},
                      {at.clockScale, at.clockScale, 1.0f});
  auto& clock = face.gameObject().add<C_Time>();
  // The hands are children of the face, so the face's depth offset is subtracted to leave each
  // hand at the room's z plus its own offset. They also take on the clock's scale.
  auto& hour = sprite(w, "HourHand", &face.gameObject(), "clock_hour", {0.0f, 0.0f, s::kClockHourDz - s::kClockFaceDz});
  auto& minute =
      sprite(w, "MinuteHand", &face.gameObject(), "clock_minute", {0.0f, 0.0f, s::kClockMinuteDz - s::kClockFaceDz});
  auto& second =
      sprite(w, "SecondHand", &face.gameObject(), "clock_second", {0.0f, 0.0f, s::kClockSecondDz - s::kClockFaceDz});
  // The order is hour, minute, second; the curve below is for the third entry. It overshoots each
  // quarter by 5 degrees and then settles: -95 at 0.22, back to -90 at 0.25.
  clock.mt_arrowTime = {&hour.gameObject().node(), &minute.gameObject().node(), &second.gameObject().node()};
  // The third hand ticks round once per cycle with a springy stop at each quarter.
  clock.ac_rotate = Curve{{0.0f, 0.0f, 0.0f, 0.0f},
                          {0.22f, -95.0f, 0.0f, 0.0f},
                          {0.25f, -90.0f, 0.0f, 0.0f},
                          {0.47f, -185.0f, 0.0f, 0.0f},
                          {0.5f, -180.0f, 0.0f, 0.0f},
                          {0.72f, -275.0f, 0.0f, 0.0f},
                          {0.75f, -270.0f, 0.0f, 0.0f},
                          {0.97f, -365.0f, 0.0f, 0.0f},
                          {1.0f, s::kClockSecondSweepDeg, 0.0f, 0.0f}};
}

void build_spider(eng::World& w, const s::RoomScenery& at, eng::GameObject& parent) {
  // The anchor stays apart from the body, and the thread hangs on the anchor, so moving the body
  // does not carry the thread along.
  auto& anchor = node(w, "SpiderAnchor", &parent, {at.spiderAnchorX, at.spiderAnchorY, at.z + s::kSpiderDz});
  auto& threadObject = node(w, "Thread", &anchor);
  auto& thread = threadObject.add<eng::LineRenderer>();
  thread.m_width = s::kThreadWidth;
  thread.m_color = rgb(s::kThreadColour, 0.8f);
  auto& body = sprite(w, "Spider", &anchor, "spider", {0.0f, 0.0f, -0.1f});
  auto& collider = box(body.gameObject(), {s::kSpiderColliderW, s::kSpiderColliderH}, {0.0f, s::kSpiderColliderCentreY});
  // Starts disabled; C_Spider gets the collider through mc_collider below.
  collider.set_enabled(false);
  auto& spider = body.gameObject().add<C_Spider>();
  spider.ml_line = &thread;
  spider.mt_spider = &body.gameObject().node();
  spider.mt_parent = &anchor.node();
  spider.mc_collider = &collider;
  spider.m_randomPosX = {at.spiderXMin, at.spiderXMax};
  spider.m_randomPosY = {at.spiderDropMin, at.spiderDropMax};
  // Starts up; each move's two ends are rewritten, easing out and in.
  spider.ac_muve = Curve::flat({{0.0f, 0.0f}, {1.0f, 0.0f}});
}

void build_cat(eng::World& w, const s::RoomScenery& room, eng::GameObject& parent) {
  // Here `at` is the cat's own placement and `room` the whole record, unlike the other builders,
  // where `at` is the record.
  const s::CatPlacement at = room.cat;
  auto& body = sprite(w, "Cat", &parent, "cat_body", {at.x, at.y, room.z + s::kCatBodyDz}, {at.scale, at.scale, 1.0f});
  auto& cat = body.gameObject();
  sprite(w, "Tail", &cat, "cat_tail", {s::kCatTailLocalX, s::kCatTailLocalY, s::kCatTailLocalDz});
  sprite(w, "Head", &cat, "cat_head", {s::kCatHeadLocalX, s::kCatHeadLocalY, s::kCatHeadLocalDz});
  box(cat, {s::kCatColliderW, s::kCatColliderH}, {0.0f, s::kCatColliderCentreY});
  auto& anim = cat.add<eng::Animator>();
  // "Tail" and "Head" are the names of the child sprites made above; rename them in both places or
  // the clip loses its targets.
  anim.add_clip("tap", eng::clips::together({eng::clips::hop(0.1f, 0.6f, ""), eng::clips::wiggle(14.0f, 0.9f, "Tail"),
                                             eng::clips::nod(10.0f, 0.6f, "Head", 1)}));
  cat.add<C_Cat>().ma_anim = &anim;
  if (!room.catShown) cat.set_active(false);
}

void build_lights(eng::World& w, const s::RoomScenery& at, eng::GameObject& parent) {
  auto& holder = node(w, "Lights", &parent);
  auto& lights = holder.add<C_LightStart>();
  const float xs[2] = {at.lampLeftX, at.lampRightX};
  eng::SpriteView* glows[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    // Only the lamp sprites are optional. Both glows are always made, because C_LightStart is
    // given two of them.
    if (at.lamps) {
      const std::string lampName = "Lamp_" + std::to_string(i);
      // The second lamp is the first one mirrored, by a scale of -1 in x.
      sprite(w, lampName.c_str(), &holder, "lamp", {xs[i], at.lampY, at.z + s::kLampDz}, {i ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    const std::string glowName = "Light_" + std::to_string(i);
    glows[i] = &sprite(w, glowName.c_str(), &holder, "light", {xs[i], at.lampY, at.z + s::kLightDz},
                       {at.glowScale, at.glowScale, 1.0f});
  }
  lights.ms_spriteRenderer_0 = glows[0];
  lights.ms_spriteRenderer_1 = glows[1];
  lights.m_a = 0.6f;
  // Switches off the lamps and glows one by one, not the holder, so the object carrying
  // C_LightStart stays active itself.
  if (!at.lampsShown)
    for (eng::Node* child : holder.node().children()) child->object().set_active(false);
}

}  // namespace

// The parent is dereferenced for each part, so it must not be null. The parts hold no references
// to one another, so a change to one builder leaves the rest alone.
void build_scenery(eng::World& w, const scenery::RoomScenery& at, eng::GameObject* parent) {
  build_window(w, at, *parent);
  build_clock(w, at, *parent);
  build_spider(w, at, *parent);
  build_cat(w, at, *parent);
  build_lights(w, at, *parent);
}

}  // namespace scene
