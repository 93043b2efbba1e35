#include "lobby/SubScene_Lobby.h"

#include "engine/ui/RectTransform.h"

void SubScene_Lobby::Initialize(float screenRate, float bottom) {
  LobbyAreaRect->SetAnchors({0, bottom}, {1, screenRate});
  SetUIRatio();
}
