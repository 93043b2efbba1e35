#include "Texts.h"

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

// By name, without the brackets.
using Lists = std::map<std::string, std::vector<std::string>>;

// Puts the word of one choice from the list `chosen`, and of the lists that follow it, into the text.
std::string Choose(std::string text, const Lists& lists, const std::string& chosen, size_t choice) {
  text = engine::Replace(text, "[" + chosen + "]", lists.at(chosen).at(choice));
  for (const auto& [name, list] : lists) {
    if (choice < list.size())
      text = engine::Replace(text, fmt::format("[{}:{}]", name, chosen), list[choice]);
  }
  return text;
}

void AddWord(const SourceLine& line, const std::string& key, const std::string& text, const Lists& lists,
             Words& words) {
  for (const auto& [name, list] : lists) {
    const std::string mark = "[" + name + "]";
    if (key.find(mark) == key.npos) continue;
    for (size_t choice = 0; choice < list.size(); ++choice) {
      AddWord(line, engine::Replace(key, mark, std::to_string(choice + 1)), Choose(text, lists, name, choice),
              lists, words);
    }
    return;
  }

  const auto id = engine::ParseNumber<int>(key);
  if (!id) line.Fail("expected \"id = text\"");
  const bool isOfFamily = !engine::ParseNumber<int>(line.text.substr(0, line.text.find('=')));
  if (isOfFamily && text.find('[') != text.npos) line.Fail("the id chooses nothing for a list in " + text);

  const auto [word, isNew] = words.emplace(*id, Word{line, CellOf(line, text)});
  if (!isNew) line.Fail(fmt::format("{} is already given at {}", *id, word->second.line.place));
}

void ReadWords(const Source& source, Words& words) {
  static const std::regex kListName(R"(\[(\w+)\])");

  Lists lists;
  for (const SourceLine& line : LinesOf(source)) {
    const size_t equals = line.text.find('=');
    if (equals == line.text.npos) line.Fail("expected \"id = text\"");
    const std::string key(engine::Trim(line.text.substr(0, equals)));
    const std::string text(engine::Trim(line.text.substr(equals + 1)));

    if (std::smatch name; std::regex_match(key, name, kListName)) {
      auto& list = lists[name[1]] = {};
      for (const std::string_view word : engine::Split(text, '|')) list.emplace_back(engine::Trim(word));
    } else {
      AddWord(line, key, text, lists, words);
    }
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
