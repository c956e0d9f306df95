/*
 * Passes one flag to each object of a dress; Describe reports the first object's flag for the
 * whole group.
 */
#include "game/menu/C_Dress.hpp"

#include "platform/core/Fields.hpp"

void C_Dress::f_Dress(bool _activ) {
  for (auto& g : mg_dress) g->set_active(_activ);
}

void C_Dress::Describe(eng::Fields& f) {
  f.shown("mg_dress", static_cast<std::int32_t>(mg_dress.size()));
  f.shown("active", !mg_dress.empty() && mg_dress.front() && mg_dress.front()->active_self());
  f.refs("mg_dress", mg_dress, 1);
}
