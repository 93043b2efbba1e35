// The tutorial's episodes, in the order in which they play. UserProperty::Tutorial holds the current one.
#pragma once

#include "engine/base/Enum.h"

ENUM(eTutorial, Intro = -1, LearnCreate = 100, LearnUnion = 200, BattleScreen = 400, LearnSlot = 500,
     MainMenu = 600, LearnBeastLevelUp = 700, ReturnToLobby = 800, LastEpisode = 2000);
