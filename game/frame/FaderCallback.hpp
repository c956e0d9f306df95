#pragma once
#include <functional>

#include "platform/core/Component.hpp"
#include "platform/base/Handle.hpp"

// A callback without arguments bound to one object and one of its
// operations. It does nothing once its object is gone.
template <int Kind>
class FaderCallback {
 public:
  FaderCallback() = default;
  FaderCallback(std::nullptr_t) {}

  template <class T>
  static FaderCallback bind(T* target, void (T::*operation)()) {
    FaderCallback cb;
    cb.m_target = target;
    cb.m_call = [target, operation] { (target->*operation)(); };
    return cb;
  }

  explicit operator bool() const { return static_cast<bool>(m_call); }
  // Runs the bound operation if its object still lives.
  void operator()() const {
    if (m_call && m_target) m_call();
  }
  const eng::Component* target() const { return m_target.get(); }

 private:
  eng::Ref<eng::Component> m_target;
  std::function<void()> m_call;
};

using OnFaderShow = FaderCallback<0>;
using OnFaderHide = FaderCallback<1>;
