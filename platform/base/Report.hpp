#pragma once
// The one place every traced event goes through: scene loads, log lines,
// sounds, animator triggers, addresses opened, quitting, and the services'
// events. A sink (the runner's trace writer, a test's recorder) receives each
// event as one JSON object whose first fields are "f", "t" and "ev".
#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;
using ReportSink = std::function<void(const Json&)>;

// Installs the sink (an empty function removes it). Returns the previous one.
ReportSink set_report_sink(ReportSink sink);
bool has_report_sink();

// Stamps each event with the frame and play time it happened in. The running
// world installs one (core/World.cpp); until then events carry frame 0, time 0.
using ReportStamp = void (*)(std::uint64_t& frame, double& time);
void set_report_stamp(ReportStamp stamp);

// Reports an event of kind `ev` with its own fields (an object).
void report(std::string_view ev, Json fields = Json::object());

// Logging, reported as "log" events; also printed to standard error when
// no sink is installed and the line's level is at least the print level.
enum class LogLevel { Info, Warning, Error, None };
// The least level printed to standard error (default: errors only). The
// trace gets every line whatever this says.
void set_log_print_level(LogLevel level);
LogLevel log_print_level();
void log_info(std::string_view text);
void log_warning(std::string_view text);
void log_error(std::string_view text);

}  // namespace eng
