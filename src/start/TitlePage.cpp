#include "start/TitlePage.h"

#include "core/sound/SoundSystem.h"
#include "core/ui/SetUIBoundsForNotch.h"
#include "core/ui/UIService.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "platform/store/GameService.h"
#include "start/WorldPage.h"

using namespace engine;

TitlePage::TitlePage(Ref<App> app) : Page(app) {
  mainAsset.GetLoadObservable([this] { bindMainGUI(); });
}

void TitlePage::bindMainGUI() {
  Screen::Bars = {"PenGround", Color::Hex(0x7f8f81)};
  bind = mainAsset.Bind();
  bind->UICanvas->SetWorldCamera(app->LobbyCamera);
  app->UI->SetUIRatio();
  bind->UIBounds->SetUISafeArea();

  bind->StartButton->Host()->SetActive(false);
  bind->InitGO->SetActive(true);
  bind->BlackMask->Color = {0.05f, 0.05f, 0.05f, 1};
  bind->BlackMask->Host()->SetActive(true);
  app->UI->ClearBlackOutScreen();

  // The button goes with the scene, before this page does.
  Once(bind->StartButton->OnClick, [this] { onStartButton(); });
  run(gameInfoInit());
}

Routine TitlePage::gameInfoInit() {
  co_await NextFrame();
  app->GameService->Initialize();
  LetsGameBegin();
}

void TitlePage::LetsGameBegin() {
  app->CurrentScene = eScene::Title;
  app->ClearBackKeyHolds();
  run(StartIntroAnimation());
}

Routine TitlePage::StartIntroAnimation() {
  co_await WaitUntil([] { return UserProperty::IsLoadProcessFinished; });
  // Each step of the intro is seen when it is due, not at the frame after.
  co_await RealSecondsExactly(0.25f);
  bind->InitGO->SetActive(false);
  co_await RealSecondsExactly(0.1f);

  bind->BlackMask->Host()->SetActive(false);
  bind->IntroAni->SetBool("StartIntro", true);
  app->Sound->Bgm->Change("Title", 0);
  co_await RealSecondsExactly(0.25f);
  bind->StartButton->Host()->SetActive(true);
}

void TitlePage::onStartButton() {
  // Effects are muted until the world has loaded. Only this one gets through.
  auto& effects = *app->Sound->Fx;
  effects.Mute = false;
  effects.Play(eSFXType::UI, "Title_Start");
  effects.Mute = true;
  app->Sound->Bgm->Pause(0);

  OnDisposed().SubscribeOnce(mainAsset.GetUnloadObservable([app = app] { Open<WorldPage>(app); }));
}
