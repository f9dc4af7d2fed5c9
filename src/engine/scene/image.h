#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace brisolt {

struct Picture;

/// A picture. Its natural size is the picture's size in pixels; one that cannot be had shows as a placeholder.
/// With an empty name it shows nothing.
class Image : public Node {
 public:
  Image();
  /// `picture` is a name below the image root, or the result of `document_picture`.
  Image(Stage& stage, const std::string& picture);

  std::string picture() const;
  /// The natural size follows the new picture, unless it has been set.
  void set_picture(const std::string& picture);
  /// The picture's own size in pixels, whatever size it is shown at. Nothing without a picture.
  Size picture_size() const;

  Drawing drawing() const override;

 private:
  const Picture* picture_ = nullptr;
};

/// The picture name of a file in the documents folder. No name below the image root can spell it.
std::string document_picture(std::string_view file_name);

}  // namespace brisolt
