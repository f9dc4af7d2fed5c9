/*
 * Turns a line of text into one path of letter outlines with FreeType. The text is decoded to code
 * points, and each glyph is loaded in the font's own units, traced into a path and set down at a
 * pen that moves along the baseline. Only the finished line is scaled to the wanted size. The font
 * files are read once and shared by all calls, while each call has its own FreeType library.
 */
#include "art/kit/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace brisolt::art {
namespace {

// The number of leading one bits tells what a byte is: none for ASCII, one for a continuation,
// more for the start of a sequence. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. Sequences are not
// checked, so the text must be valid UTF-8.
std::u32string decode_utf8(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    const int marker_bits = std::countl_one(byte);
    const char32_t payload = byte & (0x7f >> marker_bits);
    if (marker_bits == 1 && !letters.empty()) {
      letters.back() = letters.back() << 6 | payload;
    } else {
      letters.push_back(payload);
    }
  }
  return letters;
}

// In a font y points up, in a picture down.
Point to_point(const FT_Vector* vector) { return {1.0 * vector->x, -1.0 * vector->y}; }

Path to_path(FT_Outline& outline) {
  using Vector = const FT_Vector*;
  // FreeType reports where a contour starts but not where it ends, so each move closes the contour
  // before it and the last is closed after the walk. The 0 after each comma tells FreeType to go
  // on.
  constexpr FT_Outline_Funcs tracer{
      .move_to = [](Vector to, void* path) { return static_cast<Path*>(path)->close().move(to_point(to)), 0; },
      .line_to = [](Vector to, void* path) { return static_cast<Path*>(path)->line(to_point(to)), 0; },
      .conic_to = [](Vector control, Vector to,
                     void* path) { return static_cast<Path*>(path)->quad(to_point(control), to_point(to)), 0; },
      .cubic_to =
          [](Vector first, Vector second, Vector to, void* path) {
            return static_cast<Path*>(path)->curve(to_point(first), to_point(second), to_point(to)), 0;
          },
  };
  Path path;
  FT_Outline_Decompose(&outline, &tracer, &path);
  return path.close();
}

}  // namespace

const Bytes& font_file(Face face) {
  // The order must be that of `Face`, whose value is the index. The first call reads all the
  // files, and the language makes other threads wait for it. The bytes then stay in place, as
  // FreeType needs, because it does not copy a font opened from memory.
  static const std::array files = {
      read_file(BRISOLT_FONT_FOLDER "/paratype/PTS55F.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/paratype/PTS75F.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/paratype/PTN77F.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/paratype/PTF75F.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/paratype/PTF76F.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/noto/NotoSansArabic-Regular.ttf"),
      read_file(BRISOLT_FONT_FOLDER "/noto/NotoSansSymbols2-Regular.ttf"),
  };
  return files.at(static_cast<std::size_t>(face));
}

Path lettering(std::string_view text, double size, Face face, double tracking) {
  // A library of its own for each call, because pictures are painted on many threads.
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  // Also closes the font, on every way out, including the exceptions below.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  const Bytes& file = font_file(face);
  FT_Face font = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &font) != 0) {
    throw std::runtime_error("cannot open a font");
  }

  Path line;
  double pen = 0;
  FT_UInt previous = 0;
  for (const char32_t letter : decode_utf8(text)) {
    const FT_UInt index = FT_Get_Char_Index(font, letter);
    // Index 0 is the font's sign for a missing letter.
    if (index == 0 || FT_Load_Glyph(font, index, FT_LOAD_NO_SCALE) != 0) {
      throw std::runtime_error("the font lacks a letter of \"" + std::string(text) + '"');
    }
    // Starts at zero, so a pair without kerning leaves the pen where it is.
    FT_Vector kerning{};
    FT_Get_Kerning(font, previous, index, FT_KERNING_UNSCALED, &kerning);
    pen += kerning.x;
    line.add(to_path(font->glyph->outline).moved({pen, 0}));
    pen += font->glyph->advance.x + tracking * font->units_per_EM;
    previous = index;
  }
  // With 1000 units to the em and a size of 20, an advance of 600 becomes 12.
  return line.scaled(size / font->units_per_EM);
}

// The first size is only a start, because `fitted` sets the final one from the outlines.
Path lettering(std::string_view text, Box box, Face face) { return lettering(text, box.h, face).fitted(box); }

}  // namespace brisolt::art
