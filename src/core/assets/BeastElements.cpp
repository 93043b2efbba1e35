/*
 * Builds the id lookups from the filled lists.
 */
#include "core/assets/BeastElements.h"

#include <algorithm>

#include "engine/scene/Object.h"

// Call once, after both lists are filled: a second call would add the same ids again and throw.
void BeastElements::InitializeElement() {
  for (const auto& beast : beasts) beastDic.Add(beast.ID, beast.Template);
  KeyIDList = beastDic.Keys();
  std::ranges::sort(KeyIDList);
  for (const auto& icon : beastIconList) lobbyBeastIconSpriteDic.Add(icon.ID, icon.Icon);
}

Ref<Object> BeastElements::GetPartSpriteObj(Ref<Object> target, std::string_view partName) {
  return target->FindDeep(partName);
}
