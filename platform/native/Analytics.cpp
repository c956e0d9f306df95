#include "platform/native/Analytics.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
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
  std::uintmax_t size = 0;  // bytes the open file holds
  bool warned = false;
  // Where the log goes: the user's data folder (the default), a file of
  // the runner's choosing, or nowhere.
  bool chosen = false;
  std::string chosenPath;
  std::uintmax_t limit = Analytics::kLogLimit;
};

LogFile& log_file() {
  static LogFile f;
  return f;
}

// The log's place in the user's data folder, from the environment as it is
// now; empty when there is none.
std::string data_folder_log();

void warn_once(LogFile& f, const std::string& text) {
  if (!f.warned) log_warning(text);
  f.warned = true;
}

// The folders a log lives in, made for this user alone when missing.
void make_folders(const std::filesystem::path& dir) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : dir) {
    made /= part;
    ::mkdir(made.c_str(), 0700);
  }
}

// Opens f.path for appending: never through a symbolic link, and only a
// regular file (a pipe or a device planted there is not written to).
bool open_log(LogFile& f) {
  make_folders(std::filesystem::path(f.path).parent_path());
  f.fd = ::open(f.path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (f.fd < 0) {
    const int err = errno;
    warn_once(f, "Analytics: cannot open " + f.path + ": " +
                     (err == ELOOP ? std::string("it is a symbolic link") : std::string(std::strerror(err))) +
                     "; events are not logged to a file");
    return false;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(f.fd);
    f.fd = -1;
    warn_once(f, "Analytics: " + f.path + " is not a regular file; events are not logged to a file");
    return false;
  }
  ::fcntl(f.fd, F_SETFL, O_APPEND);
  f.size = static_cast<std::uintmax_t>(st.st_size);
  // A line cut short by an earlier run (a full disk) is ended first, so
  // that this run's lines stay lines of their own.
  char last = '\n';
  if (st.st_size > 0 && ::pread(f.fd, &last, 1, st.st_size - 1) == 1 && last != '\n') {
    if (::write(f.fd, "\n", 1) == 1) ++f.size;
  }
  return true;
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

// One whole line per write(2) on an O_APPEND descriptor. A log that would
// grow past its bound is moved to "<log>.1" (the one older file kept) and
// started afresh.
void append_line(const std::string& line) {
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (f.fd < 0) {
    if (f.chosen && f.chosenPath.empty()) return;  // no file asked for
    f.path = f.chosen ? f.chosenPath : data_folder_log();
    if (f.path.empty()) {
      warn_once(f, "Analytics: no data folder (XDG_DATA_HOME and HOME unset); events are not logged to a file");
      return;
    }
    if (!open_log(f)) return;
  }
  if (f.limit > 0 && f.size > 0 && f.size + line.size() > f.limit) {
    ::close(f.fd);
    f.fd = -1;
    const std::string older = f.path + ".1";
    // Only our own file is moved: a link put in its place meanwhile is not.
    struct stat st {};
    if (::lstat(f.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::rename(f.path.c_str(), older.c_str()) != 0) {
      warn_once(f, "Analytics: cannot move " + f.path + " aside: " + std::strerror(errno));
      return;
    }
    if (!open_log(f)) return;
  }
  const char* p = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(f.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      warn_once(f, "Analytics: cannot write " + f.path + ": " + std::strerror(errno));
      return;
    }
    p += n;
    f.size += static_cast<std::uintmax_t>(n);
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
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  return f.chosen ? f.chosenPath : data_folder_log();
}

namespace {
std::string data_folder_log() {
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
}  // namespace

void Analytics::close_log() {
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (f.fd >= 0) ::close(f.fd);
  f.fd = -1;
  f.path.clear();
  f.size = 0;
  f.warned = false;
}

void Analytics::log_to(std::string path) {
  close_log();
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.chosen = true;
  f.chosenPath = std::move(path);
}

void Analytics::log_to_data_folder() {
  close_log();
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.chosen = false;
  f.chosenPath.clear();
}

void Analytics::set_log_limit(std::uintmax_t bytes) {
  LogFile& f = log_file();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.limit = bytes;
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
