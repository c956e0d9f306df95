// Sections, in order; each opens at its "// --- name ---" line:
//   helpers: the current network, colours, badge and text
//   the network: config, trace and clients
//   requests: load, show, hide and destroy
//   signals: delivery, closing and clicks
//   scripted actions and counts
//   overlays and the frame
//   drawing the test ads
//   fields

#include "platform/ads/LocalAdNetwork.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <imgui.h>

#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Handle.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace eng::ads {

// --- helpers: the current network, colours, badge and text ---

namespace {

Ref<LocalAdNetwork>& current_ref() {
  static Ref<LocalAdNetwork> r;
  return r;
}

// Marks a banner with no refresh due: play time stays below infinity, so Update skips it, and
// show() can test for it with ==.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The draw in schedule_answer uses the length 4 as a literal, so change both together.
const char* const kFailures[] = {kNoFill, kNetworkError, kInvalidRequest, kInternalError};

ImU32 rgba(int r, int g, int b, int a = 255) {
  return IM_COL32(static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b), static_cast<unsigned>(a));
}

// The ads are placed anew in each drawn frame, so ImGui must not let them be moved or store their
// positions.
constexpr ImGuiWindowFlags kAdWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse;

// The yellow "TEST AD" badge at (x, y), `h` pixels high.
void badge(ImDrawList* dl, ImVec2 at, float h) {
  const char* text = "TEST AD";
  // Text takes 62% of the height, which with the 19% offset below leaves 19% free above and under
  // it. CalcTextSize measures at the current font size, hence the ratio.
  const float scale = h * 0.62f / ImGui::GetFontSize();
  const ImVec2 ts = ImGui::CalcTextSize(text);
  const float w = ts.x * scale + h * 0.6f;
  dl->AddRectFilled(at, ImVec2(at.x + w, at.y + h), rgba(255, 214, 64), h * 0.25f);
  dl->AddRect(at, ImVec2(at.x + w, at.y + h), rgba(120, 70, 20), h * 0.25f, 0, 2.0f);
  dl->AddText(ImGui::GetFont(), ImGui::GetFontSize() * scale, ImVec2(at.x + h * 0.3f, at.y + h * 0.19f),
              rgba(90, 40, 10), text);
}

void centred_text(ImDrawList* dl, float cx, float y, float size, ImU32 colour, const char* text) {
  // Only x is centred: cx is the middle of the text and y its top edge.
  const float scale = size / ImGui::GetFontSize();
  const ImVec2 ts = ImGui::CalcTextSize(text);
  dl->AddText(ImGui::GetFont(), size, ImVec2(cx - ts.x * scale * 0.5f, y), colour, text);
}

}  // namespace

// --- the network: config, trace and clients ---

const char* signal_name(AdSignal s) {
  switch (s) {
    case AdSignal::Loaded: return "loaded";
    case AdSignal::Failed: return "failed";
    case AdSignal::Opening: return "opening";
    case AdSignal::Started: return "started";
    case AdSignal::Rewarded: return "rewarded";
    case AdSignal::Closed: return "closed";
    case AdSignal::Leaving: return "leaving";
  }
  return "?";
}

// The fixed seed holds until set_config puts the config's own in its place.
LocalAdNetwork::LocalAdNetwork() : m_random(1) {
  m_pending.reserve(16);
  m_clients.reserve(16);
  m_clientKeys.reserve(16);
  m_showQueue.reserve(4);
}

// A network left over from another world counts as absent, so ensure() makes a new one. With no
// current world the stored network is still returned.
LocalAdNetwork* LocalAdNetwork::current() {
  LocalAdNetwork* n = current_ref().get();
  if (n && World::current() && &n->world() != World::current()) return nullptr;
  return n;
}

// Needs a current World when no network exists yet, because the new object is created in it. A
// config that does not parse is logged and leaves the default one in place.
LocalAdNetwork& LocalAdNetwork::ensure() {
  if (LocalAdNetwork* n = current()) return *n;
  World& w = *World::current();
  GameObject& o = w.create("_AdNetwork");
  o.dont_destroy_on_load();
  LocalAdNetwork& n = o.add<LocalAdNetwork>();
  if (!w.config().adNetwork.empty()) {
    std::string error;
    if (auto c = AdNetworkConfig::parse(w.config().adNetwork, error))
      n.set_config(std::move(*c));
    else
      log_error("ad network: " + error + "; the defaults answer instead");
  }
  current_ref() = &n;
  return n;
}

