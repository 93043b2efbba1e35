// The ending's six pictures, under a camera of their own.
#pragma once

#include "engine/scene/Ref.h"

class Ending;

namespace content {

Ref<Ending> MakeEndingTemplate();

}  // namespace content
