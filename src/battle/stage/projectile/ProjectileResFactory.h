// Holds the descriptor of every projectile type. It is GameHost::ProjectileResFactory.
#pragma once

#include <map>
#include <memory>

#include "battle/stage/projectile/ProjectileRes.h"
#include "data/eProjectileType.h"

class ProjectileResFactory {
 public:
  // Needs the application's effect and projectile catalogues.
  void Initialize();

  // Null for a type that has none.
  ProjectileRes* operator[](eProjectileType type) const;
  // The same descriptor, switched to the look of that beast's skill.
  ProjectileRes* GetProjectileResByBeastID(eProjectileType type, int beastId) const;

 private:
  std::map<eProjectileType, std::unique_ptr<ProjectileRes>> resources;
};