// Reseeding and forgetting the script positions makes the new config start from its beginning.
// Signals already pending stay queued, and a full-screen ad already asked for keeps the answer it
// copied in show().
void LocalAdNetwork::set_config(AdNetworkConfig config) {
  m_config = std::move(config);
  m_random.seed(m_config.seed);
  m_scriptUsed.clear();
}

// The first name wins: try_emplace leaves a level from the config or an earlier call as it is.
void LocalAdNetwork::name_level(const std::string& unit, const char* level) {
  if (!unit.empty()) m_config.unitLevels.try_emplace(unit, level);
}

// Returns before any Json is built when nobody listens. A null event or message leaves its key out
// of the report.
void LocalAdNetwork::trace(const AdClient& c, const char* op, const char* event, const std::string* message) {
  if (!has_report_sink()) return;
  Json j{{"kind", kind_name(c.m_kind)}, {"op", op}, {"unit", c.m_unit}};
  if (event) j["event"] = event;
  if (message) j["message"] = *message;
  report("ad", std::move(j));
}

// m_clients and m_clientKeys run in parallel, so index i must mean the same ad in both. The
// network holds weak pointers only, and the owners decide how long an ad lives.
void LocalAdNetwork::adopt(const std::shared_ptr<AdClient>& client) {
  const AdClient* key = client.get();
  // The expired test matters because a new ad can be allocated at the address of one that is gone;
  // the old entry must not pass for it.
  for (std::size_t i = 0; i < m_clientKeys.size(); ++i)
    if (m_clientKeys[i] == key && !m_clients[i].expired()) return;
  // Drop what has gone before adding.
  for (std::size_t i = m_clients.size(); i-- > 0;)
    if (m_clients[i].expired()) {
      // Walking backwards means an erase moves only entries that were already checked.
      m_clients.erase(m_clients.begin() + static_cast<std::ptrdiff_t>(i));
      m_clientKeys.erase(m_clientKeys.begin() + static_cast<std::ptrdiff_t>(i));
    }
  m_clients.push_back(client);
  m_clientKeys.push_back(key);
}

// The key is compared as an address and not dereferenced, so it may belong to an ad that is gone;
// the result is then null.
std::shared_ptr<AdClient> LocalAdNetwork::find(const AdClient* key) const {
  for (std::size_t i = 0; i < m_clientKeys.size(); ++i)
    if (m_clientKeys[i] == key) return m_clients[i].lock();
  return nullptr;
}

// --- requests: load, show, hide and destroy ---

void LocalAdNetwork::queue(AdClient& client, AdSignal signal, double due, std::string message) {
  // The rising sequence number settles the order of signals with equal due times and tells
  // deliver_due which ones are new. The raw key lets destroy() remove entries by address.
  m_pending.push_back(Pending{++m_seq, due, client.weak_from_this(), &client, signal, std::move(message)});
}

// Chooses the answer first and the delay second, then queues one Loaded or Failed signal. The
// random draws come in a fixed order (fill, reason, delay), so moving them changes what a given
// seed produces.
void LocalAdNetwork::schedule_answer(AdClient& c, double from) {
  const AdAnswer& a = m_config.answer_for(c.m_kind, c.m_unit);
  std::string answer;
  if (c.m_unit.empty()) {
    answer = kInvalidRequest;  // no unit to ask for
  } else if (a.script.empty()) {
    answer = a.answer;
  } else {
    // Script positions are kept per kind and unit, so a banner and an interstitial with the same
    // unit advance separately.
    std::string key = std::string(kind_name(c.m_kind)) + ":" + c.m_unit;
    auto used = std::find_if(m_scriptUsed.begin(), m_scriptUsed.end(), [&](const auto& p) { return p.first == key; });
    if (used == m_scriptUsed.end()) {
      m_scriptUsed.emplace_back(std::move(key), 0);
      // emplace_back may move the storage, so the iterator is taken again.
      used = m_scriptUsed.end() - 1;
    }
    // A script of two entries answers the first two loads; from the third on, the plain answer is
    // used.
    answer = used->second < a.script.size() ? a.script[used->second++] : a.answer;
  }
  if (!c.m_unit.empty()) {
    // Reached by a script entry as well as by the plain answer, since both may say "random".
    if (answer == "random") {
      // With a fill rate of 0.25 a draw of 0.1 fills and one of 0.6 fails. Rates of 1 and above,
      // or 0 and below, are settled without a draw.
      const bool fill = a.fillRate >= 1.0f || (a.fillRate > 0.0f && m_random.range(0.0f, 1.0f) < a.fillRate);
      answer = fill ? "fill" : kFailures[m_random.range(0, 4)];
    }
  }
  // A delayMax not above delay means a fixed delay and no draw. With 0.5 and 1.5, a load at 10 s
  // is answered between 10.5 and 11.5 s.
  const float delay = a.delayMax > a.delay ? m_random.range(a.delay, a.delayMax) : a.delay;
  // Whatever is not "fill" counts as a failure, and the text itself becomes the failure message.
  if (answer == "fill")
    queue(c, AdSignal::Loaded, from + static_cast<double>(delay));
  else
    queue(c, AdSignal::Failed, from + static_cast<double>(delay), std::move(answer));
}

