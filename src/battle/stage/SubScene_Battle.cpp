/*
 * Puts the battle's objects in their starting state: curtain hidden, support fire buttons off,
 * stage selector initialized.
 */
#include "battle/stage/SubScene_Battle.h"

#include "battle/stage/hud/UIStageSelector.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "engine/render/Camera.h"

void SubScene_Battle::Initialize(float /*screenRate*/) {
  constexpr Vec3 kBeforeTheCamera{0, 0, 10};

  const Ref<Object> curtain = CurtainFx->Host();
  // The parent is set first, so that the place is local to the camera and the curtain travels with
  // it.
  curtain->SetParent(App::Instance()->BattleCamera->Host());
  curtain->SetLocalPosition(kBeforeTheCamera);
  curtain->SetActive(false);

  SetUIRatio();
  for (const auto button : engine::EnumValues<eSupportFire>())
    UISupportFires->SetActiveButtons(button, false, false);
  m_kStageSelector->Initialize();
}
