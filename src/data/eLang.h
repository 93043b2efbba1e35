// The languages of the game. A name is also the folder of that language's texts.
#pragma once

#include "engine/base/Enum.h"

ENUM(eLang, KR, EN, FR, ZhHant, DE, PT, ZhHans, ES, JP, RU, ID, TH, IT, VI, Unknown);
