#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AssetError.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/core/Overlay.hpp"
#include "platform/core/Pointer.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/WorldPhysics.hpp"

namespace eng {

class Camera;
class Physics2D;

// What the game can ask of the device, and how a run is set up.
struct AppConfig {
  int width = 1280;
  int height = 720;
  bool headless = true;
  std::uint32_t seed = 1;
  int clockHour = 10;  // the device's local time, as the game reads it
  int clockMinute = 10;
  bool realClock = false;  // read the wall clock instead (window runs)
  int language = 10;       // system language number (10: English)
  // The device's date, as the game reads it when the clock is not real.
  int clockYear = 2027, clockMonth = 1, clockDay = 1;
  // Where the photos are kept as pictures (empty: they are not kept).
  std::string photoFolder;
  // How the local ad network answers: the JSON text of its file (empty: every
  // load fills after a second). See platform/ads/AdNetworkConfig.hpp.
  std::string adNetwork;
  // The ads' settings on this device: test mode (the ad network's sample
  // units) unless a developer takes the app out of it, and ads switched off
  // by a parent (banners and interstitials go; rewarded video stays).
  bool adsTestMode = true;
  bool adsOff = false;
  std::string bundleId = "com.frizzle.salon";
  std::string platform = "desktop";
};

// The running engine: scene objects, the frame loop, routines, time and the
// random source. One world is current at a time.
class World {
 public:
  explicit World(AppConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* current();

  // --- objects -------------------------------------------------------------
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame; from now on
  // it is inactive, its routines are over and handles to it read empty.
  void destroy(GameObject& object);
  // Objects by path from a root ("Menu/Arrows/Left") or by a name that exactly
  // one object has. Null when none or several match.
  GameObject* find(std::string_view pathOrName) const;
  // Every object whose name is `name` (for ambiguity checks).
  int count_named(std::string_view name) const;
  std::vector<GameObject*> roots() const;
  // Depth first, children in creation order.
  void for_each_object(const std::function<void(GameObject&)>& fn) const;

  // --- scenes and templates -------------------------------------------------
  using SceneBuilder = std::function<void(World&, int index)>;
  using TemplateBuilder = std::function<GameObject&(World&)>;
  void set_scene_builder(SceneBuilder builder) { m_sceneBuilder = std::move(builder); }
  void register_template(std::string name, TemplateBuilder builder);
  // Builds a fresh copy of the named template; null (and an error logged)
  // for an unknown name.
  GameObject* instantiate(std::string_view name);
  // Reloads the scene at the end of the current frame.
  void load_scene(int index);
  bool reload_pending() const { return m_pendingScene >= 0; }

  // --- the frame --------------------------------------------------------------
  // Runs one frame of `dt` seconds. The first frame builds scene 0.
  void step(float dt);
  std::uint64_t frame() const { return m_frame; }
  float frame_time() const { return m_frameTime; }
  double play_time() const { return m_playTime; }
  Random& random() { return m_random; }
  Pointer& pointer() { return m_pointer; }
  const Pointer& pointer() const { return m_pointer; }
  // The back key (Esc in a window, the phone's back button), given between
  // frames: back_pressed() is true for the one frame that follows.
  void press_back() { m_backQueued = true; }
  bool back_pressed() const { return m_back; }
  // The world's 2D and 3D physics (defined by the physics wing).
  Physics2D& physics();

  // Used by the physics step: frame time reads the fixed step in callbacks.
  void set_frame_time(float dt) { m_frameTime = dt; }

  // --- device and application ----------------------------------------------
  const AppConfig& config() const { return m_config; }
  bool headless() const { return m_config.headless; }
  int screen_width() const { return m_config.width; }
  int screen_height() const { return m_config.height; }
  void set_screen_size(int w, int h);
  // The screen a window now offers. Before the first scene it becomes the screen
  // at once; later the scene keeps the size it was laid out for (the window
  // shows it fitted, with bars) until the next scene load takes the new one, or
  // the game reloads early to lay itself out afresh (screen_change_pending).
  void offer_screen_size(int w, int h);
  bool screen_change_pending() const { return m_offeredW > 0 && (m_offeredW != m_config.width || m_offeredH != m_config.height); }
  int offered_width() const { return m_offeredW > 0 ? m_offeredW : m_config.width; }
  int offered_height() const { return m_offeredH > 0 ? m_offeredH : m_config.height; }
  // Local hour (0..23) and minute of the device.
  void local_time(int& hour, int& minute) const;
  // The device's local date (month and day from 1).
  void local_date(int& year, int& month, int& day) const;
  int language() const { return m_config.language; }
  // Records the address in the trace and, in a window run, hands it to the
  // opener set for it (the system opener, as one argument, never through a
  // shell: native/UrlOpener). Headless runs only record it.
  void open_url(std::string_view address);
  using UrlOpenerFn = std::function<void(std::string_view address)>;
  void set_url_opener(UrlOpenerFn opener) { m_urlOpener = std::move(opener); }
  void quit();
  bool quit_requested() const { return m_quit; }
  void set_sleep_timeout_never(bool never) { m_keepAwake = never; }
  bool keep_awake() const { return m_keepAwake; }
  // Focus lost (true) or regained (false): tells every active component.
  void application_pause(bool paused);
  bool paused() const { return m_paused; }

  // --- what is drawn over the game, and where the game is drawn ----------
  // Shows (or moves) the overlay that `owner` draws; hide takes it away.
  void show_overlay(const void* owner, OverlayKind kind, const ScreenRect& rect);
  void hide_overlay(const void* owner);
  // In the order they were first shown.
  const std::vector<Overlay>& overlays() const { return m_overlays; }
  bool modal_overlay() const;
  // Where the main camera draws the game's picture (laid out for the screen
  // size) on the screen, in pixels from the lower left: the whole screen, or
  // the largest picture of its shape that fits above (or below) a banner,
  // centred. Worked out at every frame's input step from the overlays.
  const Letterbox& viewport() const { return m_viewport; }
  // Works the viewport out now (the input step does it every frame).
  void update_viewport();

  Camera* main_camera() const;
  void set_main_camera(Camera* camera);

  // Told after every scene reload, by whichever world made it (the art's
  // store lets go of what the old scene drew). Process-wide; listeners are
  // added once, as their owners are made, and never removed.
  using ReloadListener = void (*)();
  static void add_reload_listener(ReloadListener listener);

  // --- component and routine bookkeeping (used by Component) ----------------
  void start_routine(Component& owner, std::string_view name, Routine routine);
  void stop_routines(const Component& owner, std::string_view name, bool all);
  void stop_object_routines(const GameObject& object);
  int count_routines(const Component& owner, std::string_view name) const;
  void register_component(Component& c);

  // Runs fn, turning a DeadHandle or other escape into one log line naming
  // the component and the callback.
  template <class Fn>
  void guarded(Component& c, const char* what, Fn&& fn);

  // Components in creation order (read by the drawing and physics passes).
  const std::vector<Component*>& components() const { return m_components; }

 private:
  friend class GameObject;
  struct RoutineSlot {
    Routine::Handle handle;
    Component* owner;
    std::string_view name;  // routine names are string literals
    std::uint64_t startFrame;
    bool dead;
    bool running;
  };

  void build_scene(int index);
  void run_start_and_update();
  void resume_routines();
  void resume_slot(std::size_t i);
  void finish_destroys();
  void do_reload();
  void report_escape(Component& c, const char* what, const std::exception_ptr& e);

  AppConfig m_config;
  World* m_previous = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order
  std::vector<Component*> m_components;                // creation order
  std::vector<RoutineSlot> m_routines;
  std::vector<GameObject*> m_toDestroy;
  std::vector<Component*> m_starting;
  std::map<std::string, TemplateBuilder, std::less<>> m_templates;
  SceneBuilder m_sceneBuilder;
  UrlOpenerFn m_urlOpener;
  std::unique_ptr<WorldPhysics> m_physics;
  Random m_random;
  Pointer m_pointer;
  bool m_pointerTaken = false;  // the current press is not the game's
  bool m_rawWasDown = false;
  std::vector<Overlay> m_overlays;
  Letterbox m_viewport;
  Ref<Camera> m_mainCamera;
  std::uint64_t m_frame = 0;
  int m_offeredW = 0, m_offeredH = 0;  // 0: nothing offered
  float m_frameTime = 0.0f;
  double m_playTime = 0.0;
  int m_pendingScene = -1;
  bool m_sceneBuilt = false;
  bool m_quit = false;
  bool m_keepAwake = false;
  bool m_paused = false;
  bool m_back = false, m_backQueued = false;
  bool m_needsCompact = false;
};

// Shorthands for the current world.
inline World& world() { return *World::current(); }
inline float frame_time() { return World::current()->frame_time(); }
inline double play_time() { return World::current()->play_time(); }
inline Random& random() { return World::current()->random(); }

// A game fault stops only the callback that raised it; a missing or broken
// asset ends the run (the runner reports it), wherever it was first loaded.
template <class Fn>
void World::guarded(Component& c, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const AssetError&) {
    throw;
  } catch (...) {
    report_escape(c, what, std::current_exception());
  }
}

}  // namespace eng
