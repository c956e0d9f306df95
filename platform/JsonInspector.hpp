#pragma once
// Writes a component's value fields into a JSON object, under the names the
// component gives them. Floats are written in their shortest exact form, so
// 0.1f reads 0.1 and a dump repeats byte for byte.
#include "platform/Inspector.hpp"
#include "platform/Report.hpp"

namespace eng {

class JsonInspector : public Inspector {
 public:
  explicit JsonInspector(Json& out) : m_out(out) {}

  void field(const char* name, bool& v) override;
  void field(const char* name, std::int32_t& v) override;
  void field(const char* name, float& v) override;
  void field(const char* name, double& v) override;
  void field(const char* name, std::string& v) override;
  void field(const char* name, Vec2& v) override;
  void field(const char* name, Vec3& v) override;
  void field(const char* name, Color& v) override;

  // The double whose shortest decimal form is that of the float: what a
  // reader of the JSON expects to see for a 32-bit value.
  static double number(float v);
  static Json array(const Vec2& v);
  static Json array(const Vec3& v);
  static Json array(const Color& v);

 private:
  Json& m_out;
};

}  // namespace eng
