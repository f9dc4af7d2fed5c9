#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace brisolt {

class MissingAssets;

/// The fonts to try for each character, in order.
using FontChain = std::span<const Font* const>;

/// Opens fonts by name when they are first used, and keeps them.
class FontLibrary {
 public:
  FontLibrary(std::filesystem::path root, MissingAssets& missing);

  void set_default(std::string name) { default_ = std::move(name); }
  /// The font, or the default one if it cannot be had, and then the fallbacks. Empty when there are no fonts at all.
  FontChain chain(const std::string& name);

 private:
  struct CloseLibrary {
    void operator()(FT_LibraryRec_* library) const;
  };

  const Font* font(const std::string& name);

  std::filesystem::path root_;
  MissingAssets& missing_;
  std::string default_ = "system";
  std::unique_ptr<FT_LibraryRec_, CloseLibrary> library_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
  std::map<const Font*, std::vector<const Font*>> chains_;
};

}  // namespace brisolt
