/*
 * Lays out each label's text again in its own box and fails the running test where it does not
 * fit. The public readers flush the layout and pass labels to `read`, which skips blank and
 * repeated ones, gets a verdict from FaultOf and looks up likely ids with IdsOf. The sets outlast
 * a single stop, so a later stop measures only what is new, and Unread answers from what has been
 * read up to then.
 */
#include "texts/Proofreader.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameHost.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "drive/Targets.h"
#include "engine/render/Screen.h"
#include "engine/render/type/TextBlock.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

constexpr char kHidden[] = "hidden";

// Whether the text is that word, with anything in place of its placeholders.
bool ComesFrom(std::string_view text, std::string_view word) {
  // The text before the first placeholder must match, then each possible length of filling is
  // tried against what follows it. For "Lv. 12!" and "Lv. {0}!" the tail "!" is tried from index 4
  // on and matches at 6. A filling may be empty.
  const size_t open = word.find('{');
  if (open == word.npos) return text == word;
  if (!text.starts_with(word.substr(0, open))) return false;

  const std::string_view rest = word.substr(word.find('}') + 1);
  for (size_t at = open; at <= text.size(); ++at) {
    if (ComesFrom(text.substr(at), rest)) return true;
  }
  return false;
}

// Counts what lies outside the placeholders: "Lv. {0}/{1}" splits into "Lv. {0", "/{1" and "",
// which gives 4 + 1 + 0 = 5.
size_t FixedLength(std::string_view word) {
  size_t length = 0;
  for (const std::string_view piece : Split(word, '}')) length += piece.substr(0, piece.find('{')).size();
  return length;
}

// The words that account for most of the text: several, where they are alike.
std::vector<int> IdsOf(std::string_view text) {
  std::vector<int> ids;
  // Starting at 1 leaves out words made of placeholders alone, which would match any text.
  size_t best = 1;
  for (const auto& [id, words] : GameHost::GameDB->LocalizeDic) {
    const std::string& word = Localize::Word(id);
    if (FixedLength(word) < best || !ComesFrom(Trim(text), word)) continue;
    // A longer match drops the shorter ones, and one of equal length joins them: lengths 3, 5, 5
    // leave the last two.
    if (std::exchange(best, FixedLength(word)) < FixedLength(word)) ids.clear();
    ids.push_back(id);
  }
  return ids;
}

// What is wrong, if anything.
std::string FaultOf(const Text& label) {
  constexpr float kSlack = 0.5f;

  const Vec2 box = label.Rect()->Size();
  const auto block = type::TextBlock::Fit(label.GetText(), label.Style, box);
  if (block.paragraph->missingGlyphs > 0) return "lacks a glyph";
  // Too small a size is a fault only if the text also fails at exactly 8, or if the style itself
  // asks for less. Otherwise the checks further down still apply.
  if (block.fontSize < Proofreader::kSmallestLegible) {
    // Fitting only comes close to the largest size that fits.
    TextStyle smallest = label.Style;
    smallest.size = smallest.minSize = Proofreader::kSmallestLegible;
    const auto legible = type::TextBlock::Fit(label.GetText(), smallest, box);
    const bool fits =
        legible.Size().x <= box.x && legible.Size().y <= box.y && !legible.paragraph->breaksAWord;
    if (!fits || label.Style.size < smallest.size) return fmt::format("shrinks to {:.1f}", block.fontSize);
  }
  if (block.Size().x > box.x + kSlack || block.Size().y > box.y + kSlack) return "overflows";
  return block.paragraph->breaksAWord ? "breaks a word" : "";
}

}  // namespace

void Proofreader::Read(const std::string& stop) {
  Layout::Flush();
  for (const auto& label : Object::FindAll<Text>()) read(*label, stop);

  if (const char* shots = std::getenv("TOUR_SHOTS")) {
    const auto folder = std::filesystem::path(shots) / EnumName(Localize::Current());
    std::filesystem::create_directories(folder);
    Screen::SaveScreenshot(folder / fmt::format("{:03}-{}.png", ++pictures, Replace(stop, " ", "-")));
  }
}

void Proofreader::ReadInside(Ref<Object> root, const std::string& stop) {
  Layout::Flush();
  for (const auto& label : root->GetAllInChildren<Text>()) read(*label, stop);
}

void Proofreader::ReadShown(Ref<Object> object, const std::string& stop) {
  // Holds only those that were off, so that the ones already on are left on afterwards.
  std::vector<Ref<Object>> hidden;
  for (Ref<Object> at = object; at; at = at->Parent()) {
    if (!at->ActiveSelf()) hidden.push_back(at);
  }
  for (const auto& each : hidden) each->SetActive(true);
  ReadInside(object, stop);
  for (const auto& each : hidden) each->SetActive(false);
}

void Proofreader::ReadHidden() {
  for (const auto& root : Object::Roots()) {
    for (const auto& word : root->GetAllInChildren<UIStringController>(Search::All)) {
      if (!word->IsLive()) ReadShown(word->Host(), kHidden);
    }
  }
}

std::vector<int> Proofreader::Unread() const {
  std::vector<int> ids;
  for (const auto& [id, words] : GameHost::GameDB->LocalizeDic) {
    const std::string& word = Localize::Word(id);
    if (std::ranges::none_of(texts, [&](const auto& text) { return ComesFrom(Trim(text), word); }))
      ids.push_back(id);
  }
  return ids;
}

void Proofreader::read(const Text& label, const std::string& stop) {
  constexpr size_t kMostIds = 4;

  const std::string& text = label.GetText();
  // The sample of a list's rows has words that nothing has filled in.
  if (stop == kHidden && text.find('{') != text.npos) return;
  const Vec2 box = label.Rect()->Size();
  const std::string room = fmt::format("{:.0f} x {:.0f}", box.x, box.y);
  // The same words are measured again when the box, in whole units, or the font size differs.
  if (Trim(text).empty() || !measured.insert(fmt::format("{};{};{}", text, room, label.Style.size)).second)
    return;
  // Noted before the verdict, so a text that does not fit still counts as shown for Unread.
  texts.insert(text);

  const std::string fault = FaultOf(label);
  if (fault.empty()) return;
  std::vector<int> ids = IdsOf(text);
  ids.resize(std::min(ids.size(), kMostIds));
  // One complaint for a word, whatever numbers are in it.
  if (!ids.empty() && !faulted.insert(fmt::format("{};{}", ids.front(), room)).second) return;
  ADD_FAILURE() << fmt::format("[{}] \"{}\" {} in {} ({}: {})", fmt::join(ids, " "),
                               Replace(text, "\n", "\\n"), fault, room, stop, drive::PathOf(*label.Host()));
}
