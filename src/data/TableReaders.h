// Which function reads which table, in the order of reading.
#pragma once

#include <utility>

#include "data/GameData.h"
#include "data/eTable.h"

// Each entry pairs a table with the GameData member that takes its rows. A member pointer needs an
// object, so an entry is run as (gameData.*reader)(rows). A reader that draws on the records of
// another table must stand below that table's line. A new reader has to return void and take the
// rows by const reference, or its line does not compile.
inline constexpr std::pair<eTable, void (GameData::*)(const GameData::Rows&)> kTableReaders[] = {
    {eTable::Wreck, &GameData::SetWreckTable},
    {eTable::Beast, &GameData::SetBeastTable},
    {eTable::Mutant, &GameData::SetMutantTable},
    {eTable::EquipItem, &GameData::SetEquipItemTable},
    {eTable::BattleFactor, &GameData::SetBattleFactorTable},
    {eTable::CriChanceGold, &GameData::SetCriChanceGoldTable},
    {eTable::BattleFactorGem, &GameData::SetBattleFactorGemTable},
    {eTable::CriChanceGem, &GameData::SetCriChanceGemTable},
    {eTable::CreatorFactor, &GameData::SetCreatorTable},
    {eTable::CreatorAuto, &GameData::SetCreatorAutoTable},
    {eTable::LobbySpace, &GameData::SetLobbySpaceTable},
    {eTable::CreatorUpgrade, &GameData::SetCreatorUpgradeTable},
    {eTable::UpgradeChance, &GameData::SetUpgradeChanceTable},
    {eTable::AccountLevel, &GameData::SetAccountTable},
    {eTable::MeatGold, &GameData::SetMeatGoldTable},
    {eTable::MeatEgg, &GameData::SetMeatEggTable},
    {eTable::Shop, &GameData::SetShopTable},
    {eTable::Quest, &GameData::SetQuestTable},
    {eTable::Invention, &GameData::SetInventionTable},
    {eTable::Localize, &GameData::SetLocalizeTable},
};
