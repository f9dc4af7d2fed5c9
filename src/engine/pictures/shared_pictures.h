#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/pictures/bitmap.h"
#include "engine/pictures/picture.h"

namespace brisolt {

/// A picture's pixels, once decoded, and where they have something to draw when that was looked for.
struct DecodedPicture {
  Bitmap bitmap;  ///< Empty for a corrupt file.
  std::optional<Coverage> coverage;
};

/// Pictures decoded once for all the engines that are given the same store, as the games that a driver plays one
/// after another in one process: each new game would otherwise decode the same files again, and average the same
/// pictures down again for its first frames. It holds only files that stay as they are while it lives, the game's own
/// images, and lets those go that have gone unused longest once it holds more than its budget. Any thread may ask.
class SharedPictures {
 public:
  static constexpr std::size_t default_budget = 384 << 20;

  explicit SharedPictures(std::size_t budget = default_budget) : budget_(budget) {}

  /// What `decode` makes of the file, made by the first to ask for it at that size: a file that is replaced by one of
  /// another size is decoded anew.
  std::shared_ptr<const DecodedPicture> get(const std::filesystem::path& file, PixelBox whole,
                                            const std::function<DecodedPicture()>& decode);
  /// What `reduce` makes of the part of the file averaged down to `width` by `height`, with its coverage, made once
  /// in the same way.
  std::shared_ptr<const DecodedPicture> reduced(const std::filesystem::path& file, PixelBox whole, PixelBox part,
                                                int width, int height, const std::function<DecodedPicture()>& reduce);

  std::size_t bytes() const;

 private:
  /// The file, its whole size, and for a reduction the part and the size it is averaged down to (none for the whole).
  using Key = std::pair<std::filesystem::path, std::array<int, 8>>;
  using Order = std::list<Key>;
  struct Entry {
    std::shared_ptr<const DecodedPicture> picture;
    Order::iterator place;
  };

  std::shared_ptr<const DecodedPicture> find_or_make(const Key& key, const std::function<DecodedPicture()>& make);

  mutable std::mutex mutex_;
  std::map<Key, Entry> entries_;
  Order order_;  ///< The most recently asked for first.
  std::size_t bytes_ = 0;
  std::size_t budget_;
};

}  // namespace brisolt
