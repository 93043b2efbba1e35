// The running game on a disk that lets it down, and a start among damaged files.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "data/UserProperty.h"
#include "data/save/SaveText.h"
#include "engine/storage/Store.h"
#include "support/Installation.h"
#include "support/PlayTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Store;

// Stage 7 is the mark for both kinds of test: the failing disk waits for stage 9, two further on,
// and the damaged files must not throw the player back below 7.
const Json kPlayer{
    {"Property_Tutorial", 2000},
    {"Score_CurrentStage", 7},
    {"Score_MaxClearStage", 6},
    {"Beast_BeastSlots", {{"0", {{"Serial", 100}, {"ID", 1000090}, {"IsLock", false}, {"Stamina", 1e9}}}}}};

// Even root then has to keep to a file's permissions.
void GiveUpPrivileges() {
  // A pid of 0 means the calling thread, and the zeroed sets drop every capability. Threads that
  // already run keep theirs.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

// Writes then break off as they do on a full disk.
void LimitFileSize(rlim_t bytes) {
  // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers the soft limit alone. The hard one stays, so a later call with RLIM_INFINITY can raise
  // the soft limit back up to it.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

class FailingDisk : public PlayTest {
 protected:
  void SetWritable(bool isWritable) const {
    // Root may write to a folder whatever its mode says, so without this the change would have no
    // effect.
    GiveUpPrivileges();
    fs::permissions(folder.Path(), fs::perms::owner_write,
                    isWritable ? fs::perm_options::add : fs::perm_options::remove);
  }

  // The player is told and plays on, the old save stays whole, and the first save that can be written is.
  void PlayThrough(const Action& breakDisk, const Action& mendDisk, const std::string& warning) {
    Files::Write(folder.Path() / "start.json", kPlayer.dump());
    Launch({.launch = {.dataDir = folder.Path(), .save = folder.Path() / "start.json"}});
    Play("world\n away 1");
    // Taken after a first save and before the disk breaks, as the state that has to survive.
    const auto oldStore = Files::Read(storeFile);

    breakDisk();
    Play("until-text \"" + warning + "\" 120");
    Game().WaitUntil([] { return UserProperty::CurrentStage >= 9; }, 120, "two more stages");
    Play("away 1");
    // The failed saves must not have touched the file, not even in part.
    EXPECT_EQ(Files::Read(storeFile), oldStore);

    mendDisk();
    Play("away 1");
    // Reads the file again, so that the check sees what reached the disk and not what is still in
    // memory.
    Store::Load();
    EXPECT_GE(
        Json::parse(save::getDecryptData(Store::Get(UserProperty::SAVE_KEY)).value())["Score_CurrentStage"],
        9);
  }

  engine::TemporaryFolder folder;
  const fs::path storeFile = folder.Path() / "store.json";
};

TEST_F(FailingDisk, IsFull) {
  // Files can grow to 1000 bytes and no further, so a save breaks off part way.
  PlayThrough([] { LimitFileSize(1000); }, [] { LimitFileSize(RLIM_INFINITY); },
              "Could not save! Is the disk full?");
}

TEST_F(FailingDisk, TurnsReadOnly) {
  // A thread keeps the privileges it was started with, and the game's writer starts with the game.
  GiveUpPrivileges();
  PlayThrough([&] { SetWritable(false); }, [&] { SetWritable(true); },
              "Could not save! The game's folder cannot be written to.");
}

TEST_F(FailingDisk, IsReadOnlyAtLaunch) {
  Files::Open(folder.Path());
  SetWritable(false);
  // An existing folder and one that would have to be created inside it. Both have to fail at once
  // with the reason, rather than at the first save.
  for (const fs::path& place : {folder.Path(), folder.Path() / "new"}) {
    EXPECT_THAT([&] { Files::Open(place); },
                testing::ThrowsMessage<std::runtime_error>("cannot write to " + place.string() +
                                                           ": Permission denied"));
  }
  // Lets the temporary folder be cleared away afterwards.
  SetWritable(true);
}

TEST_F(FailingDisk, LosesNoStoreThatItCannotReadOrCopy) {
  Files::Open(folder.Path());
  Files::Write(storeFile, R"({"key": "precious"})");
  // The store can be neither read nor copied now. Renaming still works, since that needs rights on
  // the folder and not on the file.
  fs::permissions(storeFile, fs::perms::none);
  GiveUpPrivileges();
  Store::Load();
  EXPECT_TRUE(Store::WasLost());
  Store::Set("key", "new");
  // The new store is written beside the old one, which by then has to be out of the way.
  ASSERT_TRUE(Store::Flush());

  const fs::path kept = storeFile.string() + ".damaged-1";
  // The kept file still has no permissions, so the test has to grant itself reading first.
  fs::permissions(kept, fs::perms::owner_read);
  EXPECT_EQ(Files::Read(kept), R"({"key": "precious"})");
}

struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas given below cannot capture anything. Their argument
  // is the file's undamaged text.
  std::string (*apply)(const std::string& sound);
};

class DamagedFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, AreKeptWhileTheGameGoesOnFromTheSaveBefore) {
  // LocalVersion is damaged as well but left out here, so no copy of it is asked for.
  const auto kWritten = {"store.json", "Config.data", "Language.data", "game-services.json"};
  Installation game;
  game.Play("world\n away 1", game.Load(kPlayer));

  std::map<std::string, std::string> damaged;
  for (const char* name :
       {"store.json", "Config.data", "Language.data", "game-services.json", "LocalVersion"}) {
    // A file that the first run did not write gets a small JSON object to damage instead.
    damaged[name] = GetParam().apply(Files::Read(game.Folder() / name).value_or("{\"some\":1}"));
    Files::Write(game.Folder() / name, damaged[name]);
  }
  game.Play(R"(world
               expect /Score_CurrentStage >= 7
               until Services/Achievements
               tap Services/Achievements
               until StandInCard/Canvas/Panel/Close
               key Escape
               tap Option
               wait 1
               see Options
               key Escape)");

  for (const std::string name : kWritten) {
    // If the damaged text is still in place the game has not written over it, and nothing was
    // lost. Otherwise a copy has to exist.
    if (Files::Read(game.Folder() / name) == damaged[name]) continue;
    EXPECT_EQ(Files::Read(game.Folder() / (name + ".damaged-1")), damaged[name]) << name;
  }
}

// Noise gives its length of 8, because it begins with a zero byte that would otherwise end the
// string. Bottomless is well-formed JSON nested 200,000 deep, which would exhaust the stack of a
// reader that calls itself for each level.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFiles,
    testing::Values(
        Damage{"CutShort", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
        Damage{"Noise", [](const std::string&) { return std::string("\0\xff/../\n\xc3", 8); }},
        Damage{"Bottomless",
               [](const std::string&) { return std::string(200'000, '[') + std::string(200'000, ']'); }}),
    [](const auto& each) { return each.param.name; });

}  // namespace
