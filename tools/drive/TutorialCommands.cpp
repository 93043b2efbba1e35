// Plays the tutorial as a new player would: by following its guides with a finger.
#include <nlohmann/json.hpp>

#include "core/App.h"
#include "data/UserProperty.h"
#include "drive/Commands.h"
#include "drive/Targets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/tutorial/UITutorial.h"

namespace drive {
namespace {

// The button that closes whichever window or popup is in the way, if there is one.
Ref<Object> FindAnswer() {
  for (const Sighting& each : Touchables()) {
    const auto button = each.object->Get<engine::Button>();
    const bool isAnswer =
        each.object->Name == "Okay" || each.object->Name == "Right" || each.object->Name == "Close";
    if (isAnswer && button && button->Interactable) return each.object;
  }
  return nullptr;
}

// Waits for the hand's next stroke, puts a finger where it presses, goes along with it and lets go where it
// does.
void followHand(Driver& driver, const UITutorial& tutorial) {
  constexpr double kStroke = 5;

  const auto hand = tutorial.DragHand;
  const auto fingertip = [&] { return App::Instance()->LobbyCamera->WorldToScreen(hand->Position()); };
  const auto shown = [&] { return hand && hand->ActiveSelf(); };
  driver.WaitUntil([&] { return !shown(); }, kStroke, "the end of the hand's stroke");
  driver.WaitUntil(shown, kStroke, "the hand's next stroke");
  driver.Press(fingertip());
  while (shown()) {
    driver.Frames();
    if (shown()) driver.Move(fingertip());
  }
  driver.Release();
}

// Does what is asked for at this moment, if anything is.
void FollowGuide(Driver& driver) {
  const auto lobby = LobbyRuler::LobbyBind();
  const UITutorial& tutorial = *lobby->Tutorial;
  const auto onScreen = [](Ref<Object> object) {
    return App::Instance()->LobbyCamera->WorldToScreen(object->Position());
  };

  if (const auto answer = FindAnswer()) return driver.Tap(Locate(answer));
  if (!tutorial.Circle->Host()->ActiveInHierarchy()) return;

  const Vec2 marked = onScreen(tutorial.Circle->Host());
  switch (static_cast<eTutorial>(UserProperty::Tutorial)) {
    case eTutorial::LearnUnion:
    case eTutorial::LearnSlot:
      return followHand(driver, tutorial);
    default:
      if (tutorial.Arrow->ActiveSelf()) driver.Tap(marked);
  }
}

void playTutorial(Driver& driver, const Arguments& arguments, Json& answer) {
  constexpr double kPatience = 120, kReaction = 0.25;

  if (App::Instance()->CurrentScene != eScene::World) throw std::runtime_error("not in the world yet");
  const double goal = arguments.empty() ? static_cast<int>(eTutorial::LastEpisode) : NumberFrom(arguments[0]);
  const double start = engine::Clock::RealTime();
  while (UserProperty::IsOnTutorial() && UserProperty::Tutorial < goal) {
    if (engine::Clock::RealTime() - start > kPatience) {
      throw std::runtime_error("stuck in episode " + std::to_string(UserProperty::Tutorial));
    }
    FollowGuide(driver);
    driver.Wait(kReaction);
  }
  answer["seconds"] = engine::Clock::RealTime() - start;
}

constexpr Command kCommands[] = {
    {"tutorial", "[EPISODE]", "plays the tutorial by touch, to its end or until that episode begins",
     playTutorial},
};

}  // namespace

std::span<const Command> TutorialCommands() { return kCommands; }

}  // namespace drive
