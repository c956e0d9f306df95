#include "platform/core/World.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/core/Camera.hpp"
#include "platform/base/MainQueue.hpp"
#include "platform/base/Report.hpp"

namespace eng {

// ---------------------------------------------------------------------------
// Object slots: a process-wide table, so that handles held in class-wide
// fields outlive the world that made their target and still read empty.
namespace {
struct Slot {
  std::uint32_t generation = 1;
  GameObject* object = nullptr;
  std::string lastName;
};
std::vector<Slot>& slots() {
  static std::vector<Slot> s;
  return s;
}
std::vector<std::uint32_t>& free_slots() {
  static std::vector<std::uint32_t> f;
  return f;
}

ObjectId take_slot() {
  auto& f = free_slots();
  auto& s = slots();
  std::uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.size());
    s.emplace_back();
  }
  return ObjectId{index, s[index].generation};
}

void give_slot(ObjectId id, const std::string& name) {
  Slot& s = slots()[id.slot];
  s.object = nullptr;
  s.lastName = name;
  if (++s.generation == 0) s.generation = 1;
  free_slots().push_back(id.slot);
}

World* g_current = nullptr;

std::vector<World::ReloadListener>& reload_listeners() {
  static std::vector<World::ReloadListener> l;
  return l;
}

// Events are stamped with the current world's frame and play time.
void stamp_current(std::uint64_t& frame, double& time) {
  if (!g_current) return;
  frame = g_current->frame();
  time = g_current->play_time();
}
// Every world alive, so one going away can take itself out of the others'
// m_previous.
std::vector<World*>& live_worlds() {
  static std::vector<World*> w;
  return w;
}
}  // namespace

namespace detail {
bool alive(ObjectId id) {
  const auto& s = slots();
  return id.generation != 0 && id.slot < s.size() && s[id.slot].object && s[id.slot].generation == id.generation;
}
GameObject* object_of(ObjectId id) { return alive(id) ? slots()[id.slot].object : nullptr; }
std::string dead_name(ObjectId id) {
  const auto& s = slots();
  if (id.slot < s.size() && s[id.slot].generation == id.generation + 1) return s[id.slot].lastName;
  return {};
}
void throw_dead(ObjectId id, const char* kind) {
  if (id.generation == 0) throw DeadHandle(std::string("reached an ") + kind + " through a handle");
  const std::string name = dead_name(id);
  throw DeadHandle(std::string("reached a ") + kind + (name.empty() ? "" : " ('" + name + "')") +
                   " through a handle");
}
ObjectId id_of(const GameObject& o) { return o.id(); }
}  // namespace detail

// ---------------------------------------------------------------------------

World::World(AppConfig config) : m_config(std::move(config)), m_random(m_config.seed) {
  m_overlays.reserve(16);
  update_viewport();
  m_previous = g_current;
  g_current = this;
  live_worlds().push_back(this);
  set_report_stamp(&stamp_current);
  m_physics = make_world_physics(*this);
  m_routines.reserve(4096);
  m_components.reserve(4096);
  m_toDestroy.reserve(256);
  m_starting.reserve(4096);
}

World::~World() {
  // Routines first (their frames may hold handles), then the objects.
  for (auto& r : m_routines)
    if (!r.dead && r.handle) r.handle.destroy();
  m_routines.clear();
  for (auto& o : m_objects) o->m_destroying = true;
  for (auto& o : m_objects) m_physics->on_destroy(*o);
  for (auto& o : m_objects)
    if (detail::alive(o->m_id)) give_slot(o->m_id, o->m_name);
  m_components.clear();
  m_objects.clear();
  m_physics.reset();
  // Worlds may go in any order: none may keep this one as its previous.
  std::erase(live_worlds(), this);
  for (World* w : live_worlds())
    if (w->m_previous == this) w->m_previous = m_previous;
  if (g_current == this) g_current = m_previous;
}

World* World::current() { return g_current; }

