// Troops and props, one of each id of data/ContentIDs.h, and the layouts that they stand in. A figure's
// lengths are a tenth of the world's.
#include <fmt/format.h>

#include "battle/actors/Markers.h"
#include "battle/actors/Prob.h"
#include "battle/actors/TroopPredefinedData.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "content/battle/FieldCatalogues.h"
#include "core/assets/ResourceLinker.h"
#include "data/ContentIDs.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;

using content_id::TroopKind;

Controller MakeTroopController(Clip idle) {
  const Transition shoot{.to = "Shoot", .when = {{"Shoot"}}, .blend = 0};
  const Clip kick{.length = 0.16f,
                  .tracks = {{"Gun", Channel::X, {{0, 0.035f}, {0.16f, 0}}},
                             {"Body", Channel::Rotation, {{0, -5}, {0.16f, 0}}}}};
  return MakeController(
      {{.name = "Base", .states = {{.name = "Idle", .clip = std::move(idle)}}},
       {.name = "Gun",
        .states = {{.name = "Rest", .transitions = {shoot}},
                   {.name = "Shoot", .clip = kick, .transitions = {shoot, {.to = "Rest", .atEnd = true}}}}}});
}

Controller TroopController(eTroopRole role) {
  constexpr float kLength = 1.6f;
  const Track flame{"Flame", Channel::Scale, Swing(0.8f, 1.15f, kLength, 10)};
  static const Controller rumbling =
      MakeTroopController({kLength, true, {{"Body", Channel::ScaleY, Swing(1, 0.96f, kLength, 3)}, flame}});
  static const Controller hovering =
      MakeTroopController({kLength,
                           true,
                           {{"Body", Channel::Y, Swing(-0.025f, 0.025f, kLength, 1)},
                            {"Rotor", Channel::ScaleX, Swing(1, -1, kLength, 8)},
                            flame}});
  return role == eTroopRole::Ground ? rumbling : hovering;
}

// The figure, which vanishes together with its shadow, and a sprite for what is left of it.
Ref<Object> MakeBurstable(const std::string& name) {
  auto root = Object::CreateTemplate(name);
  Figure::Build(name, root);
  const auto pivot = root->Find("Pivot");
  pivot->Add<PivotMarker>();
  root->Find("BottomShadow")->SetParent(pivot);

  const auto debris = Object::Create("Debris", root);
  debris->Add<DebrisMarker>();
  debris->Add<SpriteRenderer>();
  return root;
}

Ref<Object> MakeTroop(int army, const TroopKind& kind) {
  const std::string name = fmt::format("Troop_{}", content_id::kTroop + army + kind.number);
  const auto root = MakeBurstable(name);
  root->FindDeep("FireSpawn")->Add<FireSpawnMarker>();
  root->Add<Animator>(TroopController(kind.role));

  const Box ink = Figure::Bounds(name);
  const auto collider = root->Add<BoxCollider>();
  collider->Offset = ink.Center();
  collider->Size = ink.Size();

  const auto data = root->Add<TroopPredefinedData>();
  data->CoverageRegion = {eMapType::AnyWhere};
  data->Size = kind.size;
  data->Role = kind.role;
  data->FireType = kind.fire;
  data->OntTimeShootCount = kind.shots;
  return root;
}

struct Layout {
  // Of the area that it is laid in, in world units.
  float width;
  // Places in each lane, from the front.
  std::vector<int> places;
};

// A stage takes a layout's first places, lane by lane. So each lane's places are dealt out in golden-ratio
// steps, which lie evenly over the width however few are taken.
Ref<SpawnTemplate> MakeLayout(const Layout& layout, float share) {
  constexpr float kGoldenStep = 0.618034f;

  const auto root = Object::CreateTemplate("SpawnTemplate");
  const auto spawns = root->Add<SpawnTemplate>();
  for (const int places : layout.places) {
    const auto lane = spawns->UnitOwnerLanes.emplace_back(Object::Create("Lane", root));
    for (int place = 0; place < places; ++place) {
      Object::Create("Unit", lane, {(share - 0.5f) * layout.width, 0, 0})->Add<SpawnUnit>();
      share = std::fmod(share + kGoldenStep, 1.f);
    }
  }
  return spawns;
}

SpawnTemplateElements::Templates MakeLayouts(std::initializer_list<Layout> layouts) {
  SpawnTemplateElements::Templates all;
  for (const Layout& layout : layouts) {
    for (const float start : {0.3f, 0.6f, 0.95f}) all.push_back(MakeLayout(layout, start));
  }
  return all;
}

}  // namespace

void FillTroops(ResourceLinker& catalogue) {
  for (const int army : content_id::kArmies) {
    for (const TroopKind& kind : content_id::kTroopKinds) catalogue.LinkList.push_back(MakeTroop(army, kind));
  }
}

void FillProps(ResourceLinker& catalogue) {
  for (const int army : content_id::kArmies) {
    for (const int number : content_id::kPropNumbers) {
      const auto root = MakeBurstable(fmt::format("Prob_{}", content_id::kProb + army + number));
      root->Add<Prob>()->PivotObj = root->Find("Pivot");
      catalogue.LinkList.push_back(root);
    }
  }
}

// The busiest stage wants 24 troops in front of a wreck and 6 behind it.
void FillSpawns(SpawnTemplateElements& catalogue) {
  catalogue.troopLargeZoneTemplates = MakeLayouts({{18, {4, 4, 5, 5, 6}}, {18, {2, 4, 5, 6, 7}}});
  catalogue.troopSmallZoneTemplates = MakeLayouts({{8, {1, 1, 1, 1, 2}}, {8, {0, 2, 0, 2, 2}}});
  catalogue.probZoneTemplates = MakeLayouts({{27, {0, 0, 0, 1, 4}}, {27, {1, 0, 0, 0, 4}}});
}

}  // namespace content
