#pragma once
// A component lists its value fields through an Inspector; the scene dump
// and the in-game overlay are two inspectors.
#include <cstdint>
#include <string>

#include "platform/Math.hpp"

namespace eng {

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void field(const char* name, bool& v) = 0;
  virtual void field(const char* name, std::int32_t& v) = 0;
  virtual void field(const char* name, float& v) = 0;
  virtual void field(const char* name, double& v) = 0;
  virtual void field(const char* name, std::string& v) = 0;
  virtual void field(const char* name, Vec2& v) = 0;
  virtual void field(const char* name, Vec3& v) = 0;
  virtual void field(const char* name, Color& v) = 0;

  // Read-only values (computed, or not worth editing).
  template <class T>
  void value(const char* name, T v) {
    field(name, v);
  }
  void value(const char* name, const char* v) {
    std::string s = v ? v : "";
    field(name, s);
  }
};

}  // namespace eng
