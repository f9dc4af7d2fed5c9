/*
 * Keeps what is known of each named picture and a list of decoded pixels, most recently used
 * first. `pixels` answers from that list, decodes a small picture on the spot, or posts a job for
 * a large one. Workers only append to `finished_`, under its mutex; `collect` moves their results
 * into the list on the caller's thread, so the other members need no lock. The picture's id ties
 * it together: a refresh gives a new one, and pixels decoded under the old id are no longer found.
 */
#include "engine/pictures/picture_library.h"

#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "engine/pictures/codec.h"
#include "engine/pictures/picture_header.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

constexpr int placeholder_side = 64;
/// A screen's large pictures come in together; more threads would only take the cores from the game's.
constexpr int decoder_threads = 2;

/// Empty when the file is corrupt, or has been replaced since its size was read.
Bitmap decode(const std::filesystem::path& file, const PixelBox& whole) {
  if (read_picture_size(file) != whole) return {};
  Bitmap bitmap = decode_picture(file).value_or(Bitmap());
  // So a bitmap is either exactly the expected size or empty, and zero bytes can stand for failure
  // everywhere below.
  return bitmap.width() == whole.width && bitmap.height() == whole.height ? std::move(bitmap) : Bitmap();
}

}  // namespace

PictureLibrary::PictureLibrary(std::filesystem::path images, std::filesystem::path documents, MissingAssets& missing,
                               SharedPictures* shared, std::size_t decoded_budget)
    : images_(std::move(images)),
      documents_(std::move(documents)),
      missing_(missing),
      shared_(shared),
      decoded_budget_(decoded_budget),
      decoders_(decoder_threads, Workers::AtEnd::drop) {}

PictureLibrary::~PictureLibrary() = default;

const Picture& PictureLibrary::look_up(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  // A map's nodes do not move, so the reference stays good as more names are added; worker jobs
  // keep a pointer to it as well.
  Picture& picture = pictures_.emplace(name, Picture{.name = std::string(name)}).first->second;
  probe(picture);
  return picture;
}

const Picture* PictureLibrary::demand(std::string_view name) {
  if (name.empty()) return nullptr;
  const Picture& picture = look_up(name);
  if (!picture.available()) report(picture);
  return &picture;
}

void PictureLibrary::refresh(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) probe(known->second);
}

void PictureLibrary::probe(Picture& picture) {
  const std::string_view name = picture.name;
  const auto file = name.starts_with(document_prefix) ? files::below(documents_, name.substr(document_prefix.size()))
                                                      : files::below(images_, name);
  const auto size = file ? read_picture_size(*file) : std::nullopt;
  // Without a readable size the path is emptied, which is what `available` tests, and the
  // placeholder's 64 by 64 is used for layout.
  picture.file = size ? *file : std::filesystem::path();
  picture.width = size ? size->width : placeholder_side;
  picture.height = size ? size->height : placeholder_side;
  // Changes even if the file turns out the same, so the next request for pixels decodes again.
  picture.id = ++last_id_;
}

void PictureLibrary::report(const Picture& picture) {
  // Leaves out the prefix's first byte, which is not valid UTF-8; the report then reads
  // "documents/" and the rest.
  missing_.report("picture", std::string_view(picture.name).substr(picture.name.starts_with(document_prefix) ? 1 : 0));
}

PictureLibrary::Pixels PictureLibrary::pixels(const Picture& picture) {
  if (!picture.available()) return {};
  if (const auto kept = std::ranges::find(decoded_, picture.id, &Decoded::id); kept != decoded_.end()) {
    // Moves the entry to the front without copying it, so pointers to its bitmap stay good.
    decoded_.splice(decoded_.begin(), decoded_, kept);
    return pixels_of(decoded_.front());
  }
  // The job may be done already, but its result counts only once `collect` has taken it.
  if (decoding_.contains(picture.id)) return {.decoding = true};
  // The limit is 16,384 pixels: 128 by 128 is decoded here, 129 by 128 goes to a worker.
  if (picture.width * picture.height <= largest_decoded_at_once) return {keep(picture, decoded(picture, false))};
  decoding_.insert(picture.id);
  // Scanning the pixels too would cost the game's thread a few milliseconds.
  decoders_.post([this, order = ++jobs_given_, &picture, copy = picture] {
    // Works from the copy, since `refresh` may rewrite the picture meanwhile; the pointer is only
    // passed along for `collect` to follow.
    Decoded decoded{copy.id, this->decoded(copy, true)};
    const std::scoped_lock lock(finished_mutex_);
    finished_.push_back({order, &picture, std::move(decoded)});
  });
  return {.decoding = true};
}

SharedPictures* PictureLibrary::shared_for(const Picture& picture) const {
  return picture.name.starts_with(document_prefix) ? nullptr : shared_;
}

// `with_coverage` is not part of the store's key. That works because the picture's size alone
// decides the flag in `pixels`, and the size is in the key.
std::shared_ptr<const DecodedPicture> PictureLibrary::decoded(const Picture& picture, bool with_coverage) const {
  const auto decode = [&] {
    DecodedPicture decoded{::brisolt::decode(picture.file, picture.whole())};
    if (with_coverage) decoded.coverage = decoded.bitmap.coverage();
    return decoded;
  };
  SharedPictures* const shared = shared_for(picture);
  return shared ? shared->get(picture.file, picture.whole(), decode) : std::make_shared<const DecodedPicture>(decode());
}

