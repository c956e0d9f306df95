#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"

// A draggable dress icon: follows the pointer, and on release puts its dress
// on the character when it lies over it, then goes back to its rack place.
class C_DressMuver : public eng::Component {
  ENG_COMPONENT(C_DressMuver)
 public:
  eng::Curve ac_muveX;
  eng::Curve ac_muveY;
  std::int32_t m_idDress = 0;

  eng::Routine IEReturn(bool _used);

  bool has_pointer_handler() const override { return true; }
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void Describe(eng::Fields& f) override;

 private:
  bool f_Ray() const;
};
