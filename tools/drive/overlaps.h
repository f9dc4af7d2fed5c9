#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt::drive {

/// A text that something drawn after it hides in part: another text, a button or a small picture such as a badge. Or
/// a control's face that a text runs onto from beside it, or that another control covers.
struct Overlap {
  std::string text;                ///< The covered text, or the covered picture's name.
  std::string text_kind = "text";  ///< "text", "button" or "picture".
  Bounds text_bounds;
  std::string cover;       ///< The other text, or the picture's name, or "shape".
  std::string cover_kind;  ///< "text", "button" or "picture".
  Bounds cover_bounds;
  /// The names of the text's groups and of the cover's, from the node outwards, which a mark can point at.
  std::vector<std::string> text_names;
  std::vector<std::string> cover_names;

  std::string line() const;
  /// The names on either side, for writing a mark.
  std::string names() const;
};

/// The overlaps among what can be seen now. Behind a veil or a dimmer the town, the map, the lists and the plates are
/// left out, and what stands fixed on the screen counts only under what the window puts outside its plates; what is
/// all but transparent is left out too.
std::vector<Overlap> find_overlaps(const Stage& stage);

/// A button's label that reaches beyond the room on the button's face, onto its rim or past it.
struct OverflowingLabel {
  std::string label;
  Bounds label_bounds;  ///< Its lines, on the screen.
  Bounds room;          ///< The room on the face, on the screen.

  std::string line() const;
};

/// The labels of the buttons in sight that are wider than the room on their faces.
std::vector<OverflowingLabel> find_overflowing_labels(const Stage& stage);

/// Whether a mark says that the overlap is meant: a mark is a part of a text, a picture's name or a node's name, on
/// either side, and a mark "A>B" is met only when A is on the covered side and B on the covering one.
bool is_meant(const Overlap& overlap, const std::vector<std::string>& marks);

}  // namespace brisolt::drive
