// The catalogue of font styles, icons and window templates.
#pragma once

#include <string>
#include <vector>

#include "core/assets/Asset.h"
#include "core/ui/CharStyleSet.h"
#include "data/eBattleItem.h"
#include "data/eInvent.h"
#include "data/eLobbyStatus.h"
#include "data/eQuest.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

class Ending;
class UIAgreementEU;
class UIAgreementKR;
class UIPopupMsgElement;

class UIElements : public Asset {
 public:
  template <class Key>
  struct IconOf {
    Key Type;
    const engine::Sprite* Icon = nullptr;
  };
  using CreateIcon = IconOf<eLobbyStatus>;
  using BattleIcon = IconOf<eBattleItem>;
  using InventIcon = IconOf<eInvent>;
  using QuestIcon = IconOf<eQuest>;
  using IconSet = IconOf<int>;
  using ShopIcon = IconOf<std::string>;

  CharStyleSet DefaultFontStyleSet;
  std::vector<LangFontStyle> languageFontStyleSet;
  std::vector<CreateIcon> createIconList;
  std::vector<BattleIcon> battleIconList;
  std::vector<InventIcon> inventIconList;
  std::vector<QuestIcon> questIconList;
  std::vector<IconSet> equipIconList;
  std::vector<ShopIcon> shopIconList;
  const engine::Sprite* meatIcon = nullptr;
  // The badge that a locked beast wears.
  Ref<Object> lockObj;
  Ref<UIAgreementKR> agreementKR;
  Ref<UIAgreementEU> agreementEU;
  Ref<UIPopupMsgElement> popMsgElement;
  Ref<Ending> ending;

  // Builds the tables below from the lists above. Throws on a repeated key.
  void InitializeElement();

  Dictionary<eLang, CharStyleSet> FontStyleSetDic;
  Dictionary<eLobbyStatus, const engine::Sprite*> CreateIconDic;
  Dictionary<eBattleItem, const engine::Sprite*> BattleIconDic;
  Dictionary<eInvent, const engine::Sprite*> InventIconDic;
  Dictionary<eQuest, const engine::Sprite*> QuestIconDic;
  // By equipment id, and by product id.
  Dictionary<int, const engine::Sprite*> EquipIconDic;
  Dictionary<std::string, const engine::Sprite*> ShopIconDic;
};
