#include "engine/text/shaping.h"

#include <raqm.h>
#include <utf8proc.h>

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

ShapedLine shape_line(std::u32string_view characters, FontChain fonts, bool right_to_left) {
  if (characters.empty() || fonts.empty()) return blank_line(characters.size());
  const Shaper shaper = run_shaper(characters, fonts, right_to_left);
  if (!shaper) return blank_line(characters.size());

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  ShapedLine line{.cells = std::vector<CharacterCell>(characters.size())};
  line.glyphs.reserve(count);
  std::vector<bool> starts_cluster(characters.size());
  constexpr double em = Font::shaping_units;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    const Font* font = *std::ranges::find(fonts, glyph.ftface, &Font::shaping_face);
    line.glyphs.push_back({font, glyph.index, {line.width + glyph.x_offset / em, -glyph.y_offset / em}});
    if (!starts_cluster[glyph.cluster]) line.cells[glyph.cluster].left = line.width;
    starts_cluster[glyph.cluster] = true;
    line.cells[glyph.cluster].width += glyph.x_advance / em;
    line.width += glyph.x_advance / em;
  }
  share_clusters(characters, starts_cluster, right_to_left, line.cells);
  return line;
}

}  // namespace brisolt
