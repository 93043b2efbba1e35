/*
 * Turns a press on a support button into broadcasts and a cool-down, and frees the button once
 * that has run out. A press goes through startCooling to the button's UISupportFireCoolTime, which
 * asks UserProperty on its updates whether the time is up and then calls back into finishCooling.
 * isClicked is the lock between those two points. One index ties a button to its entries in the
 * per-button arrays and in kCoolTimes, so their orders must agree.
 */
#include "battle/stage/support/UISupportFires.h"

#include "battle/actors/GaugeBar.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/InGameAffect.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/fx/FXDestroySelf.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Scene_World.h"

namespace {

constexpr std::array kCoolTimes{eCoolTime::BattleAssistA, eCoolTime::BattleAssistB, eCoolTime::BattleAssistC,
                                eCoolTime::BattleAssistD};

// Both run from 0 to 1, and one half leaves the picture as it was drawn.
struct Shade {
  float chroma, brightness;
};
// SetShade doubles these: kReady becomes 1 and 1, kRefilling 0 and 1.2, kSpent 0 and 0.6.
constexpr Shade kReady{0.5f, 0.5f}, kRefilling{0, 0.6f}, kSpent{0, 0.3f};

void SetShade(Ref<engine::Image> image, Shade shade) {
  image->Material = GameHost::Bind->Battle->HUDMaterial;
  image->Material.Chroma = 2 * shade.chroma;
  image->Material.Brightness = 2 * shade.brightness;
}

}  // namespace

void UISupportFireCoolTime::Initialize(eCoolTime type, Action onFinish) {
  coolTimeType = type;
  onFinishCoolTime = std::move(onFinish);
  slider = Host()->Get<engine::Slider>();
  SetShade(Fill, kReady);
}

void UISupportFireCoolTime::StartCoolTime(bool initialize) {
  UserProperty::SetStartCoolTime(coolTimeType, /*requestSave=*/!initialize);
  SetShade(Fill, kRefilling);
  isCooling = true;
}

// isCooling is cleared before the callback, so one cool-down reports its end once.
void UISupportFireCoolTime::OnUpdate() {
  if (!isCooling) return;
  if (UserProperty::IsUnderCoolTime(coolTimeType)) {
    return slider->SetValue(UserProperty::GetRemainCoolTimeRate(coolTimeType));
  }
  isCooling = false;
  slider->SetValue(1);
  SetShade(Fill, kReady);
  engine::Call(onFinishCoolTime);
}

void UISupportFires::Initialize() {
  // SetActiveButtons and SetStateByLoad both come through here, in either order. A second pass
  // would add another click handler to each button and hide the invincibility button again.
  if (std::exchange(isIntialized, true)) return;
  for (int button = 0; button < kButtonCount; ++button) {
    uiCoolTimeHandler[button] = CoolTimeHandlerObjs[button]->Get<UISupportFireCoolTime>();
    uiCoolTimeHandler[button]->Initialize(kCoolTimes[button],
                                          [self = Ref(this), button] { self->finishCooling(button); });
    Buttons[button]->OnClick.Add([self = Ref(this), button] { self->press(button); });
    if (button != kInvincibility) SetShade(Buttons[button]->Image, kSpent);
    // Bars of pawns that stand under the buttons slide out from under them.
    GaugeKeeper::KeepClearOf(Buttons[button]->Host()->Parent()->Get<engine::RectTransform>());
  }
  Buttons[kInvincibility]->Host()->Parent()->SetActive(false);
}

void UISupportFires::SetActiveButtons(eSupportFire type, bool isActive, bool activeEmphasis) {
  Initialize();
  const int button = static_cast<int>(type);
  Buttons[button]->Host()->Parent()->SetActive(isActive);
  if (!activeEmphasis) return;
  if (EmphasisFX[button]) EmphasisFX[button]->Play();
  showReady(button);
}

bool UISupportFires::IsButtonShown(eSupportFire type) const {
  return Buttons[static_cast<int>(type)]->Host()->Parent()->ActiveSelf();
}

void UISupportFires::SetStateByLoad() {
  Initialize();
  for (int button = 0; button < kButtonCount; ++button) {
    if (UserProperty::IsUnderCoolTime(kCoolTimes[button])) {
      startCooling(button, /*isLoading=*/true);
    } else {
      showReady(button);
    }
  }
}

bool UISupportFires::IsUsableInvincibility() {
  return UserProperty::Candy.Value() >= GameData::InvincibilityCost;
}

// This writes to the same slider that the cool-down moves. finishCooling therefore calls it last,
// so that the full bar left by OnUpdate drops to 0 when there is too little candy.
void UISupportFires::CheckInvincibilityButton() {
  const bool isUsable = IsUsableInvincibility();
  Buttons[kInvincibility]->Interactable = isUsable;
  CoolTimeHandlerObjs[kInvincibility]->Get<engine::Slider>()->SetValue(isUsable ? 1 : 0);
}

// The button's own broadcast goes out before the cool-down starts and the count rises; listeners
// to the common one find both done. A press that is refused changes nothing.
void UISupportFires::press(int button) {
  if (isClicked[button]) return;
  if (button == kInvincibility) {
    if (!IsUsableInvincibility()) return;
    InGameAffect::Instance()->Invincibility();
  }
  onClickMICs[button].Say();
  startCooling(button, /*isLoading=*/false);
  ++UserProperty::UseSupportFireCount;
  onClickSupportFireMIC.Say();
}

void UISupportFires::startCooling(int button, bool isLoading) {
  // Further presses are ignored from here until finishCooling, also when the cool-down was started
  // by loading.
  isClicked[button] = true;
  uiCoolTimeHandler[button]->StartCoolTime(isLoading);
  EnableFX[button]->Host()->SetActive(false);
}

void UISupportFires::finishCooling(int button) {
  isClicked[button] = false;
  showReady(button);
  if (button == kInvincibility) CheckInvincibilityButton();
}

void UISupportFires::showReady(int button) {
  EnableFX[button]->Host()->SetActive(true);
  EnableFX[button]->Play();
}
