// Joins the texts of all languages into the localisation table.
//
// A source has one "id = text" a line. "\n" is a line break, and a line that begins with "#" a comment.
//
// A family of texts is written once, with lists that belong to the file. In the id a list stands for the
// number of the choice, from 1, and in the text for its word. This gives 511 "Small Hat" to 522 "Big Cap":
//
//   [size] = Small | Big
//   [thing] = Hat | Cap
//   5[size][thing] = [size] [thing]
//
// A list that the id lacks may follow another's choice, for words that must agree: [sizeFeminine:size].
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
