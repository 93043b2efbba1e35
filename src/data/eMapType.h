// The stretch of country a map shows. Ten stages lead from the fields through a city and out again.
#pragma once

#include "engine/base/Enum.h"

ENUM(eMapType, Field, EnterCity, City, LeaveCity, AnyWhere, Boss);
