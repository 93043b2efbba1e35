/*
 * Three small probes: one shifts an anchor at its start, one draws bars over the battle, and one
 * fetches an image and does nothing with it.
 */
#include "meta/developer/Probes.h"

#include "battle/stage/beasts/BattleSkillTrySpotGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

void TestAnchor::OnStart() {
  const auto rect = Host()->Get<engine::RectTransform>();
  // With anchors at 0 and 1, the left one lands at 2, beyond the unmoved right one.
  rect->SetAnchors(rect->AnchorMin() + Vec2(2, 0), rect->AnchorMax());
}

void TEMP_KeyboardInput::Draw(engine::Painter& painter) {
  constexpr float kHalfWidth = 0.05f, kBottom = 20, kTop = 50;
  constexpr Color kMagenta{1, 0, 1};

  if (!GameHost::IsInitialized) return;
  for (const auto& spot : GameHost::SkillTrySpotGenerator->SkillTrySpotInfos()) {
    // Each bar is 0.1 wide and reaches from 20 to 50.
    painter.DrawSprite(nullptr, {},
                       {{spot.SpotPosX - kHalfWidth, kBottom}, {spot.SpotPosX + kHalfWidth, kTop}}, kMagenta);
  }
}

void UIDebugGetImageOrigin::OnStart() { [[maybe_unused]] const auto image = Host()->Get<engine::Image>(); }
