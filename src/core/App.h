// The application object: the root of the first scene, alive for the whole run. It starts the game, and
// holds what every screen shares. What every screen shares is in App.cpp; the start-up and the ending work
// every floor, so their bodies are with the composition root, in start/AppStartUp.cpp and
// start/AppEnding.cpp.
//
// Nearly every file includes this one, so it only names what it holds: include the header of what you use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BackKeyStack.h"
#include "data/Broadcaster.h"
#include "data/eLang.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"

namespace engine {
class Camera;
class CanvasScaler;
class Raycaster;
}  // namespace engine

namespace Pellowick::Service {
class GameService;
class IAPSystem;
}  // namespace Pellowick::Service

class AppTimer;
class BeastElements;
class BossElements;
class CloudService;
class EditorApp;
class Ending;
class FXElements;
class GetCountryISO;
class LoadingCurtain;
class Localize;
class MapElements;
class ProjectilePlayerElements;
class SoundSystem;
class SpawnTemplateElements;
class UIElements;
class UIService;

ENUM(eScene, Lobby, Battle, World, Title, Initialize);

class App : public engine::Component {
 public:
  class Page;
  using Localize = ::Localize;

  struct BeastCompInfo {
    int BeastID = 0;
    Vec3 Pos{0};
  };

  // Throws unless exactly one is loaded.
  static Ref<App> Instance();
  // Loads the scene "App" beside a developer tool. The start-up then stops short of the title page.
  static void EditorMain(EditorApp* editor);

  // Short for Instance()->Sound->Fx->Play(eSFXType::UI, name).
  static void PlayUISound(const std::string& name);

  App();

  Ref<engine::Camera> BattleCamera;
  Ref<engine::Camera> LobbyCamera;
  Ref<SoundSystem> Sound;
  Ref<GetCountryISO> GetNativeInfo;
  Ref<UIService> UI;
  Ref<engine::Component> RatePopup;
  Ref<::AppTimer> AppTimer;
  Ref<::LoadingCurtain> LoadingCurtain;
  Ref<engine::CanvasScaler> LoadingCurtainCanvasScaler;

  std::shared_ptr<Pellowick::Service::IAPSystem> IAPSystem;
  std::shared_ptr<Pellowick::Service::GameService> GameService;
  std::shared_ptr<::CloudService> CloudService;

  // The catalogues, from the start-up on.
  ::FXElements* FXElements = nullptr;
  ::UIElements* UIElements = nullptr;
  ::BeastElements* BeastElements = nullptr;
  ::BossElements* BossElements = nullptr;
  ::MapElements* MapElements = nullptr;
  SpawnTemplateElements* SpawnElements = nullptr;
  ::ProjectilePlayerElements* ProjectilePlayerElements = nullptr;

  // Pages

  eScene CurrentScene = eScene::Initialize;
  std::shared_ptr<Page> CurrentPage;
  Action OnLobbyPageStarted = [] {};
  EditorApp* Editor = nullptr;
  // The consent windows set these, and the start-up waits for them.
  bool IsAgreedKR = false, IsAgreedEU = false;

  // The camera that draws the canvas of that sub-scene.
  Ref<engine::Camera> GetSceneCamera(std::string_view sceneName) const;
  // Reads the settings file into the player's state, the volumes, the frame rate and the screen saver.
  void ApplyUserSetting();

  // Language

  std::shared_ptr<Localize> Lang;
  // Each language's name for itself, in the order of the options window.
  Dictionary<eLang, std::string> LanguageWord;

  void ChangeLanguage(eLang language);
  Broadcaster<eLang>& OnChangeLang() { return onChangeLang.Broadcaster(); }

  // Time

  static DateTime CurrentTime() { return engine::Clock::UtcNow(); }
  // Since the last save that stamped its time.
  static TimeSpan LeaveTime();

  DateTime LastLootGoldTime;
  DateTime LastSeenInterstitialADTime;
  bool IsTimeInitialized = false;

  // Pause. Requests are counted, so pair them.

  bool IsPaused() const;
  // For routines in real time that must stand still in a pause. It costs no frame otherwise.
  static engine::Wait WhilePaused() {
    return engine::WaitUntil([app = Instance()] { return !app->IsPaused(); });
  }
  // This frame's real time, or 0 in a pause.
  static float UnpausedDelta() { return Instance()->IsPaused() ? 0 : engine::Clock::RealDelta(); }
  void RequestPauseGame();
  void RequestResumeGame();
  // Restores the game's speed unless a request is outstanding.
  void ResumeApp();
  void PauseApp();
  void RequestEndingPause();

  // The back key

  BackKeyStack BackKeyExecute;

  // The key is ignored while this is above 0.
  int RequestWaitBackkey() const { return backKeyHolds; }
  // Adds a hold and returns what lets it go. That acts once at most, and not after ClearBackKeyHolds().
  Action HoldBackKey();
  void ClearBackKeyHolds();

  // The ending

  Ref<::Ending> Ending;

  void StartEnding();
  void FinishEnding();

  // The network. When it is out of reach these warn the player and answer false.

  bool CheckNetwork();
  bool CheckNetwork(Action retry);
  void ShowNetworkWarning(Action retry);

  Broadcaster<BeastCompInfo>& OnBeastComposite() { return onBeastCompositeMIC.Broadcaster(); }
  Broadcaster<int>& OnNewBeastArrived() { return onNewBeastArrivedMIC.Broadcaster(); }

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The bodies that live with the composition root, which its constructor hands over.
  struct Steps {
    void (App::*Created)() = nullptr;
    engine::Routine (App::*StartEnding)() = nullptr;
    engine::Routine (App::*FinishEnding)() = nullptr;
  };

  void created();
  // Fills LanguageWord.
  void nameLanguages();
  void activated();
  engine::Routine operateSystem();
  engine::Routine InitializeElements();
  void loadGameData();
  engine::Routine ProcessAgreements();
  void main();
  engine::Routine InitializeUserProperty();
  // Shows the spinner for a second and then calls `retry`.
  void retrySoon(Action retry);

  void enterBackground();
  void returnFromBackground();
  void onBackKey();

  engine::Routine startEnding();
  engine::Routine finishEnding();

  Steps steps;
  bool isCorrectTable = false;
  int requestPauseGame = 0;
  int backKeyHolds = 0, backKeyClearings = 0;
  Action releaseEndingHold;
  // Switched off for the ending.
  std::vector<Ref<engine::Raycaster>> AllRaycasters;
  Broadcaster<BeastCompInfo>::MIC onBeastCompositeMIC;
  Broadcaster<int>::MIC onNewBeastArrivedMIC;
  Broadcaster<eLang>::MIC onChangeLang;
};
