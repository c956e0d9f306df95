#pragma once
// A resource that cannot be found or decoded. what() reads "<path>: <reason>".
#include <stdexcept>
#include <string>

namespace eng {

class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), m_path(path) {}
  // The resource path as the caller named it.
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace eng
