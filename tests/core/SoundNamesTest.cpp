// Asking for a sound that is not there throws, so a slip in a rarely heard name would break a rare moment.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "battle/actors/BeastSound.h"
#include "battle/actors/boss/BossSkillData.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "support/BattleTest.h"

namespace {

// The names that one statement can ask for. With a draw in it, its text is the stem of a numbered family.
std::vector<std::string> NamesIn(const std::string& statement) {
  // Group 1 is the literal's text, group 2 a placeholder at its end. The closing quote belongs to
  // the match, so the search resumes behind it and does not take the text between two literals for
  // a name.
  static const std::regex text(R"re("([^"{]+)(\{0?\})?")re"), draw(R"(Random::Range\((\d+), (\d+)\))");

  std::smatch range;
  const bool isDrawn = std::regex_search(statement, range, draw);
  std::vector<std::string> names;
  for (std::sregex_iterator found(statement.begin(), statement.end(), text), end; found != end; ++found) {
    const std::string stem = found->str(1);
    if (isDrawn) {
      // The upper bound is left out, as in the draw itself: a stem "Hit" with Random::Range(1, 4)
      // yields Hit1, Hit2 and Hit3.
      for (int i = std::stoi(range[1]); i < std::stoi(range[2]); ++i)
        names.push_back(stem + std::to_string(i));
    } else {
      // With a placeholder but no draw in the statement the range is unknown, so the first of the
      // family stands for the rest.
      names.push_back((*found)[2].matched ? stem + "1" : stem);
    }
  }
  return names;
}

TEST(SoundNames, ThoseInTheCodeAllExist) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR)) {
    if (!file.is_regular_file()) continue;
    const std::string code = engine::Files::Read(file).value();
    for (const char* call :
         {"PlayUISound(", "playOpeningSound(", "PlaySFX(", "Fx->Play(", "Bgm->Change(", "music().Change("}) {
      // A statement runs from the call to the next semicolon, so a draw or a second literal among
      // the arguments is seen as well. Starting again at at + 1 finds the later calls in the same
      // file.
      for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
        std::ranges::move(NamesIn(code.substr(at, code.find(';', at) - at)), std::back_inserter(names));
      }
    }
  }

  // Without this a scan that matched nothing would pass, since the loop below would have no names
  // to try.
  ASSERT_THAT(names, testing::IsSupersetOf({"BGM", "Lobby_Union4", "Battle_prop_exp03"}));
  for (const std::string& name : names) EXPECT_TRUE(engine::AudioClip::Find(name)) << name;
}

using BattleSoundNames = BattleTest;

TEST_F(BattleSoundNames, ThoseInTablesAllExist) {
  // Enough to hear each of three takes.
  constexpr int kDraws = 40;

  // Comes before GameHost's sounds and tables are dereferenced.
  StartAt(1);
  const BeastSound& voices = *GameHost::BeastSound;
  std::vector<std::string> names;
  const auto add = [&](const std::vector<std::string>& more) {
    std::ranges::copy(more, std::back_inserter(names));
  };

  for (const int id : GameHost::GameDB->BeastDic.Keys()) {
    add(voices.GetNormalAttackHitSFXName(id));
    // The hands take turns, so each gets 20 draws and the footsteps get 40. If three takes are
    // equally likely, a given one is missed in 20 draws about three times in ten thousand.
    for (int i = 0; i < kDraws; ++i) {
      EXPECT_NO_THROW(voices.PlayAttackSFX(id, static_cast<eAttackHand>(i % 2))) << id;
      EXPECT_NO_THROW(voices.PlayFootStepSFX(id)) << id;
    }
  }
  for (const auto skill : engine::EnumValues<eSkillType>()) {
    if (const SkillSoundSet* set = voices.GetSkillSoundSet(skill)) {
      add({set->SkillActiveFileName});
      add(set->SkillHitFileName);
    }
  }
  for (const auto type : engine::EnumValues<eProjectileType>()) {
    if (const ProjectileRes* res = (*GameHost::ProjectileResFactory)[type]) add(res->SoundFileNames);
  }
  for (const int boss : {4108301, 4109301, 4100301}) {
    for (const auto& [index, skill] : BossSkillDataManager::Instance().GetSkillDataSet(boss))
      add({skill.SFX});
  }
  // These families are spelled out by hand, so a new take has to be added here too.
  for (int take = 1; take <= 4; ++take) {
    add({fmt::format("Battle_Troop_Shoot{}", take), fmt::format("Battle_TroopB_Shoot{}", take)});
  }
  for (int i = 1; i <= 9; ++i) add({fmt::format("Battle_Firework_land_0{}", i)});

  // A table may leave a name empty to mean no sound, which the scan of the code above does not
  // allow.
  for (const std::string& name : names) EXPECT_TRUE(name.empty() || engine::AudioClip::Find(name)) << name;
}

}  // namespace
