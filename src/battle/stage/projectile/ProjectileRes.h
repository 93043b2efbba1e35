// What all shots of one type share: the template, the effects and the hit sounds. The factory owns them for
// the whole run, so a plain pointer holds one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

class ProjectileJudge;
class ProjectileMove;
class ProjectilePerform;
class ProjectilePlayer;

class ProjectileRes {
 public:
  virtual ~ProjectileRes() = default;

  // The parts of the projectile of this type that was initialised last. A shot in flight uses its own.
  Ref<ProjectileMove> OnMove;
  Ref<ProjectileJudge> OnJudge;
  Ref<ProjectilePerform> OnPerform;

  Ref<ProjectilePlayer> ProjectileTemplate;
  Ref<Object> ActiveFXTemplate;
  Ref<Object> EndPerformFXTemplate;
  std::vector<std::string> SoundFileNames;

  // Skills that look different on a mutant switch their template and hit effect here.
  virtual void ChangeProjectileTemplateByBeastId(int /*beastID*/) {}
  void StopAllBehaviors();
  // Empty when there is none.
  std::string RandomSoundFileName() const;
};

// A normal attack. Each beast writes its own look and sounds here just before its pool is made.
class ProjectileRes_Beast : public ProjectileRes {
 public:
  void SetProjectileTemplateByBeastID(int beastID);
  void SetSoundFileNameByBeastID(int beastID);
};
