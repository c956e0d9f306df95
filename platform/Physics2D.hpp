#pragma once
namespace eng {

class World;
class GameObject;

// 2D colliders, triggers and pointer events on colliders.
class Physics2D {
 public:
  static constexpr float kFixedStep = 0.02f;

  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Runs as many fixed steps as are due after a frame of `dt`.
  void simulate(float dt);
  // One fixed step: colliders follow their nodes, overlaps, trigger callbacks.
  void fixed_step();
  // Press, drag and release on colliders for this frame's pointer phases.
  void dispatch_pointer();
  // An object and its subtree are being destroyed.
  void on_destroy(GameObject& object);

 private:
  World& m_world;
  double m_accumulator = 0.0;
};

}  // namespace eng
