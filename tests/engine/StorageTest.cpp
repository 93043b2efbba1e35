#include <pwd.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class StorageTest : public EngineTest {
 protected:
  static void save(const std::string& value) {
    Store::Set("key", value);
    Store::Flush();
  }

  std::filesystem::path file = folder.Path() / "store.json";
};

TEST_F(StorageTest, ADamagedStoreIsKeptAndTheGenerationBeforeItIsUsed) {
  save("older");
  save("newer");
  for (int copy = 1; const std::string& damage : {std::string(), std::string("{\"key\":"),
                                                  std::string("{\"key\":1}"), std::string(100000, '[')}) {
    Files::Write(file, damage);
    Store::Load();
    EXPECT_EQ(Store::Get("key"), "older");
    EXPECT_FALSE(Store::WasLost());
    EXPECT_EQ(Files::Read(file.string() + ".damaged-" + std::to_string(copy++)), damage);
    save("newer");
  }
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  save("old");
  std::vector<std::filesystem::path> reports;
  Files::OnWriteFailed().Add([&](const std::filesystem::path& failed) { reports.push_back(failed); });
  std::filesystem::create_directories(file.string() + ".new/held");
  Store::Set("key", "new");
  EXPECT_FALSE(Store::Flush());
  EXPECT_EQ(reports, std::vector{file});
  Store::Load();
  EXPECT_EQ(Store::Get("key"), "old");
}

TEST_F(StorageTest, AWriteNeverGoesThroughALinkPlantedAtItsDraft) {
  TemporaryFolder outside;
  const auto victim = outside.Path() / "victim", missing = outside.Path() / "missing";
  Files::Write(victim, "mine");
  save("old");
  for (const char* draft : {"store.json.new", "store.previous.new", "Config.data.new"}) {
    std::filesystem::create_symlink(victim, folder.Path() / draft);
  }

  save("new");
  EXPECT_TRUE(Files::Write(folder.Path() / "Config.data", "10"));
  EXPECT_EQ(Files::Read(victim), "mine");
  Store::Load();
  EXPECT_EQ(Store::Get("key"), "new");

  TemporaryFolder another;
  std::filesystem::create_symlink(missing, another.Path() / "lock");
  EXPECT_THROW(Files::Open(another.Path()), std::runtime_error);
  EXPECT_FALSE(Files::Exists(missing));
  Files::Open(folder.Path());
}

TEST(DataFolder, FollowsTheBaseDirectoryRulesWhereverTheGameIsStarted) {
  const std::string account = ::getpwuid(::getuid())->pw_dir;
  struct Case {
    const char *data, *home;
    std::string folder;
  } cases[] = {
      {"/data", "/home/me", "/data/tumbrelix"},
      {"data", "/home/me", "/home/me/.local/share/tumbrelix"},
      {"", "/home/me", "/home/me/.local/share/tumbrelix"},
      {nullptr, nullptr, account + "/.local/share/tumbrelix"},
      {"data", "me", account + "/.local/share/tumbrelix"},
      {"/data", nullptr, "/data/tumbrelix"},
  };
  for (const auto& [data, home, expected] : cases) {
    data ? ::setenv("XDG_DATA_HOME", data, 1) : ::unsetenv("XDG_DATA_HOME");
    home ? ::setenv("HOME", home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(Files::DefaultFolder(), expected) << (data ? data : "none") << ", " << (home ? home : "none");
  }
}

TEST_F(StorageTest, OnlyPlainFilesAreRead) {
  const auto pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(Files::Read(pipe));
  EXPECT_FALSE(Files::Read(folder.Path()));
  EXPECT_FALSE(Files::Read(folder.Path() / "none"));
}

TEST_F(StorageTest, SettingsOverrideSingleMembersAndRefuseMistakes) {
  Settings::Override({{"developer", true}});
  EXPECT_TRUE(Settings::Flag("developer"));
  EXPECT_EQ(Settings::Number("channel"), 1);
  const std::string bottomless =
      R"({"studio_networks": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const char* text : {"{", "[]", R"({"chanel": 15})", R"({"channel": "15"})", R"({"channel": 1e30})",
                           R"({"addresses": {"dateSites": [1]}})", bottomless.c_str()}) {
    Files::Write(file, text);
    EXPECT_THROW(Settings::OverrideFromFile(file), std::runtime_error) << text;
  }
}

}  // namespace
