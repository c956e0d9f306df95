/*
 * Turns reported events into lines of text in a file or on standard output. While a trace is open
 * it stands in as the report sink, and it keeps the sink it replaced to put back on closing. The
 * first write error is remembered, and it decides whether a file is put in place or thrown away.
 */
#include "app/Trace.hpp"

#include <cerrno>
#include <cstring>

namespace app {

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path, std::string& error) {
  close();
  m_errno = 0;
  m_commitError.clear();
  m_name = path == "-" ? "standard output" : path;
  if (path == "-") {
    m_file = stdout;
  } else {
    if (!m_out.open(path, "the trace", error)) {
      m_errno = errno ? errno : EIO;
      return false;
    }
    m_file = m_out.stream();
  }
  m_previous = eng::set_report_sink([this](const eng::Json& ev) { write(ev); });
  return true;
}

bool Trace::close() {
  if (!m_file) return !failed();
  // The sink goes back before m_file is cleared, because write() uses the stream without checking
  // it. The flush comes before the choice below, so an error in lines still buffered leads to
  // discard() and not commit().
  eng::set_report_sink(std::move(m_previous));
  m_previous = nullptr;
  flush();
  m_file = nullptr;
  if (m_out.is_open()) {
    std::string error;
    if (failed()) {
      m_out.discard();
    } else if (!m_out.commit(error)) {
      m_errno = errno ? errno : EIO;
      m_commitError = error;
    }
  }
  return !failed();
}

void Trace::flush() {
  if (m_file && std::fflush(m_file) != 0 && !m_errno) m_errno = errno ? errno : EIO;
}

std::string Trace::failure() const {
  if (!m_commitError.empty()) return m_commitError;
  return m_name + ": cannot write the trace (" + std::strerror(m_errno) + ")";
}

std::string Trace::line(const eng::Json& event) {
  return event.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

void Trace::write(const eng::Json& event) {
  if (m_errno) return;
  const std::string text = line(event);
  if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || std::fputc('\n', m_file) == EOF)
    m_errno = errno ? errno : EIO;
}

}  // namespace app