void World::add_reload_listener(ReloadListener listener) {
  auto& l = reload_listeners();
  if (std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

GameObject& World::create(std::string name, GameObject* parent) {
  const ObjectId id = take_slot();
  std::unique_ptr<GameObject> o(new GameObject(*this, std::move(name), id));
  slots()[id.slot].object = o.get();
  GameObject& ref = *o;
  m_objects.push_back(std::move(o));
  if (parent) ref.node().set_parent(&parent->node(), false);
  return ref;
}

void World::destroy(GameObject& object) {
  if (object.m_destroying) return;
  // Children first, so each object's subtree is already gone when it goes.
  std::vector<Node*> children = object.node().children();
  for (Node* c : children) destroy(c->object());
  object.m_destroying = true;
  object.refresh_active(false);  // ends its routines
  m_physics->on_destroy(object);
  give_slot(object.m_id, object.m_name);
  m_toDestroy.push_back(&object);
}

GameObject* World::find(std::string_view key) const {
  GameObject* found = nullptr;
  const bool isPath = key.find('/') != std::string_view::npos;
  int matches = 0;
  for (const auto& o : m_objects) {
    if (o->m_destroying) continue;
    if (isPath ? o->has_path(key) : o->name() == key) {
      found = o.get();
      ++matches;
    }
  }
  return matches == 1 ? found : nullptr;
}

int World::count_named(std::string_view name) const {
  int n = 0;
  for (const auto& o : m_objects)
    if (!o->m_destroying && o->name() == name) ++n;
  return n;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> r;
  for (const auto& o : m_objects)
    if (!o->m_destroying && !o->node().parent()) r.push_back(o.get());
  return r;
}

void World::for_each_object(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    for (Node* c : o.node().children())
      if (!c->object().m_destroying) walk(c->object());
  };
  for (GameObject* r : roots()) walk(*r);
}

void World::register_template(std::string name, TemplateBuilder builder) {
  m_templates[std::move(name)] = std::move(builder);
}

GameObject* World::instantiate(std::string_view name) {
  auto it = m_templates.find(name);
  if (it == m_templates.end()) {
    log_error("No template named '" + std::string(name) + "'");
    return nullptr;
  }
  return &it->second(*this);
}

void World::load_scene(int index) { m_pendingScene = index; }

void World::build_scene(int index) {
  // A new scene is laid out for the screen the window offers now.
  if (screen_change_pending()) set_screen_size(m_offeredW, m_offeredH);
  if (m_sceneBuilder) m_sceneBuilder(*this, index);
  report("scene", Json{{"op", "load"}, {"index", index}});
}

void World::set_screen_size(int w, int h) {
  m_config.width = w;
  m_config.height = h;
  update_viewport();
}

void World::offer_screen_size(int w, int h) {
  if (w <= 0 || h <= 0) return;
  m_offeredW = w;
  m_offeredH = h;
  if (!m_sceneBuilt) set_screen_size(w, h);
}

void World::local_time(int& hour, int& minute) const {
  if (m_config.realClock) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    hour = tm.tm_hour;
    minute = tm.tm_min;
    return;
  }
  hour = m_config.clockHour;
  minute = m_config.clockMinute;
}

void World::local_date(int& year, int& month, int& day) const {
  if (m_config.realClock) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    year = tm.tm_year + 1900;
    month = tm.tm_mon + 1;
    day = tm.tm_mday;
    return;
  }
  year = m_config.clockYear;
  month = m_config.clockMonth;
  day = m_config.clockDay;
}

void World::open_url(std::string_view address) {
  report("url", Json{{"address", std::string(address)}});
  // Headless runs only record it.
  if (!m_config.headless && m_urlOpener) m_urlOpener(address);
}

void World::quit() {
  if (!m_quit) report("quit");
  m_quit = true;
}

