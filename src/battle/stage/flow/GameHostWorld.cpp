// The world's small services that the battle answers: the map's end, the stage's labels, the skill shots, a
// bought beast level and the zoom when a beast escapes.
#include "battle/actors/Beast.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/hud/UIStageSelector.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "core/App.h"
#include "data/UserProperty.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"

namespace GameHost {

// Answers small requests from the rest of the world by reading the current stage and passing the
// work on to the battle scene, the generators and the lobby. The stage labels and the map's end
// follow UserProperty, so it must hold the new stage before they are asked for.
int CurStageWreckNum() { return BattleWreckGenerator->WreckCount(); }

float RequestCurStageMaxMapWidth() {
  constexpr float kBeyondTheLastTarget = 20.5f;

  const Ref<WreckSpawnZones> zones = App::Instance()->MapElements->wreckSpawnZones;
  // Outside boss stages the wreck count picks the zone: three wrecks use index 2, the third zone.
  // At least one wreck is needed, or the index has no zone to match.
  const Ref<Object> last =
      UserProperty::IsBossStage() ? zones->BossArea : zones->BattleZones.at(CurStageWreckNum() - 1).WreckArea;
  // An area at x = 100 puts the end of the map at 120.5.
  return last->Position().x + kBeyondTheLastTarget;
}

void setActiveStageText(bool active) {
  Bind->Battle->Stage->Host()->SetActive(active);
  Bind->Battle->StgaeNumberText->Host()->SetActive(active);
}

void updateStageNumberUI() {
  const std::string number = std::to_string(UserProperty::CurrentStage);
  Bind->Battle->StgaeNumberText->SetText(number);
  engine::Log::Debug("当前关卡 " + number);
}

void updateStageSkipButtonActive() { Bind->Battle->m_kStageSelector->CheckMovableStage(); }

void RemoveSkillProjectiles() {
  // Every child under this transform must carry a ProjectilePlayer, as the result is used without
  // a check.
  for (const auto& child : Bind->Battle->SkillProjectileTrans->Children())
    child->Get<ProjectilePlayer>()->DestroyForce();
}

bool RequestBeastLevelUp(int beastID) {
  // The purchase comes first; if it is refused, neither battle nor lobby hears of a level-up.
  if (!UserProperty::RequestBeastLevelUp(beastID)) return false;
  BattleBeastGenerator->RequestLevelUpEvent(beastID);
  ReloadBattleBeastStamina();
  LobbyRuler->RequestBeastLevelUpEvent(beastID);
  return true;
}

void UpdateCameraZoomInOutByEscape(Ref<Beast> beast) {
  // The zoom is left alone while the finder still has a flying or long-range beast in battle.
  if (BattleBeastGenerator->Finder->FindOnBattleFlyOrLongRoleBeast()) return;
  beast->OnBehaviorScoreMic.Say(BehaviorScore->ZoomInOutScorePeriods.At(eBehaviorState::ToZoom_Move));
}

}  // namespace GameHost
