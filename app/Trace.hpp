#pragma once
// The trace: every reported event as one JSON line, to a file or to
// standard output. Lines are written in the order events are reported.
#include <cstdio>
#include <string>

#include "platform/Report.hpp"

namespace app {

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Opens `path` ("-" for standard output) and installs the report sink.
  // False and `error` set when the file cannot be written.
  bool open(const std::string& path, std::string& error);
  // Removes the sink and closes the file.
  void close();
  bool is_open() const { return m_file != nullptr; }
  void flush();

  // One event as its trace line (without the line end).
  static std::string line(const eng::Json& event);

 private:
  void write(const eng::Json& event);

  std::FILE* m_file = nullptr;
  bool m_ownsFile = false;
  eng::ReportSink m_previous;
};

}  // namespace app
