#pragma once
// An event of the mobile-ads layer: handlers subscribe and unsubscribe by
// token. Raising it calls the handlers subscribed at that moment, in order;
// one that is unsubscribed by an earlier handler of the same raise is
// skipped, and the event may be destroyed by a handler while it is raised.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng::ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent() : m_state(std::make_shared<State>()) {}
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  // Returns the token that unsubscribes the handler.
  int subscribe(Handler handler) {
    const int token = ++m_lastToken;
    m_state->slots.push_back(Slot{token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  void unsubscribe(int token) {
    auto& s = m_state->slots;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i].token == token) {
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  void clear() { m_state->slots.clear(); }
  std::size_t size() const { return m_state->slots.size(); }

  void raise(Args... args) {
    if (m_state->slots.empty()) return;
    // Kept alive here even if a handler destroys this event.
    const std::shared_ptr<State> state = m_state;
    // The handlers of this moment, copied into room the event keeps (a
    // raise from inside a handler copies into its own).
    std::vector<Slot> nested;
    std::vector<Slot>& snapshot = state->raising == 0 ? state->snapshot : nested;
    snapshot = state->slots;
    struct Depth {
      State& s;
      std::vector<Slot>& snapshot;
      ~Depth() {
        --s.raising;
        snapshot.clear();  // the handlers' references go; the room stays
      }
    } depth{*state, snapshot};
    ++state->raising;
    for (const Slot& s : snapshot) {
      bool still = false;
      for (const Slot& live : state->slots) still = still || live.token == s.token;
      if (still) (*s.handler)(args...);
    }
  }

 private:
  struct Slot {
    int token;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Slot> slots;
    std::vector<Slot> snapshot;  // raise(): the handlers being called
    int raising = 0;
  };
  std::shared_ptr<State> m_state;
  int m_lastToken = 0;
};

}  // namespace eng::ads
