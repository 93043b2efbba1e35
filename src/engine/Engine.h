// What nearly every component needs.
#pragma once

#include "engine/base/Action.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Streams.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
