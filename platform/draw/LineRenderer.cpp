/*
 * Passes the line's end points, width, colour and enabled flag to Fields by name.
 */
#include "platform/draw/LineRenderer.hpp"

#include "platform/core/Fields.hpp"

namespace eng {

void LineRenderer::Describe(Fields& f) {
  f.value("m_start", m_start);
  f.value("m_end", m_end);
  f.value("m_width", m_width);
  f.value("m_color", m_color);
  f.value("m_enabled", m_enabled);
}

}  // namespace eng
