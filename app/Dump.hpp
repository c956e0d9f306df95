#pragma once
// The scene dump: one JSON object with the frame, the screen, the main
// camera and every object, depth first in creation order, with its placement
// and its components' value fields.
#include <string>

#include "platform/base/Math.hpp"
#include "platform/base/Report.hpp"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace app {

eng::Json dump_scene(const eng::World& world);
eng::Json dump_object(const eng::GameObject& object);

// A 32-bit value as the double whose shortest decimal form is the float's
// (0.1f reads 0.1), so dumps repeat byte for byte; vectors and colours as arrays.
double json_number(float v);
eng::Json json_array(const eng::Vec2& v);
eng::Json json_array(const eng::Vec3& v);
eng::Json json_array(const eng::Color& v);

// Writes the dump (indented, one line end at the end) through a new file
// renamed over `path`. False, `error` set and nothing left when the file
// cannot be written.
bool write_dump(const eng::World& world, const std::string& path, std::string& error);

}  // namespace app
