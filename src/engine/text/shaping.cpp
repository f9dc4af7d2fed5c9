#include "engine/text/shaping.h"

#include <raqm.h>
#include <utf8proc.h>

#include "engine/base/utf8.h"

namespace brisolt {

namespace {

using Shaper = std::unique_ptr<raqm_t, decltype(&raqm_destroy)>;

const utf8proc_property_t& properties(char32_t character) {
  return *utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
}

/// Joiners and accents must be shaped together with the letter before them.
bool clings(char32_t character) {
  const auto category = properties(character).category;
  return category == UTF8PROC_CATEGORY_CF || category == UTF8PROC_CATEGORY_MN;
}

const Font* font_for(char32_t character, FontChain fonts, const Font* previous) {
  if (previous && clings(character) && (previous->has(character) || properties(character).ignorable)) return previous;
  const auto found = std::ranges::find_if(fonts, [&](const Font* font) { return font->has(character); });
  return found != fonts.end() ? *found : fonts.front();
}

/// Control characters become spaces, and what no font has becomes the replacement mark.
std::uint32_t drawable(char32_t character, FontChain fonts) {
  constexpr std::u32string_view replacement_marks = U"\ufffd\u2bd1";  // Both are a question mark in a diamond.
  if (properties(character).category == UTF8PROC_CATEGORY_CC) return ' ';
  const auto known = [&](char32_t c) { return std::ranges::any_of(fonts, [c](auto* font) { return font->has(c); }); };
  if (known(character) || properties(character).ignorable) return character;
  const auto mark = std::ranges::find_if(replacement_marks, known);
  return mark != replacement_marks.end() ? *mark : U'?';
}

bool runs_right_to_left(char32_t character, bool otherwise) {
  switch (properties(character).bidi_class) {
    case UTF8PROC_BIDI_CLASS_R:
    case UTF8PROC_BIDI_CLASS_AL: return true;
    case UTF8PROC_BIDI_CLASS_L:
    case UTF8PROC_BIDI_CLASS_EN:
    case UTF8PROC_BIDI_CLASS_AN: return false;
    default: return otherwise;
  }
}

/// The shaper gives a cluster's room to its first character; this hands the others their share.
void share_clusters(std::u32string_view characters, const std::vector<bool>& starts_cluster, bool right_to_left,
                    std::vector<CharacterCell>& cells) {
  for (std::size_t first = 0, last = 0; first < cells.size(); first = last) {
    for (last = first + 1; last < cells.size() && !starts_cluster[last];) ++last;
    const CharacterCell cluster = cells[first];
    const bool follows_leftwards = first > 0 ? cluster.left < cells[first - 1].left : right_to_left;
    const bool backwards = runs_right_to_left(characters[first], follows_leftwards);
    const double share = cluster.width / static_cast<double>(last - first);
    for (std::size_t i = first; i < last; ++i) {
      const std::size_t from_left = backwards ? last - 1 - i : i - first;
      cells[i] = {cluster.left + share * static_cast<double>(from_left), share, backwards};
    }
  }
}

ShapedLine blank_line(std::size_t length) {
  constexpr double character_width = 0.5;
  ShapedLine line;
  for (; line.cells.size() < length; line.width += character_width) line.cells.push_back({line.width, character_width});
  return line;
}

constexpr char32_t left_to_right_isolate = U'\u2066';
constexpr char32_t pop_isolate = U'\u2069';

bool is_percent(char32_t character) { return character == U'%' || character == U'\u066a'; }
bool is_letter(char32_t character) {
  const auto category = properties(character).category;
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}
/// What a figure may carry before it: "+5", "-5", "%5", "x5", "/5".
bool leads(char32_t character) {
  return std::u32string_view(U"+-\u2212%\u066ax\u00d7/").find(character) != std::u32string_view::npos;
}
/// What it may carry after it: "5+", "5-", "5%", "5x", "5/", "5k", "1.2M", "100G+".
bool trails(char32_t character) {
  return std::u32string_view(U"+-\u2212%\u066ax\u00d7/kKMG").find(character) != std::u32string_view::npos;
}
/// What joins two figures into one: "1.5", "1,5", "12:30", "3/4", "01-00".
bool joins(char32_t character) { return std::u32string_view(U".,:/-").find(character) != std::u32string_view::npos; }

/// Where a figure with its signs begins and ends, whenever it is more than digits alone: "+120", "1000-", "%15+",
/// "12.3k", "1.8 %", "% 5", "33345 / 15300", "1 234 567", "5000x", "00:59". A figure inside a word ("Lord42", "23h")
/// is the word's. A line that reads from right to left shows each as it is written, as one unit, as a reader of
/// figures expects: the order of the bidirectional algorithm would put a sign, a percent or a second figure on the
/// other side.
std::vector<std::pair<std::size_t, std::size_t>> number_runs(std::u32string_view characters) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  const std::size_t size = characters.size();
  const auto at = [&](std::size_t index) { return index < size ? characters[index] : U'\0'; };
  const auto digits_from = [&](std::size_t index) {
    std::size_t count = 0;
    while (utf8::is_digit(at(index + count))) ++count;
    return count;
  };
  for (std::size_t i = 0, floor = 0; i < size; ++i) {
    if (!utf8::is_digit(characters[i])) continue;
    std::size_t begin = i;
    while (begin > floor) {
      if (leads(characters[begin - 1])) {
        --begin;
      } else if (characters[begin - 1] == U' ' && begin >= floor + 2 && is_percent(characters[begin - 2])) {
        begin -= 2;
      } else {
        break;
      }
    }
    std::size_t end = i, figures = 0;
    while (end < size) {
      const char32_t character = characters[end];
      if (utf8::is_digit(character)) {
        ++end, ++figures;
      } else if ((joins(character) || trails(character)) && utf8::is_digit(at(end + 1))) {
        ++end;
      } else if (character == U' ' && at(end + 1) == U'/' && at(end + 2) == U' ' && utf8::is_digit(at(end + 3))) {
        end += 3;
      } else if (character == U' ' && digits_from(end + 1) == 3 && figures > 0 && figures <= 3) {
        ++end;  // A group of thousands.
        figures = 0;
        continue;
      } else if (trails(character)) {
        ++end;
      } else if (character == U' ' && is_percent(at(end + 1))) {
        end += 2;
      } else {
        break;
      }
      if (!utf8::is_digit(character)) figures = 0;
    }
    const bool in_word = (begin > 0 && is_letter(characters[begin - 1])) || is_letter(at(end));
    if (!in_word && end - begin > digits_from(begin)) {
      runs.emplace_back(begin, end);
    }
    i = end - 1;
    floor = end;
  }
  return runs;
}

/// The text as shaped: the figures of a right-to-left line set apart as runs of their own, left to right.
/// `origin` gives each shaped character's index in the text, the nearest one for what was put in.
struct Isolated {
  std::u32string text;
  std::vector<std::size_t> origin;
  std::vector<bool> added;
};

Isolated isolate_numbers(std::u32string_view characters, bool right_to_left) {
  Isolated isolated;
  const auto runs = right_to_left ? number_runs(characters) : decltype(number_runs(characters)){};
  auto run = runs.begin();
  const auto put = [&](char32_t character, std::size_t origin, bool added) {
    isolated.text.push_back(character);
    isolated.origin.push_back(origin);
    isolated.added.push_back(added);
  };
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (run != runs.end() && i == run->first) put(left_to_right_isolate, i, true);
    put(characters[i], i, false);
    if (run != runs.end() && i + 1 == run->second) {
      put(pop_isolate, i, true);
      ++run;
    }
  }
  return isolated;
}

