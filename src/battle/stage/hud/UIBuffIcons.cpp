/*
 * Shows which buffs are running and how much of each is used up. The handler switches icons on and
 * starts their gauges; a gauge advances by stage or by time, and on running out calls OnComplete,
 * which hides its icon. The gold buff has no gauge and is polled instead. The speed-up icon works
 * apart from these and shows the combined speed of its active sources.
 */
#include "battle/stage/hud/UIBuffIcons.h"

#include "battle/stage/beasts/InGameAffect.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"

// Gauges

void UIBuffRemain::show(float used, float whole) {
  Slider->SetValue(used / whole);
  if (used < whole) return;
  // Cleared before the callback, so that a count restarted from OnComplete stays running.
  isActive = false;
  engine::Call(OnComplete);
}

void UIBuffRemainStage::StartBuffRemainCount(float duration) {
  curCount = 0;
  // The fraction is cut off: 2.9 counts as two stages.
  durationStageCount = static_cast<int>(duration);
  isActive = true;
  Slider->SetValue(0);
}

void UIBuffRemainStage::ListenToStageChangeEvent() {
  // For a buff of three stages the slider goes to 1/3, 2/3 and 1, and the buff completes on the
  // third change.
  if (isActive) show(++curCount, durationStageCount);
}

void UIBuffRemainTime::StartBuffRemainCount(float seconds) {
  elapsedTime = 0;
  duration = seconds;
  isActive = true;
  Slider->SetValue(0);
}

void UIBuffRemainTime::OnUpdate() {
  if (isActive) show(elapsedTime += engine::Clock::Delta(), duration);
}

// Icons

void UIBuffIconsHandler::OnCreated() {
  for (int index = 0; index < std::ssize(BuffIconObjs); ++index) {
    const auto type = static_cast<eBuffIconType>(index);
    iconOf(type)->SetActive(false);
    if (IsGoldBuffIcon(type)) continue;
    // Runs only when a gauge runs out. InActiveBuffIcon stops the gauge without calling it, so
    // AT_Field is not invalidated on that path.
    gaugeOf(type)->OnComplete = [icon = iconOf(type), type] {
      icon->SetActive(false);
      if (type == eBuffIconType::AT_Field) InGameAffect::Instance()->Invalidation();
    };
  }
}

Ref<UIBuffRemain> UIBuffIconsHandler::gaugeOf(eBuffIconType type) const {
  return iconOf(type)->GetInChildren<UIBuffRemain>();
}

// Calling this for a buff that is already shown restarts its gauge from zero with the new
// duration. The gold buff ignores the duration.
void UIBuffIconsHandler::ActiveBuffIcon(eBuffIconType type, float duration) {
  iconOf(type)->SetActive(true);
  if (!IsGoldBuffIcon(type)) gaugeOf(type)->StartBuffRemainCount(duration);
}

void UIBuffIconsHandler::InActiveBuffIcon(eBuffIconType type) {
  if (!IsGoldBuffIcon(type)) gaugeOf(type)->StopBuffRemainCount();
  iconOf(type)->SetActive(false);
}

void UIBuffIconsHandler::OnUpdate() {
  // The advert's gold buff runs on a cool time, which nothing announces the end of.
  if (!GameHost::GameDB) return;
  constexpr auto kGold = eBuffIconType::Ads_RewardGoldBuff;
  const bool isOn = GameHost::GameDB->IsActiveADGoldBuff();
  // Acts only when the icon and the data disagree, so the icon is not switched again on every
  // update.
  if (GetBuffIconActiveState(kGold) != isOn) isOn ? ActiveBuffIcon(kGold) : InActiveBuffIcon(kGold);
}

bool UIBuffIconsHandler::GetBuffIconActiveState(eBuffIconType type) const {
  return iconOf(type)->ActiveSelf();
}

void UIBuffIconsHandler::ListenToStageChangeEvent() {
  for (const auto& icon : BuffIconObjs) {
    // The gold icon is passed over for want of a gauge, and time gauges inherit an empty handler,
    // so only stage gauges move.
    if (const auto gauge = icon->GetInChildren<UIBuffRemain>()) gauge->ListenToStageChangeEvent();
  }
}

// The game's speed

void UIBuffSpeedUpRate::SetSpeedText(const std::string& rate) { Text->SetText("x" + rate); }

void UISpeedUpBuffIconHandler::OnCreated() { SpeedUpBuffIconObj->SetActive(false); }

void UISpeedUpBuffIconHandler::set(eSpeedUpAcquirePath path, bool isOn) {
  // The array has three slots, and at() throws for a path beyond them. Setting a path twice does
  // no harm, since the sum below is rebuilt from the flags.
  activeBuffState.at(static_cast<int>(path)) = isOn;
  // The speed that these buffs give together, such as 1.5 for one of them.
  int tenths = GameData::NormalSpeedTenths();
  for (const auto source : engine::EnumValues<eSpeedUpAcquirePath>()) {
    if (activeBuffState.at(static_cast<int>(source))) tenths += GameData::SpeedUpTenths(source);
  }
  SpeedUpBuffIconObj->Get<UIBuffSpeedUpRate>()->SetSpeedText(engine::Format("{0:0.#}", tenths / 10.0));
  SpeedUpBuffIconObj->SetActive(tenths > GameData::NormalSpeedTenths());
}
