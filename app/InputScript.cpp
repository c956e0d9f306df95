/*
 * Reads a JSON Lines script into three lists (pointer actions, service actions and dialog answers)
 * and replays them frame by frame. parse() checks each line and keeps each list in frame order,
 * which lets apply() walk it once with a cursor. check_targets() then resolves the taps against a
 * built scene and stores the screen points frame 1 will need. During replay apply() first
 * continues the tap or drag in progress, then starts what is due, then serves the services and the
 * dialogs. The calls must come in that order: load or parse, check_targets, then apply with rising
 * frames.
 */
#include "app/InputScript.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/FileText.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/native/NativeDialogs.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "sdk/services/KParentGate.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace app {

using nlohmann::json;

namespace {

// These are the same words as the keys in the file, so messages quote what the script's writer
// typed.
const char* kind_name(InputScript::Kind k) {
  switch (k) {
    case InputScript::Kind::Down: return "down";
    case InputScript::Kind::Move: return "move";
    case InputScript::Kind::Up: return "up";
    case InputScript::Kind::Tap: return "tap";
    case InputScript::Kind::Drag: return "drag";
  }
  return "?";
}

// A line's problem, thrown to the loop that knows the file and line.
struct Bad {
  // Holds the reason alone; parse() puts the file name and line number in front.
  std::string what;
};

// A text from the file as a JSON string, quoted and escaped, so that a
// message about it stays on one line.
std::string json_text(const std::string& text) { return eng::json_quoted(text); }

// Frames past this cannot be written exactly as JSON numbers; keeping below
// it also keeps a drag's last frame from wrapping around.
constexpr std::uint64_t kMaxFrame = std::uint64_t{1} << 53;

// `key` serves only the messages. The size is tested before the elements are read, so a short
// array is refused rather than indexed past its end.
eng::Vec2 read_point(const json& v, const char* key) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw Bad{"\"" + std::string(key) + "\" must be [x, y] with two numbers"};
  const double x = v[0].get<double>(), y = v[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y)) throw Bad{"\"" + std::string(key) + "\" must be finite"};
  return {static_cast<float>(x), static_cast<float>(y)};
}

// The "f" of any line: a whole frame number from 1 to kMaxFrame.
std::uint64_t read_frame(const json& v) {
  // The JSON reader stores a plain non-negative number as unsigned, and the signed case covers
  // values built otherwise. 120.0 is a float to it and is refused, as is -1.
  const bool whole = v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0);
  if (!whole || v.get<std::uint64_t>() < 1 || v.get<std::uint64_t>() > kMaxFrame)
    throw Bad{"\"f\" must be a whole frame number from 1 to " + std::to_string(kMaxFrame)};
  return v.get<std::uint64_t>();
}

