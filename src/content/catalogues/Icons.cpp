/*
 * Pairs the keys that the game looks up with their sprites. Sprite names are put together from a
 * prefix and the names of enum values, or taken from a table for the shop, so renaming an enum
 * value also changes the picture it asks for. FillIcons builds all the lists and stores them in
 * the catalogue.
 */
#include "content/catalogues/Catalogues.h"
#include "core/assets/UIElements.h"
#include "data/eBeastRole.h"
#include "data/eStat.h"

namespace content {
namespace {

using engine::EnumName;
using engine::EnumValues;
using engine::Sprite;

// A product's id, or an advert's kind, and its picture after "Shop_".
constexpr std::pair<const char*, const char*> kShopIcons[] = {
    {"com.tmx.candy.price2000", "Candy1"},
    {"com.tmx.candy.price5000", "Candy2"},
    {"com.tmx.candy.price10000", "Candy3"},
    {"com.tmx.candy.price30000", "Candy4"},
    {"com.tmx.candy.price50000", "Candy5"},
    {"com.tmx.candy.price100000", "Candy6"},
    {"com.tmx.pack.onetime.first.price5000", "PackA"},
    {"com.tmx.pack.onetime.first.price10000", "PackB"},
    {"com.tmx.pack.onetime.first.price30000", "PackC"},
    {"com.tmx.pack.onetime.first.price50000", "PackD"},
    {"com.tmx.onetime.growup.price10000", "Growth1"},
    {"com.tmx.onetime.growup.price30000", "Growth2"},
    {"com.tmx.onetime.growup.price60000", "Growth3"},
    {"com.tmx.onetime.growup.price100000", "Growth4"},
    {"com.tmx.onetime.growup.price300000", "Growth5"},
    {"speedbuff.candy1", "Speed1"},
    {"speedbuff.candy3", "Speed2"},
    {"speedbuff.candy7", "Speed3"},
    {"meat.gold", "MeatGold"},
    {"meat.egg", "MeatEgg"},
    {"ADCandy", "ADCandy"},
    {"ADRecovery", "ADRecovery"},
    {"ADSpeedBuff", "ADSpeedBuff"},
    {"ADGoldBuff", "ADGoldBuff"},
};

template <class Key>
std::vector<UIElements::IconOf<Key>> IconsByName(const std::string& prefix, const std::vector<Key>& keys) {
  std::vector<UIElements::IconOf<Key>> icons;
  for (Key key : keys) icons.push_back({key, Sprite::Get(prefix + EnumName(key))});
  return icons;
}

// The ids follow assets/tables/EquipItem.txt.
std::vector<UIElements::IconSet> EquipmentIcons() {
  // Grade, stat and role each have their own digits: grade 2 with a stat of value 3 and a role of
  // value 0 gives 1900000 + 20000 + 400 + 1 = 1920401. Stat and role must stay below 99, or ids
  // would run into each other. Reordering either enum changes the ids.
  constexpr int kFirstID = 1900000, kGrades = 5;

  std::vector<UIElements::IconSet> icons;
  for (int grade = 1; grade <= kGrades; ++grade) {
    for (eStat stat : EnumValues<eStat>()) {
      // Skipped without closing the gap: the id comes from the enum's value, so the other stats
      // keep theirs.
      if (stat == eStat::Nothing) continue;
      for (eBeastRole role : EnumValues<eBeastRole>()) {
        const int id =
            kFirstID + 10000 * grade + 100 * (static_cast<int>(stat) + 1) + static_cast<int>(role) + 1;
        icons.push_back(
            {id, Sprite::Get(fmt::format("Equip_{}_{}_{}", EnumName(stat), EnumName(role), grade))});
      }
    }
  }
  return icons;
}

}  // namespace

void FillIcons(UIElements& catalogue) {
  auto forSale = EnumValues<eLobbyStatus>();
  // Compares by order in the enum: OverClock itself stays, and a status declared after it gets no
  // icon here.
  std::erase_if(forSale, [](eLobbyStatus status) { return status > eLobbyStatus::OverClock; });

  catalogue.createIconList = IconsByName("Lobby_", forSale);
  catalogue.battleIconList = IconsByName("Battle_", EnumValues<eBattleItem>());
  catalogue.inventIconList = IconsByName("Invent_", EnumValues<eInvent>());
  catalogue.questIconList = IconsByName("Quest_", EnumValues<eQuest>());
  catalogue.equipIconList = EquipmentIcons();
  // Appended, where the lists above are assigned, so filling the same catalogue twice would double
  // the shop's entries. "meat.egg" gets "Shop_MeatEgg".
  for (auto [id, picture] : kShopIcons) {
    catalogue.shopIconList.push_back({id, Sprite::Get(std::string("Shop_") + picture)});
  }
  catalogue.meatIcon = Sprite::Get("Icon_Meat");
}

}  // namespace content
