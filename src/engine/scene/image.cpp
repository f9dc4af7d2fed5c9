/*
 * Shows one picture from the stage's library and lets the node's natural size follow it.
 */
#include "engine/scene/image.h"

#include "engine/pictures/picture_library.h"
#include "engine/scene/drawing.h"
#include "engine/scene/stage.h"

namespace brisolt {

Image::Image() = default;

Image::Image(Stage& stage, const std::string& picture) : Node(stage) { set_picture(picture); }

std::string Image::picture() const { return picture_ ? picture_->name : std::string(); }

Size Image::picture_size() const { return picture_ ? picture_->size() : Size{}; }

void Image::set_picture(const std::string& picture) {
  // Asking for the same name again costs no lookup and no frame.
  if (!stage() || (picture_ && picture_->name == picture)) return;
  picture_ = stage()->pictures().demand(picture);
  set_natural_size(picture_ ? picture_->size() : Size{});
  // Needed on its own: a new picture of equal size leaves the geometry unchanged, which would ask
  // for no frame.
  look_changed();
}

Drawing Image::drawing() const {
  if (!picture_) return {};
  return {PictureDrawing{.picture = picture_, .part = picture_->whole()}};
}

std::string document_picture(std::string_view file_name) { return std::string(document_prefix).append(file_name); }

}  // namespace brisolt