// Checks that concern one key are made inside the loop; those that need the whole line, such as a
// missing frame, wait until after it, so the order of the keys does not matter.
InputScript::Action read_action(const json& j) {
  if (!j.is_object()) throw Bad{"expected a JSON object"};
  InputScript::Action a;
  // Null until an action key is seen, which is how a second one is noticed. It points at a literal
  // from kind_name(), not into the JSON.
  const char* actionKey = nullptr;
  bool haveFrame = false, haveSpace = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "f") {
      a.frame = read_frame(v);
      haveFrame = true;
      continue;
    }
    if (k == "space") {
      if (!v.is_string() || (v != "world" && v != "screen")) throw Bad{"\"space\" must be \"world\" or \"screen\""};
      a.screenSpace = v == "screen";
      haveSpace = true;
      continue;
    }
    InputScript::Kind kind;
    if (k == "down") kind = InputScript::Kind::Down;
    else if (k == "move") kind = InputScript::Kind::Move;
    else if (k == "up") kind = InputScript::Kind::Up;
    else if (k == "tap") kind = InputScript::Kind::Tap;
    else if (k == "drag") kind = InputScript::Kind::Drag;
    else throw Bad{"unknown key " + json_text(k)};
    // Tested before anything is stored, so one line can never mix the point of one action with the
    // kind of another.
    if (actionKey) throw Bad{std::string("two actions on one line (\"") + actionKey + "\" and \"" + k + "\")"};
    actionKey = kind_name(kind);
    a.kind = kind;
    switch (kind) {
      case InputScript::Kind::Down:
      case InputScript::Kind::Move:
      case InputScript::Kind::Up: a.a = read_point(v, actionKey); break;
      case InputScript::Kind::Tap:
        if (!v.is_string() || v.get<std::string>().empty()) throw Bad{"\"tap\" must be an object's path or name"};
        a.target = v.get<std::string>();
        break;
      // A drag has its own small object, checked like the line itself: unknown keys are refused,
      // and the three flags show whether a part was left out.
      case InputScript::Kind::Drag: {
        if (!v.is_object()) throw Bad{"\"drag\" must be {\"from\": [x, y], \"to\": [x, y], \"frames\": N}"};
        bool from = false, to = false, frames = false;
        for (auto d = v.begin(); d != v.end(); ++d) {
          if (d.key() == "from") {
            a.a = read_point(d.value(), "from");
            from = true;
          } else if (d.key() == "to") {
            a.b = read_point(d.value(), "to");
            to = true;
          } else if (d.key() == "frames") {
            const json& n = d.value();
            // At least 1, because apply() divides by this count; the upper bound also makes the
            // narrowing to int below exact.
            if (!n.is_number_integer() || n.get<std::int64_t>() < 1 || n.get<std::int64_t>() > 1000000)
              throw Bad{"\"frames\" of a drag must be a whole number from 1"};
            a.frames = n.get<int>();
            frames = true;
          } else {
            throw Bad{"unknown key " + json_text(d.key()) + " in \"drag\""};
          }
        }
        if (!from || !to || !frames) throw Bad{"\"drag\" needs \"from\", \"to\" and \"frames\""};
        break;
      }
    }
  }
  if (!haveFrame) throw Bad{"missing \"f\" (the frame)"};
  if (!actionKey) throw Bad{"no action: expected one of \"down\", \"move\", \"up\", \"tap\", \"drag\""};
  // The flag is needed because "space": "world" leaves screenSpace at its default; without it that
  // harmless-looking key would pass unnoticed on a tap.
  if (haveSpace && a.kind == InputScript::Kind::Tap) throw Bad{"\"space\" does not apply to a tap"};
  return a;
}

// A line for a service: {"f": N, "ad": "close" | "watch" | "click"},
// {"f": N, "gate": ...} or {"f": N, "key": "back"}.
bool read_service(const json& j, InputScript::ServiceAction& out) {
  // False means the line is of another sort and the next reader may try it. Once one of these keys
  // is present the line belongs here, and a mistake in it throws instead.
  if (!j.is_object() || (!j.contains("ad") && !j.contains("gate") && !j.contains("key"))) return false;
  bool haveFrame = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "f") {
      out.frame = read_frame(v);
      haveFrame = true;
    } else if (k == "ad") {
      if (!v.is_string() || (v != "close" && v != "watch" && v != "click"))
        throw Bad{"\"ad\" must be \"close\", \"watch\" or \"click\""};
      out.service = "ad";
      out.action = v.get<std::string>();
    } else if (k == "gate") {
      // A number becomes its decimal text, so 42 is passed on as "42". A quoted "42" is refused,
      // since strings must be one of the three words.
      if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 999) {
        out.action = std::to_string(v.get<std::int64_t>());
      } else if (v.is_string() && (v == "right" || v == "wrong" || v == "close")) {
        out.action = v.get<std::string>();
      } else {
        throw Bad{"\"gate\" must be \"right\", \"wrong\", \"close\" or the number answered"};
      }
      out.service = "gate";
    } else if (k == "key") {
      if (!v.is_string() || v != "back") throw Bad{"\"key\" must be \"back\" (the back key, Esc in a window)"};
      out.service = "key";
      out.action = v.get<std::string>();
    } else {
      throw Bad{"unknown key " + json_text(k) + " on an \"ad\", \"gate\" or \"key\" line"};
    }
  }
  if (!haveFrame) throw Bad{"missing \"f\" (the frame)"};
  return true;
}

