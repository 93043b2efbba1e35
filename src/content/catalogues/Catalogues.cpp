/*
 * Ties each catalogue's type and name to the function that fills it. Most entries hand over an
 * area's own Fill function directly. Effects and interface elements come from several areas, so
 * two local functions gather them, calling the areas' fillers and setting the remaining single
 * templates themselves.
 */
#include "content/catalogues/Catalogues.h"

#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/projectile/ProjectilePlayerElements.h"
#include "content/app/ServiceViews.h"
#include "content/battle/FieldCatalogues.h"
#include "content/beasts/BeastTemplates.h"
#include "content/bosses/Bosses.h"
#include "content/effects/Effects.h"
#include "content/ending/EndingTemplate.h"
#include "content/lobby/Pen.h"
#include "content/options/Options.h"
#include "content/projectiles/Projectiles.h"
#include "core/assets/Assets.h"
#include "core/assets/BeastElements.h"
#include "core/assets/BossElements.h"
#include "core/assets/FXElements.h"
#include "core/assets/ResourceLinker.h"
#include "core/assets/UIElements.h"

namespace content {
namespace {

// Each filler gets the same catalogue and adds its share, so a new area with effects needs a call
// here and no registration of its own.
void FillFXElements(FXElements& catalogue) {
  FillEffects(catalogue);

  FillPawnTrim(catalogue);

  FillLoot(catalogue);

  FillSupport(catalogue);

  catalogue.beastUncageFX = MakeCageTemplate();
}

void FillUIElements(UIElements& catalogue) {
  // Sets the icon lists and the meat icon; the templates below go into other fields.
  FillIcons(catalogue);
  catalogue.popMsgElement = MakeFloatingNumberTemplate();

  catalogue.lockObj = MakeLockBadgeTemplate();

  catalogue.agreementKR = MakeKoreanConsentTemplate();
  catalogue.agreementEU = MakeEuropeanConsentTemplate();
  catalogue.ending = MakeEndingTemplate();
}

}  // namespace

void RegisterCatalogues() {
  Assets::Register<FXElements>("FXElements", FillFXElements);
  Assets::Register<UIElements>("UIElements", FillUIElements);

  Assets::Register<BeastElements>("BeastElements", FillBeasts);

  Assets::Register<BossElements>("BossElements", FillBosses);

  Assets::Register<MapElements>("MapElements", FillMaps);

  Assets::Register<SpawnTemplateElements>("SpawnTemplateElements", FillSpawns);

  Assets::Register<ProjectilePlayerElements>("ProjectilePlayerElements", FillProjectiles);

  // These four share the type ResourceLinker, so only the name tells them apart and it has to stay
  // unique among them.
  Assets::Register<ResourceLinker>("WreckResourceLinker", FillWrecks);
  Assets::Register<ResourceLinker>("BollardResourceLinker", FillBollards);

  Assets::Register<ResourceLinker>("ProbResourceLinker", FillProps);
  Assets::Register<ResourceLinker>("TroopResourceLinker", FillTroops);
}

}  // namespace content