// The request only feeds the report here; the answer depends on the ad's kind and unit. Signals
// already pending for this ad are left in the queue.
void LocalAdNetwork::load(AdClient& c, const AdRequest& request) {
  if (has_report_sink()) {
    Json j{{"kind", kind_name(c.m_kind)}, {"op", "load"}, {"unit", c.m_unit}};
    if (request.child_directed()) j["child_directed"] = *request.child_directed();
    report("ad", std::move(j));
  }
  // The previous ad stops counting as loaded at once, not when the new answer arrives.
  c.m_loaded = false;
  c.m_nextRefresh = kNever;
  schedule_answer(c, world().play_time());
}

// A banner is merely marked visible and may be shown before it has loaded. A full-screen ad must
// be loaded, and it then queues for the single full-screen slot.
void LocalAdNetwork::show(AdClient& c) {
  const PublishOnExit publish{*this};
  const double now = world().play_time();
  if (c.m_kind == AdKind::Banner) {
    trace(c, "show");
    c.m_visible = true;
    const float refresh = m_config.answer_for(c.m_kind, c.m_unit).refresh;
    // Starts the timer only if none runs, so repeated calls do not push the refresh back. With a
    // refresh of 30, a loaded banner shown at 12 s is due at 42 s; one shown before loading gets
    // its timer in deliver().
    if (c.m_loaded && refresh > 0.0f && c.m_nextRefresh == kNever) c.m_nextRefresh = now + static_cast<double>(refresh);
    return;
  }
  if (!c.m_loaded) {
    // The early show is only traced: no signal is queued and it is not remembered for when the
    // load completes.
    const std::string why = "not loaded";
    trace(c, "show", nullptr, &why);
    return;
  }
  trace(c, "show");
  c.m_loaded = false;  // a full-screen ad is shown once
  Showing s;
  s.client = c.weak_from_this();
  s.key = &c;
  // A copy, so a later set_config does not change the timing of an ad already asked for.
  s.answer = m_config.answer_for(c.m_kind, c.m_unit);
  m_showQueue.push_back(std::move(s));
  // With another ad on screen this one waits until the slot is free.
  if (!m_showing) open_next();
}

// Calls for other kinds are ignored. m_loaded stays set, so a later show() brings the banner back
// without a new load.
void LocalAdNetwork::hide(AdClient& c) {
  const PublishOnExit publish{*this};
  if (c.m_kind != AdKind::Banner) return;
  trace(c, "hide");
  c.m_visible = false;
  c.m_nextRefresh = kNever;
}

