// Turns the recipes under assets/sounds/ into sounds/<name>.wav and an index of their lengths.
#pragma once

#include "../Step.h"

namespace pack {

Files PackSounds(const Context& context);

}  // namespace pack
