#include "engine/render/type/Typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/type/Markup.h"

// For the leak checker: the font library links its caches by offsets, which it cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine::type {
namespace {

// Text is shaped once, unhinted, at this many pixels to the em.
constexpr double kEm = 64;
constexpr float kPangoEm = kEm * PANGO_SCALE;
constexpr float kWidestLine = 10000;  // ems; more would overflow Pango's units

PangoLayout* makeLayout() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);

  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_auto_dir(layout, false);  // a currency sign must not turn a price round
  return layout;
}

// Every font that has been used; a glyph names its font by its place here. They last as long as the process.
std::vector<PangoFont*>& fonts() {
  static auto* fonts = new std::vector<PangoFont*>;
  return *fonts;
}

uint16_t numberOf(PangoFont* font) {
  const size_t number = std::ranges::find(fonts(), font) - fonts().begin();
  if (number == fonts().size()) fonts().push_back(PANGO_FONT(g_object_ref(font)));
  return uint16_t(number);
}

std::string_view cjkRegion(std::string_view language) {
  if (language.starts_with("ja")) return "JP";
  if (language.starts_with("ko")) return "KR";
  return language == "zh-TW" ? "TC" : "SC";
}

void chooseFont(PangoLayout* layout, const Face& face) {
  const auto [family, isBold, language] = face;
  PangoFontDescription* font = pango_font_description_new();
  const std::string families =
      fmt::format("{}{}{},Noto Sans,Noto Sans Thai,Noto Sans CJK {}", family, family.empty() ? "" : ",",
                  isBold ? "Quicksand" : "Quicksand Medium,Quicksand", cjkRegion(language));
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_absolute_size(font, kPangoEm);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_context_set_language(pango_layout_get_context(layout),
                             pango_language_from_string(std::string(language).c_str()));
}

bool isHangul(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL; }

// What a Japanese phrase is made of: words (kanji, katakana, letters and digits) and the kana that bind to
// them, then its closing marks.
enum class Kana { Word, Hiragana, Opening, Closing, Space };

Kana kanaOf(gunichar character, Kana before) {
  // The long vowel mark and the repeat mark belong to what they follow.
  if (character == 0x30FC || character == 0x3005 || character == 0x309D || character == 0x309E) return before;
  if (g_unichar_isspace(character)) return Kana::Space;
  if (g_unichar_get_script(character) == G_UNICODE_SCRIPT_HIRAGANA) return Kana::Hiragana;
  switch (g_unichar_type(character)) {
    case G_UNICODE_OPEN_PUNCTUATION:
    case G_UNICODE_INITIAL_PUNCTUATION:
      return Kana::Opening;
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
    case G_UNICODE_OTHER_PUNCTUATION:
    case G_UNICODE_DASH_PUNCTUATION:
      return Kana::Closing;
    default:
      return Kana::Word;
  }
}

bool isPolitePrefix(gunichar character) { return character == U'お' || character == U'ご'; }

// A Japanese line may break where a phrase ends: after its kana or its closing marks, before the next word
// or opening mark, and at a space.
bool endsAPhrase(Kana before, Kana next) {
  if (before == Kana::Space || next == Kana::Space) return true;
  const bool closed = before == Kana::Hiragana || before == Kana::Closing;
  return closed && (next == Kana::Word || next == Kana::Opening);
}

void keepTogether(PangoAttrList* rules, const char* text, const char* start, const char* end) {
  if (g_utf8_strlen(start, end - start) < 2) return;
  PangoAttribute* together = pango_attr_allow_breaks_new(false);
  together->start_index = start - text;
  together->end_index = end - text;
  pango_attr_list_insert(rules, together);
}