// A second call does nothing. The flags are set first, then the ad is taken out of the pending
// signals, the show queue and the client lists.
void LocalAdNetwork::destroy(AdClient& c) {
  const PublishOnExit publish{*this};
  if (c.m_destroyed) return;
  trace(c, "destroy");
  c.m_destroyed = true;
  c.m_loaded = false;
  c.m_visible = false;
  const AdClient* key = &c;
  m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(), [key](const Pending& p) { return p.key == key; }),
                  m_pending.end());
  m_showQueue.erase(std::remove_if(m_showQueue.begin(), m_showQueue.end(), [key](const Showing& s) { return s.key == key; }),
                    m_showQueue.end());
  for (std::size_t i = 0; i < m_clientKeys.size(); ++i)
    if (m_clientKeys[i] == key) {
      m_clients.erase(m_clients.begin() + static_cast<std::ptrdiff_t>(i));
      m_clientKeys.erase(m_clientKeys.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  // An ad destroyed while on screen gives up the slot without a Closed signal, and the next in the
  // queue may open.
  if (m_showing && m_current.key == key) {
    m_showing = false;
    m_current = Showing{};
    open_next();
  }
}

// Takes ads from the front of the queue until a live one fills the slot, dropping those gone or
// destroyed while they waited.
void LocalAdNetwork::open_next() {
  const PublishOnExit publish{*this};
  while (!m_showQueue.empty() && !m_showing) {
    Showing s = std::move(m_showQueue.front());
    m_showQueue.erase(m_showQueue.begin());
    std::shared_ptr<AdClient> c = s.client.lock();
    if (!c || c->m_destroyed) continue;
    const double now = world().play_time();
    // Time on screen counts from here, not from the call to show(), so waiting in the queue costs
    // an ad nothing.
    s.shownAt = now;
    m_current = std::move(s);
    m_showing = true;
    m_showingKind = c->m_kind;
    // Queued instead of delivered, so the caller of show() does not have its handlers run inside
    // that call. Started has the same due time but a higher number, so it follows Opening.
    queue(*c, AdSignal::Opening, now);
    if (c->m_kind == AdKind::Rewarded) queue(*c, AdSignal::Started, now);
  }
}

// --- signals: delivery, closing and clicks ---

void LocalAdNetwork::deliver(AdClient& c, AdSignal signal, const std::string& message) {
  // The ad's state changes before its handlers run, so a handler for Loaded already sees
  // IsLoaded() true and can call Show() there.
  const PublishOnExit publish{*this};
  const double now = world().play_time();
  trace(c, "event", signal_name(signal), signal == AdSignal::Failed ? &message : nullptr);
  if (signal == AdSignal::Loaded) {
    c.m_loaded = true;
    const float refresh = m_config.answer_for(c.m_kind, c.m_unit).refresh;
    // A hidden banner gets no timer; show() starts it later.
    c.m_nextRefresh = (c.m_kind == AdKind::Banner && c.m_visible && refresh > 0.0f) ? now + static_cast<double>(refresh) : kNever;
  } else if (signal == AdSignal::Failed) {
    c.m_loaded = false;
    c.m_nextRefresh = kNever;
  }
  // Kept alive while its handlers run, whatever they destroy.
  std::shared_ptr<AdClient> keep = c.shared_from_this();
  keep->deliver(signal, message);
}

// Delivers what is due, earliest first, and by sequence number on a tie. The list is searched
// afresh for each signal because handlers may add or remove entries.
void LocalAdNetwork::deliver_due() {
  if (m_pending.empty()) return;
  const double now = world().play_time();
  // If this is 7, a load made by a handler gets 8 and waits for the next update. Without the
  // limit, a handler that reloads on failure with no delay could keep this loop running forever.
  const std::uint64_t last = m_seq;  // what was asked before this update
  for (;;) {
    std::size_t best = m_pending.size();
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
      const Pending& p = m_pending[i];
      if (p.due > now || p.seq > last) continue;
      if (best == m_pending.size() || p.due < m_pending[best].due ||
          (p.due == m_pending[best].due && p.seq < m_pending[best].seq))
        best = i;
    }
    if (best == m_pending.size()) return;
    // Moved out and erased before delivery, so the message stays valid whatever handlers do to
    // m_pending.
    Pending p = std::move(m_pending[best]);
    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(best));
    std::shared_ptr<AdClient> c = p.client.lock();
    if (!c || c->m_destroyed) continue;
    deliver(*c, p.signal, p.message);
  }
}

float LocalAdNetwork::showing_elapsed() const {
  return m_showing ? static_cast<float>(world().play_time() - m_current.shownAt) : 0.0f;
}

// The reward goes out at most once per showing, only for rewarded ads, and ahead of Closed.
void LocalAdNetwork::close_showing(bool reward) {
  const PublishOnExit publish{*this};
  if (!m_showing) return;
  std::shared_ptr<AdClient> c = m_current.client.lock();
  const bool giveReward = reward && m_showingKind == AdKind::Rewarded && !m_current.rewarded;
  m_current.rewarded = m_current.rewarded || giveReward;
  if (c && !c->m_destroyed && giveReward) deliver(*c, AdSignal::Rewarded, {});
  // The slot is emptied before Closed goes out, so a handler that shows another ad finds the
  // screen free.
  m_showing = false;
  m_current = Showing{};
  // Tested again because a Rewarded handler may have destroyed the ad.
  if (c && !c->m_destroyed) deliver(*c, AdSignal::Closed, {});
  if (!m_showing) open_next();
}

