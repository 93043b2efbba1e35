/*
 * Feeds damaged indexes and pages to the package checks and compares the message of the
 * std::runtime_error they throw. The art check reads its files through a callback, so a test can
 * swap a file's bytes in memory and leave the package itself alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/Audio.h"
#include "engine/package/Package.h"
#include "engine/render/ArtIndex.h"
#include "support/DrawingTest.h"

namespace {

using namespace engine;

// The art as the checks of a downloaded package read it, with some files changed.
class ArtCheck : public DrawingTest {
 protected:
  // Gives the error's message, or an empty string when the check passes; an exception of another
  // type escapes and fails the test.
  std::string check() {
    try {
      ArtIndex::Check(
          [&](const std::string& name) {
            return changed.contains(name) ? changed[name] : Package::Read(name);
          },
          [](const std::string&) { return false; });
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  std::map<std::string, std::string> changed;
  const std::string page = Package::Read("art/test/0.page");
};

TEST_F(ArtCheck, DamagedArtIsNamedInPlainWords) {
  EXPECT_EQ(check(), "");
  // A wrong type in valid JSON, JSON cut short, and an empty file must all read the same to the
  // user.
  for (const std::string& index : {std::string("{\"sprites\": 7}"), std::string("{"), std::string()}) {
    changed["art/index.json"] = index;
    EXPECT_EQ(check(), "the asset package's art/index.json is damaged") << index;
  }
  // Without this the damaged index would still be in place while the pages are tried.
  changed.clear();
  // Cut in half, one byte too long, and cut to a few bytes.
  for (const std::string& damaged : {page.substr(0, page.size() / 2), page + "x", page.substr(0, 6)}) {
    changed["art/test/0.page"] = damaged;
    EXPECT_EQ(check(), "the asset package's art/test/0.page is damaged");
  }
}

TEST(SoundIndex, ADamagedListOfSoundsIsNamedInPlainWords) {
  EXPECT_NO_THROW(AudioClip::CheckIndex(Package::Read(AudioClip::kIndexFile)));
  for (const char* index : {"{", "[1]", "{\"a\": \"b\"}"}) {
    try {
      AudioClip::CheckIndex(index);
      // Reached when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << index;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "the asset package's sounds/index.json is damaged");
    }
  }
}

}  // namespace
