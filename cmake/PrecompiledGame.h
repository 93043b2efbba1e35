// The game's own widest headers. Their dictionaries alone take longer to instantiate than most files take to
// compile. Files still include what they use.
#pragma once

#include "PrecompiledRules.h"
#include "core/App.h"
#include "engine/ui/Ui.h"
