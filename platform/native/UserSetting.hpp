#pragma once
// A setting that stays outside the source and the authored content (an
// access token): taken from an environment variable, else from a file in
// the user's config folder ($XDG_CONFIG_HOME/frizzle/, when XDG_CONFIG_HOME
// is absolute, else ~/.config/frizzle/). Surrounding white space is
// dropped. Nothing here logs the value. The file must be a regular file of
// at most kMaxFileBytes, and a secret's must be the user's own, readable by
// nobody else (mode 0600 or 0400, as ssh wants of a key); another is
// refused with one warning that says how to put it right.
#include <optional>
#include <string>

namespace eng {

class UserSetting {
 public:
  // The variable's value when it is set and not empty, else the file's
  // text when the file exists and holds something, else nothing.
  static std::optional<std::string> read(const char* envName, const char* fileName);
  // The same for a secret (an access token): the file is refused when it is
  // not the user's own or others may read it.
  static std::optional<std::string> read_secret(const char* envName, const char* fileName);
  // Where `fileName` is looked for; empty when neither XDG_CONFIG_HOME nor
  // HOME gives a place.
  static std::string file_path(const char* fileName);
  // The user's pictures folder: $XDG_PICTURES_DIR when it is absolute, else
  // the XDG_PICTURES_DIR line of the user's folder list
  // (~/.config/user-dirs.dirs), else ~/Pictures. Empty when there is no
  // home to put it in.
  static std::string pictures_folder();
  static constexpr long kMaxFileBytes = 64 * 1024;
};

}  // namespace eng