Shaper run_shaper(std::u32string_view characters, FontChain fonts, bool right_to_left) {
  std::vector<std::uint32_t> text(characters.size());
  std::ranges::transform(characters, text.begin(), [&](char32_t character) { return drawable(character, fonts); });
  Shaper shaper(raqm_create(), raqm_destroy);
  if (!shaper || !raqm_set_text(shaper.get(), text.data(), text.size())) return {nullptr, raqm_destroy};
  raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  const Font* font = nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) {
    font = font_for(text[i], fonts, font);
    raqm_set_freetype_face_range(shaper.get(), font->shaping_face(), i, 1);
  }
  if (!raqm_layout(shaper.get())) shaper.reset();
  return shaper;
}

}  // namespace

bool runs_from_the_right(std::u32string_view paragraph, bool right_to_left_interface) {
  return right_to_left_interface && std::ranges::any_of(paragraph, [](char32_t character) {
           const auto bidi = properties(character).bidi_class;
           return bidi == UTF8PROC_BIDI_CLASS_R || bidi == UTF8PROC_BIDI_CLASS_AL;
         });
}

ShapedLine shape_line(std::u32string_view characters, FontChain fonts, bool right_to_left) {
  if (characters.empty() || fonts.empty()) return blank_line(characters.size());
  const Isolated isolated = isolate_numbers(characters, right_to_left);
  const Shaper shaper = run_shaper(isolated.text, fonts, right_to_left);
  if (!shaper) return blank_line(characters.size());

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  ShapedLine line{.cells = std::vector<CharacterCell>(characters.size())};
  line.glyphs.reserve(count);
  std::vector<bool> starts_cluster(characters.size());
  constexpr double em = Font::shaping_units;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    const Font* font = *std::ranges::find(fonts, glyph.ftface, &Font::shaping_face);
    const std::size_t character = isolated.origin[glyph.cluster];
    if (!isolated.added[glyph.cluster]) {
      line.glyphs.push_back({font, glyph.index, {line.width + glyph.x_offset / em, -glyph.y_offset / em}});
      if (!starts_cluster[character]) line.cells[character].left = line.width;
      starts_cluster[character] = true;
      line.cells[character].width += glyph.x_advance / em;
    }
    line.width += glyph.x_advance / em;
  }
  share_clusters(characters, starts_cluster, right_to_left, line.cells);
  return line;
}

}  // namespace brisolt
