/*
 * Answers the automatic player's questions from the game's live state, and keeps no copy between
 * calls. Rules, Screens and Lobby are the way in for the rest, and they follow their pointers
 * unchecked. The game host and the lobby must therefore exist before anything here is asked.
 */
#include "drive/autoplay/Sight.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/MainMenuTabs.h"

namespace drive {

const GameData& Rules() { return *GameHost::GameDB; }
const LobbyRuler& Screens() { return *GameHost::LobbyRuler; }
const SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }

bool IsUnlocked(const Feature& feature) { return UserProperty::AccountLevel >= feature.level; }

bool IsEndingOn() {
  return App::Instance()->Ending || Lobby().EndingCurtainWhite->Host()->ActiveSelf() ||
         Lobby().EndingCurtainBlack->Host()->ActiveSelf();
}

int GradeOf(int beastID) { return Rules().BeastDic.At(beastID).Grade; }

// Upgrade level 0 is grade 1.
int CreatorGrade() { return 1 + UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade); }

int BestFieldedGrade() {
  int grade = 0;
  for (const auto& [lane, beast] : UserProperty::BeastSlots) grade = std::max(grade, GradeOf(beast->ID));
  return grade;
}

std::vector<Ref<BeastSpirit>> PenBeasts() {
  // This is a copy, so the erasing and sorting leave the game's own list as it was.
  auto beasts = Screens().Babies;
  std::erase_if(beasts, [](const auto& beast) { return !beast->IsFreeToMerge(); });
  std::ranges::stable_sort(beasts, {}, &BeastSpirit::ID);
  return beasts;
}

}  // namespace drive
