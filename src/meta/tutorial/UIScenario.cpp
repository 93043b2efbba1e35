/*
 * Holds the staging tools that the tutorial's episodes share. PlayNext stores the progress and
 * hands over to the master, and the Befor... methods bring the screen to the state an episode
 * expects. Their one-time part is guarded by flags on the UITutorial object, not on the episode,
 * so consecutive episodes of one stage do not reset each other's screen. The lobby is moved by
 * changing the anchors of LobbyAreaRect, one edge at a time.
 */
#include "meta/tutorial/UIScenario.h"

#include "core/GameHost.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "meta/tutorial/UITutorial.h"
#include "meta/tutorial/UITutorialLockGauge.h"

using namespace engine;

namespace {

// Far enough beyond the screen to take the terrace and the main menu out of sight.
constexpr float kAboveScreen = 1.3f, kBelowScreen = -0.3f;

}  // namespace

Ref<SubScene_Lobby> UIScenario::Bind() { return LobbyRuler::LobbyBind(); }
Ref<UITutorial> UIScenario::Master() { return Bind()->Tutorial; }

// By default an episode lasts a single frame.
Routine UIScenario::Film() { co_await NextFrame(); }

void UIScenario::PlayNext(eTutorial next) {
  UserProperty::Tutorial = static_cast<int>(next);
  Master()->StartScenario(next);
}

void UIScenario::setTouchPads(bool enabled) {
  for (const auto& pad : Master()->TouchPads) pad->SetEnabled(enabled);
}

void UIScenario::SetCreatorPos() {
  constexpr float kHeight = 20;
  const auto creator = Bind()->BeastCreator;
  // Only the height is fixed at 20; x stays where the creator already is.
  creator->PutAt({creator->Host()->Position().x, kHeight});
}

Routine UIScenario::FadeInTarget(Ref<Image> image, std::function<bool()> cutShort) {
  constexpr float kSpeed = 1.5f, kAsGoodAsOpaque = 0.99f;

  image->Color = kWhite.WithAlpha(0);
  image->Host()->SetActive(true);
  // An empty cutShort is tested before it is called. At 1.5 per second the fade takes about 0.66
  // s.
  while (image->Color.a < kAsGoodAsOpaque && !(cutShort && cutShort())) {
    co_await NextFrame();
    image->Color.a += Clock::RealDelta() * kSpeed;
  }
  image->Color.a = 1;
}

void UIScenario::setLobbyTop(float share) {
  const auto area = Bind()->LobbyAreaRect;
  // The lower corner and the upper x are passed back unchanged, so just the top edge moves.
  area->SetAnchors(area->AnchorMin(), {area->AnchorMax().x, share});
}

void UIScenario::setLobbyBottom(float share) {
  const auto area = Bind()->LobbyAreaRect;
  area->SetAnchors({area->AnchorMin().x, share}, area->AnchorMax());
}

void UIScenario::setLevelUpEnabled(int beastID, bool enabled) {
  // The row's own look for it, so that a button held shut by a lesson does not look ready to tap.
  const auto row = GameHost::LobbyRuler->LevelBeast->ItemDic.At(beastID);
  if (enabled) {
    row->SetEnableLevelButton();
  } else {
    row->SetDisableLevelButton();
  }
}

void UIScenario::hideGuides() {
  const UITutorial& master = *Master();
  // FloorTutorial and UpperScreenMask are left out because BeforBattleInit needs them visible;
  // hideAllProps takes those as well.
  for (const auto& prop : {master.Arrow, master.ArrowHold, master.ArrowMove->Host(), master.DragHand,
                           master.Circle->Host(), master.IntroAni->Host(), master.LockGauge->Host()}) {
    prop->SetActive(false);
  }
}

void UIScenario::hideAllProps() {
  hideGuides();
  Master()->FloorTutorial->SetActive(false);
  Master()->UpperScreenMask->Host()->SetActive(false);
}

void UIScenario::BeforBattleInit() {
  UITutorial& master = *Master();
  DisableTouchPads();
  // std::exchange sets the flag and returns its old value, so the staging below runs on the first
  // call and later ones just switch the pads off.
  if (std::exchange(master.FlagInitBeforeBattle, true)) return;

  master.BeastCreator->SetEnabled(false);
  // The tutorial's floor takes the real one's place before the lobby's edges move, and the real
  // floor is hidden below.
  master.FloorTutorial->SetPosition(Bind()->FloorMesh->Position());
  setLobbyBottom(kBelowScreen);
  setLobbyTop(kAboveScreen);
  hideGuides();
  master.FloorTutorial->SetActive(true);
  master.UpperScreenMask->Host()->SetActive(true);
  Bind()->Floor->SetActive(false);
}

void UIScenario::BeforMainMenuInit() {
  DisableTouchPads();
  if (std::exchange(Master()->FlagInitBeforeMainMenu, true)) return;
  // The top edge is left alone here, because by this stage the battle band is already uncovered.
  setLobbyBottom(kBelowScreen);
  hideAllProps();
}

void UIScenario::BeforLevelUpInit() {
  DisableTouchPads();
  if (!std::exchange(Master()->FlagInitBeforeLevelUp, true)) hideAllProps();
}

void UIScenario::BeforReturnToLobbyInit() {
  DisableTouchPads();
  // This stands outside the flag's guard, so both level buttons are shut on each call.
  // UIScenarioReturnToLobby::Film opens them again.
  for (int beastID : {kFirstBeast, kSecondBeast}) setLevelUpEnabled(beastID, false);
  if (!std::exchange(Master()->FlagInitReturnToLobby, true)) hideAllProps();
}
