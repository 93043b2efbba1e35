// How a beast fights. Equipment is made for one role.
#pragma once

#include "engine/base/Enum.h"

ENUM(eBeastRole, Tank, Close, Long, Fly);