// A scripted answer to a native dialog: {"f": N, "answer": K}.
bool read_answer(const json& j, InputScript::Answer& out) {
  // Same contract as read_service(): false leaves the line to the next reader, a throw means it
  // was an answer line with a mistake.
  if (!j.is_object() || !j.contains("answer")) return false;
  bool haveFrame = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "f") {
      out.frame = read_frame(v);
      haveFrame = true;
    } else if (k == "answer") {
      // Unsigned values are compared as unsigned. Read as signed first, 18446744073709551615 would
      // turn into -1 and pass as a valid code.
      const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                               : v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN &&
                                                     v.get<std::int64_t>() <= INT32_MAX;
      if (!fits) throw Bad{"\"answer\" must be a whole number (a dialog's answer code)"};
      out.code = static_cast<std::int32_t>(v.get<std::int64_t>());
    } else {
      throw Bad{"unknown key " + json_text(k) + " with \"answer\""};
    }
  }
  if (!haveFrame) throw Bad{"missing \"f\" (the frame)"};
  return true;
}

// What the JSON reader found wrong, without its "[json.exception...]" tag:
// "parse error at line 1, column 3: ..." keeps only the column on, "number
// overflow parsing '1e400'" stays whole.
std::string parse_reason(const json::exception& e) {
  std::string w = eng::printable(e.what());
  // The reader sees one line at a time, so its own line number would always be 1 and would
  // contradict the one parse() puts in front. Only the column is useful.
  if (const auto col = w.find("column "); col != std::string::npos) {
    w = w.substr(col);
  } else if (const auto tag = w.find("] "); w.rfind("[json.exception.", 0) == 0 && tag != std::string::npos) {
    // Skips the "] " that ends the tag.
    w = w.substr(tag + 2);
  }
  return "not JSON (" + w + ")";
}

}  // namespace

// A tap takes the press and one release frame. A drag adds its moving frames: started at 10 with 5
// frames, it moves in 11 to 15 and releases in 16. The other kinds are done in their own frame.
std::uint64_t InputScript::Action::last_frame() const {
  switch (kind) {
    case Kind::Tap: return frame + 1;
    case Kind::Drag: return frame + static_cast<std::uint64_t>(frames) + 1;
    default: return frame;
  }
}

// The whole text is read, within a size limit, before any of it is parsed. An unreadable or
// oversized file therefore returns here and leaves an earlier script loaded, while a parse error
// empties it.
bool InputScript::load(const std::string& path, std::string& error) {
  std::string text, why;
  switch (eng::read_file_text(path, eng::kMaxInputBytes, text, why)) {
    case eng::FileRead::Ok: break;
    case eng::FileRead::TooBig: error = why; return false;
    case eng::FileRead::CannotOpen: error = path + ": cannot read the input file"; return false;
    case eng::FileRead::ReadFailed:
      // Named at the line the read stopped in.
      error = path + ":" + std::to_string(std::count(text.begin(), text.end(), '\n') + 1) +
              ": cannot read the input file (a read error)";
      return false;
  }
  std::istringstream in(std::move(text));
  return parse(in, path, error);
}

