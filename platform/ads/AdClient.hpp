#pragma once
// What the local ad network knows of one ad object of the mobile-ads layer
// (a banner view, an interstitial, the rewarded video): its kind, unit and
// load state. The network answers its loads and raises its events, always
// from the frame's update on the main thread.
#include <memory>
#include <string>

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdNetworkConfig.hpp"
#include "platform/ads/AdSize.hpp"

namespace eng::ads {

class LocalAdNetwork;
class AdRequest;

struct AdFailedToLoadEventArgs {
  std::string Message;
};

enum class AdSignal { Loaded, Failed, Opening, Started, Rewarded, Closed, Leaving };
const char* signal_name(AdSignal s);

class AdClient : public std::enable_shared_from_this<AdClient> {
 public:
  virtual ~AdClient() = default;
  AdClient(const AdClient&) = delete;
  AdClient& operator=(const AdClient&) = delete;

  AdKind kind() const { return m_kind; }
  const std::string& unit() const { return m_unit; }
  bool destroyed() const { return m_destroyed; }

  // The events of every kind of ad.
  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 protected:
  explicit AdClient(AdKind kind) : m_kind(kind) {}
  // Raises the event that matches the signal (the message is a failure's text);
  // a kind with events of its own raises those first.
  virtual void deliver(AdSignal signal, const std::string& message);

  // Loading and showing through the network, neither once destroyed.
  void load_on_network(const AdRequest& request);
  void show_on_network();
  // No more loads, events or drawing. A destroy while no network is running
  // only marks the object (there is nothing to take it out of).
  void destroy_on_network();
  // For the destructors of the kinds that can be let go: an object dropped
  // without Destroy leaves a running network all the same.
  void leave_network();

  AdKind m_kind;
  std::string m_unit;
  bool m_loaded = false;
  bool m_destroyed = false;
  // Banners: size, place, whether shown, and the next refresh (play time).
  AdSize m_size;
  AdPosition m_position = AdPosition::Bottom;
  bool m_visible = false;
  double m_nextRefresh = 0.0;

  friend class LocalAdNetwork;
};

}  // namespace eng::ads
