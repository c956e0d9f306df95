#pragma once
#include <cstdint>

// What a game button does.
enum class E_UIEnum : std::int32_t {
  Quit = 0,
  Rate = 1,
  Kiro = 2,
  Home = 3,
  Photo = 4,
};