// Replaces whatever was loaded and rewinds the replay. On failure all three lists are left empty,
// so a script is never half loaded.
bool InputScript::parse(std::istream& in, const std::string& fileName, std::string& error) {
  m_file = fileName;
  m_actions.clear();
  m_services.clear();
  m_answers.clear();
  m_next = 0;
  m_nextService = 0;
  m_nextAnswer = 0;
  // This points into m_actions, which was just cleared, so it must not outlive the old list.
  m_active = nullptr;
  std::string text;
  int lineNo = 0;
  const Action* prev = nullptr;
  while (std::getline(in, text)) {
    ++lineNo;
    // Files with CRLF line ends leave the carriage return on the text, and a blank line would
    // otherwise not look blank.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Blank lines are skipped after being counted, so later messages still name the right line.
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    try {
      json j;
      try {
        j = json::parse(text);
      } catch (const json::exception& e) {
        throw Bad{parse_reason(e)};
      }
      ServiceAction service;
      // The two readers that can decline a line go first. read_action() comes last because it
      // refuses every key it does not know, including "ad" and "answer".
      if (read_service(j, service)) {
        service.line = lineNo;
        // Each list is ordered on its own, so a service line may name an earlier frame than the
        // pointer line above it. Equal frames are allowed and keep file order.
        if (!m_services.empty() && service.frame < m_services.back().frame)
          throw Bad{"frame " + std::to_string(service.frame) + " goes back before frame " +
                    std::to_string(m_services.back().frame) + " of line " + std::to_string(m_services.back().line)};
        m_services.push_back(std::move(service));
        continue;
      }
      Answer answer;
      if (read_answer(j, answer)) {
        answer.line = lineNo;
        if (!m_answers.empty() && answer.frame < m_answers.back().frame)
          throw Bad{"frame " + std::to_string(answer.frame) + " goes back before frame " +
                    std::to_string(m_answers.back().frame) + " of line " + std::to_string(m_answers.back().line)};
        m_answers.push_back(answer);
        continue;
      }
      Action a = read_action(j);
      a.line = lineNo;
      if (prev) {
        if (a.frame < prev->frame)
          throw Bad{"frame " + std::to_string(a.frame) + " goes back before frame " + std::to_string(prev->frame) +
                    " of line " + std::to_string(prev->line)};
        // Only taps and drags span several frames. After a tap at 140, which releases at 141, the
        // next pointer action may come at 142 at the earliest. A down and an up may share a frame.
        if (prev->last_frame() != prev->frame && a.frame <= prev->last_frame())
          throw Bad{"frame " + std::to_string(a.frame) + " falls inside the " + kind_name(prev->kind) + " of line " +
                    std::to_string(prev->line) + " (frames " + std::to_string(prev->frame) + " to " +
                    std::to_string(prev->last_frame()) + ")"};
      }
      m_actions.push_back(std::move(a));
      // Taken anew after each push, because a growing vector moves its elements and would leave
      // the old pointer dangling.
      prev = &m_actions.back();
    } catch (const Bad& b) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + b.what;
      m_actions.clear();
      m_services.clear();
      m_answers.clear();
      return false;
    }
  }
  // getline stops at the end and on a failed read alike: a read error is not
  // an end of file, and a file read only in part is no input to replay.
  if (in.bad()) {
    // The failed read was not counted, so the line it was reading is the next one.
    error = fileName + ":" + std::to_string(lineNo + 1) + ": cannot read the input file (a read error)";
    m_actions.clear();
    m_services.clear();
    m_answers.clear();
    return false;
  }
  return true;
}

// A key with a slash is matched as a path, otherwise as a bare name anywhere in the scene. The
// walk goes on after the first match so that `count` is the full number: two objects called "Play"
// give null and 2, which lets callers tell ambiguous from missing.
eng::GameObject* find_target(const eng::World& world, const std::string& key, int& count) {
  count = 0;
  eng::GameObject* found = nullptr;
  const bool isPath = key.find('/') != std::string::npos;
  world.for_each_object([&](eng::GameObject& o) {
    if (isPath ? o.has_path(key) : o.name() == key) {
      found = &o;
      ++count;
    }
  });
  return count == 1 ? found : nullptr;
}

// The first collider in component order that is not an edge decides; later ones are not looked at.
eng::Vec3 tap_point(eng::GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* col = dynamic_cast<const eng::Collider2D*>(c.get());
    if (!col || std::string_view(col->collider_type()) == "edge") continue;
    // Brings the physics side up to date with the nodes before the centre is asked for; otherwise
    // an object moved since the last sync could be pressed at its old place.
    object.world().physics().sync();
    return col->world_center();
  }
  return object.node().position();
}

