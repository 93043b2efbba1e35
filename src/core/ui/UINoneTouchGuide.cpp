/*
 * Keeps a marker under the finger and turns its warning on outside a box chosen when the guide is
 * requested. RequestGuide sets that box and wakes the object, and OnUpdate then follows the finger
 * until the touch ends and switches it off.
 */
#include "core/ui/UINoneTouchGuide.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

void UINoneTouchGuide::OnStart() {
  lobbyCamera = App::Instance()->LobbyCamera;
  Host()->SetActive(false);
}

void UINoneTouchGuide::RequestGuide(Requestor requestor) {
  const auto& screen = *GameHost::GameScreen;
  const float side = screen.LobbyOffsetRight;
  switch (requestor) {
    case Requestor::Beast:
    case Requestor::SpiritIcon:
      Limit = {{-side, 0}, {side, screen.LobbyOffsetTop}};
      break;
    case Requestor::Creator:
    case Requestor::Equip:
      Limit = {{-side, screen.LobbyWorldOffsetFloorBottom}, {side, screen.LobbyWorldOffsetFloorTop}};
      break;
  }
  // The warning starts off, and the next OnUpdate decides it from the finger's place.
  Guide->SetActive(false);
  Host()->SetActive(true);
}

void UINoneTouchGuide::OnUpdate() {
  constexpr float kDepth = 10;

  const Vec2 finger = lobbyCamera->ScreenToWorld(Input::TouchPosition());
  Host()->SetPosition({finger, kDepth});
  Guide->SetActive(!Limit.Contains(finger));
  if (Input::TouchEnded()) Host()->SetActive(false);
}