// The caller must hold a shared_ptr to the ad, as it is read again after handlers have run.
void LocalAdNetwork::click(AdClient& c) {
  if (c.m_kind == AdKind::Banner) {
    deliver(c, AdSignal::Opening, {});
    // A handler that destroys the banner ends the sequence here.
    if (c.m_destroyed) return;
    deliver(c, AdSignal::Leaving, {});
    if (c.m_destroyed) return;
    deliver(c, AdSignal::Closed, {});
  } else {
    // A full-screen ad stays up after a click: its Opening came when it took the screen, and
    // Closed comes when it goes.
    deliver(c, AdSignal::Leaving, {});
  }
}

// --- scripted actions and counts ---

bool LocalAdNetwork::script(std::string_view action) {
  if (action == "close" || action == "watch") {
    if (!m_showing) {
      log_warning("ad network: \"" + std::string(action) + "\" with no full-screen ad on screen");
      return false;
    }
    // "watch" grants the reward at any time, while "close" leaves only one already earned. After 3
    // s of a 10 s rewarded ad, "close" therefore gives Closed alone.
    const bool watched = m_current.rewarded || action == "watch";
    close_showing(watched);
    return true;
  }
  if (action == "click") {
    // A full-screen ad covers the banners, so it takes the click before them.
    if (m_showing) {
      if (std::shared_ptr<AdClient> c = m_current.client.lock()) click(*c);
      return true;
    }
    for (std::size_t i = 0; i < m_clients.size(); ++i) {
      std::shared_ptr<AdClient> c = m_clients[i].lock();
      if (c && c->m_kind == AdKind::Banner && c->m_visible && c->m_loaded) {
        // Returns right after the click, since handlers may have changed m_clients. With several
        // banners up, the one adopted earliest is chosen.
        click(*c);
        return true;
      }
    }
    log_warning("ad network: \"click\" with no ad on screen");
    return false;
  }
  log_warning("ad network: unknown action \"" + std::string(action) + "\"");
  return false;
}

// Stores a copy of the text, which Update runs later, after the due signals.
void LocalAdNetwork::request(std::string_view action) { m_requests.emplace_back(action); }

int LocalAdNetwork::live_objects(AdKind kind, const std::string& unit) const {
  int n = 0;
  for (const auto& w : m_clients) {
    std::shared_ptr<AdClient> c = w.lock();
    if (c && !c->m_destroyed && c->m_kind == kind && c->m_unit == unit) ++n;
  }
  return n;
}

// The highest count for a single unit: two live ads on one unit and one on another give 2.
int LocalAdNetwork::most_live_per_unit(AdKind kind) const {
  int most = 0;
  for (const auto& w : m_clients) {
    std::shared_ptr<AdClient> c = w.lock();
    if (c && c->m_kind == kind) most = std::max(most, live_objects(kind, c->m_unit));
  }
  return most;
}

// --- overlays and the frame ---

void LocalAdNetwork::publish_overlays() {
  // Brings the world's overlay list in line with the ads' state: banners first, then leftovers,
  // then the full-screen ad.
  World* w = World::current();
  if (!w) return;
  const int W = w->screen_width(), H = w->screen_height();
  for (const auto& weak : m_clients) {
    std::shared_ptr<AdClient> c = weak.lock();
    if (!c || c->m_kind != AdKind::Banner) continue;
    if (c->m_visible && c->m_loaded && !c->m_destroyed) {
      const AdRect r = ad_rect(c->m_size, c->m_position, W, H);
      // ad_rect measures y from the top and the overlay from the bottom. On a screen 800 high, a
      // 100-pixel banner at the top has y 0 and becomes 800 - 0 - 100 = 700.
      w->show_overlay(c.get(), OverlayKind::Banner,
                      ScreenRect{static_cast<float>(r.x), static_cast<float>(H - r.y - r.height),
                                 static_cast<float>(r.width), static_cast<float>(r.height)});
    } else {
      w->hide_overlay(c.get());
    }
  }
  // Banners gone for good (destroyed, or let go by their owners).
  for (std::size_t i = w->overlays().size(); i-- > 0;) {
    const Overlay& o = w->overlays()[i];
    if (o.kind != OverlayKind::Banner) continue;
    // The owner may be gone, so it serves only as an address to look up.
    const std::shared_ptr<AdClient> c = find(static_cast<const AdClient*>(o.owner));
    if (!c || c->m_destroyed) w->hide_overlay(o.owner);
  }
  // The network itself owns the full-screen overlay, so a single entry serves whichever ad is up.
  if (m_showing)
    w->show_overlay(this, m_showingKind == AdKind::Rewarded ? OverlayKind::Rewarded : OverlayKind::Interstitial,
                    ScreenRect{0.0f, 0.0f, static_cast<float>(W), static_cast<float>(H)});
  else
    w->hide_overlay(this);
}