// Stops at the first tap whose object is missing or ambiguous. It writes into the actions, so it
// has to run before apply() when the script acts in frame 1.
bool InputScript::check_targets(eng::World& built, std::string& error) {
  const eng::Camera* cam = built.main_camera();
  // Must convert the way to_screen() does, or a point in frame 1 would land elsewhere than the
  // same point in a later frame. Without a camera, world coordinates pass through as they are.
  auto screen = [&](const Action& a, eng::Vec2 p) -> eng::Vec2 {
    if (a.screenSpace || !cam) return p;
    const eng::Vec3 s = cam->world_to_screen(eng::Vec3(p, cam->node().position().z));
    return {s.x, s.y};
  };
  for (Action& a : m_actions) {
    if (a.kind == Kind::Tap) {
      int count = 0;
      eng::GameObject* o = find_target(built, a.target, count);
      if (!o) {
        const bool isPath = a.target.find('/') != std::string::npos;
        std::string why;
        if (count == 0)
          why = "tap on " + json_text(a.target) + ": no object " + (isPath ? "at that path" : "has that name");
        else
          why = "tap on " + json_text(a.target) + ": " + std::to_string(count) + " objects " +
                (isPath ? "have that path" : "have that name");
        error = m_file + ":" + std::to_string(a.line) + ": " + why;
        return false;
      }
      // Later taps are only checked here and are located when they are due, since their objects
      // may have moved by then.
      if (a.frame == 1) {
        const eng::Vec3 p = tap_point(*o);
        if (cam) {
          const eng::Vec3 s = cam->world_to_screen(p);
          a.firstFrame = eng::Vec2(s.x, s.y);
        } else {
          a.firstFrame = eng::Vec2(p.x, p.y);
        }
      }
    } else if (a.frame == 1) {
      a.firstFrame = screen(a, a.a);
    }
  }
  return true;
}

// Screen points pass through untouched. World points go through the main camera as it stands now,
// so the same point can give different pixels in different frames.
eng::Vec2 InputScript::to_screen(eng::World& world, const Action& a, eng::Vec2 p,
                                 const std::optional<eng::Vec2>& first, std::uint64_t frame) const {
  if (a.screenSpace) return p;
  // Before frame 1 runs the scene is not built: use what the check saw.
  if (frame == 1 && world.frame() == 0 && first) return *first;
  const eng::Camera* cam = world.main_camera();
  if (!cam) return p;
  const eng::Vec3 s = cam->world_to_screen(eng::Vec3(p, cam->node().position().z));
  return {s.x, s.y};
}

// Performs the first frame of an action. Down, move and up finish here; a tap or drag leaves
// itself in m_active for apply() to carry on.
void InputScript::start(eng::World& world, const Action& a, std::uint64_t frame) {
  eng::Pointer& ptr = world.pointer();
  switch (a.kind) {
    case Kind::Down:
      ptr.rawDown = true;
      ptr.rawScreen = to_screen(world, a, a.a, a.firstFrame, frame);
      break;
    // The pressed state is left alone, so a move works both as a hover and as part of a hold.
    case Kind::Move: ptr.rawScreen = to_screen(world, a, a.a, a.firstFrame, frame); break;
    case Kind::Up:
      ptr.rawDown = false;
      ptr.rawScreen = to_screen(world, a, a.a, a.firstFrame, frame);
      break;
    case Kind::Tap: {
      if (frame == 1 && world.frame() == 0 && a.firstFrame) {
        m_tapPoint = *a.firstFrame;
      } else {
        int count = 0;
        eng::GameObject* o = find_target(world, a.target, count);
        // The object was there when checked but may since have been destroyed, renamed or
        // duplicated. Returning before m_active is set means no release follows in the next frame.
        if (!o) {
          eng::log_warning(m_file + ":" + std::to_string(a.line) + ": tap on " + json_text(a.target) + " at frame " +
                           std::to_string(frame) + ": " + (count == 0 ? "no such object" : "several such objects") +
                           " now; the pointer was left as it was");
          return;
        }
        const eng::Vec3 p = tap_point(*o);
        const eng::Camera* cam = world.main_camera();
        const eng::Vec3 s = cam ? cam->world_to_screen(p) : p;
        // Remembered so that the release falls on the same pixel as the press, even if the object
        // or the camera moves in between.
        m_tapPoint = {s.x, s.y};
      }
      ptr.rawDown = true;
      ptr.rawScreen = m_tapPoint;
      // The pointer stays valid because m_actions does not change between one parse() and the
      // next.
      m_active = &a;
      break;
    }
    case Kind::Drag:
      ptr.rawDown = true;
      ptr.rawScreen = to_screen(world, a, a.a, a.firstFrame, frame);
      m_active = &a;
      break;
  }
}