std::shared_ptr<const DecodedPicture> PictureLibrary::reduced(const Picture& picture, const Bitmap& pixels,
                                                              const PixelBox& part, int width, int height) const {
  const auto reduce = [&] {
    DecodedPicture reduced{pixels.reduced(part, width, height)};
    // Found inside the lambda, so the store keeps the coverage along with the pixels.
    reduced.coverage = reduced.bitmap.coverage();
    return reduced;
  };
  SharedPictures* const shared = shared_for(picture);
  return shared ? shared->reduced(picture.file, picture.whole(), part, width, height, reduce)
                : std::make_shared<const DecodedPicture>(reduce());
}

const Bitmap* PictureLibrary::pixels_now(const Picture& picture) {
  Pixels answer = pixels(picture);
  while (answer.decoding) {
    // Also collects, without which the next call would still answer that the picture is being
    // decoded.
    wait();
    answer = pixels(picture);
  }
  return answer.bitmap;
}

void PictureLibrary::copied_whole(const Picture& picture) {
  if (const auto kept = std::ranges::find(decoded_, picture.id, &Decoded::id); kept != decoded_.end()) {
    // Only its place changes: asking for its pixels before the next `trim` brings it to the front
    // again.
    decoded_.splice(decoded_.end(), decoded_, kept);
  }
}

void PictureLibrary::collect() {
  std::vector<Finished> finished;
  {
    const std::scoped_lock lock(finished_mutex_);
    if (finished_.empty()) return;
    // Empties the shared list at once, so workers wait for the lock no longer than a swap takes.
    finished.swap(finished_);
  }
  // Which are dropped first must not depend on which thread was quicker.
  std::ranges::sort(finished, {}, &Finished::order);
  for (auto& [order, picture, decoded] : finished) {
    // Comes before the check below, as the job is over either way. The id is the one the job was
    // given, which may no longer be the picture's.
    decoding_.erase(decoded.id);
    // Its file has changed meanwhile, and it is decoded anew when it is asked for.
    if (decoded.id != picture->id) continue;
    if (decoded.bytes() == 0) report(*picture);
    decoded_bytes_ += decoded.bytes();
    // Failures are kept too, so a corrupt file is not decoded and reported again at each request
    // while its entry lasts. Pushing in order of asking leaves the latest request in front: jobs 1
    // and 2 end up as 2, 1.
    decoded_.push_front(std::move(decoded));
  }
}

const Bitmap* PictureLibrary::keep(const Picture& picture, std::shared_ptr<const DecodedPicture> pixels) {
  decoded_.push_front({picture.id, std::move(pixels)});
  if (decoded_.front().bytes() == 0) report(picture);
  decoded_bytes_ += decoded_.front().bytes();
  return pixels_of(decoded_.front()).bitmap;
}

PictureLibrary::Pixels PictureLibrary::pixels_of(const Decoded& decoded) {
  if (decoded.bytes() == 0) return {};
  return {.bitmap = &decoded.pixels->bitmap, .coverage = decoded.pixels->coverage};
}

void PictureLibrary::trim() {
  // The front entry stays even if it alone exceeds the budget: 3000 by 3000 pixels take 36 million
  // bytes, more than the default 24 MiB.
  while (decoded_bytes_ > decoded_budget_ && decoded_.size() > 1) {
    decoded_bytes_ -= decoded_.back().bytes();
    decoded_.pop_back();
  }
}

void PictureLibrary::wait() {
  decoders_.wait();
  collect();
}

bool PictureLibrary::is_open_at(const Picture& picture, Point fractions) {
  // A touch needs its answer at once. A mask is drawn, and so decoded, long before it can be touched.
  const Bitmap* bitmap = pixels_now(picture);
  if (!bitmap) return true;
  // A fraction of 1 would land one pixel past the edge, hence the clamp.
  const Pixel pixel = bitmap->at(std::clamp(floor_to_int(fractions.x * bitmap->width()), 0, bitmap->width() - 1),
                                 std::clamp(floor_to_int(fractions.y * bitmap->height()), 0, bitmap->height() - 1));
  // Open means an average of at least 128. As alpha is premultiplied, transparency darkens: white
  // at alpha 127 sums to 381, below 384, and is closed.
  const bool open = pixel.r + pixel.g + pixel.b >= 3 * 128;
  // May drop other pictures, so bitmaps obtained earlier from `pixels` must not be used after this
  // call.
  trim();
  return open;
}

Bitmap PictureLibrary::placeholder() {
  constexpr int check_side = placeholder_side / 4;
  // Premultiplied like any bitmap, so no colour exceeds its alpha.
  constexpr Pixel light{110, 84, 110, 160}, dark{70, 48, 70, 160};
  Bitmap checks(placeholder_side, placeholder_side);
  for (int y = 0; y < placeholder_side; ++y) {
    // Squares are 16 pixels wide: (20, 5) gives 1 + 0, odd, so dark.
    for (int x = 0; x < placeholder_side; ++x) checks.at(x, y) = (x / check_side + y / check_side) % 2 ? dark : light;
  }
  return checks;
}

}  // namespace brisolt
