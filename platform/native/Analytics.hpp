#pragma once
// Analytics events: a name and typed parameters (text, 32-bit and 64-bit
// integers, doubles). Each event is reported to the trace ("analytics", with
// its name and its parameters' names, types and values) and appended as one
// JSON line to "analytics.jsonl" in the user's data folder:
// $XDG_DATA_HOME/frizzle/ when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/frizzle/; never the working directory (or to a file the
// runner names, or to none). The file is only ever appended to, one whole
// line per write, so a run that is killed leaves every earlier line
// readable; it is never opened through a symbolic link, and at kLogLimit
// bytes it is moved to "<file>.1" (the one older file kept) and begun
// again. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int32_t, std::int64_t, double>;
  std::string name;
  Value value;
};

class Analytics {
 public:
  // Predefined event names.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventPostScore = "post_score";
  static constexpr const char* kEventJoinGroup = "join_group";
  static constexpr const char* kEventLevelUp = "level_up";
  // Predefined parameter names.
  static constexpr const char* kParameterScore = "score";
  static constexpr const char* kParameterGroupId = "group_id";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterCharacter = "character";

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view parameter, const char* value);
  static void LogEvent(std::string_view name, std::string_view parameter, std::int32_t value);
  static void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value);
  static void LogEvent(std::string_view name, std::string_view parameter, double value);
  static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  // Where the log goes: the file given to log_to(), else from the
  // environment as it is now; empty when there is none (log_to("") or
  // neither XDG_DATA_HOME nor HOME gives a place).
  static std::string log_path();
  // The log goes to `path` from now on; "" writes no log file.
  static void log_to(std::string path);
  // The log goes to the user's data folder again (the default).
  static void log_to_data_folder();
  static constexpr std::uintmax_t kLogLimit = std::uintmax_t{4} << 20;
  static void set_log_limit(std::uintmax_t bytes);
  // Closes the log; the next event opens log_path() afresh.
  static void close_log();

  // "string", "int32", "int64", "double".
  static const char* type_name(const AnalyticsParameter::Value& v);
};

}  // namespace eng
