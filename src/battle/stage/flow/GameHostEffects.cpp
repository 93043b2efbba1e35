// Effects and sounds, for callers that hold only a template or a name.
#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"

namespace GameHost {

void SetAllBeastsAddColor(Color color) {
  for (const auto& beast : BattleBeastGenerator->GenerateBeasts) beast->SetSpriteColor(color);
}

Ref<Object> PlayFX(Ref<Object> fxTemplate, Vec3 fxPos, Ref<Object> parent) {
  if (!fxTemplate) return nullptr;

  // It keeps its own size under a parent that is scaled up.
  const Ref<Object> fx = fxTemplate->CloneAt(fxPos);
  if (parent) fx->SetParent(parent);

  if (const auto once = fx->Get<FXDestroySelf>()) {
    once->Play();
  } else if (const auto reusable = fx->Get<FXDeactiveSelf>()) {
    reusable->Play();
  }
  return fx;
}

void StopFX(Ref<Object> fx) {
  if (!fx) return;
  if (const auto once = fx->Get<FXDestroySelf>()) once->Stop();
  if (const auto reusable = fx->Get<FXDeactiveSelf>()) reusable->Stop();
}

void PlaySFX(int priority, const std::string& strSoundName) {
  if (!strSoundName.empty()) App::Instance()->Sound->Fx->Play(priority, strSoundName);
}

}  // namespace GameHost
