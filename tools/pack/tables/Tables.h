// The packer's step for assets/tables/ and assets/texts/. It makes tables/<name> for every eTable, all
// enciphered, and tables/GameAssets, the store of their keys.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "../Step.h"
#include "Texts.h"
#include "data/eTable.h"

namespace pack {

TextSources LoadTexts(const std::filesystem::path& assets);

// The twenty tables in the clear.
std::map<eTable, std::string> PlainTables(const std::filesystem::path& assets);

Files PackTables(const Context& context);

}  // namespace pack
