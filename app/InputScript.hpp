#pragma once
// Pointer input replayed from a JSON Lines file, one action a line:
//   {"f": 120, "down": [x, y]}     pressed at frame 120
//   {"f": 121, "move": [x, y]}     moved (held or not)
//   {"f": 130, "up": [x, y]}       released
//   {"f": 140, "tap": "Path/To/Object"}
//       pressed at frame 140 and released at 141, at the centre of the
//       object's collider (its position when it has none)
//   {"f": 150, "drag": {"from": [x, y], "to": [x, y], "frames": 20}}
//       pressed at `from` in frame 150, held and moved in a straight line
//       over frames 151..170 (reaching `to` in 170), released at `to` in 171
//   {"f": 200, "ad": "close"}      the local ad network closes the full-screen
//       ad on screen ("watch": the video is watched to its end first;
//       "click": the ad on screen, or the banner, is clicked)
//   {"f": 210, "gate": "right"}    answers the grown-ups' question open then
//       ("wrong", "close", or the number typed on its keys and confirmed)
//   {"f": 220, "key": "back"}      the back key (Esc in a window): it closes
//       the native dialog open then, or else the game's next frame sees it
//   {"f": 200, "answer": 1}
//       answers the native dialog open at frame 200 with that code (a
//       pop-up: 1 first button, -99 second, 0 third, negative back key; the
//       quit dialog: negative back key, 0 stay, 1 exit)
// Coordinates are world units unless the line says "space": "screen"
// (pixels from the lower left). Between actions the pointer keeps its state.
// The "ad" and "answer" lines are not pointer input and may fall inside a
// tap or a drag.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.hpp"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace app {

class InputScript {
 public:
  enum class Kind { Down, Move, Up, Tap, Drag };
  struct Action {
    Kind kind = Kind::Down;
    std::uint64_t frame = 0;
    int line = 0;
    bool screenSpace = false;
    eng::Vec2 a{0.0f};  // the point (down/move/up) or the drag's start
    eng::Vec2 b{0.0f};  // the drag's end
    int frames = 0;     // the drag's moving frames
    std::string target; // the tap's object
    // Screen point for an action in frame 1, taken from the scene as built
    // (before frame 1 runs, the running world has no objects yet).
    std::optional<eng::Vec2> firstFrame;
    // The last frame the action drives.
    std::uint64_t last_frame() const;
  };

  // Reads the file. On failure returns false and sets `error` to one line:
  // "<file>:<line>: <what is wrong>".
  bool load(const std::string& path, std::string& error);
  bool parse(std::istream& in, const std::string& fileName, std::string& error);

  // Checks every tap's object against a freshly built scene (no frame run)
  // and notes what frame 1 needs from it. False and `error` set when an
  // object is missing or its name or path names several objects.
  bool check_targets(eng::World& built, std::string& error);

  // Sets the pointer's raw state for `frame` on the world; call it before
  // the world steps that frame. Frames come in increasing order.
  void apply(eng::World& world, std::uint64_t frame);

  // What the line tells a service of the device rather than the pointer
  // (the ad network), at its frame.
  struct ServiceAction {
    std::uint64_t frame = 0;
    int line = 0;
    std::string service;  // "ad", "gate", "key"
    std::string action;   // "close", "watch", "click"
  };

  const std::vector<Action>& actions() const { return m_actions; }
  const std::vector<ServiceAction>& service_actions() const { return m_services; }
  // Scripted answers to native dialogs; apply() hands those due to the open
  // dialog (an answer with no dialog open is logged).
  struct Answer {
    std::uint64_t frame = 0;
    int line = 0;
    std::int32_t code = 0;
  };
  const std::vector<Answer>& answers() const { return m_answers; }
  bool empty() const { return m_actions.empty() && m_services.empty() && m_answers.empty(); }

 private:
  eng::Vec2 to_screen(eng::World& world, const Action& a, eng::Vec2 p, const std::optional<eng::Vec2>& first,
                      std::uint64_t frame) const;
  void start(eng::World& world, const Action& a, std::uint64_t frame);

  std::string m_file;
  std::vector<Action> m_actions;
  std::vector<ServiceAction> m_services;
  std::vector<Answer> m_answers;
  std::size_t m_nextAnswer = 0;
  std::size_t m_next = 0;
  std::size_t m_nextService = 0;
  const Action* m_active = nullptr;  // a tap or drag in progress
  eng::Vec2 m_tapPoint{0.0f};
};

// The object a tap names, by path from a root or by a name that exactly one
// object has; null when none or several match. `count` tells how many did.
eng::GameObject* find_target(const eng::World& world, const std::string& key, int& count);
// Where a tap on the object presses, in world units: the centre of its
// first collider with an area (placed where its node is now), else its
// position.
eng::Vec3 tap_point(eng::GameObject& object);

}  // namespace app
