// The muzzles of a boss's template.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

class BossFireSpawn : public engine::Component {
 public:
  std::vector<Ref<Object>> BindFireSpawns;

  Vec3 Item(int index) const { return BindFireSpawns.at(index)->Position(); }
};

// The General's two launchers and six guns.
class BossGeneralFireSpawn : public engine::Component {
 public:
  std::vector<Ref<Object>> BindLauncherFireSpawns;
  std::vector<Ref<Object>> BindMainArmamentsFireSpawns;
};
