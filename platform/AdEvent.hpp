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

  AdEvent() : m_slots(std::make_shared<std::vector<Slot>>()) {}
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  // Returns the token that unsubscribes the handler.
  int subscribe(Handler handler) {
    const int token = ++m_lastToken;
    m_slots->push_back(Slot{token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  void unsubscribe(int token) {
    auto& s = *m_slots;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i].token == token) {
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  void clear() { m_slots->clear(); }
  std::size_t size() const { return m_slots->size(); }

  void raise(Args... args) {
    if (m_slots->empty()) return;
    // Kept alive here even if a handler destroys this event.
    std::shared_ptr<std::vector<Slot>> slots = m_slots;
    const std::vector<Slot> snapshot = *slots;
    for (const Slot& s : snapshot) {
      bool still = false;
      for (const Slot& live : *slots) still = still || live.token == s.token;
      if (still) (*s.handler)(args...);
    }
  }

 private:
  struct Slot {
    int token;
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<std::vector<Slot>> m_slots;
  int m_lastToken = 0;
};

}  // namespace eng::ads
