// Temporary entry point until the runner lands.
#include "platform/World.hpp"
int main() {
  eng::World w;
  for (int i = 0; i < 10; ++i) w.step(1.0f / 60.0f);
  return 0;
}
