#pragma once
// What a window run costs, printed to standard error when asked for by the
// environment: FRIZZLE_STARTUP_REPORT=1 gives the milliseconds from the
// program's start to each step up to the first presented frame;
// FRIZZLE_MEMORY_REPORT=1 gives the peak and current resident memory when
// the window closes. Neither changes what the game does.
#include <chrono>
#include <ostream>

namespace app {

class CostReport {
 public:
  // Called first thing in main(): the time the steps are counted from.
  static void start();
  // "frizzle: startup NAME after N ms (at S s)" when the startup report is
  // on; S is the clock time in seconds since 1970.
  static void step(std::ostream& err, const char* name);
  // A step reached earlier (on another thread, say), printed now.
  struct Moment {
    std::chrono::steady_clock::time_point steady;
    std::chrono::system_clock::time_point clock;
  };
  static Moment now();
  static void step(std::ostream& err, const char* name, const Moment& at);
  // "frizzle: memory VmHWM ... VmRSS ..." (from /proc/self/status) when the
  // memory report is on.
  static void memory(std::ostream& err);

 private:
  static std::chrono::steady_clock::time_point& origin();
};

}  // namespace app
