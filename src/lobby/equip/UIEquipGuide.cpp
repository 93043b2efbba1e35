/*
 * Fits the guide's card to the screen's shape and places its pointer on the first inventory slot,
 * which must exist by then.
 */
#include "lobby/equip/UIEquipGuide.h"

#include "core/GameHost.h"
#include "data/PhoneInfo.h"
#include "engine/ui/Layout.h"
#include "lobby/LobbyRuler.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipInventorySlot.h"

void UIEquipGuide::OnStart() {
  constexpr float kWideRatio = 0.51f, kShrink = 0.8f;
  // The ratio is width to height: a 9:16 screen (0.56) shrinks the card to 80%, a 9:20 one (0.45)
  // keeps it.
  if (PhoneInfo::ScreenRatio < kWideRatio) return;
  const auto rect = Host()->Get<engine::RectTransform>();
  rect->SetSize(rect->Size() * kShrink);
}

void UIEquipGuideCircle::Initialize() {
  // A page that has only just opened has not placed its slots yet.
  engine::Layout::Flush();
  const auto slot = GameHost::LobbyRuler->EquipMaster->InvenSlotDic.At(equip_place::kFirstInventory);
  Target->SetPosition(slot->Host()->Position());
}

void UIEquipGuideCircle::OnMessage(const engine::Message& message) {
  if (message.name == "Initialize") Initialize();
}
