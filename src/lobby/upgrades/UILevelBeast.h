// The screen that sells beast levels for gold. A species and its mutant share a level, and a place in the
// list.
#pragma once

#include <vector>

#include "engine/base/Dictionary.h"
#include "lobby/upgrades/UILevelBeastItem.h"

namespace engine {
struct Sprite;
}

// One species: its two rows, one over the other, and the switches between them.
class UILevelBeastTab : public engine::Component {
 public:
  Ref<engine::Button> Normal, Mutant;
  Ref<UILevelBeastItem> ItemNormal;
  const engine::Sprite* MutantBasePanelSprite = nullptr;

  Ref<UILevelBeastItem> ItemMutant;
  int NormalID = 0, MutantID = 0;

  // Makes the mutant's row.
  void Initialize();
  Ref<Object> NormalItemObj() const { return ItemNormal->Host(); }
  Ref<Object> MutantItemObj() const { return ItemMutant->Host(); }

 private:
  void showRow(bool ofMutant);
};

class UILevelBeast {
 public:
  // By beast id.
  Dictionary<int, Ref<UILevelBeastItem>> ItemDic;
  std::vector<Ref<UILevelBeastTab>> TabList;

  void Initialize();
  void ReloadInfo();

 private:
  void addSpecies(int id);
};
