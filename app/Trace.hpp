#pragma once
// The trace: every reported event as one JSON line, to a file or to
// standard output. Lines are written in the order events are reported.
#include <cstdio>
#include <string>

#include "platform/base/ReplacingFile.hpp"
#include "platform/base/Report.hpp"

namespace app {

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Opens `path` ("-" for standard output) and installs the report sink.
  // A file is written under a new name beside it and renamed into place at
  // close(); when any of it could not be written nothing is left.
  // False and `error` set when the file cannot be written.
  bool open(const std::string& path, std::string& error);
  // Removes the sink and closes the file. False when some of the trace
  // could not be written (see failure()).
  bool close();
  bool is_open() const { return m_file != nullptr; }
  void flush();
  // True once a line could not be written; the run should stop then.
  bool failed() const { return m_errno != 0; }
  // "<file>: cannot write the trace (<reason>)".
  std::string failure() const;

  // One event as its trace line (without the line end).
  static std::string line(const eng::Json& event);

 private:
  void write(const eng::Json& event);

  std::FILE* m_file = nullptr;
  eng::ReplacingFile m_out;  // the file, unless standard output
  std::string m_name;  // the file, or "standard output"
  int m_errno = 0;     // the first write error
  std::string m_commitError;  // why the file could not be put in place
  eng::ReportSink m_previous;
};

}  // namespace app