void World::application_pause(bool paused) {
  if (m_paused == paused) return;
  m_paused = paused;
  const std::size_t n = m_components.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = m_components[i];
    if (c->m_object->active_in_hierarchy()) guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void World::register_component(Component& c) {
  m_components.push_back(&c);
  m_physics->adopt(c);
}

void World::show_overlay(const void* owner, OverlayKind kind, const ScreenRect& rect) {
  for (Overlay& o : m_overlays)
    if (o.owner == owner) {
      o.kind = kind;
      o.rect = rect;
      return;
    }
  m_overlays.push_back(Overlay{owner, kind, rect});
}

void World::hide_overlay(const void* owner) {
  std::erase_if(m_overlays, [owner](const Overlay& o) { return o.owner == owner; });
}

bool World::modal_overlay() const {
  return std::any_of(m_overlays.begin(), m_overlays.end(), [](const Overlay& o) { return o.modal(); });
}

void World::update_viewport() {
  const float w = static_cast<float>(std::max(1, m_config.width));
  const float h = static_cast<float>(std::max(1, m_config.height));
  // The band of the screen no banner covers: banners hold to the bottom or
  // the top edge.
  float bottom = 0.0f, top = h;
  for (const Overlay& o : m_overlays) {
    if (o.kind != OverlayKind::Banner || o.rect.w <= 0.0f || o.rect.h <= 0.0f) continue;
    if (o.rect.y + 0.5f * o.rect.h < 0.5f * h) bottom = std::max(bottom, std::min(h, o.rect.y + o.rect.h));
    else top = std::min(top, std::max(0.0f, o.rect.y));
  }
  if (top - bottom < 1.0f) bottom = 0.0f, top = h;
  const float k = (top - bottom) / h;
  m_viewport.scale = k;
  // Whole pixels, so the bars beside it have crisp edges.
  m_viewport.w = std::round(w * k);
  m_viewport.h = top - bottom;
  m_viewport.x = std::floor(0.5f * (w - m_viewport.w));
  m_viewport.y = bottom;
}

Camera* World::main_camera() const { return m_mainCamera.get(); }
void World::set_main_camera(Camera* camera) { m_mainCamera = camera; }

// ---------------------------------------------------------------------------
// The frame.

void World::step(float dt) {
  g_current = this;
  ++m_frame;
  // 1. Time (the driver clamps real frame times; fixed ones come as given).
  m_frameTime = dt;
  m_playTime += m_frameTime;
  if (!m_sceneBuilt) {
    m_sceneBuilt = true;
    build_scene(0);
  }
  // 2. Input. A press that lands on something drawn over the game, outside
  // the game's picture, or while a modal overlay is up belongs to that, not
  // to the game, until the pointer is lifted; a modal overlay that opens
  // over a held press ends the press for the game.
  update_viewport();
  const bool rawPress = m_pointer.rawDown && !m_rawWasDown;
  m_rawWasDown = m_pointer.rawDown;
  const bool modal = modal_overlay();
  if (rawPress && !m_pointerTaken) {
    const Vec2 at = m_pointer.rawScreen;
    // The bars beside a picture that makes room for a banner are no one's.
    const ScreenRect screen{0.0f, 0.0f, static_cast<float>(m_config.width), static_cast<float>(m_config.height)};
    const ScreenRect picture{m_viewport.x, m_viewport.y, m_viewport.w, m_viewport.h};
    bool over = modal || (screen.contains(at.x, at.y) && !picture.contains(at.x, at.y));
    for (const Overlay& o : m_overlays) over = over || o.rect.contains(at.x, at.y);
    m_pointerTaken = over;
  }
  if (modal && m_pointer.rawDown) m_pointerTaken = true;
  m_pointer.update_phases(m_pointerTaken);
  if (!m_pointer.rawDown) m_pointerTaken = false;
  m_back = m_backQueued;
  m_backQueued = false;
  // Work posted by other threads runs here, between Input and Physics (see
  // MainQueue.hpp).
  MainQueue::process().drain();
  // 3. Physics.
  m_physics->simulate(m_frameTime);
  // 4. Pointer events on colliders.
  m_physics->dispatch_pointer();
  // 5. Start and update.
  run_start_and_update();
  // 6. Routines.
  resume_routines();
  // Destroyed objects go before a reload looks at what is left.
  finish_destroys();
  // 7. Scene reload.
  if (m_pendingScene >= 0) do_reload();
}

void World::run_start_and_update() {
  const std::size_t n = m_components.size();
  // The components due to start are chosen before any Start runs: one that a
  // Start activates starts in the next frame.
  m_starting.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = m_components[i];
    if (!c->m_started && c->m_object->active_in_hierarchy()) m_starting.push_back(c);
  }
  for (Component* c : m_starting) {
    if (c->m_object->m_destroying || !c->m_object->active_in_hierarchy()) continue;
    c->m_started = true;
    guarded(*c, "Start", [c] { c->Start(); });
  }
  m_starting.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = m_components[i];
    if (!c->m_started || !c->m_object->active_in_hierarchy()) continue;
    guarded(*c, "Update", [c] { c->Update(); });
  }
}

