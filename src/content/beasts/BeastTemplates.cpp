/*
 * Fills the catalogues with templates that the rest of the game clones. FillBeasts builds a rig
 * for each species and its mutant, and MakeBeast puts the game's own components on it.
 * FillPawnTrim adds the gauge, whose meshes and sizes are worked out here, and the outline
 * material.
 */
#include "content/beasts/BeastTemplates.h"

#include "battle/actors/BeastAnimationEvent.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Markers.h"
#include "content/battle/Field.h"
#include "content/beasts/BeastRig.h"
#include "content/beasts/Species.h"
#include "core/assets/BeastElements.h"
#include "core/assets/FXElements.h"
#include "engine/scene/Object.h"
#include "lobby/BeastLobbyFXControl.h"

namespace content {
namespace {

using namespace engine;

// BuildBeastRig must run first, as everything after it looks up children that the rig or its
// figure has made. The contactors lie somewhere below Pivot, hence FindDeep; the shadow and the
// aura are direct children.
Ref<Object> MakeBeast(int id) {
  auto root = Object::CreateTemplate("Beast_" + std::to_string(id));
  BuildBeastRig(root, id);
  root->Find("BottomShadow")->Add<ShadowMarker>();

  auto events = root->Add<BeastAnimationEvent>();
  events->ContactorA = root->FindDeep("ContactorA");
  events->ContactorB = root->FindDeep("ContactorB");
  events->FootA = root->FindDeep("FootA");
  events->FootB = root->FindDeep("FootB");
  events->ContactorA->Add<ContactorMarker>();
  events->ContactorB->Add<ContactorMarker>();

  // Only species with an aura have this child, so the others go without the lobby control.
  if (const auto aura = root->Find("Aura"))
    root->Add<BeastLobbyFXControl>()->FX = aura->Get<ParticleSystem>();
  return root;
}

// A plate with its corners cut off.
void ShapePlate(MeshRenderer& mesh, Vec2 half, float corner) {
  // The eight corners run clockwise from the top left, each cut taking `corner` off both sides.
  const Vec2 inner = half - corner;
  mesh.Vertices = {{-inner.x, half.y, 0},  {inner.x, half.y, 0},  {half.x, inner.y, 0},
                   {half.x, -inner.y, 0},  {inner.x, -half.y, 0}, {-inner.x, -half.y, 0},
                   {-half.x, -inner.y, 0}, {-half.x, inner.y, 0}};
  // A fan from corner 0, which works because the plate is convex: 8 corners give 6 triangles. The
  // triangles are appended, so the mesh has to come in empty.
  for (int i = 1; i + 1 < std::ssize(mesh.Vertices); ++i)
    mesh.Triangles.insert(mesh.Triangles.end(), {0, i, i + 1});
}

Ref<GaugeBar> MakeGauge() {
  constexpr float kHalfWidth = 0.8f, kBorder = 0.055f;
  // The bar's own thickness would be two pixels.
  constexpr float kThickening = 1.7f;

  auto root = Object::CreateTemplate("GaugeBar");
  auto gauge = root->Add<GaugeBar>();

  gauge->BackMesh = Object::Create("Back", root)->Add<MeshRenderer>();
  // The cut equals the border, so the plate's straight edges end level with the bar: 0.8 + 0.055 -
  // 0.055 = 0.8. The plate is not scaled, so its height includes the thickening that the bar gets
  // from its scale.
  ShapePlate(*gauge->BackMesh, Vec2(kHalfWidth, GaugeBar::kHalfHeight * kThickening) + kBorder, kBorder);
  gauge->SetBackColor(Color::Hex(0x3a2140));

  auto bar = Object::Create("Bar", root, {-kHalfWidth, 0, 0});
  bar->SetLocalScale({1, kThickening, 1});
  gauge->GaugeMesh = bar->Add<MeshRenderer>();

  gauge->BackMesh->Layer = gauge->GaugeMesh->Layer = SortingLayer::Effect;
  gauge->BackMesh->Order = gauge->GaugeMesh->Order = field::kGaugeOrder;
  return gauge;
}

}  // namespace

void FillBeasts(BeastElements& catalogue) {
  for (const Species& species : EverySpecies()) {
    // Species 1000010 yields 1000010 and 1000011, each with its own figure and icon. Entries are
    // appended, so a second call would list every beast twice.
    for (const int id : {species.id, species.id + 1}) {
      const Ref<Object> beast = MakeBeast(id);
      catalogue.beasts.push_back({id, beast});
      catalogue.beastIconList.push_back({id, Sprite::Get(beast->Name + "_Icon")});
    }
  }
  // The lobby paints its beasts mid grey, which leaves it room to make them glow.
  catalogue.lobbyMaterial = {.Brightness = 2};
}

void FillPawnTrim(FXElements& catalogue) {
  catalogue.gaugeBar = MakeGauge();
  // Black, so that only the light that the outline adds shows.
  catalogue.pawnOutLineFX = {.Tint = kBlack};
}

}  // namespace content
