#include "game/menu/C_Dress.hpp"

#include "platform/Inspector.hpp"

void C_Dress::f_Dress(bool _activ) {
  for (auto& g : mg_dress) g->set_active(_activ);
}

void C_Dress::Inspect(eng::Inspector& in) {
  in.value("mg_dress", static_cast<std::int32_t>(mg_dress.size()));
  in.value("active", !mg_dress.empty() && mg_dress.front() && mg_dress.front()->active_self());
}
