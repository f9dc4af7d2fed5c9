#include "engine/pictures/picture_library.h"

#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "engine/pictures/codec.h"
#include "engine/pictures/picture_header.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

constexpr int placeholder_side = 64;
/// Decoded pictures are kept for the further frames of a sheet and for other sizes.
constexpr std::size_t decoded_budget = 48 << 20;

}  // namespace

PictureLibrary::PictureLibrary(std::filesystem::path images, std::filesystem::path documents, MissingAssets& missing)
    : images_(std::move(images)), documents_(std::move(documents)), missing_(missing) {}

const Picture& PictureLibrary::look_up(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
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
  picture.file = size ? *file : std::filesystem::path();
  picture.width = size ? size->width : placeholder_side;
  picture.height = size ? size->height : placeholder_side;
  picture.id = ++last_id_;
}

void PictureLibrary::report(const Picture& picture) {
  missing_.report("picture", std::string_view(picture.name).substr(picture.name.starts_with(document_prefix) ? 1 : 0));
}

const Bitmap* PictureLibrary::pixels(const Picture& picture) {
  if (!picture.available()) return nullptr;
  if (const auto kept = std::ranges::find(decoded_, picture.id, &Decoded::id); kept != decoded_.end()) {
    decoded_.splice(decoded_.begin(), decoded_, kept);
  } else {
    decode(picture);
  }
  const Bitmap& bitmap = decoded_.front().bitmap;
  return bitmap.bytes() > 0 ? &bitmap : nullptr;
}

void PictureLibrary::decode(const Picture& picture) {
  // The file may have been replaced since its size was read.
  const bool unchanged = read_picture_size(picture.file) == picture.whole();
  Bitmap bitmap = unchanged ? decode_picture(picture.file).value_or(Bitmap()) : Bitmap();
  if (bitmap.width() != picture.width || bitmap.height() != picture.height) {
    report(picture);
    bitmap = {};
  }
  decoded_bytes_ += bitmap.bytes();
  decoded_.push_front({picture.id, std::move(bitmap)});
  while (decoded_bytes_ > decoded_budget && decoded_.size() > 1) {
    decoded_bytes_ -= decoded_.back().bitmap.bytes();
    decoded_.pop_back();
  }
}

bool PictureLibrary::is_open_at(const Picture& picture, Point fractions) {
  const Bitmap* bitmap = pixels(picture);
  if (!bitmap) return true;
  const Pixel pixel = bitmap->at(std::clamp(floor_to_int(fractions.x * bitmap->width()), 0, bitmap->width() - 1),
                                 std::clamp(floor_to_int(fractions.y * bitmap->height()), 0, bitmap->height() - 1));
  return pixel.r + pixel.g + pixel.b >= 3 * 128;
}

Bitmap PictureLibrary::placeholder() {
  constexpr int check_side = placeholder_side / 4;
  constexpr Pixel light{110, 84, 110, 160}, dark{70, 48, 70, 160};
  Bitmap checks(placeholder_side, placeholder_side);
  for (int y = 0; y < placeholder_side; ++y) {
    for (int x = 0; x < placeholder_side; ++x) checks.at(x, y) = (x / check_side + y / check_side) % 2 ? dark : light;
  }
  return checks;
}

}  // namespace brisolt
