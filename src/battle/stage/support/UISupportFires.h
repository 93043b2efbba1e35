// The battle's support buttons: a fire strike, a healer, an attacker and, still hidden, invincibility. Each
// has a cool-down that follows the calendar. SupportFireHandler answers them.
#pragma once

#include <array>

#include "data/Broadcaster.h"
#include "data/eBattleItem.h"
#include "data/eCoolTime.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Slider;
}  // namespace engine
class FXDestroySelf;

ENUM(eSupportFire, DropFire, Healer, Attacker);

// A button's picture, which turns grey and fills up again as it cools down. It needs a slider beside it.
class UISupportFireCoolTime : public engine::Component {
 public:
  Ref<engine::Image> Fill;

  void Initialize(eCoolTime type, Action onFinish);
  // Starts a whole new cool-down, and saves unless the game is only just loading.
  void StartCoolTime(bool initialize);

  // Not a routine, which would die while the ending hides the battle.
  void OnUpdate() override;

 private:
  eCoolTime coolTimeType = eCoolTime::BattleAssistA;
  Ref<engine::Slider> slider;
  Action onFinishCoolTime;
  bool isCooling = false;
};

class UISupportFires : public engine::Component {
 public:
  static constexpr int kButtonCount = 4;
  template <class T>
  using PerButton = std::array<Ref<T>, kButtonCount>;

  // A button unlocks together with the upgrade that strengthens it.
  static constexpr std::pair<eBattleItem, eSupportFire> kUpgrades[] = {
      {eBattleItem::GoldSupportPowerA, eSupportFire::DropFire},
      {eBattleItem::GoldSupportPowerB, eSupportFire::Healer},
      {eBattleItem::GoldSupportPowerC, eSupportFire::Attacker}};

  // Each in a parent of its own, which is shown once it is unlocked.
  PerButton<engine::Button> Buttons;
  // Plays while the button is ready.
  PerButton<engine::ParticleSystem> EnableFX;
  // Plays once, when it is unlocked.
  PerButton<FXDestroySelf> EmphasisFX;
  PerButton<Object> CoolTimeHandlerObjs;

  void SetActiveButtons(eSupportFire type, bool isActive, bool activeEmphasis);
  bool IsButtonShown(eSupportFire type) const;
  // Locks the buttons whose cool-down had not ended when the game was closed.
  void SetStateByLoad();

  static bool IsUsableInvincibility();
  void CheckInvincibilityButton();

  Broadcaster<>& OnClickSupportFire1Broadcaster() { return onClickMICs[0].Broadcaster(); }
  Broadcaster<>& OnClickSupportFire2Broadcaster() { return onClickMICs[1].Broadcaster(); }
  Broadcaster<>& OnClickSupportFire3Broadcaster() { return onClickMICs[2].Broadcaster(); }
  Broadcaster<>& OnClickSupportFire4Broadcaster() { return onClickMICs[3].Broadcaster(); }
  // After any of them.
  Broadcaster<>& OnClickSupportFire() { return onClickSupportFireMIC.Broadcaster(); }

 private:
  static constexpr int kInvincibility = 3;

  // Acts only the first time.
  void Initialize();
  void press(int button);
  void startCooling(int button, bool isLoading);
  void finishCooling(int button);
  void showReady(int button);

  PerButton<UISupportFireCoolTime> uiCoolTimeHandler;
  std::array<bool, kButtonCount> isClicked{};
  std::array<Broadcaster<>::MIC, kButtonCount> onClickMICs;
  Broadcaster<>::MIC onClickSupportFireMIC;
  bool isIntialized = false;
};
