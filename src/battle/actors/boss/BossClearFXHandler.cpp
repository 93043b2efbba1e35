/*
 * StartClearFireWork stores the stage change as a one-time subscriber and sets a flag that wakes
 * OnUpdate. From then on the foremost beast's position lights the land fireworks, and when the
 * last is lit the subscriber is called. OnDisabled puts everything back for the next use.
 */
#include "battle/actors/boss/BossClearFXHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/sound/SoundSystem.h"

namespace {

constexpr float kMusicFade = 1;

}  // namespace

void BossClearFXHandler::StartClearFireWork(Action stageChange) {
  App::Instance()->Sound->Bgm->Pause(kMusicFade);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Boss_Clear");
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Firework_sky");
  OnBossClearFXFinishBroadcater().SubscribeOnce(std::move(stageChange));
  isStartFireWorkFX = true;
  SkyFireWork->SetActive(true);
}

void BossClearFXHandler::OnUpdate() {
  if (!isStartFireWorkFX) return;
  const Ref<Beast> leader = GameHost::BattleBeastGenerator->Finder->FindMostRightSideBeast();
  if (!leader) return;

  for (size_t i = 0; i < LandFireWorks.size(); ++i) {
    // Skips a firework that is already lit or still ahead of the leader. Several can go off in one
    // frame if the leader has passed them together.
    if (landFireWorkActive[i] || LandFireWorks[i]->Position().x > leader->Position().x) continue;
    LandFireWorks[i]->SetActive(true);
    landFireWorkActive[i] = true;
    GameHost::PlaySFX(eSFX_Priority::Normal, fmt::format("Battle_Firework_land_0{}", i + 1));
  }

  if (!isFinishLandFireWork()) return;
  // Cleared before the call, so that if the stage change disables this map, OnDisabled doesn't
  // resume the music as well.
  isStartFireWorkFX = false;
  onBossClearFXFinishMic.Say();
}

bool BossClearFXHandler::isFinishLandFireWork() const {
  // all_of is true for an empty list, so without the first test a map with no land fireworks would
  // count as finished at once.
  return !landFireWorkActive.empty() && std::ranges::all_of(landFireWorkActive, std::identity());
}

void BossClearFXHandler::OnDisabled() {
  // The flag is still set only if the show was cut short; then nobody else has been told to bring
  // the music back.
  if (std::exchange(isStartFireWorkFX, false)) App::Instance()->Sound->Bgm->Resume(kMusicFade);
  SkyFireWork->SetActive(false);
  for (const auto& firework : LandFireWorks) firework->SetActive(false);
  landFireWorkActive.assign(LandFireWorks.size(), false);
}
