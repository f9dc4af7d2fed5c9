#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/pictures/bitmap.h"
#include "engine/pictures/picture.h"

namespace brisolt {

class MissingAssets;

/// Turns picture names into sizes at once, and into pixels when they are needed. A `Picture` stays where it is for as
/// long as the library lives.
class PictureLibrary {
 public:
  PictureLibrary(std::filesystem::path images, std::filesystem::path documents, MissingAssets& missing);

  const Picture& look_up(std::string_view name);
  /// For a picture that is to be shown: reports one that cannot be had. Null for an empty name.
  const Picture* demand(std::string_view name);
  /// Looks at the file again.
  void refresh(std::string_view name);

  /// Null, and reported, when the file is missing or corrupt. Good until the next call.
  const Bitmap* pixels(const Picture& picture);
  /// Whether the picture, used as a mask, is open at these fractions of its size. A missing one is open all over.
  bool is_open_at(const Picture& picture, Point fractions);

  /// What shows in place of a picture that cannot be had.
  static Bitmap placeholder();

 private:
  struct Decoded {
    std::uint32_t id = 0;
    Bitmap bitmap;  ///< Empty for a corrupt file.
  };

  void probe(Picture& picture);
  void report(const Picture& picture);
  void decode(const Picture& picture);

  std::filesystem::path images_;
  std::filesystem::path documents_;
  MissingAssets& missing_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::uint32_t last_id_ = 0;
  std::list<Decoded> decoded_;  ///< The most recently used first.
  std::size_t decoded_bytes_ = 0;
};

}  // namespace brisolt
