#include "app/Trace.hpp"

#include <cerrno>
#include <cstring>

namespace app {

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path, std::string& error) {
  close();
  if (path == "-") {
    m_file = stdout;
    m_ownsFile = false;
  } else {
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file) {
      error = path + ": cannot write the trace (" + std::strerror(errno) + ")";
      return false;
    }
    m_ownsFile = true;
  }
  m_previous = eng::set_report_sink([this](const eng::Json& ev) { write(ev); });
  return true;
}

void Trace::close() {
  if (!m_file) return;
  eng::set_report_sink(std::move(m_previous));
  m_previous = nullptr;
  std::fflush(m_file);
  if (m_ownsFile) std::fclose(m_file);
  m_file = nullptr;
}

void Trace::flush() {
  if (m_file) std::fflush(m_file);
}

std::string Trace::line(const eng::Json& event) {
  return event.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

void Trace::write(const eng::Json& event) {
  const std::string text = line(event);
  std::fwrite(text.data(), 1, text.size(), m_file);
  std::fputc('\n', m_file);
}

}  // namespace app
