// The root of the battle: every object of it that code reaches. It is GameHost::Bind->Battle.
#pragma once

#include "core/pages/SubScene.h"

namespace engine {
class Text;
}

class SubScene_Battle : public SubScene {
 public:
  Ref<engine::Text> Stage;
  Ref<engine::Text> StgaeNumberText;
  Ref<engine::RectTransform> BattleAreaRect;
  Ref<Object> SkillProjectileTrans;
  Ref<Object> FXPoolParent;

  void Initialize(float screenRate);
};
