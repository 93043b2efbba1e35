// Commands that know the game's pages.
#include "core/App.h"
#include "data/UserProperty.h"
#include "drive/Commands.h"
#include "drive/Targets.h"

namespace drive {
namespace {

void enterWorld(Driver& driver, const Arguments&, Json&) {
  constexpr double kPatience = 60;
  constexpr auto kStartButton = "StartButton";

  auto inWorld = [] { return App::Instance()->CurrentScene == eScene::World; };
  if (inWorld()) return;
  // As a player would, says yes to whatever the load has to tell.
  auto isTitleReady = [&driver] {
    if (!UserProperty::IsLoadProcessFinished && IsReady("Buttons/Right")) driver.Tap(Locate("Buttons/Right"));
    return IsReady(kStartButton);
  };
  driver.WaitUntil(isTitleReady, kPatience, "the title's start button");
  driver.Tap(Locate(kStartButton));
  driver.WaitUntil(inWorld, kPatience, "the world");
}

constexpr Command kCommands[] = {
    {"world", "",
     "answers the load's notices, taps the title's start button and runs to the first playable frame",
     enterWorld},
};

}  // namespace

std::span<const Command> WorldCommands() { return kCommands; }

}  // namespace drive
