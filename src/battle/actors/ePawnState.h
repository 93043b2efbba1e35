// What an actor is doing, on the battle field or in the lobby.
#pragma once

#include "engine/base/Enum.h"

ENUM(ePawnState, Battle_Spawn, Battle_Idle, Battle_Move, Battle_Skill, Battle_AfterSkill, Battle_Attack,
     Battle_AfterAttack, Battle_ForceIdle, Battle_Escape, Battle_Destroying, Battle_Death, Lobby_OutFence,
     Lobby_Idle, Lobby_Spawn, Lobby_Stroll, Lobby_Picked, Lobby_Paused);
