// The catalogue of beasts: a template and an icon for every species and mutant.
#pragma once

#include <string_view>
#include <vector>

#include "core/assets/Asset.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

class BeastElements : public Asset {
 public:
  struct BeastSet {
    int ID = 0;
    Ref<Object> Template;
  };

  struct BeastIconSet {
    int ID = 0;
    const engine::Sprite* Icon = nullptr;
  };

  std::vector<BeastSet> beasts;
  engine::Material lobbyMaterial;
  std::vector<BeastIconSet> beastIconList;

  // Every beast id, ascending.
  std::vector<int> KeyIDList;

  // Throws on a repeated id, as the lookups do on an unknown one.
  void InitializeElement();

  // The lobby and the battle dress the same template.
  Ref<Object> GetLobbyTemplate(int id) const { return beastDic.At(id); }
  Ref<Object> GetBattleTemplate(int id) const { return beastDic.At(id); }
  const engine::Sprite* GetLobbyBeastIconSprite(int id) const { return lobbyBeastIconSpriteDic.At(id); }
  // The first descendant of that name, hidden ones included.
  static Ref<Object> GetPartSpriteObj(Ref<Object> target, std::string_view partName);

 private:
  Dictionary<int, Ref<Object>> beastDic;
  Dictionary<int, const engine::Sprite*> lobbyBeastIconSpriteDic;
};
