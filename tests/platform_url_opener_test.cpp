#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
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
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << m_out.string() << "'\n"
                          << "printf '%s\\n' \"$#\" > \"$out\"\n"
                          << "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out\"; done\n";
    chmod(script.c_str(), 0700);
    UrlOpener::set_program(script.string());
  }
  void TearDown() override { UrlOpener::set_program("xdg-open"); }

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

TEST_F(OpenerTest, HostileAddressesArriveAsOneArgumentAndRunNothing) {
  const fs::path marker = m_dir.path() / "pwned";
  const std::vector<std::string> addresses = {
      "market://details?id=com.frizzle.salon",
      "https://example.com/a page with spaces",
      "https://example.com/\"quoted\" and 'single'",
      "https://example.com/; touch " + marker.string(),
      "https://example.com/$(touch " + marker.string() + ")",
      "https://example.com/`touch " + marker.string() + "`",
      "-leading-dash --help",
      "https://example.com/a|b&c>" + marker.string(),
      "",
  };
  for (const std::string& address : addresses) {
    ASSERT_EQ(UrlOpener::open_and_wait(address), 0) << address;
    EXPECT_EQ(received(), std::vector<std::string>{address});
    EXPECT_FALSE(fs::exists(marker)) << "ran something for: " << address;
  }
}

TEST_F(OpenerTest, AnAddressHoldingNulIsRefused) {
  sdk_test::Events ev;
  EXPECT_EQ(UrlOpener::open_and_wait(std::string("https://a\0b", 11)), -1);
  EXPECT_FALSE(fs::exists(m_out));
  EXPECT_EQ(ev.logs("error").size(), 1u);
}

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
  w.open_url("https://example.com/x y");
  const auto urls = ev.of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["address"], "https://example.com/x y");
  EXPECT_FALSE(fs::exists(m_out)) << "a headless run started the opener";
}

}  // namespace
