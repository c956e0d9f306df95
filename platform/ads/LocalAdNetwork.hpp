#pragma once
// The ad network behind the mobile-ads layer on this machine. It answers
// each load once, after a delay counted in frame time, with a fill or a
// failure text as its configuration says (AdNetworkConfig.hpp); refreshes a
// shown banner now and then; shows the test ads in the window (a banner
// strip, a full-screen interstitial, a rewarded video with its countdown),
// each marked "TEST AD"; and in headless runs closes a full-screen ad after
// its configured time, or when the input file says so. Every load, answer,
// show and close goes to the trace as an "ad" event. All events are raised
// from this component's update, on the main thread.
//
// It lives on an object of its own, "_AdNetwork", made by the first use in a
// world and kept over scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdClient.hpp"
#include "platform/ads/AdNetworkConfig.hpp"
#include "platform/ads/AdRequest.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Random.hpp"

namespace eng::ads {

class LocalAdNetwork : public Component {
  ENG_COMPONENT(LocalAdNetwork)
 public:
  LocalAdNetwork();

  // The network of the current world, or null before its first use.
  static LocalAdNetwork* current();
  // The network of the current world, made when there is none yet; its
  // answers come from the world's configuration (AppConfig::adNetwork).
  static LocalAdNetwork& ensure();

  void set_config(AdNetworkConfig config);
  // Names the price level ("high", "medium", "low") of a unit the
  // configuration does not name itself.
  void name_level(const std::string& unit, const char* level);
  const AdNetworkConfig& config() const { return m_config; }

  // --- what the ad objects ask -------------------------------------------
  void adopt(const std::shared_ptr<AdClient>& client);
  void load(AdClient& client, const AdRequest& request);
  // A banner is shown from now on (once loaded); a full-screen ad that is
  // loaded opens now, or when the one on screen has closed.
  void show(AdClient& client);
  void hide(AdClient& client);
  // Forgets the object: no more answers or events reach it.
  void destroy(AdClient& client);

  // --- what a script or the window does ------------------------------------
  // "close": closes the full-screen ad on screen (a video not yet watched
  // to its end gives no reward); "watch": the video on screen is watched to
  // its end (reward, then close); "click": the ad on screen, or else the
  // first banner shown, is clicked. False (and a warning) when there is
  // nothing to act on, or for an unknown action.
  bool script(std::string_view action);
  // The same, done in the network's next update (a replayed input file asks
  // before its frame runs).
  void request(std::string_view action);

  // --- what tests and the soak read ---------------------------------------
  // Live (not destroyed) ad objects of that kind and unit.
  int live_objects(AdKind kind, const std::string& unit) const;
  // The largest number of live objects any one unit of that kind has.
  int most_live_per_unit(AdKind kind) const;
  // Answers and events not yet delivered.
  std::size_t pending() const { return m_pending.size(); }
  // The kind of the full-screen ad on screen, or nullptr when none.
  const AdKind* showing() const { return m_showing ? &m_showingKind : nullptr; }
  // Banners loaded and shown now.
  int banners_on_screen() const;

  void Update() override;
  void OnGui() override;
  void Describe(Fields& f) override;

 private:
  struct Pending {
    std::uint64_t seq;
    double due;
    std::weak_ptr<AdClient> client;
    const AdClient* key;
    AdSignal signal;
    std::string message;
  };
  struct Showing {
    std::weak_ptr<AdClient> client;
    const AdClient* key = nullptr;
    double shownAt = 0.0;
    AdAnswer answer;
    bool rewarded = false;
  };

  // Tells the world what this network draws over the game now: each banner
  // on screen, the full-screen ad (modal).
  void publish_overlays();
  struct PublishOnExit {
    LocalAdNetwork& network;
    ~PublishOnExit() { network.publish_overlays(); }
  };
  void schedule_answer(AdClient& client, double delayFrom);
  void queue(AdClient& client, AdSignal signal, double due, std::string message = {});
  void deliver_due();
  void deliver(AdClient& client, AdSignal signal, const std::string& message);
  void open_next();
  void close_showing(bool reward);
  void click(AdClient& client);
  void trace(const AdClient& client, const char* op, const char* event = nullptr, const std::string* message = nullptr);
  std::shared_ptr<AdClient> find(const AdClient* key) const;
  float showing_elapsed() const;

  AdNetworkConfig m_config;
  Random m_random;
  std::vector<std::weak_ptr<AdClient>> m_clients;
  std::vector<const AdClient*> m_clientKeys;
  std::vector<Pending> m_pending;
  std::vector<Showing> m_showQueue;  // full-screen ads waiting for the screen
  Showing m_current;
  bool m_showing = false;
  AdKind m_showingKind = AdKind::Interstitial;
  std::uint64_t m_seq = 0;
  // Scripted steps per unit: how many answers of its script were used.
  std::vector<std::pair<std::string, std::size_t>> m_scriptUsed;
  // Asked from the window's GUI, done in the next update.
  std::vector<std::string> m_requests;
  bool m_guiClose = false;
  bool m_guiClickShowing = false;
  const AdClient* m_guiClickBanner = nullptr;
};

}  // namespace eng::ads
