/*
 * Joins the hand-written texts of the languages into one table with a row for each id. Lines are
 * read into words by key, and list marks in a key are expanded at once into a word for each
 * choice. References to other texts stay in the cell until the rows are made, since a language may
 * replace a phrase that other texts use. Reader fills a language's gaps from the English and
 * shared words. Faults are gathered along the way, and JoinTexts throws them together.
 */
#include "Texts.h"

#include <fmt/ranges.h>

#include <algorithm>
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
// By id or, for a phrase that only other texts use, by name.
using Words = std::map<std::string, Word>;
using Faults = std::vector<std::string>;

// The lines of a family, and the users of a phrase, all have the same fault: once is enough.
void Note(Faults& faults, const std::string& fault) {
  if (std::ranges::count(faults, fault) == 0) faults.push_back(fault);
}

// A fault ends just the one piece of work, so that a single run can report many.
void Try(Faults& faults, auto work) {
  try {
    work();
  } catch (const std::runtime_error& error) {
    Note(faults, error.what());
  }
}

// In the table a lone backslash stands for a line break, so a text can hold no other.
std::string CellOf(const SourceLine& line, std::string text) {
  if (text.find(';') != text.npos) line.Fail("a text cannot hold \";\"");
  for (size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 1)) {
    // For a backslash at the very end, text[at + 1] is the string's closing zero, so that fails
    // here too.
    if (text[at + 1] != 'n') line.Fail("a backslash must be followed by \"n\"");
    text.erase(at + 1, 1);
  }
  return text;
}

// By name, without the brackets.
using Lists = std::map<std::string, std::vector<std::string>>;

// Puts the word of one choice from the list `chosen`, and of the lists that follow it, into the text.
std::string Choose(std::string text, const Lists& lists, const std::string& chosen, size_t choice) {
  // With the lists metal = Iron | Gold and rank = I | II, choice 1 turns "[metal] sword
  // [rank:metal]" into "Gold sword II".
  text = engine::Replace(text, "[" + chosen + "]", lists.at(chosen).at(choice));
  for (const auto& [name, list] : lists) {
    // A list too short for this choice leaves its mark standing, which AddWord then complains
    // about.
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
    // Replaces the mark of one list and recurses until the key has none left: "20[metal]" with two
    // metals becomes 201 and 202. Keys count from 1, the list from 0.
    for (size_t choice = 0; choice < list.size(); ++choice) {
      AddWord(line, engine::Replace(key, mark, std::to_string(choice + 1)), Choose(text, lists, name, choice),
              lists, words);
    }
    return;
  }

  // At most nine digits, so that an id fits an int. The mark of an unknown list is still in the
  // key here, and fails too.
  static const std::regex kKey(R"([1-9]\d{0,8}|[a-z]\w*\.\w+)");
  if (!std::regex_match(key, kKey)) line.Fail("expected \"id = text\" or \"group.name = text\"");
  if (text.empty()) line.Fail("the text is empty");
  // Asks the source line, since the key has lost its marks by now. Where the id has none, brackets
  // in the text are left as they are.
  const bool isOfFamily = line.text.find('[') < line.text.find('=');
  if (isOfFamily && text.find('[') != text.npos) line.Fail("the id chooses nothing for a list in this text");

  const auto [word, isNew] = words.emplace(key, Word{line, CellOf(line, text)});
  if (!isNew) line.Fail(fmt::format("{} is already given at {}", key, word->second.line.place));
}

