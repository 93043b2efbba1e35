#include "Texts.h"

#include <charconv>
#include <regex>
#include <set>

#include "data/ParseInfo.h"
#include "engine/text/Strings.h"

namespace pack {
namespace {

struct Word {
  SourceLine line;
  std::string cell;
};
using Words = std::map<int, Word>;

// In the table a lone backslash stands for a line break, so a text can hold no other.
std::string CellOf(const SourceLine& line, std::string text) {
  if (text.find(';') != text.npos) line.Fail("a text cannot hold \";\"");
  for (size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 1)) {
    if (text[at + 1] != 'n') line.Fail("a backslash must be followed by \"n\"");
    text.erase(at + 1, 1);
  }
  return text;
}

void ReadWords(const Source& source, Words& words) {
  for (const SourceLine& line : LinesOf(source)) {
    int id = 0;
    const auto [afterId, error] = std::from_chars(line.text.data(), line.text.data() + line.text.size(), id);
    const std::string_view rest = engine::Trim(afterId);
    if (error != std::errc{} || !rest.starts_with('=')) line.Fail("expected \"id = text\"");

    const auto [word, isNew] =
        words.emplace(id, Word{line, CellOf(line, std::string(engine::Trim(rest.substr(1))))});
    if (!isNew) line.Fail(fmt::format("{} is already given at {}", id, word->second.line.place));
  }
}

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\}?)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

void CheckTranslation(const Words& translation, const Words& english) {
  for (const auto& [id, word] : translation) {
    if (!english.contains(id)) word.line.Fail(fmt::format("{} has no English text", id));
    if (Placeholders(word.cell) != Placeholders(english.at(id).cell)) {
      word.line.Fail("the placeholders differ from those at " + english.at(id).line.place);
    }
  }
}

}  // namespace

std::string JoinTexts(const std::map<eLang, std::vector<Source>>& sources) {
  std::map<eLang, Words> words;
  for (const auto& [language, files] : sources) {
    for (const Source& source : files) ReadWords(source, words[language]);
  }
  const Words& english = words[eLang::EN];

  std::string table = "ID";
  for (const eLang language : ParseInfo::kLocalizeColumns) {
    if (language != eLang::EN) CheckTranslation(words[language], english);
    table += fmt::format(";{}", engine::EnumName(language));
  }
  table += '\n';

  for (const auto& [id, original] : english) {
    table += std::to_string(id);
    for (const eLang language : ParseInfo::kLocalizeColumns) {
      const Words& translation = words.at(language);
      table += ';' + (translation.contains(id) ? translation.at(id) : original).cell;
    }
    table += '\n';
  }
  return table;
}

}  // namespace pack
