/*
 * Exercises the store, the file layer, the settings and the choice of data folder on real files in
 * temporary folders. Store and Files are static, so a test that opens another folder opens the
 * fixture's again before it ends. A write goes to a draft beside its target, named with ".new",
 * and the tests make writes fail by putting a folder with something in it at that name. Queued
 * writes run on another thread, so what they did is compared once they have been waited for.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class StorageTest : public EngineTest {
 protected:
  // Two calls in a row leave the first value in the previous generation and the second in the
  // current one, which the tests of damage and of links build on.
  static void save(const std::string& value) {
    Store::Set("key", value);
    Store::Flush();
  }

  // The folder belongs to the base class and is therefore already built when this initialiser
  // runs.
  std::filesystem::path file = folder.Path() / "store.json";
};

// Each round damages store.json, loads, and expects "older" from the previous generation. The save
// at the end of a round must not push "older" out, because the next round looks for it again.
TEST_F(StorageTest, ADamagedStoreIsKeptAndTheGenerationBeforeItIsUsed) {
  save("older");
  save("newer");
  // The damage is an empty file, a cut-off object, a number where a string belongs, and 100000
  // open brackets, which would exhaust the stack of a parser that recurses without a limit.
  for (int copy = 1; const std::string& damage : {std::string(), std::string("{\"key\":"),
                                                  std::string("{\"key\":1}"), std::string(100000, '[')}) {
    Files::Write(file, damage);
    Store::Load();
    EXPECT_EQ(Store::Get("key"), "older");
    EXPECT_FALSE(Store::WasLost());
    // The number rises with each round, from .damaged-1 to .damaged-4, so a later damaged file
    // does not take the name of one kept before.
    EXPECT_EQ(Files::Read(file.string() + ".damaged-" + std::to_string(copy++)), damage);
    save("newer");
  }
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  save("old");
  std::vector<std::filesystem::path> reports;
  Files::OnWriteFailed().Add([&](const std::filesystem::path& failed) { reports.push_back(failed); });
  // The folder stands where the draft would be created, so the write fails before store.json
  // itself is replaced.
  std::filesystem::create_directories(file.string() + ".new/held");
  Store::Set("key", "new");
  EXPECT_FALSE(Store::Flush());
  // One failure gives one report, and it names the final file, not the draft that was in the way.
  EXPECT_EQ(reports, std::vector{file});
  // Loading drops the unsaved "new" from memory, so the next line sees what the disk holds.
  Store::Load();
  EXPECT_EQ(Store::Get("key"), "old");
}

// What is on the disk, read without waiting for the writes in turn.
std::string onDisk(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, since nothing is then put into the stream.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(StorageTest, WritesInTurnLandInTheOrderAskedAndEachOfThemLands) {
  const auto a = folder.Path() / "a", b = folder.Path() / "b", held = folder.Path() / "held";
  std::vector<std::string> written;
  // This runs on the writing thread and fills the list there, so the test compares the list only
  // after WaitForWrites.
  const Files::Writing noting = [&](const std::filesystem::path& path, std::string_view bytes) {
    written.push_back(path.filename().string() + "=" + std::string(bytes));
    return Files::WriteQuietly(path, bytes);
  };
  // The first write holds the writer until the others are all handed over.
  std::promise<void> handedOver;
  // share() gives a future that can be copied together with the lambda, which a plain std::future
  // cannot.
  Files::WriteInTurn(held, "", {}, [&, wait = handedOver.get_future().share()](auto& path, auto bytes) {
    wait.wait();
    return noting(path, bytes);
  });
  // A failed write would add nothing, so 4 at the end means that the four writes asked with this
  // callback succeeded.
  int answers = 0;
  const auto answer = [&](bool isWritten) { answers += isWritten; };
  // Path a is asked for three times with b in between: writes to the same path must not be merged,
  // nor may b be moved.
  for (const auto& [path, text] : {std::pair{a, "1"}, {b, "x"}, {a, "2"}, {a, "3"}}) {
    Files::WriteInTurn(path, text, answer, noting);
  }
  // The generation before the newest is the store's write before it, however many wait.
  for (const char* value : {"one", "two", "three"}) {
    Store::Set("key", value);
    Store::FlushInTurn();
  }
  handedOver.set_value();
  // Read has to wait for the queued writes to this path, otherwise it could return "1", "2" or
  // nothing.
  EXPECT_EQ(Files::Read(a), "3");
  Files::WaitForWrites();
  // The three writes of the store do not pass through the noting function, so they are missing
  // from this list.
  EXPECT_EQ(written, (std::vector<std::string>{"held=", "a=1", "b=x", "a=2", "a=3"}));
  EXPECT_EQ(answers, 4);
  Store::Load();
  EXPECT_EQ(Store::Get("key"), "three");
  EXPECT_EQ(Store::Found(Store::Generation::Previous, "key"), "two");
}

TEST_F(StorageTest, AWriteInTurnThatFailsIsToldOnTheMainThreadAndItsChangesStayPending) {
  save("old");
  std::vector<std::thread::id> reports;
  Files::OnWriteFailed().Add(
      [&](const std::filesystem::path&) { reports.push_back(std::this_thread::get_id()); });
  const auto blocker = file.string() + ".new/held";
  std::filesystem::create_directories(blocker);
  Store::Set("key", "new");
  Store::FlushInTurn();
  // The writer may have failed by now, but the report is held back until this thread waits for the
  // writes.
  EXPECT_TRUE(reports.empty());
  Files::WaitForWrites();
  EXPECT_EQ(reports, std::vector{std::this_thread::get_id()});
  EXPECT_EQ(Files::LastWriteError(), std::errc::is_a_directory);
  EXPECT_THAT(onDisk(file), testing::HasSubstr("old"));

  std::filesystem::remove_all(file.string() + ".new");
  // Nothing is set again before this call, so "new" can reach the disk only if the failed write
  // left the change pending.
  EXPECT_TRUE(Store::Flush());
  EXPECT_THAT(onDisk(file), testing::HasSubstr("new"));
}

// Flush answers for what is on the disk, and a write in turn that fails while it waits is not written.
TEST_F(StorageTest, AFlushAfterAWriteInTurnThatFailsTellsOfTheFailure) {
  save("old");
  std::filesystem::create_directories(file.string() + ".new/held");
  Store::Set("key", "new");
  Store::FlushInTurn();
  // The folder still blocks the draft here, so writing once more does not help and the answer has
  // to be false.
  EXPECT_FALSE(Store::Flush());
  EXPECT_THAT(onDisk(file), testing::HasSubstr("old"));
  std::filesystem::remove_all(file.string() + ".new");
  EXPECT_TRUE(Store::Flush());
  EXPECT_THAT(onDisk(file), testing::HasSubstr("new"));
}

TEST_F(StorageTest, GoingToTheBackgroundAndLettingGoOfTheFolderWaitForTheWrites) {
  const Files::Writing slowly = [](const std::filesystem::path& path, std::string_view bytes) {
    // The delay makes a missing wait visible: without one, the check after end() would find no
    // file yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Files::WriteQuietly(path, bytes);
  };
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"background", [] { Application::SetInBackground(true); }},
      {"release", [] { Files::Release(); }},
  };
  for (const auto& [name, end] : ends) {
    Files::Open(folder.Path());
    Files::WriteInTurn(folder.Path() / name, name, {}, slowly);
    end();
    // Files::Read would wait for the writer itself and so hide that end() did not.
    EXPECT_EQ(onDisk(folder.Path() / name), name);
    Application::SetInBackground(false);
  }
  Files::Open(folder.Path());
}

TEST_F(StorageTest, AWriteNeverGoesThroughALinkPlantedAtItsDraft) {
  TemporaryFolder outside;
  const auto victim = outside.Path() / "victim", missing = outside.Path() / "missing";
  Files::Write(victim, "mine");
  save("old");
  // These are the drafts of the store, of its previous generation and of an ordinary file; a write
  // that followed one of the links would overwrite "mine".
  for (const char* draft : {"store.json.new", "store.previous.new", "Config.data.new"}) {
    std::filesystem::create_symlink(victim, folder.Path() / draft);
  }

  save("new");
  EXPECT_TRUE(Files::Write(folder.Path() / "Config.data", "10"));
  EXPECT_EQ(Files::Read(victim), "mine");
  Store::Load();
  EXPECT_EQ(Store::Get("key"), "new");

  TemporaryFolder another;
  // The link points at nothing, so opening the lock through it would create the file, which the
  // check for the missing file would reveal.
  std::filesystem::create_symlink(missing, another.Path() / "lock");
  try {
    Files::Open(another.Path());
    ADD_FAILURE() << "a link at the lock was followed";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr((another.Path() / "lock").string() + ": it is a link"));
  }
  EXPECT_FALSE(Files::Exists(missing));
  Files::Open(folder.Path());
}

// lstat looks at a link itself and not at its target. Failure gives 0, which matches none of the
// expected modes.
mode_t modeOf(const std::filesystem::path& path) {
  struct stat status{};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_F(StorageTest, WhatTheGameMakesIsForThePlayerAloneWhateverTheUmask) {
  // The last mask is the hard one: mkdir with 0700 would leave 0500 and a file made with 0600
  // would get 0400, so the modes cannot be left to the creating call.
  for (mode_t mask : {0000, 0022, 0277}) {
    TemporaryFolder base;
    const mode_t before = ::umask(mask);
    const auto chosen = base.Path() / "made" / "here";
    Files::Open(chosen);
    // Two saves after this load are needed for store.previous.json to exist as well.
    Store::Load();
    save("one");
    save("two");
    Files::Write(chosen / "packages/7/art/page", "x");
    Files::Write(chosen / "Config.data", "{");
    Files::KeepDamaged(chosen / "Config.data");
    ::umask(before);

    for (const auto& made : {base.Path() / "made", chosen, chosen / "packages", chosen / "packages/7/art"}) {
      EXPECT_EQ(modeOf(made), 0700) << made << " under the umask " << mask;
    }
    for (const char* name :
         {"lock", "store.json", "store.previous.json", "packages/7/art/page", "Config.data.damaged-1"}) {
      EXPECT_EQ(modeOf(chosen / name), 0600) << name << " under the umask " << mask;
    }
  }

  // A folder that the player made keeps its mode, and may be a link.
  TemporaryFolder player;
  std::filesystem::permissions(player.Path(), std::filesystem::perms(0755));
  std::filesystem::create_symlink(player.Path(), folder.Path() / "shortcut");
  // A link is accepted as the data folder itself, in contrast to links found inside it, which the
  // next test refuses.
  Files::Open(folder.Path() / "shortcut");
  EXPECT_TRUE(Files::Write(folder.Path() / "shortcut/cloud/cloud.json", "{}"));
  EXPECT_EQ(modeOf(player.Path()), 0755);
  EXPECT_EQ(modeOf(player.Path() / "cloud"), 0700);
  Files::Open(folder.Path());
}

TEST_F(StorageTest, NoFolderOfTheGamesIsMadeThroughALinkPlantedInIt) {
  TemporaryFolder outside;
  std::filesystem::create_symlink(outside.Path(), folder.Path() / "packages");
  std::filesystem::create_symlink(outside.Path(), folder.Path() / "Backups");
  EXPECT_FALSE(Files::Write(folder.Path() / "packages/7/news/today", "x"));
  EXPECT_FALSE(NewFile(folder.Path() / "packages/7/tables/Beast").Commit());
  EXPECT_FALSE(Files::MakeFolder(folder.Path() / "Backups/0"));
  EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
  // A folder without a link in its way is still made, so the refusals above come from the links.
  EXPECT_TRUE(Files::Write(folder.Path() / "cloud/cloud.json", "{}"));
}

TEST(DataFolder, FollowsTheBaseDirectoryRulesWhereverTheGameIsStarted) {
  // The string copies the path, because a later getpwuid call may overwrite the buffer it points
  // into.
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
  // A data path that is relative, empty or unset is ignored in favour of the home folder, and a
  // home that is relative or unset gives way to the account's. So "data" with "me" ends in the
  // account's folder.
  for (const auto& [data, home, expected] : cases) {
    data ? ::setenv("XDG_DATA_HOME", data, 1) : ::unsetenv("XDG_DATA_HOME");
    home ? ::setenv("HOME", home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(Files::DefaultFolder(), expected) << (data ? data : "none") << ", " << (home ? home : "none");
  }
}

TEST_F(StorageTest, OnlyPlainFilesAreRead) {
  const auto pipe = folder.Path() / "pipe";
  // Nobody writes into this pipe, so an ordinary blocking open for reading would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(Files::Read(pipe));
  EXPECT_FALSE(Files::Read(folder.Path()));
  EXPECT_FALSE(Files::Read(folder.Path() / "none"));
}

TEST_F(StorageTest, SettingsOverrideSingleMembersAndRefuseMistakes) {
  Settings::Override({{"developer", true}});
  EXPECT_TRUE(Settings::Flag("developer"));
  // The override named another member, so this one keeps its default.
  EXPECT_EQ(Settings::Number("channel"), 1);
  const std::string bottomless =
      R"({"studio_networks": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  // In turn: broken JSON, no object, an unknown name, a wrong type, a number too large for an int,
  // a wrong type further down, and nesting too deep to parse recursively.
  for (const char* text : {"{", "[]", R"({"chanel": 15})", R"({"channel": "15"})", R"({"channel": 1e30})",
                           R"({"addresses": {"dateSites": [1]}})", bottomless.c_str()}) {
    Files::Write(file, text);
    EXPECT_THROW(Settings::OverrideFromFile(file), std::runtime_error) << text;
  }
}

}  // namespace
