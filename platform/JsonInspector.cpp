/*
 * Stores each field in the JSON object under its name, sending every float, alone or inside a
 * vector or colour, through number so that it prints in its short decimal form.
 */
#include "platform/JsonInspector.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {

double JsonInspector::number(float v) {
  if (!std::isfinite(v)) return 0.0;  // JSON has no infinities; a dump shows 0
  char buf[32];
  // For 0.1f this writes 0.1, and strtod then yields the double 0.1 instead of the widened
  // 0.10000000149. One byte of buf is held back for the terminator strtod needs.
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

Json JsonInspector::array(const Vec2& v) { return Json::array({number(v.x), number(v.y)}); }
Json JsonInspector::array(const Vec3& v) { return Json::array({number(v.x), number(v.y), number(v.z)}); }
Json JsonInspector::array(const Color& v) {
  return Json::array({number(v.r), number(v.g), number(v.b), number(v.a)});
}

void JsonInspector::field(const char* name, bool& v) { m_out[name] = v; }
void JsonInspector::field(const char* name, std::int32_t& v) { m_out[name] = v; }
void JsonInspector::field(const char* name, float& v) { m_out[name] = number(v); }
void JsonInspector::field(const char* name, double& v) { m_out[name] = std::isfinite(v) ? v : 0.0; }
void JsonInspector::field(const char* name, std::string& v) { m_out[name] = v; }
void JsonInspector::field(const char* name, Vec2& v) { m_out[name] = array(v); }
void JsonInspector::field(const char* name, Vec3& v) { m_out[name] = array(v); }
void JsonInspector::field(const char* name, Color& v) { m_out[name] = array(v); }

}  // namespace eng
