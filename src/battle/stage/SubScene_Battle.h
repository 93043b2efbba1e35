// The root of the battle: every object of it that code reaches. It is GameHost::Bind->Battle.
#pragma once

#include "core/pages/SubScene.h"
#include "engine/render/Renderer.h"

namespace engine {
class Text;
}

class CurtainFX;
class StageChanger;
class TimeColorChanger;
class TroopRoutineProxy;
class UIBossScreenWarning;
class UIBuffIconsHandler;
class UIEndingBonus;
class UISpeedUpBuffIconHandler;
class UIStageSelector;
class UISupportFires;
class UITimeAttack;

class SubScene_Battle : public SubScene {
 public:
  // The HUD
  Ref<engine::Text> Stage;
  Ref<engine::Text> StgaeNumberText;
  Ref<engine::RectTransform> BattleAreaRect;
  Ref<UIBossScreenWarning> BossScreenWarning;
  Ref<::UISupportFires> UISupportFires;
  Ref<UIBuffIconsHandler> BuffIconHandler;
  Ref<UISpeedUpBuffIconHandler> SpeedUpIconHandler;
  Ref<UIStageSelector> m_kStageSelector;
  Ref<UITimeAttack> TimeAttack;
  Ref<UIEndingBonus> m_kUIEndingBonus;
  engine::Material HUDMaterial;

  // Parents. They stand at the world's origin, so that a local position is a world position.
  Ref<Object> MapParent, GroundParent;
  Ref<Object> BeastsParent, BeastsProjectilePool;
  Ref<Object> WrecksParent, WrecksProjectilePool;
  Ref<Object> TroopsParent, ProbsParent, ItemBoxParent;
  Ref<Object> SupportFireBattlerTrans, SupportFireFXPoolParent;
  Ref<Object> SkillProjectileTrans, FXPoolParent;

  // Places: the bottom of the battle band, where escaping beasts stop, and the top and bottom lanes.
  Ref<Object> BattleResourcesTrans;
  Ref<Object> EscapeSpot;
  Ref<Object> LaneStart, LaneEnd;

  Ref<::StageChanger> StageChanger;
  Ref<TroopRoutineProxy> TroopCorProxy;
  Ref<CurtainFX> CurtainFx;
  Ref<::TimeColorChanger> TimeColorChanger;

  void Initialize(float screenRate);
};
