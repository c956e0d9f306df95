#include "platform/core/Routine.hpp"

#include <new>
#include <vector>

#include "platform/core/World.hpp"

namespace eng {

// GCC says __SANITIZE_ADDRESS__; clang answers __has_feature. The build's
// own switch (FRIZZLE_SANITIZE) defines FRIZZLE_SANITIZED as well.
#if defined(__SANITIZE_ADDRESS__) || defined(FRIZZLE_SANITIZED)
#define FRIZZLE_ROUTINE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FRIZZLE_ROUTINE_HEAP 1
#endif
#endif

namespace {
// Coroutine frames are recycled by size class (multiples of 64 bytes up to
// 4 KiB); everything runs on the main thread.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;
std::vector<void*>& pool(std::size_t cls) {
  static std::vector<void*> pools[kClasses];
  return pools[cls];
}
std::size_t size_class(std::size_t size) {
#if defined(FRIZZLE_ROUTINE_HEAP)
  (void)size;
  return kClasses;  // sanitised builds use the heap directly, so misuse is caught
#else
  return (size + kGranule - 1) / kGranule;
#endif
}
std::size_t g_made[kClasses] = {};
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t cls = size_class(size);
  if (cls >= kClasses) return ::operator new(size);
  auto& p = pool(cls);
  if (!p.empty()) {
    void* block = p.back();
    p.pop_back();
    return block;
  }
  // Room for every block of this class, so giving one back never allocates.
  if (p.capacity() < ++g_made[cls]) p.reserve(g_made[cls] * 2);
  return ::operator new(cls * kGranule);
}

void Routine::promise_type::operator delete(void* ptr, std::size_t size) noexcept {
  const std::size_t cls = size_class(size);
  if (cls >= kClasses) {
    ::operator delete(ptr);
    return;
  }
  pool(cls).push_back(ptr);
}

bool Routine::promise_type::pooled() {
#if defined(FRIZZLE_ROUTINE_HEAP)
  return false;
#else
  return true;
#endif
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  auto& pr = h.promise();
  pr.wait = Routine::promise_type::Wait::Until;
  pr.until = World::current()->play_time() + static_cast<double>(seconds);
}

}  // namespace eng
