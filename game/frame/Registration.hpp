#pragma once
#include "platform/base/Handle.hpp"

// A controller registers itself in its class-wide pointer unless a live
// instance is already there; one destroyed with its scene reads as empty, so
// after a reload the new instance takes over.
template <class T>
void f_Register(eng::Ref<T>& mc_this, T* self) {
  if (!mc_this) mc_this = self;
}
