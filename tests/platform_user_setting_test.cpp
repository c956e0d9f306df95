/*
 * Checks how UserSetting finds a value in an environment variable or in a file under the user's
 * configuration folder, and when it turns the file down. The fixture points XDG_CONFIG_HOME at a
 * temporary folder and unsets the variable, so a test starts with the file as the only source.
 * Refusals show up as an empty result and one warning.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/native/UserSetting.hpp"
#include "sdk_fixture.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class UserSettingTest : public ::testing::Test {
 protected:
  sdk_test::TempDir m_dir;
  // Declared after m_dir because members are initialised in order and this one needs its path; the
  // same goes for m_file.
  sdk_test::ScopedEnv m_xdg{"XDG_CONFIG_HOME", m_dir.path().string()};
  sdk_test::ScopedEnv m_var{"FRIZZLE_TEST_SETTING", std::nullopt};
  fs::path m_file = m_dir.path() / "frizzle" / "test-token";

  void write(const std::string& text, unsigned mode) {
    fs::create_directories(m_file.parent_path());
    std::ofstream(m_file) << text;
    // Set after writing, so that the umask has no say in the mode and a 0400 file can still be
    // filled.
    ASSERT_EQ(::chmod(m_file.c_str(), mode), 0);
  }
};

TEST_F(UserSettingTest, AFileOnlyItsOwnerCanReadIsRead) {
  // SCOPED_TRACE prints the mode in decimal: 0600 shows as 384. The value comes back without the
  // spaces and newline around it.
  for (const unsigned mode : {0600u, 0400u}) {
    SCOPED_TRACE(mode);
    write("  tok-123\n", mode);
    sdk_test::Events ev;
    EXPECT_EQ(UserSetting::read_secret("FRIZZLE_TEST_SETTING", "test-token"), std::optional<std::string>("tok-123"));
    EXPECT_TRUE(ev.logs("warning").empty());
    // A file left at 0400 could not be opened for writing by a later write().
    fs::remove(m_file);
  }
}

TEST_F(UserSettingTest, AFileOthersCanReadIsRefusedWithOneLineSayingHowToFixIt) {
  // A read bit for the group (0640) or for others (0604) is enough for a refusal.
  for (const unsigned mode : {0644u, 0640u, 0604u, 0660u, 0666u}) {
    SCOPED_TRACE(mode);
    write("tok-123\n", mode);
    sdk_test::Events ev;
    EXPECT_EQ(UserSetting::read_secret("FRIZZLE_TEST_SETTING", "test-token"), std::nullopt);
    const auto warnings = ev.logs("warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(m_file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("chmod 600"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("tok-123"), std::string::npos) << "the value was logged";
    EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
  }
  // The variable still wins, whatever the file.
  sdk_test::ScopedEnv var("FRIZZLE_TEST_SETTING", std::string("from-env"));
  EXPECT_EQ(UserSetting::read_secret("FRIZZLE_TEST_SETTING", "test-token"), std::optional<std::string>("from-env"));
}

TEST_F(UserSettingTest, WhatIsNotARegularFileOfModestSizeIsRefused) {
  fs::create_directories(m_file.parent_path());
  ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);  // nobody writes it: a read would wait
  {
    sdk_test::Events ev;
    EXPECT_EQ(UserSetting::read_secret("FRIZZLE_TEST_SETTING", "test-token"), std::nullopt);
    EXPECT_EQ(ev.logs("warning").size(), 1u);
  }
  // Must go before write(): opening a FIFO for writing waits until someone reads it.
  fs::remove(m_file);
  // One byte over the limit, with a mode that would be accepted, so only the size can be the
  // reason.
  write(std::string(static_cast<std::size_t>(UserSetting::kMaxFileBytes) + 1, 'x'), 0600);
  sdk_test::Events ev;
  EXPECT_EQ(UserSetting::read_secret("FRIZZLE_TEST_SETTING", "test-token"), std::nullopt);
  EXPECT_EQ(ev.logs("warning").size(), 1u);
}

// Mode 0644 makes read_secret refuse the file; read takes it without a warning.
TEST_F(UserSettingTest, ASettingThatIsNoSecretMayBeReadableByOthers) {
  write("off\n", 0644);
  sdk_test::Events ev;
  EXPECT_EQ(UserSetting::read("FRIZZLE_TEST_SETTING", "test-token"), std::optional<std::string>("off"));
  EXPECT_TRUE(ev.logs("warning").empty());
}

}  // namespace
