/*
 * Builds each event as one JSON object for a single process-wide sink, a path the log functions
 * share, turning to standard error only while no sink is installed.
 */
#include "platform/base/Report.hpp"

#include <cstdio>
#include <string>

namespace eng {

namespace {
ReportSink& sink() {
  // Built on the first call, so it is ready even when used from another file's static initialiser.
  static ReportSink s;
  return s;
}
}  // namespace

ReportSink set_report_sink(ReportSink s) {
  ReportSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

bool has_report_sink() { return static_cast<bool>(sink()); }

namespace {
ReportStamp g_stamp = nullptr;
}  // namespace

void set_report_stamp(ReportStamp stamp) { g_stamp = stamp; }

void report(std::string_view ev, Json fields) {
  if (!sink()) return;
  Json line = Json::object();
  std::uint64_t frame = 0;
  double time = 0.0;
  if (g_stamp) g_stamp(frame, time);
  line["f"] = frame;
  line["t"] = time;
  line["ev"] = ev;
  // These come after the stamp; a field itself named f, t or ev would overwrite that entry instead
  // of adding one.
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = std::move(it.value());
  sink()(line);
}

namespace {
LogLevel g_printLevel = LogLevel::Error;

void log_at(LogLevel at, const char* level, std::string_view text) {
  if (!has_report_sink()) {
    // The length is passed because a string_view need not end in a null character.
    if (at >= g_printLevel) std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
    return;
  }
  report("log", Json{{"level", level}, {"text", std::string(text)}});
}
}  // namespace

void set_log_print_level(LogLevel level) { g_printLevel = level; }
LogLevel log_print_level() { return g_printLevel; }

void log_info(std::string_view text) { log_at(LogLevel::Info, "info", text); }
void log_warning(std::string_view text) { log_at(LogLevel::Warning, "warning", text); }
void log_error(std::string_view text) { log_at(LogLevel::Error, "error", text); }

}  // namespace eng
