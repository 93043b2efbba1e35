// The root of the world scene, through which everybody reaches its two sub-scenes. It is GameHost::Bind.
#pragma once

#include "core/ui/UINoneTouchGuide.h"
#include "engine/Engine.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

class CheckDependedGameService;
class CheckDependedIAP;
class SubScene_Battle;
class SubScene_Lobby;

class Scene_World : public engine::Component {
 public:
  // For prices: affordable, out of reach, and short of money.
  Color BaseEnableColorGold, BaseEnableColorCandy, BaseEnableColorMeat;
  Color BaseDisableColor, BaseWarningColor;
  Color MeatColor, GoldColor, CandyColor;
  const engine::Sprite* GoldSprite = nullptr;
  const engine::Sprite* CandySprite = nullptr;

  Ref<CheckDependedIAP> IAPChecker;
  Ref<CheckDependedGameService> GameServiceChecker;

  // Set by the world page once they have loaded.
  Ref<SubScene_Battle> Battle;
  Ref<SubScene_Lobby> Lobby;

  // The lobby's counters.
  Ref<engine::Text> Gold() const;
  Ref<engine::Text> Candy() const;
  Ref<engine::Text> Meat() const;
  Ref<engine::Text> Level() const;

  // Gives the sub-scenes their cameras and measures the screen.
  void Initialize();
  // For as long as the finger stays down, warns when it leaves the area where that thing can be dropped.
  void RequestNoTouchGuide(UINoneTouchGuide::Requestor requestor) const;

 private:
  void keepNumbersClear();
};
