/*
 * Passes requests for the counters and the touch guide on to the lobby. Each call goes through
 * `Lobby`, so it must have been set first.
 */
#include "lobby/Scene_World.h"

#include "lobby/SubScene_Lobby.h"

Ref<engine::Text> Scene_World::Gold() const { return Lobby->Gold; }
Ref<engine::Text> Scene_World::Candy() const { return Lobby->Candy; }
Ref<engine::Text> Scene_World::Meat() const { return Lobby->Meat; }
Ref<engine::Text> Scene_World::Level() const { return Lobby->Level; }

void Scene_World::RequestNoTouchGuide(UINoneTouchGuide::Requestor requestor) const {
  Lobby->NoneTouchGuide->RequestGuide(requestor);
}
