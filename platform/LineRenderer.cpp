/*
 * Lists the line's ends, width, colour and enabled flag for an inspector to read or edit.
 */
#include "platform/LineRenderer.hpp"

#include "platform/Inspector.hpp"

namespace eng {

void LineRenderer::Inspect(Inspector& in) {
  in.field("m_start", m_start);
  in.field("m_end", m_end);
  in.field("m_width", m_width);
  in.field("m_color", m_color);
  in.field("m_enabled", m_enabled);
}

}  // namespace eng
