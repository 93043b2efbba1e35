/*
 * Holds the fixed table of skills, by boss and then by index. The table is built once, at the
 * first call of Instance, and is constant from then on. The place of a skill in its list decides
 * its type and its animation.
 */
#include "battle/actors/boss/BossSkillData.h"

#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"

// The effect is dereferenced here, so it must be loaded before a skill is made.
BossSkillData::BossSkillData(float beforeDelay, float interval, float afterDelay, std::string sfx,
                             Ref<FXDestroySelf> hitFX)
    : BeforeDelay(beforeDelay),
      Interval(interval),
      AfterDelay(afterDelay),
      HitFXObject(hitFX->Host()),
      SFX(std::move(sfx)) {}

const BossSkillDataManager& BossSkillDataManager::Instance() {
  static const BossSkillDataManager m_Instance;
  return m_Instance;
}

BossSkillDataManager::BossSkillDataManager() {
  const FXElements& fx = *App::Instance()->FXElements;
  add(4108301, {{1, 0.2f, 1, "Boss_1600_Attack_1", fx.bossGreenLightHit1FX},
                {1.5f, 0.25f, 2, "Boss_1600_Attack_2", fx.bossGreenLightHit2FX}});
  add(4109301, {{1, 0.24f, 0.6f, "Boss_1800_Attack_1", fx.bossEvilKingHit1FX},
                {1, 0.21f, 0.9f, "Boss_1800_Attack_2", fx.bossEvilKingHit2FX}});
  add(4100301, {{1.2f, 0.26f, 0.7f, "Boss_2000_Attack_1", fx.bossLastHit1FX},
                {1.5f, 0.45f, 2, "Boss_2000_Attack_2", fx.bossLastHit2FX}});
}

void BossSkillDataManager::add(int bossID, std::initializer_list<BossSkillData> skills) {
  SkillSet set;
  // The loop takes copies because the elements of an initializer list are const. The second skill
  // of a list gets index 1, hence Attack_B and the trigger of that name; a list longer than
  // EBossSkillType would run out of types.
  for (int index = 0; BossSkillData skill : skills) {
    skill.SkillType = static_cast<EBossSkillType>(index);
    skill.AnimationName = engine::EnumName(skill.SkillType);
    set.Add(index++, std::move(skill));
  }
  m_dicBossSkillData.Add(bossID, std::move(set));
}