void ReadLine(const SourceLine& line, Lists& lists, Words& words) {
  static const std::regex kListName(R"(\[(\w+)\])");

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

Words ReadWords(const std::vector<Source>& sources, Faults& faults) {
  Words words;
  for (const Source& source : sources) {
    // Lists end with their source, while `words` spans the sources, so that a key given in two
    // files is found.
    Lists lists;
    for (const SourceLine& line : LinesOf(source)) Try(faults, [&] { ReadLine(line, lists, words); });
  }
  return words;
}

// The word's text, with every "$(key)" replaced by that key's.
std::string Resolve(const Word& word, const Words& words, int depth = 0) {
  constexpr int kDeepest = 8;
  // A text may stand at most eight references deep; a circle of them ends here.
  if (depth > kDeepest) word.line.Fail("this text refers to itself");

  std::string cell = word.cell;
  for (size_t at; (at = cell.find("$(")) != cell.npos;) {
    const size_t end = cell.find(')', at);
    const std::string key = cell.substr(at + 2, end - at - 2);
    // Without a closing bracket the key is the whole rest of the text, which then serves for the
    // complaint.
    if (end == cell.npos || !words.contains(key)) word.line.Fail("there is no text called " + key);
    cell.replace(at, end + 1 - at, Resolve(words.at(key), words, depth + 1));
  }
  return cell;
}

template <class Set>
Set Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

void Compare(const SourceLine& line, const std::string& translation, const std::string& english) {
  // The patterns also match an unclosed "{" or "<" and a lone "}", so that a damaged one shows up
  // as a difference.
  static const std::regex kPlaceholder(R"(\{[^}]*\}?|\})"), kTag("<[^>]*>?");

  const auto expectSame = [&](const auto& found, const auto& wanted, const char* what) {
    if (found != wanted)
      line.Fail(fmt::format("the {} should be those of the English: {}", what, engine::Trim(english)));
  };
  using Placeholders = std::set<std::string>;
  using Tags = std::multiset<std::string>;
  // Placeholders are compared as a set, so they may be reordered or repeated: "{0} or {0}" matches
  // "{0}". Tags are a multiset, so their number must agree too.
  expectSame(Matches<Placeholders>(translation, kPlaceholder), Matches<Placeholders>(english, kPlaceholder),
             "placeholders");
  expectSame(Matches<Tags>(translation, kTag), Matches<Tags>(english, kTag), "colour tags");
}

// Reads the English and the shared lines once, and then any language against them.
class Reader {
 public:
  Reader(const TextSources& sources, Untranslated untranslated)
      : sources(sources), untranslated(untranslated), english(ownWords(eLang::EN)) {
    complete = english;
    for (const auto& [key, word] : ReadWords(sources.shared, faults)) {
      if (!complete.emplace(key, word).second)
        Note(faults, fmt::format("{}: {} is also given in English", word.line.place, key));
    }
  }

  std::map<int, std::string> Cells(eLang language) {
    const Words own = ownWords(language);
    if (untranslated == Untranslated::IsRefused) noteMissing(own, language);

    Words words = own;
    // insert does not overwrite, so the language's own words win and the others fill the gaps.
    words.insert(complete.begin(), complete.end());
    for (const auto& [key, word] : own) Try(faults, [&] { check(key, word, words); });

    std::map<int, std::string> cells;
    for (const auto& [key, word] : words) {
      // Words with a name instead of an id get no row; they are there to be referred to.
      if (const auto id = engine::ParseNumber<int>(key))
        Try(faults, [&] { cells[*id] = Resolve(word, words); });
    }
    return cells;
  }

  // Must stay declared above `english`, whose initialiser already reports into it.
  Faults faults;

 private:
  Words ownWords(eLang language) {
    return sources.languages.contains(language) ? ReadWords(sources.languages.at(language), faults) : Words();
  }

  void noteMissing(const Words& own, eLang language) {
    std::set<std::string> places;
    for (const auto& [key, word] : english) {
      // One line can give a whole family of ids, so its place is reported once.
      if (own.contains(key) || !places.insert(word.line.place).second) continue;
      faults.push_back(fmt::format("{}: {} lacks {}", word.line.place, engine::EnumName(language), key));
    }
  }

  // A language may have phrases of its own, if it uses them.
  void check(const std::string& key, const Word& word, const Words& words) const {
    // Compared after resolving, so that a placeholder or tag inside a phrase counts as well. Each
    // side takes its phrases from its own words.
    if (complete.contains(key))
      return Compare(word.line, Resolve(word, words), Resolve(complete.at(key), complete));

    const auto usesIt = [mark = "$(" + key + ")"](const auto& other) {
      return other.second.cell.find(mark) != std::string::npos;
    };
    // A word with an id would make a row that the other languages lack, so being used does not
    // excuse it.
    if (engine::ParseNumber<int>(key) || std::ranges::none_of(words, usesIt))
      word.line.Fail(key + " has no English text");
  }

  const TextSources& sources;
  Untranslated untranslated;
  // The English folder's lines, and those together with the shared ones.
  Words english, complete;
};

}  // namespace

std::vector<std::string> TextFaults(const TextSources& sources, eLang language, Untranslated untranslated) {
  Reader reader(sources, untranslated);
  // The cells are dropped; making them is what finds the faults.
  reader.Cells(language);
  return reader.faults;
}

std::string JoinTexts(const TextSources& sources, Untranslated untranslated) {
  constexpr size_t kMostFaultsShown = 20;

  Reader reader(sources, untranslated);
  std::string table = "ID";
  std::map<int, std::string> rows;
  for (const eLang language : ParseInfo::kLocalizeColumns) {
    table += fmt::format(";{}", engine::EnumName(language));
    // Columns stay in line because each language either yields the same ids or leaves a fault, and
    // a fault stops the table below.
    for (const auto& [id, cell] : reader.Cells(language)) rows[id] += ';' + cell;
  }
  if (Faults& faults = reader.faults; !faults.empty()) {
    const size_t count = faults.size();
    faults.resize(std::min(count, kMostFaultsShown));
    throw std::runtime_error(fmt::format("faults in the texts: {}\n{}", count, fmt::join(faults, "\n")));
  }

  table += '\n';
  for (const auto& [id, cells] : rows) table += fmt::format("{}{}\n", id, cells);
  return table;
}

}  // namespace pack
