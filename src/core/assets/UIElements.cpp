/*
 * Indexes the lists of font styles and icons by key, so that users look them up instead of
 * searching.
 */
#include "core/assets/UIElements.h"

namespace {

template <class Key>
void AddAll(Dictionary<Key, const engine::Sprite*>& table,
            const std::vector<UIElements::IconOf<Key>>& icons) {
  for (const auto& icon : icons) table.Add(icon.Type, icon.Icon);
}

}  // namespace

// Run it once: a second run would add the same keys again and throw.
void UIElements::InitializeElement() {
  for (const auto& style : languageFontStyleSet) FontStyleSetDic.Add(style.Language, style.StyleSet);
  AddAll(CreateIconDic, createIconList);
  AddAll(BattleIconDic, battleIconList);
  AddAll(InventIconDic, inventIconList);
  AddAll(QuestIconDic, questIconList);
  AddAll(ShopIconDic, shopIconList);
  AddAll(EquipIconDic, equipIconList);
}
