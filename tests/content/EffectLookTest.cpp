/*
 * Plays layered effects and checks that the object removes itself once its last layer is over, or,
 * with a looping layer, only after Stop.
 */
#include "content/effects/Presets.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace content::fx;
using EffectLooks = EngineTest;

TEST_F(EffectLooks, AnEffectOutlivesItsLastLayerAndThenGoes) {
  // The last flash is born at 0.5 + 2 x 0.3 and lives for 0.25.
  const auto effect =
      engine::Clone(OneOff("Late", Ring(kRed, 3) + Flash(kRed, 3).Times(3, 0.3f).After(0.5f)));
  effect->Play();
  // The last flash lives from 1.1 to 1.35, so 1.3 is just inside and 1.7 is past it.
  RunSeconds(1.3);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->Host()->Find("Fx_Glow")->Get<engine::ParticleSystem>()->IsPlaying());
  RunSeconds(0.4);
  EXPECT_FALSE(effect);
}

TEST_F(EffectLooks, OneLoopingLayerKeepsAnEffectUntilItIsStopped) {
  const auto effect = engine::Clone(OneOff("Aura", Ring(kRed, 3) + Flash(kRed, 3).Looped()));
  effect->Play();
  RunSeconds(5);
  ASSERT_TRUE(effect);
  effect->Stop();
  // Stop lets living particles finish, hence the wait.
  RunSeconds(0.7);
  EXPECT_FALSE(effect);
}

}  // namespace
