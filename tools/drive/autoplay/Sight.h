// What the automatic player knows of the game. It only reads, and only what the screens show.
#pragma once

#include <vector>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"

struct Feature;

namespace drive {

const GameData& Rules();
const LobbyRuler& Screens();
const SubScene_Lobby& Lobby();

bool IsUnlocked(const Feature& feature);
// From the white curtain to the return to the world.
bool IsEndingOn();

int GradeOf(int beastID);
int CreatorGrade();
int BestFieldedGrade();
// The beasts that stand in the pen and may be picked up, the lowest first.
std::vector<Ref<BeastSpirit>> PenBeasts();

}  // namespace drive
