#include "battle/stage/SubScene_Battle.h"

void SubScene_Battle::Initialize(float /*screenRate*/) {
  // TODO(join CurtainFX): hang the curtain under the battle camera at local (0, 0, 10), and hide it.
  SetUIRatio();
  // TODO(join UISupportFires): hide the DropFire, Healer and Attacker buttons.

  // TODO(join UIStageSelector): m_kStageSelector->Initialize();
}
