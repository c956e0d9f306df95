/*
 * Captures what the tested code reports and stands in for the native classes it calls. Events
 * installs itself as the report sink, the fake library registers a class with NativeBridge so that
 * constructing it fills its own fields, and ScopedEnv and TempDir hold an environment variable and
 * a folder for as long as they live. Each changes state that the whole process shares, so tests
 * keep them as locals or fixture members and let scope undo them, the last declared first.
 */
#pragma once
// Helpers for the services tests: a recorder of reported events, fake
// native classes, a scoped environment variable and a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/native/DesktopNative.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/native/NativeInterface.hpp"
#include "platform/native/NativeObject.hpp"
#include "platform/base/Report.hpp"

namespace sdk_test {

struct Events {
  std::vector<eng::Json> lines;
  eng::ReportSink previous;
  Events() {
    // The sink holds this, which is why copying is deleted. It doesn't forward, so while a second
    // recorder is nested inside, the outer one receives nothing.
    previous = eng::set_report_sink([this](const eng::Json& j) { lines.push_back(j); });
  }
  ~Events() { eng::set_report_sink(std::move(previous)); }
  Events(const Events&) = delete;
  Events& operator=(const Events&) = delete;

  std::vector<eng::Json> of(const std::string& ev) const {
    std::vector<eng::Json> out;
    for (const auto& l : lines)
      if (l["ev"] == ev) out.push_back(l);
    return out;
  }
  std::vector<std::string> logs(const std::string& level) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l["ev"] == "log" && l["level"] == level) out.push_back(l["text"].get<std::string>());
    return out;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l.dump() + "\n";
    return s;
  }
};

// A native object that records its calls and answers with set values.
class FakeNative : public eng::NativeObject {
 public:
  struct Call {
    std::string method;
    eng::NativeArgs args;
  };
  FakeNative(std::string className, std::vector<std::string> methods, eng::NativeValue result = {})
      : eng::NativeObject(std::move(className)) {
    for (auto& m : methods) answer(m, result);
  }
  // (Re)defines `method` to record its call and give `result`.
  void answer(const std::string& method, eng::NativeValue result) {
    // The result is captured by value, so each call gives the same one until answer() defines the
    // method again.
    define(method, [this, method, result](const eng::NativeArgs& a) {
      calls.push_back({method, a});
      return result;
    });
  }
  std::vector<Call> calls;
};

// "com.dazuvazovi.support.Support" as a fake: records every call, keeps the
// callback interface it was given, and answers the banner height.
struct FakeSupportLibrary {
  std::shared_ptr<FakeNative> object;
  eng::NativeInterfacePtr callbacks;
  eng::NativeArgs constructedWith;
  int constructions = 0;
  std::int32_t bannerHeight = 50;

  FakeSupportLibrary() {
    eng::DesktopNative::install();  // the player's current activity
    eng::NativeBridge::Class c;
    c.construct = [this](const eng::NativeArgs& a) -> eng::NativeObjectPtr {
      ++constructions;
      constructedWith = a;
      callbacks = eng::as_interface(a.at(1), "callbacks");
      object = std::make_shared<FakeNative>(
          "com.dazuvazovi.support.Support", std::vector<std::string>{"ToastShow", "PopupsShow", "AppTryQuitShow"});
      // bannerHeight is read when the object is constructed; a test that wants another height has
      // to set it before then.
      object->answer("GetBannerHeight", eng::native_int(bannerHeight));
      return object;
    };
    eng::NativeBridge::register_class("com.dazuvazovi.support.Support", std::move(c));
  }
  ~FakeSupportLibrary() { eng::DesktopNative::install(); }
  FakeSupportLibrary(const FakeSupportLibrary&) = delete;
  FakeSupportLibrary& operator=(const FakeSupportLibrary&) = delete;
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
    // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may
    // not survive either.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that didn't exist before is removed again, not left behind as an empty one.
    if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
    else unsetenv(m_name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and t holds
    // the real name afterwards.
    std::string t = (std::filesystem::temp_directory_path() / "frizzle-sdk-XXXXXX").string();
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
    m_path = t;
  }
  ~TempDir() {
    // The error_code overload is used so that a failed removal doesn't throw out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

inline std::vector<std::string> strings_of(const eng::NativeArgs& args) {
  std::vector<std::string> out;
  for (const auto& a : args) out.push_back(eng::as_string(a, "argument"));
  return out;
}

}  // namespace sdk_test
