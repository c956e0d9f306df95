#pragma once
// The SDK's callbacks: one operation, either bound to a scene component and
// one of its member functions (it then does nothing once that component's
// object is gone, so a callback kept in process-wide state never reaches a
// destroyed scene), or any callable.
#include <functional>
#include <utility>

#include "platform/core/Component.hpp"
#include "platform/base/Handle.hpp"

template <class... Args>
class KCallback {
 public:
  KCallback() = default;
  KCallback(std::nullptr_t) {}  // NOLINT: "no callback"
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, KCallback>>>
  KCallback(F f) : m_call(std::move(f)) {}  // NOLINT: any callable

  template <class T>
  static KCallback bind(T* target, void (T::*operation)(Args...)) {
    KCallback cb;
    cb.m_target = target;
    cb.m_bound = true;
    cb.m_call = [target, operation](Args... args) { (target->*operation)(std::forward<Args>(args)...); };
    return cb;
  }

  explicit operator bool() const { return static_cast<bool>(m_call); }
  // True when bound to a component whose object has been destroyed.
  bool dead() const { return m_bound && !m_target; }
  // Runs the operation, unless its component is gone.
  void operator()(Args... args) const {
    if (m_call && !dead()) m_call(std::forward<Args>(args)...);
  }

 private:
  eng::Ref<eng::Component> m_target;
  bool m_bound = false;
  std::function<void(Args...)> m_call;
};