void World::report_escape(Component& c, const char* what, const std::exception_ptr& e) {
  std::string reason = "an unknown error";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    reason = ex.what();
  } catch (...) {
  }
  log_error(std::string(c.type_name()) + " on '" + c.gameObject().path() + "': " + what + " stopped: " + reason);
}

void World::start_routine(Component& owner, std::string_view name, Routine routine) {
  if (!routine) return;
  if (!owner.m_object->active_in_hierarchy()) {
    log_error("Routine '" + std::string(name) + "' of " + owner.type_name() + " on '" + owner.gameObject().path() +
              "' was not started: the object is inactive");
    return;  // `routine` is destroyed here, never having run
  }
  m_routines.push_back(RoutineSlot{routine.release(), &owner, name, m_frame, false, false});
  resume_slot(m_routines.size() - 1);
}

void World::resume_slot(std::size_t i) {
  Routine::Handle h = m_routines[i].handle;
  m_routines[i].running = true;
  h.promise().wait = Routine::promise_type::Wait::None;
  h.resume();
  // The vector may have grown while the routine ran: index again.
  RoutineSlot& slot = m_routines[i];
  slot.running = false;
  std::exception_ptr assetError;
  if (std::exception_ptr error = h.promise().error) {
    h.promise().error = nullptr;
    slot.dead = true;
    try {
      std::rethrow_exception(error);
    } catch (const AssetError&) {
      assetError = error;  // goes up once the slot is let go
    } catch (...) {
      const std::string what = "routine '" + std::string(slot.name) + "'";
      report_escape(*slot.owner, what.c_str(), error);
    }
  }
  if (h.done()) slot.dead = true;
  if (slot.dead) {
    h.destroy();
    slot.handle = {};
    m_needsCompact = true;
  }
  if (assetError) std::rethrow_exception(assetError);
}

void World::resume_routines() {
  const std::size_t n = m_routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    const RoutineSlot& s = m_routines[i];
    if (s.dead || s.startFrame == m_frame) continue;
    const auto& pr = s.handle.promise();
    const bool due = pr.wait == Routine::promise_type::Wait::Frame ||
                     (pr.wait == Routine::promise_type::Wait::Until && m_playTime >= pr.until - 1e-6);
    if (due) resume_slot(i);
  }
  if (m_needsCompact) {
    std::erase_if(m_routines, [](const RoutineSlot& s) { return s.dead; });
    m_needsCompact = false;
  }
}

void World::stop_routines(const Component& owner, std::string_view name, bool all) {
  for (auto& s : m_routines) {
    if (s.dead || s.owner != &owner || (!all && s.name != name)) continue;
    s.dead = true;
    m_needsCompact = true;
    // A routine that stops itself is destroyed when it next suspends.
    if (!s.running) {
      s.handle.destroy();
      s.handle = {};
    }
  }
}

void World::stop_object_routines(const GameObject& object) {
  for (auto& c : object.components()) stop_routines(*c, {}, true);
}

int World::count_routines(const Component& owner, std::string_view name) const {
  int n = 0;
  for (const auto& s : m_routines)
    if (!s.dead && s.owner == &owner && s.name == name) ++n;
  return n;
}

void World::finish_destroys() {
  if (m_toDestroy.empty()) return;
  for (GameObject* o : m_toDestroy) {
    if (Node* p = o->node().parent()) p->detach_child(&o->node());
    for (Node* c : o->node().children()) {
      c->m_parent = nullptr;
      c->moved();
    }
    o->node().m_children.clear();
  }
  std::erase_if(m_components, [](Component* c) { return c->m_object->m_destroying; });
  std::erase_if(m_routines, [](const RoutineSlot& s) { return s.dead; });
  std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->m_destroying; });
  m_toDestroy.clear();
}

void World::do_reload() {
  const int index = m_pendingScene;
  m_pendingScene = -1;
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots())
    if (!r->m_survives) doomed.push_back(r);
  for (GameObject* r : doomed) destroy(*r);
  finish_destroys();
  build_scene(index);
  for (ReloadListener listener : reload_listeners()) listener();
}

}  // namespace eng