int LocalAdNetwork::banners_on_screen() const {
  int n = 0;
  for (const auto& w : m_clients) {
    std::shared_ptr<AdClient> c = w.lock();
    if (c && c->m_kind == AdKind::Banner && c->m_visible && c->m_loaded && !c->m_destroyed) ++n;
  }
  return n;
}

// Runs in a fixed order: GUI input from the last drawn frame, due signals, scripted actions, the
// full-screen ad's time, banner refreshes. Ad handlers are called from here and not from OnGui,
// which only leaves flags.
void LocalAdNetwork::Update() {
  const PublishOnExit publish{*this};
  // What the window's GUI asked for in the last drawn frame.
  if (m_guiClickBanner) {
    // The banner may have gone since it was drawn, so the pointer goes through find() before use.
    const AdClient* key = m_guiClickBanner;
    m_guiClickBanner = nullptr;
    if (std::shared_ptr<AdClient> c = find(key); c && !c->m_destroyed) click(*c);
  }
  if (m_guiClickShowing) {
    m_guiClickShowing = false;
    if (m_showing)
      if (std::shared_ptr<AdClient> c = m_current.client.lock()) click(*c);
  }
  if (m_guiClose) {
    m_guiClose = false;
    if (m_showing) close_showing(m_current.rewarded);
  }

  // Comes before the scripted actions, so a "click" can hit a banner whose load falls due in this
  // update.
  deliver_due();

  if (!m_requests.empty()) {
    // Taken out as a batch: an action requested by a handler meanwhile waits for the next update.
    std::vector<std::string> asked = std::move(m_requests);
    m_requests.clear();
    for (const std::string& a : asked) script(a);
  }

  if (m_showing) {
    std::shared_ptr<AdClient> c = m_current.client.lock();
    // The owner let the ad go while it was on screen, so the slot is freed for the next one.
    if (!c || c->m_destroyed) {
      m_showing = false;
      m_current = Showing{};
      open_next();
    } else if (showing_elapsed() >= m_current.answer.stay) {
      // Headless runs have nobody to press the close button, so the ad closes itself after its
      // stay, with a reward if the answer says it was watched. In a window it stays up until
      // closed.
      if (world().headless()) {
        close_showing(m_current.answer.watched);
      } else if (m_showingKind == AdKind::Rewarded && !m_current.rewarded) {
        // Watched to its end in the window: the reward, then the close button.
        m_current.rewarded = true;
        // The flag is set first because the stay remains over in later updates, which would
        // otherwise reward again.
        deliver(*c, AdSignal::Rewarded, {});
      }
    }
  }

  // Shown banners refresh now and then.
  const double now = world().play_time();
  for (std::size_t i = 0; i < m_clients.size(); ++i) {
    std::shared_ptr<AdClient> c = m_clients[i].lock();
    if (!c || c->m_kind != AdKind::Banner || !c->m_visible || !c->m_loaded || now < c->m_nextRefresh) continue;
    // Cleared so that a single answer is asked for; a Loaded signal sets the next time.
    c->m_nextRefresh = kNever;
    if (has_report_sink()) report("ad", Json{{"kind", "banner"}, {"op", "refresh"}, {"unit", c->m_unit}});
    // Does not go through load(), so m_loaded stays true and the old banner remains up until the
    // answer comes. With a refresh of 30 and a delay of 1, one due at 30 s loads at 31 s and is
    // next due at 61 s. A failure takes the banner down.
    schedule_answer(*c, now);
  }
}

// --- drawing the test ads ---

