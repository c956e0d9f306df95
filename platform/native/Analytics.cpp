#include "platform/native/Analytics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "platform/base/Report.hpp"

namespace eng {

namespace {

struct LogFile {
  std::mutex mutex;
  int fd = -1;
  std::string path;
  bool warned = false;
};

LogFile& log_file() {
  static LogFile f;
  return f;
}

Json value_json(const AnalyticsParameter::Value& v) {
  switch (v.index()) {
    case 0: return Json(std::get<std::string>(v));
    case 1: return Json(std::get<std::int32_t>(v));
    case 2: return Json(std::get<std::int64_t>(v));
    default: return Json(std::get<double>(v));
  }
}

std::string utc_now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// One whole line per write(2) on an O_APPEND descriptor.
void append_line(const std::string& line) {
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (f.fd < 0) {
    f.path = Analytics::log_path();
    if (f.path.empty()) {
      if (!f.warned) log_warning("Analytics: no data folder (XDG_DATA_HOME and HOME unset); events are not logged to a file");
      f.warned = true;
      return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(f.path).parent_path(), ec);
    f.fd = ::open(f.path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (f.fd < 0) {
      if (!f.warned) log_warning("Analytics: cannot open " + f.path + ": " + std::strerror(errno));
      f.warned = true;
      return;
    }
    // A line cut short by an earlier run (a full disk) is ended first, so
    // that this run's lines stay lines of their own.
    const off_t size = ::lseek(f.fd, 0, SEEK_END);
    char last = '\n';
    if (size > 0 && ::pread(f.fd, &last, 1, size - 1) == 1 && last != '\n') {
      const ssize_t n = ::write(f.fd, "\n", 1);
      static_cast<void>(n);
    }
  }
  const char* p = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(f.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (!f.warned) log_warning("Analytics: cannot write " + f.path + ": " + std::strerror(errno));
      f.warned = true;
      return;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void send(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Json params = Json::array();
  for (const AnalyticsParameter& p : parameters)
    params.push_back(Json{{"name", p.name}, {"type", Analytics::type_name(p.value)}, {"value", value_json(p.value)}});
  Json line{{"time", utc_now()}, {"name", std::string(name)}, {"params", params}};
  append_line(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
  report("analytics", Json{{"name", std::string(name)}, {"params", std::move(params)}});
}

}  // namespace

const char* Analytics::type_name(const AnalyticsParameter::Value& v) {
  switch (v.index()) {
    case 0: return "string";
    case 1: return "int32";
    case 2: return "int64";
    default: return "double";
  }
}

std::string Analytics::log_path() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute()) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h && fs::path(h).is_absolute()) {
    base = fs::path(h) / ".local" / "share";
  } else {
    return {};
  }
  return (base / "frizzle" / "analytics.jsonl").string();
}

void Analytics::close_log() {
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (f.fd >= 0) ::close(f.fd);
  f.fd = -1;
  f.path.clear();
  f.warned = false;
}

void Analytics::LogEvent(std::string_view name) { send(name, {}); }

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  send(name, {AnalyticsParameter{std::string(parameter), std::string(value)}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, const char* value) {
  LogEvent(name, parameter, std::string_view(value ? value : ""));
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) {
  send(name, {AnalyticsParameter{std::string(parameter), value}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
  send(name, {AnalyticsParameter{std::string(parameter), value}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
  send(name, {AnalyticsParameter{std::string(parameter), value}});
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  send(name, parameters);
}

}  // namespace eng
