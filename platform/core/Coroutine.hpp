#pragma once
// The coroutine library's few names the routines use, in eng::co: from
// <coroutine>, or from <experimental/coroutine> on a standard library that
// has only that (the web toolchain's libc++ 13).
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::co
#else
#include <experimental/coroutine>
// Clang warns at every co_await that these names are going away; on this
// standard library they are the only ones there are.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace eng::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::co
#endif
