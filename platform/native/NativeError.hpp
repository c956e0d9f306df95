#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A native call that cannot be made: an unregistered class, a method or
// static field the class does not have, arguments or a result of the wrong
// type. The message names the class and the member; it never holds an
// argument's value.
class NativeError : public std::runtime_error {
 public:
  explicit NativeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace eng
