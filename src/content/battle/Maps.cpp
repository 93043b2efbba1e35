/*
 * Assembles the map templates from scrolling layers, and the zones that say where each wreck, its
 * troops and its props may stand. For each theme FillMaps makes the ordinary maps of kRegions and
 * a boss map, and at the end one set of zones for all. MakeMap lays sky, far, mid, street and
 * near, and BuildTown lines the street with plots, some of which get a house. The length of a
 * strip or a town comes from its layer's parallax, so ScrollLayer must have made the layer before
 * anything is laid on it.
 */
#include <fmt/format.h>

#include "battle/stage/field/MapBlocks.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "content/battle/Field.h"
#include "content/battle/FieldCatalogues.h"
#include "content/battle/Skies.h"
#include "content/bosses/Bosses.h"
#include "core/Layout.h"
#include "data/ContentIDs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using engine::SortingLayer;
using engine::Sprite;
using engine::SpriteRenderer;

// A map's x counts from its left end. This is where the camera stands as a stage begins.
constexpr float kViewCenter = layout::kWorldSize.x / 2 + MapMultiScrollHandler::kMapOverhang;

// Both must stay above the orders of SkyOrder in Skies.cpp, which takes 0 to 4 in the same layer,
// or the clouds would cover the skyline.
constexpr int kFarOrder = 10, kMidOrder = 11;

struct Region {
  // Also a part of the sprites' names: the City of theme 1000 has the road Road_1000_City.
  std::string_view name;
  // The map's id, less the theme's.
  int id;
  // How much of the kerb is built on, at the first wreck and at the last.
  float townFrom, townTo;
};

constexpr Region kRegions[] = {
    {"Field", 3000101, 0.2f, 0.2f},
    {"EnterCity", 3000201, 0.35f, 0.9f},
    {"City", 3000301, 0.9f, 0.9f},
    {"LeaveCity", 3000401, 0.7f, 0.05f},
};
constexpr Region kBossRegion{"Boss", 3100301, 0.8f, 0.2f};

Ref<Object> ScrollLayer(Ref<Object> map, std::string name, eMapDistanceType distance) {
  auto layer = Object::Create(std::move(name), map);
  layer->Add<MapMultiScroll>()->DistanceType = distance;
  return layer;
}

// As much of a layer as ever comes into view.
float LengthOf(Ref<Object> layer) {
  const float parallax = MapMultiScroll::Parallax(layer->Get<MapMultiScroll>()->DistanceType);
  // The camera travels 26 + 4 * 45 + 80 = 286. A layer with parallax 1 keeps up with it and needs
  // no more than the view at the start, while one with parallax 0 needs the whole 286 besides.
  return 2 * kViewCenter + field::kCameraReach * (1 - parallax);
}

void LayStrip(Ref<Object> layer, const std::string& spriteName, float y, SortingLayer sorting, int order) {
  const Sprite* sprite = Sprite::Get(spriteName);
  // The last piece may reach past the end, so no gap is left there. The sprite's width must be
  // above zero, or the loop would not end.
  for (float x = 0; x < LengthOf(layer); x += sprite->Bounds.Size().x) {
    auto piece = Object::Create(spriteName, layer, {x, y, 0})->Add<SpriteRenderer>();
    piece->Sprite = sprite;
    piece->Layer = sorting;
    piece->Order = order;
  }
}

Ref<MapBlockElements> AddTileSet(Ref<Object> town, int theme) {
  auto tiles = town->Add<MapBlockElements>();
  // Both lists grow together, so that one index finds a house whole and broken: type D is 3 in
  // each.
  for (char type = 'A'; type <= 'J'; ++type) {
    tiles->TownNList.push_back(Sprite::Get(fmt::format("Town_{}_{}", theme, type)));
    tiles->TownDList.push_back(Sprite::Get(fmt::format("TownBroken_{}_{}", theme, type)));
  }
  tiles->EmptyTown = Sprite::Get(fmt::format("TownEmpty_{}", theme));
  return tiles;
}

// The tile's own object stands at the middle of its foot, where the dust rises.
Ref<SpriteRenderer> AddPlot(Ref<Object> town, float x, const Sprite* sprite) {
  // The road is 4 high and drawn later, so it covers the lowest 0.3 of a house.
  constexpr float kKerbY = 3.7f;

  auto tile = Object::Create("Tile", town, {x, kKerbY, 0});
  // Moves the picture back by its own centre. A sprite that runs from 0 to 4 has its centre at 2,
  // is placed at -2 and so spans -2 to 2 about the tile.
  auto picture = Object::Create("Picture", tile, {-sprite->Bounds.Center().x, 0, 0})->Add<SpriteRenderer>();
  picture->Sprite = sprite;
  picture->Layer = SortingLayer::Ground;
  picture->Order = field::kTownOrder;
  return picture;
}

