/*
 * Showing or hiding a view switches all the slots through BattleSlot, which ignores the calls
 * until the lobby is initialized.
 */
#include "lobby/lanes/UILaneViews.h"

#include "core/GameHost.h"
#include "lobby/LobbyRuler.h"
#include "lobby/lanes/UILane.h"

void UIOnNoneListScreen::OnEnabled() { GameHost::LobbyRuler->BattleSlot->SetAllLaneSlotEnableState(); }
void UIOnNoneListScreen::OnDisabled() { GameHost::LobbyRuler->BattleSlot->SetAllLaneSlotDisableState(); }

void UIOnEquip::OnEnabled() { GameHost::LobbyRuler->BattleSlot->SetAllLaneSlotShowRoleColor(); }
void UIOnEquip::OnDisabled() { GameHost::LobbyRuler->BattleSlot->SetAllLaneSlotHideRoleColor(); }