// Korean wraps at spaces, where Pango would also wrap between syllables, and Japanese between phrases, where
// it would wrap between any two characters: a phrase wider than the line is still broken. Chinese keeps a
// number with its counter and never leaves one character alone on the last line. No hyphens in any language.
void setBreakRules(PangoLayout* layout, const char* text, std::string_view language) {
  PangoAttrList* rules = pango_attr_list_new();
  pango_attr_list_insert(rules, pango_attr_insert_hyphens_new(false));
  for (const char* at = text; *at;) {
    const char* start = at;
    while (isHangul(g_utf8_get_char(at))) at = g_utf8_next_char(at);
    if (at == start) {
      at = g_utf8_next_char(at);
      continue;
    }
    keepTogether(rules, text, start, at);
  }
  if (language.starts_with("ja")) {
    std::vector<const char*> starts;
    std::vector<Kana> kinds;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
      starts.push_back(at);
      kinds.push_back(kanaOf(g_utf8_get_char(at), kinds.empty() ? Kana::Space : kinds.back()));
    }
    // A polite prefix begins the word after it: "と / お肉".
    for (size_t i = 0; i + 1 < kinds.size(); ++i) {
      const gunichar character = g_utf8_get_char(starts[i]);
      if (isPolitePrefix(character) && kinds[i + 1] == Kana::Word) kinds[i] = Kana::Word;
    }
    // A phrase of one kanji and one kana, after a polite prefix or not, is mostly a set phrase with the verb
    // after it: "手に入る", "お気に入り".
    const auto isShortWord = [&](size_t from, size_t to) {
      const auto isKanji = [&](size_t i) {
        return g_unichar_get_script(g_utf8_get_char(starts[i])) == G_UNICODE_SCRIPT_HAN;
      };
      if (to - from == 3 && isPolitePrefix(g_utf8_get_char(starts[from]))) ++from;
      return to - from == 2 && isKanji(from) && kinds[from + 1] == Kana::Hiragana;
    };
    size_t phrase = 0;
    for (size_t i = 1; i < kinds.size(); ++i) {
      if (!endsAPhrase(kinds[i - 1], kinds[i]) || (kinds[i] == Kana::Word && isShortWord(phrase, i)))
        continue;
      keepTogether(rules, text, starts[phrase], starts[i]);
      phrase = i;
    }
    if (!starts.empty()) keepTogether(rules, text, starts[phrase], text + std::strlen(text));
  } else if (language.starts_with("zh")) {
    // Without the words' bounds, a number keeps its counter, and the last line is more than one character.
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
      const char* start = at;
      while (g_unichar_isdigit(g_utf8_get_char(at)) || *at == ',' || *at == '.') at = g_utf8_next_char(at);
      if (at != start && *at) keepTogether(rules, text, start, g_utf8_next_char(at));
      if (!*at) break;
    }
    const char* end = text + std::strlen(text);
    const char* tail = end;
    for (int characters = 0; tail > text && characters < 2;) {
      tail = g_utf8_prev_char(tail);
      if (kanaOf(g_utf8_get_char(tail), Kana::Word) != Kana::Closing) ++characters;
    }
    keepTogether(rules, text, tail, end);
  }
  pango_layout_set_attributes(layout, rules);
  pango_attr_list_unref(rules);
}

Line readLine(const PangoLayoutLine& source, const Markup& markup) {
  Line line;
  int pen = 0;
  for (const GSList* link = source.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const auto& [index, place, attributes] = run.glyphs->glyphs[i];
      if (index != PANGO_GLYPH_EMPTY && !(index & PANGO_GLYPH_UNKNOWN_FLAG)) {
        line.glyphs.push_back({.id = {numberOf(run.item->analysis.font), uint16_t(index)},
                               .x = (pen + place.x_offset) / kPangoEm,
                               .rise = -place.y_offset / kPangoEm,
                               .colour = markup.ColourAt(run.item->offset + run.glyphs->log_clusters[i])});
      }
      pen += place.width;
    }
  }
  line.width = pen / kPangoEm;
  return line;
}

bool startsInsideAWord(PangoLayout* layout, const PangoLayoutLine& line) {
  if (line.is_paragraph_start) return false;
  const char* text = pango_layout_get_text(layout);
  const glong character = g_utf8_pointer_to_offset(text, text + line.start_index);
  return !pango_layout_get_log_attrs_readonly(layout, nullptr)[character].is_line_break;
}

Paragraph typesetWith(PangoLayout* layout, std::string_view source, const Face& face,
                      std::optional<float> width) {
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(source).c_str(), -1),
                                                       g_free);
  const Markup markup(valid.get());
  chooseFont(layout, face);
  pango_layout_set_text(layout, markup.Plain().c_str(), -1);
  pango_layout_set_width(layout,
                         width ? int(std::ceil(std::clamp(*width, 0.0f, kWidestLine) * kPangoEm)) : -1);
  setBreakRules(layout, markup.Plain().c_str(), face.language);

  Paragraph paragraph{.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout)};
  for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
    const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
    paragraph.lines.push_back(readLine(line, markup));
    paragraph.width = std::max(paragraph.width, paragraph.lines.back().width);
    paragraph.breaksAWord |= startsInsideAWord(layout, line);
  }
  return paragraph;
}

std::future<PangoLayout*>& warmedUp() {
  static std::future<PangoLayout*> layout;
  return layout;
}

}  // namespace

void WarmUp() {
  warmedUp() = std::async(std::launch::async, [] {
    PangoLayout* layout = makeLayout();
    for (bool isBold : {false, true}) typesetWith(layout, "Tumbrelix", {"", isBold, "en"}, std::nullopt);
    return layout;
  });
}

Paragraph Typeset(std::string_view source, const Face& face, std::optional<float> width) {
  static PangoLayout* const layout = warmedUp().valid() ? warmedUp().get() : makeLayout();
  return typesetWith(layout, source, face, width);
}

std::string FamilyOf(GlyphId glyph) {
  return pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(fonts().at(glyph.font))));
}

void TraceGlyph(cairo_t* canvas, GlyphId glyph) {
  cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(fonts().at(glyph.font)));
  if (!font) return;
  cairo_set_scaled_font(canvas, font);
  cairo_set_font_size(canvas, 1);
  const cairo_glyph_t shape{glyph.index, 0, 0};
  cairo_glyph_path(canvas, &shape, 1);
}

}  // namespace engine::type
