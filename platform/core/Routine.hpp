#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   eng::Routine C_Thing::IEMuve(int _direction) {
//     float step = 0.0f;
//     do {
//       step += eng::frame_time();
//       ...
//       co_await eng::next_frame();
//     } while (step < 1.0f);
//   }
//   StartRoutine("IEMuve", IEMuve(+1));
#include "platform/core/Coroutine.hpp"
#include <cstddef>
#include <exception>
#include <utility>

namespace eng {

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frame, Until };
    Wait wait = Wait::None;
    double until = 0.0;  // play time at which a seconds wait is over
    std::exception_ptr error;

    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Coroutine frames come from a recycling pool, so restarting routines
    // in steady play does not reach the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // False in builds under AddressSanitizer (GCC or clang): there every
    // frame comes from the heap and goes back to it, so a use after free
    // through a recycled frame is caught and no pooled frame reads as a leak.
    static bool pooled();
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_h(h) {}
  Routine(Routine&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      m_h = std::exchange(o.m_h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(m_h, {}); }
  explicit operator bool() const { return static_cast<bool>(m_h); }

 private:
  void reset() {
    if (m_h) m_h.destroy();
    m_h = {};
  }
  Handle m_h;
};

// Wait until the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::promise_type::Wait::Frame; }
  void await_resume() const noexcept {}
};

// Wait N seconds of play time: resumes in the first frame whose play time reaches the end.
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline NextFrame next_frame() { return {}; }
inline Seconds seconds(float s) { return Seconds{s}; }

}  // namespace eng
