// A catalogue of field templates by id, for tools. The battle takes its templates from GameData.
#pragma once

#include <vector>

#include "core/assets/Asset.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

enum class eCity { A = 1, B, C, D, E, F };

class WreckElements : public Asset {
 public:
  struct WreckPartsSet {
    int SubID = 0;
    Ref<Object> Template;
  };
  struct SameSizeSet {
    std::vector<WreckPartsSet> Building;
  };
  struct CitySet {
    std::vector<SameSizeSet> SizeType;
  };

  // By eCity, so the first stays empty.
  std::vector<CitySet> cityList;
  std::vector<WreckPartsSet> wreckList, bollardList, troopList, probList;
  Dictionary<eCity, Dictionary<int, std::vector<Ref<Object>>>> BuildingDB;

  // Keeps the first set of each id in each list. Throws on an id that is in two lists.
  void InitializeElement();

  bool HasTemplate(int id) const { return partsSet.Contains(id); }
  Ref<Object> GetTemplate(int id) const { return partsSet.At(id); }
  int GetSameTypeCount(eCity city, int size) const;

  // Lays `cityList` out blank; and gives every city the first one's templates.
  void ASDF1();
  void ASDF2();

 private:
  Dictionary<int, Ref<Object>> partsSet;
};
