#pragma once
// What the local ad network knows of one ad object of the mobile-ads layer
// (a banner view, an interstitial, the rewarded video): its kind, unit and
// load state. The network answers its loads and raises its events, always
// from the frame's update on the main thread.
#include <memory>
#include <string>

#include "platform/AdNetworkConfig.hpp"
#include "platform/AdSize.hpp"

namespace eng::ads {

class LocalAdNetwork;

enum class AdSignal { Loaded, Failed, Opening, Started, Rewarded, Closed, Leaving };
const char* signal_name(AdSignal s);

class AdClient : public std::enable_shared_from_this<AdClient> {
 public:
  virtual ~AdClient() = default;
  AdClient(const AdClient&) = delete;
  AdClient& operator=(const AdClient&) = delete;

  AdKind kind() const { return m_kind; }
  const std::string& unit() const { return m_unit; }

 protected:
  explicit AdClient(AdKind kind) : m_kind(kind) {}
  // Raises the event that matches the signal (the message is a failure's text).
  virtual void deliver(AdSignal signal, const std::string& message) = 0;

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