// The action in progress goes first so that it has ended before a new one can start.
void InputScript::apply(eng::World& world, std::uint64_t frame) {
  eng::Pointer& ptr = world.pointer();
  if (m_active) {
    const Action& a = *m_active;
    if (a.kind == Kind::Tap) {
      // The frame after the press: release where it pressed.
      ptr.rawDown = false;
      ptr.rawScreen = m_tapPoint;
    } else {
      // Frames since the press. A drag at 150 over 20 frames from x 0 to x 10 has k = 5 in frame
      // 155, so t = 0.25 and x = 2.5; k = 20 reaches the end, and k = 21 releases there.
      const std::uint64_t k = frame - a.frame;
      const float t = static_cast<float>(k) / static_cast<float>(a.frames);
      if (k <= static_cast<std::uint64_t>(a.frames)) {
        // The last step uses the end point itself, so rounding in the interpolation cannot leave
        // the drag slightly short.
        const eng::Vec2 p = k == static_cast<std::uint64_t>(a.frames) ? a.b : a.a + (a.b - a.a) * t;
        ptr.rawDown = true;
        // Converted again each frame, so a world-space drag follows a moving camera. The stored
        // point is not passed, as it stands only for the press.
        ptr.rawScreen = to_screen(world, a, p, std::nullopt, frame);
      } else {
        ptr.rawDown = false;
        ptr.rawScreen = to_screen(world, a, a.b, std::nullopt, frame);
      }
    }
    // Greater counts too, so an action still ends if its last frame was skipped.
    if (frame >= a.last_frame()) m_active = nullptr;
  }
  // Several actions may be due in one frame and run in file order. Those for frames already past
  // are stepped over without effect, so a skipped frame does not replay late.
  while (m_next < m_actions.size() && m_actions[m_next].frame <= frame) {
    const Action& a = m_actions[m_next++];
    if (a.frame == frame) start(world, a, frame);
  }
  // The cursor moves before the frame is compared, so the `continue` branches cannot leave the
  // loop stuck on one entry.
  while (m_nextService < m_services.size() && m_services[m_nextService].frame <= frame) {
    const ServiceAction& s = m_services[m_nextService++];
    if (s.frame != frame) continue;
    if (s.service == "gate") {
      KParentGate::Request(s.action);
      continue;
    }
    if (s.service == "key") {  // the back key, as a window's Esc: a native dialog first, else the game
      // back() returning true means a dialog took the key, and the game must not see it as well.
      if (!eng::NativeDialogs::instance().back()) world.press_back();
      continue;
    }
    // Null until a network has started; the request is then logged and dropped, not kept for
    // later.
    eng::ads::LocalAdNetwork* network = eng::ads::LocalAdNetwork::current();
    if (!network) {
      eng::log_warning(m_file + ":" + std::to_string(s.line) + ": \"ad\": \"" + s.action + "\" at frame " +
                       std::to_string(frame) + ": no ad network has started");
      continue;
    }
    network->request(s.action);
  }
  // Answers come after the services, so a back key in the same frame reaches the open dialog
  // before an answer does.
  while (m_nextAnswer < m_answers.size() && m_answers[m_nextAnswer].frame <= frame) {
    const Answer& an = m_answers[m_nextAnswer++];
    if (an.frame != frame) continue;
    // An answer that finds no dialog is used up with a warning and does not wait for the next one
    // to open.
    if (!eng::NativeDialogs::instance().answer(an.code))
      eng::log_warning(m_file + ":" + std::to_string(an.line) + ": answer " + std::to_string(an.code) + " at frame " +
                       std::to_string(frame) + ": no native dialog is open");
  }
}

}  // namespace app
