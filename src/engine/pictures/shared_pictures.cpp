/*
 * A store of pictures that several threads may use, holding both whole pictures and reductions in
 * one map under one budget. Both requests build a key and go through `find_or_make`, which calls
 * the given function only when the key is absent. `order_` lists the same keys as the map by last
 * use, and each entry remembers its place there; the two must change together, under the mutex.
 */
#include "engine/pictures/shared_pictures.h"

namespace brisolt {

std::shared_ptr<const DecodedPicture> SharedPictures::get(const std::filesystem::path& file, PixelBox whole,
                                                          const std::function<DecodedPicture()>& decode) {
  // The other six numbers are zero, which sets a whole picture apart from a reduction to any real
  // size.
  return find_or_make({file, {whole.width, whole.height}}, decode);
}

std::shared_ptr<const DecodedPicture> SharedPictures::reduced(const std::filesystem::path& file, PixelBox whole,
                                                              PixelBox part, int width, int height,
                                                              const std::function<DecodedPicture()>& reduce) {
  return find_or_make({file, {whole.width, whole.height, part.x, part.y, part.width, part.height, width, height}},
                      reduce);
}

std::shared_ptr<const DecodedPicture> SharedPictures::find_or_make(const Key& key,
                                                                   const std::function<DecodedPicture()>& make) {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = entries_.find(key); found != entries_.end()) {
      // Splicing keeps the stored iterator valid, so the entry needs no update.
      order_.splice(order_.begin(), order_, found->second.place);
      return found->second.picture;
    }
  }
  // Made without the lock, so that two threads decode two files side by side; should both have made one, the first
  // to finish is kept.
  auto decoded = std::make_shared<const DecodedPicture>(make());
  const std::scoped_lock lock(mutex_);
  // The slower thread gets the kept picture and its own is discarded, so the bytes are counted
  // once.
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second.picture;
  order_.push_front(key);
  entries_.emplace(key, Entry{decoded, order_.begin()});
  bytes_ += decoded->bitmap.bytes();
  // The newest entry always stays, even over budget. Dropping one only releases the store's share:
  // callers still holding the picture keep it alive, uncounted in `bytes_`.
  while (bytes_ > budget_ && order_.size() > 1) {
    const auto last = entries_.find(order_.back());
    bytes_ -= last->second.picture->bitmap.bytes();
    entries_.erase(last);
    order_.pop_back();
  }
  return decoded;
}

std::size_t SharedPictures::bytes() const {
  const std::scoped_lock lock(mutex_);
  return bytes_;
}

}  // namespace brisolt
