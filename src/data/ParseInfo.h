// What the packer and the table reader must agree on.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "data/eLang.h"
#include "data/eTable.h"

class ParseInfo {
 public:
  // The languages of the localisation table's columns, after the id.
  static constexpr std::array kLocalizeColumns = {
      eLang::KR, eLang::EN, eLang::ZhHant, eLang::ZhHans, eLang::JP, eLang::DE, eLang::FR,
      eLang::ES, eLang::PT, eLang::RU,     eLang::ID,     eLang::TH, eLang::IT, eLang::VI};

  // Where a table or the key store lies in the asset package.
  static std::string PathOf(std::string_view assetName) { return "tables/" + std::string(assetName); }

  // The key-store entries that hold each table's key and vector.
  static const std::map<eTable, std::array<std::string, 2>>& AddressDic() {
    static const std::map<eTable, std::array<std::string, 2>> addresses = {
        {eTable::Index, {"00", "01"}},          {eTable::Wreck, {"02", "03"}},
        {eTable::Beast, {"04", "05"}},          {eTable::Mutant, {"06", "07"}},
        {eTable::EquipItem, {"08", "09"}},      {eTable::BattleFactor, {"0A", "0B"}},
        {eTable::CriChanceGold, {"0C", "0D"}},  {eTable::BattleFactorGem, {"0E", "0F"}},
        {eTable::CriChanceGem, {"10", "11"}},   {eTable::CreatorFactor, {"12", "13"}},
        {eTable::CreatorAuto, {"14", "15"}},    {eTable::LobbySpace, {"16", "17"}},
        {eTable::CreatorUpgrade, {"18", "19"}}, {eTable::UpgradeChance, {"1A", "1B"}},
        {eTable::AccountLevel, {"1C", "1D"}},   {eTable::MeatGold, {"1E", "1F"}},
        {eTable::MeatEgg, {"20", "21"}},        {eTable::Shop, {"22", "23"}},
        {eTable::Quest, {"24", "25"}},          {eTable::Invention, {"26", "27"}},
        {eTable::Localize, {"28", "29"}},
    };
    return addresses;
  }
};
