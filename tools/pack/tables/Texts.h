// Joins the texts of all languages into the localisation table.
//
// A source has one "id = text" a line. "\n" is a line break, and a line that begins with "#" a comment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SourceLines.h"
#include "core/eLang.h"

namespace pack {

// What is not translated takes the English. Throws for a ";", a repeated id, an id that English lacks, and
// placeholders that differ from the English.
std::string JoinTexts(const std::map<eLang, std::vector<Source>>& sources);

}  // namespace pack
