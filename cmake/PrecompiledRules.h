// The rules' widest headers, for the floor that may not see the shared services above it. Files still include
// what they use.
#pragma once

#include "Precompiled.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/Engine.h"
