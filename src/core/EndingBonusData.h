// One panel of the ending-bonus banner: what it shows, what it hides, and for how many seconds.
#pragma once

#include "engine/scene/Ref.h"

struct EndingBonusData {
  Ref<Object> m_kActiveObject;
  Ref<Object> m_kInActiveObject;
  float m_fActiveTime = 0;
};
