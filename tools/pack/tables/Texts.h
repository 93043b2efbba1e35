// Joins the texts of all languages into the localisation table. assets/texts/README.md has the notation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SourceLines.h"
#include "data/eLang.h"

namespace pack {

struct TextSources {
  std::map<eLang, std::vector<Source>> languages;
  // Lines that hold in every language that does not give its own.
  std::vector<Source> shared;
};

enum class Untranslated { TakesEnglish, IsRefused };

// All that is wrong with one language, each with its place: lines that cannot be read, ids that it lacks or
// that English lacks, and placeholders or colour tags that differ from the English.
std::vector<std::string> TextFaults(const TextSources& sources, eLang language,
                                    Untranslated untranslated = Untranslated::IsRefused);

// Throws when any language has a fault.
std::string JoinTexts(const TextSources& sources, Untranslated untranslated);

}  // namespace pack
