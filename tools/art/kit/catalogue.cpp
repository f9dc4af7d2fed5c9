/*
 * Turns declarations of pictures, animation sheets and other files into assets that hold closures,
 * so nothing is painted until an asset's `make` or `paint` is called. Pictures and sheets both
 * pass through `image`, which adds the encoding and a recipe of their dimensions.
 */
#include "art/kit/catalogue.h"

#include <stdexcept>

#include "art/kit/image_file.h"
#include "data/animations/animations.h"

namespace brisolt::art {
namespace {

constexpr int widest_sheet = 2048;

Canvas paint_sheet(const Animation& animation, const Catalogue::FramePainter& painter) {
  // At least one column, even for a frame wider than the limit.
  const int most_columns = std::max(1, widest_sheet / animation.width);
  const int rows = (animation.count + most_columns - 1) / most_columns;
  // Evens out the rows: six frames of width 500 allow four columns and need two rows, so three
  // columns suffice. The count must be at least 1, or this divides by zero.
  const int columns = (animation.count + rows - 1) / rows;
  Canvas sheet(columns * animation.width, rows * animation.height);
  for (int index = 0; index < animation.count; ++index) {
    // A canvas of its own keeps a frame's overspill out of its neighbours.
    Canvas frame(animation.width, animation.height);
    painter(frame, {index, animation.count});
    const int column = index % columns;
    const int row = index / columns;
    sheet.draw(frame, frame.box().part(column, row, 1, 1));
  }
  return sheet;
}

std::string size_text(int width, int height) { return std::to_string(width) + 'x' + std::to_string(height); }

}  // namespace

void Catalogue::picture(const std::string& name, int width, int height, Painter painter) {
  image(name, size_text(width, height), [width, height, painter = std::move(painter)] {
    Canvas canvas(width, height);
    painter(canvas);
    return canvas;
  });
}

void Catalogue::sheet(const std::string& animation_key, FramePainter painter) {
  const Animation* animation = find_animation(animation_key);
  if (animation == nullptr) throw std::runtime_error("no animation has the key " + animation_key);
  // The closure keeps the pointer, so the table entry must outlive the asset.
  image(animation->img,
        animation_key + ' ' + size_text(animation->width, animation->height) + ' ' + std::to_string(animation->count),
        [animation, painter = std::move(painter)] { return paint_sheet(*animation, painter); });
}

void Catalogue::file(const std::string& name, std::function<Bytes()> make) {
  assets_.push_back({.name = name, .make = std::move(make)});
}

void Catalogue::image(const std::string& name, const std::string& recipe, const std::function<Canvas()>& paint) {
  assets_.push_back({"images/" + name, recipe, [=] { return encode_image(paint(), name); }, paint});
}

}  // namespace brisolt::art