void LocalAdNetwork::OnGui() {
  const ImGuiIO& io = ImGui::GetIO();
  const int W = static_cast<int>(io.DisplaySize.x), H = static_cast<int>(io.DisplaySize.y);
  // No padding, border or rounding, so the drawing fills the ad's rectangle exactly. These three
  // pushes pair with PopStyleVar(3) at the end.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);

  for (std::size_t i = 0; i < m_clients.size(); ++i) {
    std::shared_ptr<AdClient> c = m_clients[i].lock();
    if (!c || c->m_kind != AdKind::Banner || !c->m_visible || !c->m_loaded || c->m_destroyed) continue;
    const AdRect r = ad_rect(c->m_size, c->m_position, W, H);
    const float x = static_cast<float>(r.x), y = static_cast<float>(r.y);
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Begin("##test_banner", nullptr, kAdWindow | ImGuiWindowFlags_NoBackground)) {
      ImDrawList* dl = ImGui::GetWindowDrawList();
      // Colours run clockwise from the upper left, so this fades from left to right.
      dl->AddRectFilledMultiColor(ImVec2(x, y), ImVec2(x + w, y + h), rgba(120, 200, 255), rgba(170, 140, 255),
                                  rgba(170, 140, 255), rgba(120, 200, 255));
      dl->AddRect(ImVec2(x + 1.0f, y + 1.0f), ImVec2(x + w - 1.0f, y + h - 1.0f), rgba(60, 60, 140), 0.0f, 0, 2.0f);
      badge(dl, ImVec2(x + h * 0.2f, y + h * 0.2f), h * 0.6f);
      // Three friendly balloons and the words.
      for (int k = 0; k < 3; ++k) {
        // Sizes follow the banner's height: at 50 pixels the balloons sit 20, 42.5 and 65 pixels
        // from the right edge.
        const float bx = x + w - h * (0.4f + 0.45f * static_cast<float>(k));
        const ImU32 col = k == 0 ? rgba(255, 120, 120) : k == 1 ? rgba(255, 200, 80) : rgba(120, 220, 140);
        dl->AddCircleFilled(ImVec2(bx, y + h * 0.4f), h * 0.19f, col, 24);
        dl->AddLine(ImVec2(bx, y + h * 0.59f), ImVec2(bx, y + h * 0.92f), rgba(80, 80, 120), 1.5f);
      }
      const char* words = "Test banner";
      const float size = h * 0.36f;
      dl->AddText(ImGui::GetFont(), size, ImVec2(x + h * 2.6f, y + (h - size) * 0.5f), rgba(40, 40, 110), words);
      ImGui::SetCursorScreenPos(ImVec2(x, y));
      // ImGui asserts on a button of zero size, hence the minimum of 1.
      if (ImGui::InvisibleButton("##click", ImVec2(std::max(1.0f, w), std::max(1.0f, h)))) m_guiClickBanner = c.get();
    }
    // ImGui requires End after Begin even when Begin returned false, so it stands outside the if.
    ImGui::End();
    ImGui::PopID();
  }

  if (m_showing) {
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const float elapsed = showing_elapsed();
    const bool rewarded = m_showingKind == AdKind::Rewarded;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    // Keeps the full-screen ad in front of the banner windows.
    ImGui::SetNextWindowFocus();
    if (ImGui::Begin("##test_fullscreen", nullptr, kAdWindow)) {
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const ImU32 top = rewarded ? rgba(255, 236, 170) : rgba(190, 235, 255);
      const ImU32 bottom = rewarded ? rgba(255, 190, 140) : rgba(200, 180, 255);
      dl->AddRectFilledMultiColor(ImVec2(0.0f, 0.0f), ImVec2(w, h), top, top, bottom, bottom);
      // One unit is 1% of the height, so the picture scales with the screen: at 720 high, u is 7.2
      // and the sun's radius 93.6 pixels.
      const float u = h / 100.0f;
      // A big round sun of a picture in the middle.
      const ImVec2 c(w * 0.5f, h * 0.45f);
      for (int k = 0; k < 12; ++k) {
        // Twelve rays a twelfth of a turn apart, turning slowly as the ad runs.
        const float a = static_cast<float>(k) * 0.5235988f + elapsed * 0.6f;
        dl->AddLine(ImVec2(c.x + std::cos(a) * 16.0f * u, c.y + std::sin(a) * 16.0f * u),
                    ImVec2(c.x + std::cos(a) * 22.0f * u, c.y + std::sin(a) * 22.0f * u), rgba(255, 170, 40), 2.2f * u);
      }
      dl->AddCircleFilled(c, 13.0f * u, rgba(255, 205, 60), 48);
      dl->AddCircleFilled(ImVec2(c.x - 4.0f * u, c.y - 2.5f * u), 1.6f * u, rgba(90, 50, 20), 16);
      dl->AddCircleFilled(ImVec2(c.x + 4.0f * u, c.y - 2.5f * u), 1.6f * u, rgba(90, 50, 20), 16);
      // ImGui's y axis points down, so this arc passes through the bottom of the circle and reads
      // as a smile.
      dl->PathArcTo(ImVec2(c.x, c.y + 1.5f * u), 6.0f * u, 0.35f, 2.79f, 24);
      dl->PathStroke(rgba(90, 50, 20), 0, 1.6f * u);
      badge(dl, ImVec2(3.0f * u, 3.0f * u), 9.0f * u);
      centred_text(dl, w * 0.5f, h * 0.72f, 8.0f * u, rgba(70, 40, 90),
                   rewarded ? "Test rewarded video" : "Test interstitial");
      const float closeWait = m_current.answer.closeWait;
      const float stay = m_current.answer.stay;
      if (rewarded) {
        // Held at 0 because the ad stays up after its time has run out. The label rounds up, so
        // 4.2 s left reads 5.
        const float left = std::max(0.0f, stay - elapsed);
        char line[64];
        if (m_current.rewarded)
          std::snprintf(line, sizeof line, "Reward earned!");
        else
          std::snprintf(line, sizeof line, "Reward in %d s", static_cast<int>(std::ceil(left)));
        centred_text(dl, w * 0.5f, h * 0.82f, 6.0f * u, rgba(70, 40, 90), line);
        // A stay of 0 gives a full bar instead of a division by zero. At 3 s of 12 the fraction is
        // 0.25 and the bar ends at 0.35 of the width.
        const float frac = stay > 0.0f ? std::min(1.0f, elapsed / stay) : 1.0f;
        dl->AddRectFilled(ImVec2(w * 0.2f, h * 0.92f), ImVec2(w * 0.8f, h * 0.95f), rgba(255, 255, 255, 160), u);
        dl->AddRectFilled(ImVec2(w * 0.2f, h * 0.92f), ImVec2(w * (0.2f + 0.6f * frac), h * 0.95f), rgba(255, 120, 60), u);
      }
      // The body of the ad takes a click; the close button comes after a wait.
      ImGui::SetCursorScreenPos(ImVec2(0.0f, 0.0f));
      if (ImGui::InvisibleButton("##body", ImVec2(w, h))) m_guiClickShowing = true;
      const float bs = 10.0f * u;
      const ImVec2 bp(w - bs - 3.0f * u, 3.0f * u);
      if (elapsed >= closeWait) {
        dl->AddCircleFilled(ImVec2(bp.x + bs * 0.5f, bp.y + bs * 0.5f), bs * 0.5f, rgba(255, 255, 255, 230), 32);
        dl->AddCircle(ImVec2(bp.x + bs * 0.5f, bp.y + bs * 0.5f), bs * 0.5f, rgba(80, 60, 90), 32, 0.4f * u);
        dl->AddLine(ImVec2(bp.x + bs * 0.3f, bp.y + bs * 0.3f), ImVec2(bp.x + bs * 0.7f, bp.y + bs * 0.7f), rgba(80, 60, 90), 0.8f * u);
        dl->AddLine(ImVec2(bp.x + bs * 0.7f, bp.y + bs * 0.3f), ImVec2(bp.x + bs * 0.3f, bp.y + bs * 0.7f), rgba(80, 60, 90), 0.8f * u);
        ImGui::SetCursorScreenPos(bp);
        // Acts on the last item submitted, the body button, so it must stand between the two;
        // otherwise the body would keep the mouse from the close button.
        ImGui::SetItemAllowOverlap();
        if (ImGui::InvisibleButton("##close", ImVec2(bs, bs))) {
          m_guiClose = true;
          // Pressing close must not also count as a click on the ad.
          m_guiClickShowing = false;
        }
      } else {
        char wait[8];
        // Rounded up, so with a wait of 5 and 1.4 s gone it shows 4, and it does not reach 0
        // before the button appears.
        std::snprintf(wait, sizeof wait, "%d", static_cast<int>(std::ceil(closeWait - elapsed)));
        dl->AddCircleFilled(ImVec2(bp.x + bs * 0.5f, bp.y + bs * 0.5f), bs * 0.4f, rgba(255, 255, 255, 160), 32);
        centred_text(dl, bp.x + bs * 0.5f, bp.y + bs * 0.22f, bs * 0.55f, rgba(80, 60, 90), wait);
      }
    }
    ImGui::End();
  }
  ImGui::PopStyleVar(3);
}

// --- fields ---

void LocalAdNetwork::Describe(Fields& f) {
  // Counts undelivered signals of whatever sort, Opening and Started included, not just loads.
  std::int32_t pendingCount = static_cast<std::int32_t>(m_pending.size());
  f.shown("pending", pendingCount);
  // m_showingKind keeps its last value after an ad closes, so m_showing decides whether it means
  // anything.
  f.shown("showing", m_showing ? kind_name(m_showingKind) : "");
  f.shown("banners_on_screen", banners_on_screen());
}

}  // namespace eng::ads
