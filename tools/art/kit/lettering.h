#pragma once

#include <string_view>

#include "art/kit/files.h"
#include "art/kit/path.h"

namespace brisolt::art {

enum class Face { sans, sans_bold, narrow_bold, serif_bold, serif_bold_italic, arabic, symbols };

/// The TrueType file of a face.
const Bytes& font_file(Face face);

/// One line of UTF-8 text as outlines, starting at the origin on its baseline. Letters are not joined, so no Persian.
/// `tracking` is extra room between letters, as a share of `size`.
Path lettering(std::string_view text, double size, Face face = Face::serif_bold, double tracking = 0);

/// The text as large as fits in the box.
Path lettering(std::string_view text, Box box, Face face = Face::serif_bold);

}  // namespace brisolt::art