void BuildOn(Ref<SpriteRenderer> plot, int type, Ref<MapBlockElements> tiles, Ref<MapAgent> agent) {
  const Ref<Object> tile = plot->Host()->Parent();
  auto house = tile->Add<MapBlockTown>();
  house->SelfRenderer = plot;
  house->MapDB = tiles;
  house->TownType = static_cast<MapBlockTown::Type>(type);
  tile->Add<MapBlockTownBreaker>()->Agent = agent;

  // It reaches across the road, for the beasts in the low lanes.
  auto trigger = tile->Add<engine::BoxCollider>();
  trigger->Size = {0.5f, 4};
  // The tile stands at 3.7, so the trigger runs from 0.7 to 4.7 and takes in the lanes from 1.2 to
  // 3.1.
  trigger->Offset = {0, -1};
  trigger->ReportsContacts = true;
}

void BuildTown(Ref<Object> layer, int theme, const Region& region) {
  constexpr float kTownLength = (field::kZoneCount - 1) * field::kWreckGap;

  auto town = Object::Create("Town", layer);
  const auto agent = town->Add<MapAgent>();
  const auto tiles = AddTileSet(town, theme);
  // With ten types the step from one house to the next is 1 plus 0 to 8, and thus cannot be a full
  // round of ten. The remainder is taken by typeCount - 1, so a tile set needs at least two types.
  const int typeCount = static_cast<int>(tiles->TownNList.size());
  const float width = tiles->EmptyTown->Bounds.Size().x;

  // Seeded with the map's id, so that a map has the same houses each time it is built.
  engine::RandomSource dice(region.id + theme);
  int type = 0;
  for (float x = width / 2; x < LengthOf(layer); x += width) {
    const auto plot = AddPlot(town, x, tiles->EmptyTown);
    // 0 at the first wreck and 1 at the last, 135 further on; it is negative before the first and
    // above 1 past the last. Midway through EnterCity the chance of a house is (0.35 + 0.9) / 2 =
    // 0.625.
    const float way = (x - kViewCenter - field::kFirstWreckX) / kTownLength;
    if (dice.Value() > engine::Lerp(region.townFrom, region.townTo, way)) continue;
    // Never the same house twice running.
    type = (type + 1 + dice.Bits() % (typeCount - 1)) % typeCount;
    BuildOn(plot, type, tiles, agent);
  }
}

MapElements::MapSet MakeMap(int theme, const Region& region) {
  using enum eMapDistanceType;
  constexpr float kSkylineY = 3;

  // City in theme 2000 becomes 3000301 + 2000 = 3002301.
  const int id = region.id + theme;
  auto map = Object::CreateTemplate(fmt::format("Map_{}", id));

  BuildSky(Object::Create("View", ScrollLayer(map, "Sky", Farthest), {kViewCenter, 0, 0}), theme);
  LayStrip(ScrollLayer(map, "Far", Far), fmt::format("Far_{}", theme), kSkylineY, SortingLayer::Background,
           kFarOrder);
  LayStrip(ScrollLayer(map, "Mid", BehindBattleMap), fmt::format("Mid_{}_{}", theme, region.name), kSkylineY,
           SortingLayer::Background, kMidOrder);

  const auto street = ScrollLayer(map, "Street", BattleMap);
  BuildTown(street, theme, region);
  LayStrip(street, fmt::format("Road_{}_{}", theme, region.name), 0, SortingLayer::Ground, field::kRoadOrder);

  LayStrip(ScrollLayer(map, "Near", Closest), fmt::format("Near_{}", theme), 0, SortingLayer::Foreground,
           field::kVergeOrder);
  return {id, map};
}

MapElements::MapSet MakeBossMap(int theme) {
  MapElements::MapSet set = MakeMap(theme, kBossRegion);
  // kBossX is a world x, while the map counts from its left end, so the camera's first place is
  // added.
  AddFireworks(set.MapTemplate, kViewCenter + field::kBossX);
  return set;
}

Ref<WreckSpawnZones> MakeZones() {
  // Troops and props stand on the road, at heights of their own.
  constexpr float kRoadY = 0;

  auto root = Object::CreateTemplate("WreckSpawnZones");
  auto zones = root->Add<WreckSpawnZones>();
  for (int i = 0; i < field::kZoneCount; ++i) {
    const float wreckX = field::kFirstWreckX + i * field::kWreckGap;
    // The marker stands at the right end of its stretch, and its x scale is the length. For the
    // first wreck at 26, the wreck's area from 20 to 32 becomes a marker at 32 with a scale of 12.
    const auto area = [&](std::string name, float from, float to, float y) {
      auto marker = Object::Create(std::move(name), root, {wreckX + to, y, 0});
      marker->SetLocalScale({to - from, 1, 1});
      return marker;
    };
    zones->BattleZones.push_back({.ProbArea = area("Props", -34, -7, kRoadY),
                                  .TroopFrontArea = area("FrontTroops", -24, -6, kRoadY),
                                  .WreckArea = area("Wreck", -6, 6, field::kWreckY),
                                  .TroopBehindArea = area("BehindTroops", 6, 14, kRoadY)});
  }
  zones->BossArea = Object::Create("Boss", root, {field::kBossX, 0, 0});
  return zones;
}

}  // namespace

void FillMaps(MapElements& catalogue) {
  for (const int theme : content_id::kThemes) {
    for (const Region& region : kRegions) catalogue.mapSets.push_back(MakeMap(theme, region));
    catalogue.bossMapSets.push_back(MakeBossMap(theme));
  }
  catalogue.wreckSpawnZones = MakeZones();
}

}  // namespace content
