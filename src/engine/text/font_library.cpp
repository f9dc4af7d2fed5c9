/*
 * Resolves names to fonts and builds a fallback chain for each first font. Both maps only grow, so
 * the pointers and spans handed out last as long as the library.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/files.h"
#include "engine/base/missing_assets.h"

namespace brisolt {

void FontLibrary::CloseLibrary::operator()(FT_Library library) const { FT_Done_FreeType(library); }

FontLibrary::FontLibrary(std::filesystem::path root, MissingAssets& missing)
    : root_(std::move(root)), missing_(missing) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_.reset(library);
}

FontChain FontLibrary::chain(const std::string& name) {
  const Font* first = name.empty() ? nullptr : font(name);
  if (!first) first = font(default_);
  // Keyed by font, not name: all names that fall back to the default share its chain.
  const auto [entry, is_new] = chains_.try_emplace(first);
  if (is_new) {
    entry->second = {first, font("fallback_arabic"), font("fallback_symbols")};
    std::erase(entry->second, nullptr);
  }
  return entry->second;
}

const Font* FontLibrary::font(const std::string& name) {
  const auto [entry, is_new] = fonts_.try_emplace(name);
  // A failed name keeps its null entry, so it is reported once and not tried again. Its entry
  // still counts towards later ids.
  if (is_new) {
    if (const auto file = files::below(root_, name + ".ttf")) {
      entry->second = Font::open(library_.get(), *file, static_cast<std::uint32_t>(fonts_.size()));
    }
    if (!entry->second) missing_.report("font", name);
  }
  return entry->second.get();
}

}  // namespace brisolt
