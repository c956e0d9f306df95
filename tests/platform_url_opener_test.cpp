/*
 * Checks what UrlOpener hands to the program that opens addresses, and which addresses it refuses.
 * Small shell scripts take the place of the desktop's opener and write down their arguments, or
 * their environment and descriptors, which the test reads once open_and_wait has returned. In the
 * fixture tests a missing output file therefore means that the opener was not started. The program
 * to run is a setting shared by the whole process, so a test that changes it has to leave the
 * usual name behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "platform/native/UrlOpener.hpp"
#include "platform/core/World.hpp"
#include "sdk_fixture.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// An opener that writes its argument count and each argument, NUL-ended,
// to a file; run in a folder where a hostile address would leave traces.
class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_out = m_dir.path() / "argv";
    const fs::path script = m_dir.path() / "opener";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is run. Its first printf writes with > and starts the file anew, so a run
    // replaces the record of the one before.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << m_out.string() << "'\n"
                          << "printf '%s\\n' \"$#\" > \"$out\"\n"
                          << "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out\"; done\n";
    chmod(script.c_str(), 0700);
    UrlOpener::set_program(script.string());
  }
  // Puts the usual name back for the tests that follow.
  void TearDown() override { UrlOpener::set_program("xdg-open"); }

  // Reads the record back: a line with the count, then the arguments. They are split at NUL, the
  // one byte an argument cannot hold, so a space or newline inside one would not divide it. The
  // count must match, which also notices empty arguments.
  std::vector<std::string> received() const {
    std::ifstream in(m_out, std::ios::binary);
    std::string count;
    std::getline(in, count);
    std::vector<std::string> args;
    std::string a;
    while (std::getline(in, a, '\0')) args.push_back(a);
    EXPECT_EQ(count, std::to_string(args.size()));
    return args;
  }

  sdk_test::TempDir m_dir;
  fs::path m_out;
};

// The addresses carry quotes, command substitutions, a pipe and a redirection that a shell would
// act on. ${IFS} replaces the space, because an address with a real space is refused before it
// gets this far.
TEST_F(OpenerTest, HostileAddressesArriveAsOneArgumentAndRunNothing) {
  const fs::path marker = m_dir.path() / "pwned";
  const std::vector<std::string> addresses = {
      "market://details?id=com.frizzle.salon",
      "https://example.com/a%20page%20with%20spaces",
      "https://example.com/\"quoted\"and'single'",
      "https://example.com/;touch${IFS}" + marker.string(),
      "https://example.com/$(touch${IFS}" + marker.string() + ")",
      "https://example.com/`touch${IFS}" + marker.string() + "`",
      "https://example.com/a|b&c>" + marker.string(),
  };
  for (const std::string& address : addresses) {
    // Waiting for the opener matters: the record is read on the next line and must be finished by
    // then.
    ASSERT_EQ(UrlOpener::open_and_wait(address), 0) << address;
    EXPECT_EQ(received(), std::vector<std::string>{address});
    EXPECT_FALSE(fs::exists(marker)) << "ran something for: " << address;
  }
}

TEST_F(OpenerTest, AddressesOfOtherKindsAreRefusedLoggedAndNotOpened) {
  const std::vector<std::string> refused = {
      "",
      "-leading-dash",
      "--help",
      "https://example.com/a page",
      "https://example.com/tab\there",
      "https://example.com/\nsecond-line",
      "https://example.com/\x1b[31mred",
      "https://example.com/del\x7f",
      "https://example.com/\xc2\xa0nbsp",
      "http://example.com/",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "HTTPS://example.com/",
      "example.com",
      "/usr/bin/xterm",
  };
  for (const std::string& address : refused) {
    SCOPED_TRACE(address);
    sdk_test::Events ev;
    EXPECT_FALSE(UrlOpener::refusal(address).empty());
    // -1 marks an address that was not opened, where a normal run returns the opener's exit
    // status.
    EXPECT_EQ(UrlOpener::open_and_wait(address), -1);
    EXPECT_FALSE(UrlOpener::open(address));
    EXPECT_FALSE(fs::exists(m_out));
    const auto errors = ev.logs("error");
    // One line comes from open_and_wait and one from open; refusal() only returns its reason and
    // logs nothing.
    ASSERT_EQ(errors.size(), 2u);
    // The address is quoted: whatever it holds, the line stays one line of
    // plain characters.
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
    EXPECT_EQ(errors[0].find('\x1b'), std::string::npos);
    EXPECT_NE(errors[0].find("refused \""), std::string::npos) << errors[0];
  }
}

// Letters, "-", "_", "." and "~" stay as they are; other bytes become % and two upper-case hex
// digits. The work is done byte by byte, so a two-byte UTF-8 letter gives two groups, %C3%BC. The
// result can be put into an address without being refused.
TEST(OpenerAddress, SearchTextIsPercentEncoded) {
  EXPECT_EQ(UrlOpener::percent_encoded("Frizzle Games"), "Frizzle%20Games");
  EXPECT_EQ(UrlOpener::percent_encoded("a-b_c.d~e"), "a-b_c.d~e");
  EXPECT_EQ(UrlOpener::percent_encoded("x&y=z/?#%+"), "x%26y%3Dz%2F%3F%23%25%2B");
  EXPECT_EQ(UrlOpener::percent_encoded("\xc3\xbc\n"), "%C3%BC%0A");
  EXPECT_TRUE(UrlOpener::refusal("market://search?q=pub:" + UrlOpener::percent_encoded("Frizzle Games")).empty());
}

// An opener first on PATH that writes down its environment and the
// descriptors it was started with.
TEST(OpenerChild, GetsAShortEnvironmentWithNoSecretAndOnlyTheStandardDescriptors) {
  sdk_test::TempDir dir;
  const fs::path envOut = dir.path() / "env", fdOut = dir.path() / "fds", script = dir.path() / "xdg-open";
  // The listing is made by a command of its own that writes its file
  // itself: the shell opens nothing for it. The shell's own hold on this
  // script is left out.
  std::ofstream(script) << "#!/bin/sh\n"
                        << "env > '" << envOut.string() << "'\n"
                        << "find /proc/$$/fd -mindepth 1 -fprintf '" << fdOut.string() << "' '%f %l\\n'\n"
                        << "exit 0\n";  // so the shell forks for find rather than becoming it
  chmod(script.c_str(), 0700);
  const char* path = std::getenv("PATH");
  // The script's folder comes first, so the bare name xdg-open finds the script before any
  // installed program. The old PATH stays behind it because the script needs env and find.
  sdk_test::ScopedEnv pathEnv("PATH", dir.path().string() + ":" + (path ? path : "/usr/bin:/bin"));
  sdk_test::ScopedEnv token("FRIZZLE_RODEZAR_TOKEN", std::string("s3cr3t-token"));
  sdk_test::ScopedEnv other("FRIZZLE_SOMETHING_ELSE", std::string("private"));
  sdk_test::ScopedEnv display("DISPLAY", std::string(":7"));
  sdk_test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::string("unix:path=/run/user/1/bus"));
  sdk_test::ScopedEnv lang("LC_ALL", std::string("C.UTF-8"));
  sdk_test::ScopedEnv xdg("XDG_CURRENT_DESKTOP", std::string("Test"));
  // Descriptors of ours that are not close-on-exec: a file open for
  // writing (a trace) and both ends of a pipe.
  const fs::path traceFile = dir.path() / "trace.jsonl";
  std::FILE* trace = std::fopen(traceFile.c_str(), "w");
  ASSERT_NE(trace, nullptr);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  UrlOpener::set_program("xdg-open");
  const int rc = UrlOpener::open_and_wait("https://example.com/page");
  // Closed before rc is checked, since a failing ASSERT leaves the test at once and would keep
  // them open.
  std::fclose(trace);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  ASSERT_EQ(rc, 0);

  std::ifstream envIn(envOut);
  std::vector<std::string> names;
  std::string all;
  for (std::string line; std::getline(envIn, line);) {
    // The whole text is kept beside the names, because a secret must not turn up under another
    // variable's name either.
    all += line + "\n";
    names.push_back(line.substr(0, line.find('=')));
  }
  EXPECT_EQ(all.find("s3cr3t-token"), std::string::npos) << all;
  EXPECT_EQ(all.find("private"), std::string::npos) << all;
  for (const char* want : {"PATH", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "XDG_CURRENT_DESKTOP"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want << " missing from\n" << all;
  // Checks the other direction: a variable outside this list fails the test, so a new one passed
  // to the opener must be added here.
  for (const std::string& n : names) {
    const bool known = n == "PATH" || n == "HOME" || n == "USER" || n == "LOGNAME" || n == "DISPLAY" ||
                       n == "WAYLAND_DISPLAY" || n == "XAUTHORITY" || n == "DBUS_SESSION_BUS_ADDRESS" || n == "LANG" ||
                       n == "LANGUAGE" || n == "DESKTOP_SESSION" || n == "BROWSER" || n.rfind("KDE_", 0) == 0 ||
                       n == "GNOME_DESKTOP_SESSION_ID" || n.rfind("XDG_", 0) == 0 || n.rfind("LC_", 0) == 0 ||
                       n == "PWD" || n == "OLDPWD" || n == "SHLVL" || n == "_";  // the shell's own
    EXPECT_TRUE(known) << n;
  }
  std::ifstream fdIn(fdOut);
  std::vector<std::string> fds;
  // Leaves out lines that end in the script's path, which is the shell reading its script. The
  // length is compared first, as the unsigned subtraction would otherwise wrap around on a short
  // line.
  for (std::string line; std::getline(fdIn, line);)
    if (line.size() < script.string().size() || line.compare(line.size() - script.string().size(), std::string::npos, script.string()) != 0)
      fds.push_back(line);
  // Sorted as numbers, since as text "10" would come before "2".
  std::sort(fds.begin(), fds.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  ASSERT_EQ(fds.size(), 3u) << ::testing::PrintToString(fds);
  EXPECT_EQ(fds[0], "0 /dev/null");
  EXPECT_EQ(fds[1], "1 /dev/null");
  // Only the presence of standard error is checked, not where it leads.
  EXPECT_EQ(fds[2].substr(0, 2), "2 ");
  for (const std::string& f : fds) EXPECT_EQ(f.find(traceFile.string()), std::string::npos) << f;
}

TEST_F(OpenerTest, AnAddressHoldingNulIsRefused) {
  sdk_test::Events ev;
  EXPECT_EQ(UrlOpener::open_and_wait(std::string("https://a\0b", 11)), -1);
  EXPECT_FALSE(fs::exists(m_out));
  EXPECT_EQ(ev.logs("error").size(), 1u);
}

// open() does not wait for the opener to finish, yet a program that cannot be started still gives
// false and one error that names it.
TEST_F(OpenerTest, AMissingOpenerIsLoggedAsAnError) {
  UrlOpener::set_program((m_dir.path() / "no-such-opener").string());
  sdk_test::Events ev;
  EXPECT_FALSE(UrlOpener::open("https://example.com"));
  ASSERT_EQ(ev.logs("error").size(), 1u);
  EXPECT_NE(ev.logs("error")[0].find("no-such-opener"), std::string::npos);
}

TEST_F(OpenerTest, AHeadlessWorldOnlyTracesTheAddress) {
  sdk_test::Events ev;
  World w;  // headless by default
  // The space would make UrlOpener refuse this address. The event still carries it unchanged and
  // the test expects no opener, so a headless world records what the game asked for.
  w.open_url("https://example.com/x y");
  const auto urls = ev.of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["address"], "https://example.com/x y");
  EXPECT_FALSE(fs::exists(m_out)) << "a headless run started the opener";
}

}  // namespace
