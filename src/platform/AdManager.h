// The one door through which the game reaches adverts, analytics, the cloud archive and purchases.
#pragma once

#include <memory>
#include <string>

#include "core/ManagedSingleton.h"
#include "engine/base/Enum.h"
#include "platform/KVItems.h"
#include "platform/archive/CloudArchiveResults.h"

namespace Nimbra {
class IWXGameClubBtn;
}

namespace ADServiceComponent {
enum class eRewardVideoResult { UNKNOWN, PLAY_COMPLETE, FAIL_LOAD, SOLD_OUT };
}
using ADServiceComponent::eRewardVideoResult;

namespace KestruneTools {

class AdManager : public ManagedSingleton<AdManager> {
 public:
  // The panel on screen. Its name is what analytics receive.
  NESTED_ENUM(SceneName, main, adandon_panel, monster_study, produce_study, fight_study, invention, task,
              monster_illustrated, enemy_illustrated, shop_panel, resources_panel, ad_panel, none);

  struct Config {
    bool EnableIOSIAP = false;
  };

  static constexpr char CloudArchieve[] = "NIMBRASDK_CLOUDARCHIEVE";
  static constexpr char LocalArchieveVersion[] = "LocalArchieveVersion";

  Config config;
  // The game time at which the current stage began.
  float currentTime = 0;

  SceneName CurrentScene() const { return currentScene; }
  void SetCurrentScene(SceneName scene);

  // When no video is ready neither action is ever called. Otherwise exactly one is, perhaps before this
  // returns.
  void ShowVideo(Action onComplete, Action onFail = {});
  bool HasVideo() const;
  void ShowInter();
  bool HasInter() const;
  void ShowBanner(bool isShow);
  bool HasMoreGame() const;
  void OpenMoreGame();
  void ShowGameClubBtn(bool isShow);

  void ReportEvent(const std::string& eventName, const std::string& field, int value);
  void ReportEvent(const std::string& eventName, const std::string& field, float value);
  void ReportEvent(const std::string& eventName, const std::string& field, const std::string& value);
  void ReportEvent(const std::string& eventName, const KVItems& items);

  void SetCloudArchieve(const std::string& key, int64_t version, const std::string& content);
  void UploadCloudArchieve();
  void LoadCloudArchieve(const std::string& key, Nimbra::Answer<CloudArchiveGetDateResult> success,
                         Nimbra::Failure fail);

  // Takes the publisher's store id. The outcome arrives at NimbraSdkPayResult.
  void RequestIAP(const std::string& productId);
  void ShareApp(const std::string& title, const std::string& uri, Action success = {});

  static int64_t GetTimeStamp();

  void OnCreated() override;
  void OnUpdate() override;

 private:
  engine::Routine requestConfig();
  void report(const std::string& eventName, const std::string& field, const auto& value);

  SceneName currentScene = SceneName::none;
  bool firstTouch = false;
  std::shared_ptr<Nimbra::IWXGameClubBtn> gameClubBtn;
};

}  // namespace KestruneTools

using KestruneTools::AdManager;
