/*
 * Passes the world scene's requests for amount labels and the no-touch guide on to the lobby
 * layer, through core_above::Lobby and with this scene's Lobby as the target.
 */
#include "core/pages/Scene_World.h"

#include "core/FloorsAbove.h"

Ref<engine::Text> Scene_World::Gold() const { return core_above::Lobby->Gold(Lobby); }
Ref<engine::Text> Scene_World::Candy() const { return core_above::Lobby->Candy(Lobby); }
Ref<engine::Text> Scene_World::Meat() const { return core_above::Lobby->Meat(Lobby); }
Ref<engine::Text> Scene_World::Level() const { return core_above::Lobby->Level(Lobby); }

void Scene_World::RequestNoTouchGuide(UINoneTouchGuide::Requestor requestor) const {
  core_above::Lobby->RequestNoTouchGuide(Lobby, requestor);
}
