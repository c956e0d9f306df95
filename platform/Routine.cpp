#include "platform/Routine.hpp"

#include <new>
#include <vector>

#include "platform/World.hpp"

namespace eng {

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
#if defined(__SANITIZE_ADDRESS__)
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

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  auto& pr = h.promise();
  pr.wait = Routine::promise_type::Wait::Until;
  pr.until = World::current()->play_time() + static_cast<double>(seconds);
}

}  // namespace eng
