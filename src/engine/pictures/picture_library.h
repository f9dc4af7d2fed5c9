#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/workers.h"
#include "engine/pictures/bitmap.h"
#include "engine/pictures/picture.h"
#include "engine/pictures/shared_pictures.h"

namespace brisolt {

class MissingAssets;

/// Turns picture names into sizes at once, and into pixels when they are needed. A `Picture` stays where it is for as
/// long as the library lives.
///
/// A large picture is decoded on a worker, and is not there until a later call; a small one is decoded at once,
/// which costs less than a frame.
class PictureLibrary {
 public:
  /// Of more pixels than this, a picture is decoded on a worker. An icon of this size takes a fraction of a
  /// millisecond; a screen opens with dozens of larger pictures, which take a few each.
  static constexpr int largest_decoded_at_once = 128 * 128;

  /// Decoded pictures are kept for the further frames of a sheet and for other sizes, up to this many bytes.
  static constexpr std::size_t default_decoded_budget = 24 << 20;

  /// The images are decoded through `shared`, when there is one, so that other libraries that share it need not
  /// decode them again; the documents, which the game writes, never are.
  PictureLibrary(std::filesystem::path images, std::filesystem::path documents, MissingAssets& missing,
                 SharedPictures* shared = nullptr, std::size_t decoded_budget = default_decoded_budget);
  ~PictureLibrary();

  const Picture& look_up(std::string_view name);
  /// For a picture that is to be shown: reports one that cannot be had. Null for an empty name.
  const Picture* demand(std::string_view name);
  /// Looks at the file again.
  void refresh(std::string_view name);

  struct Pixels {
    /// Null, and reported, when the file is missing or corrupt. Good until the next `trim`.
    const Bitmap* bitmap = nullptr;
    /// Whether a worker is still decoding the picture, which has no pixels until then.
    bool decoding = false;
    /// The whole bitmap's, when a worker has found it already.
    std::optional<Coverage> coverage;
  };
  /// Begins to decode a large picture and answers without waiting. What a worker has decoded since the last
  /// `collect` is not there yet.
  Pixels pixels(const Picture& picture);
  /// Waits for a large picture too.
  const Bitmap* pixels_now(const Picture& picture);
  /// A part of the picture's `pixels` averaged down to a size no larger than its own, with its coverage: taken from the
  /// shared store, like the pixels, when there is one.
  std::shared_ptr<const DecodedPicture> reduced(const Picture& picture, const Bitmap& pixels, const PixelBox& part,
                                                int width, int height) const;
  /// Whether the picture, used as a mask, is open at these fractions of its size. A missing one is open all over.
  bool is_open_at(const Picture& picture, Point fractions);

  /// For a picture whose pixels have been copied whole elsewhere, as onto the graphics card: it is the first to go
  /// when they are trimmed, since only another size of it would need them again.
  void copied_whole(const Picture& picture);

  /// Takes what the workers have decoded, in the order in which it was asked for. Before a frame, so that what it
  /// shows never depends on how quickly they work.
  void collect();
  /// Drops the pictures that have gone unused longest, down to the budget. After a frame.
  void trim();
  /// Until the workers have decoded every picture that was asked for, which is then collected.
  void wait();

  /// What shows in place of a picture that cannot be had.
  static Bitmap placeholder();

 private:
  struct Decoded {
    std::uint32_t id = 0;
    std::shared_ptr<const DecodedPicture> pixels;  ///< Never null.

    std::size_t bytes() const { return pixels->bitmap.bytes(); }
  };
  struct Finished {
    std::uint64_t order = 0;           ///< Of the asking.
    const Picture* picture = nullptr;  ///< Only for the game's thread.
    Decoded decoded;                   ///< With the picture's id when it was given to the worker.
  };

  void probe(Picture& picture);
  void report(const Picture& picture);
  /// Decodes it, or takes it from the shared store. Any thread.
  /// The store that the picture's pixels are shared through: none for a document, which the game writes.
  SharedPictures* shared_for(const Picture& picture) const;
  std::shared_ptr<const DecodedPicture> decoded(const Picture& picture, bool with_coverage) const;
  const Bitmap* keep(const Picture& picture, std::shared_ptr<const DecodedPicture> pixels);
  static Pixels pixels_of(const Decoded& decoded);

  std::filesystem::path images_;
  std::filesystem::path documents_;
  MissingAssets& missing_;
  SharedPictures* shared_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::uint32_t last_id_ = 0;
  std::list<Decoded> decoded_;  ///< The most recently used first.
  std::size_t decoded_bytes_ = 0;
  std::size_t decoded_budget_;

  std::uint64_t jobs_given_ = 0;
  std::set<std::uint32_t> decoding_;  ///< The ids that the workers have been given and not given back.
  std::mutex finished_mutex_;
  std::vector<Finished> finished_;
  Workers decoders_;  ///< Last, so that its jobs end before what they write to goes.
};

}  // namespace brisolt
