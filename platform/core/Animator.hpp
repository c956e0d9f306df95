#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/base/Handle.hpp"
#include "platform/base/Math.hpp"

namespace eng {

class Node;

// Plays named procedural clips on its object's nodes. Setting a trigger
// plays the clip of that name from its start; when the clip ends every node
// it moved is back at rest. A clip adds offsets (position, turn about z,
// scale factor) to nodes of the object's subtree; the nodes' own placement
// underneath stays theirs, so a clip can run while a routine moves the same
// object.
//
//   anim.add_clip("Reaction_0", clips::bounce(0.12f, 0.6f));
//   anim.add_clip("Reaction_1", 0.8f, [](Animator& a, float t) {
//     a.turn("Head", 10.0f * std::sin(t * 12.0f));
//   });
//   anim.set_trigger("Reaction_0");
class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  // Called every frame of the clip with the time since its start
  // (0..duration); it calls move/turn/scale for the nodes it animates.
  using ClipFn = std::function<void(Animator&, float t)>;

  enum class Channel { PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, Scale };
  // A keyed curve on one node: offsets in world units, degrees, or a scale
  // factor (1 = rest) over the clip's time.
  struct Track {
    std::string node;  // path below the animator's object ("" = the object itself)
    Channel channel = Channel::PositionY;
    Curve curve;
  };
  struct Clip {
    float duration = 1.0f;
    ClipFn fn;                  // optional
    std::vector<Track> tracks;  // optional
  };

  void add_clip(std::string name, Clip clip);
  void add_clip(std::string name, float duration, ClipFn fn);
  bool has_clip(std::string_view name) const;

  // Plays the clip named `name` from its start and reports the trigger.
  // A clip still running is not cut off: its pose at this moment fades out
  // over `kBlendTime` under the new clip, so nothing jumps. Unknown names
  // are only reported.
  void set_trigger(std::string_view name);
  static constexpr float kBlendTime = 0.15f;
  // Ends the current clip at once, nodes back at rest.
  void stop();
  bool is_playing() const { return m_current >= 0; }
  // Name of the playing clip ("" when none), and its time.
  std::string_view current_clip() const;
  float clip_time() const { return m_time; }

  // --- for clip functions: offsets for this frame -------------------------
  // `path` names a node below the animator's object ("Head", "Body/Arm");
  // "" is the object's own node. Unknown paths are ignored.
  void move(std::string_view path, const Vec3& offset);
  void turn(std::string_view path, float degrees);
  void scale(std::string_view path, const Vec2& factor);
  Node* find_node(std::string_view path) const;

  // The scale factor this animator's clip now lays over `n`: the product of
  // the factors on `n` and on every ancestor of it that a clip moves ((1, 1)
  // at rest). Dividing a world scale under `n` by it gives the rest scale.
  Vec2 factor_over(const Node& n) const;

  void Update() override;
  void Describe(Fields& f) override;

  float m_speed = 1.0f;

 private:
  struct NamedClip {
    std::string name;
    Clip clip;
  };
  struct Slot {
    Ref<Node> node;
    Vec3 basePos{0.0f}, writtenPos{0.0f}, offset{0.0f};
    Quat baseRot{1, 0, 0, 0}, writtenRot{1, 0, 0, 0};
    Vec3 baseScale{1.0f}, writtenScale{1.0f};
    float turn = 0.0f;
    Vec2 factor{1.0f};
    // The interrupted clip's pose, fading out, and the total last written.
    Vec3 carryOffset{0.0f}, shownOffset{0.0f};
    float carryTurn = 0.0f, shownTurn = 0.0f;
    Vec2 carryFactor{1.0f}, shownFactor{1.0f};
  };
  Slot* slot_for(std::string_view path);
  void sample(float t);
  void apply();
  void rest();

  std::vector<NamedClip> m_clips;
  std::vector<Slot> m_slots;
  int m_current = -1;
  float m_time = 0.0f;
  float m_blend = 0.0f;  // time left of the fade-out of an interrupted clip
};

}  // namespace eng
