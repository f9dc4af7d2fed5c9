#include "drive/overlaps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/input/touch_state.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/drawing.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"

namespace brisolt::drive {
namespace {

/// Below this a node is fading in or out, or is a touch area that is not meant to be seen.
constexpr double faint = 0.3;
/// What covers this much of the screen puts all before it into the background: a veil, a dimmer, a backdrop.
constexpr double backdrop_share = 0.8;
/// Larger pictures that are not buttons are plates and panes, which texts lie on, not under.
constexpr double badge_share = 0.03;
/// Larger controls are lists and maps.
constexpr double button_share = 0.4;
/// A text's line box is taller than its letters: this much of it at the top and at the bottom is left out.
constexpr double line_margin = 0.15;
/// Less than this, in pixels each way, is a touch that nobody sees.
constexpr double least_overlap = 3;
/// A text's shadow or outline is a copy of it this near.
constexpr double furthest_shadow = 12;
constexpr int samples = 7;
/// Of the samples in the common part, this many must be covered.
constexpr int least_covered = 3;

std::optional<Bounds> intersection(const Bounds& a, const Bounds& b) {
  const Bounds common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  if (common.width() <= 0 || common.height() <= 0) return std::nullopt;
  return common;
}

double area(const Bounds& box) { return std::max(0.0, box.width()) * std::max(0.0, box.height()); }

Bounds to_screen(const Node& node, const Bounds& local) {
  const Point a = node.to_screen({local.left, local.top}), b = node.to_screen({local.right, local.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct Item {
  const Node* node = nullptr;
  enum class Kind { text, picture, shape } kind = Kind::picture;
  std::vector<Bounds> boxes;  ///< On the screen and inside the window: a text's lines, or the node's box.
  Bounds shown;
  bool button = false;
  bool plate =
      false;  ///< A panel or a pane: what it hides wholly is not seen, and what lies on it in part is meant to.
  double alpha = 1;
  std::vector<std::string> names;
};

std::vector<std::string> names_around(const Node& node) {
  std::vector<std::string> names;
  if (!node.name().empty()) names.push_back(node.name());
  const Drawing drawing = node.drawing();
  if (const auto* picture = std::get_if<PictureDrawing>(&drawing.content); picture && picture->picture)
    names.push_back(picture->picture->name);
  for (auto group = node.parent(); group; group = group->parent()) {
    if (!group->name().empty()) names.push_back(group->name());
  }
  return names;
}

bool listens(const Node& node) {
  const TouchState* touch = node.touch_state();
  return touch && (touch->on_touch || touch->on_tap);
}

class Walk {
 public:
  explicit Walk(const Stage& stage) : stage_(stage) {
    const Size size = stage.engine().settings.content;
    screen_ = {0, 0, size.width, size.height};
    for (const auto& layer : {stage.root(), stage.overlay()}) visit(*layer.get(), screen_, 1, false);
  }

  std::vector<Overlap> overlaps() {
    std::vector<Overlap> found;
    for (std::size_t under = 0; under < items_.size(); ++under) {
      if (items_[under].kind != Item::Kind::text || is_shadow(under) || is_hidden(under)) continue;
      for (std::size_t over = under + 1; over < items_.size(); ++over) {
        if (items_[over].plate) continue;
        if (covers(items_[over], items_[under])) found.push_back(describe(items_[under], items_[over]));
      }
    }
    return found;
  }

 private:
  void visit(const Node& node, Bounds window, double alpha, bool in_button) {
    alpha *= node.alpha();
    if (!node.visible()) return;
    const auto shown = intersection(node.screen_bounds(), window);
    if (!shown) return;
    // A veil keeps touches from what lies behind it however faintly it dims it.
    const bool large = area(*shown) >= backdrop_share * area(screen_);
    const bool swallows = node.touch_state() && node.touch_state()->swallows;
    const Drawing drawing = node.drawing();
    const bool drawn = !std::holds_alternative<std::monostate>(drawing.content) && node.color().a * alpha >= faint;
    if (large && (drawn || listens(node) || swallows)) items_.clear();
    if (alpha < faint) return;
    in_button = in_button || (listens(node) && area(*shown) < button_share * area(screen_));
    if (drawn && !large) add(node, drawing, *shown, window, alpha, in_button);

    if (const Group* group = node.as_group()) {
      if (const auto clip = group->clip()) {
        const auto open = intersection(window, to_screen(node, *clip));
        if (!open) return;
        window = *open;
      }
      for (const auto& child : group->nodes()) visit(*child, window, alpha, in_button);
    }
  }

  void add(const Node& node, const Drawing& drawing, const Bounds& shown, const Bounds& window, double alpha,
           bool in_button) {
    Item item{.node = &node, .shown = shown, .button = in_button, .alpha = alpha, .names = names_around(node)};
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
      if (text->text().find_first_not_of(" \n\t") == std::string::npos) return;
      item.kind = Item::Kind::text;
      const Bounds box = node.local_bounds();
      // The lines below a box of fixed height are cut off.
      Bounds open = window;
      if (const auto clip = text->clip()) {
        const auto inside = intersection(window, to_screen(node, *clip));
        if (!inside) return;
        open = *inside;
      }
      for (const Bounds& line : text->selection(0, std::numeric_limits<std::size_t>::max())) {
        const double margin = line.height() * line_margin;
        const Bounds local{box.left + line.left, box.top + line.top + margin, box.left + line.right,
                           box.top + line.bottom - margin};
        if (const auto seen = intersection(to_screen(node, local), open)) item.boxes.push_back(*seen);
      }
      if (item.boxes.empty()) return;
    } else {
      item.kind = std::holds_alternative<ShapeDrawing>(drawing.content) ? Item::Kind::shape : Item::Kind::picture;
      if (std::holds_alternative<LineDrawing>(drawing.content)) return;
      item.plate = !in_button && area(shown) > badge_share * area(screen_);
      item.boxes.push_back(shown);
    }
    items_.push_back(std::move(item));
  }

  static bool copies(const Item& a, const Item& b) {
    return a.kind == Item::Kind::text && b.kind == Item::Kind::text &&
           dynamic_cast<const Text*>(a.node)->text() == dynamic_cast<const Text*>(b.node)->text() &&
           distance(a.shown.center(), b.shown.center()) < furthest_shadow;
  }

  /// Whether the text has a copy of itself nearby, drawn later: it is then the shadow, and the copy is the text.
  bool is_shadow(std::size_t index) const {
    return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(index) + 1, items_.end(),
                       [&](const Item& later) { return copies(items_[index], later); });
  }

  /// Whether a plate drawn later hides the whole text, as a panel hides the part of the town that scrolls under it.
  bool is_hidden(std::size_t index) const {
    const Item& text = items_[index];
    return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(index) + 1, items_.end(), [&](const Item& later) {
      return later.plate && std::ranges::all_of(text.boxes, [&](const Bounds& line) {
               const auto common = intersection(line, later.shown);
               return common && *common == line && share_hidden(later, line) == 1.0;
             });
    });
  }

  bool covers(const Item& over, const Item& under) const {
    if (copies(over, under)) return false;
    for (const Bounds& line : under.boxes) {
      for (const Bounds& box : over.boxes) {
        const auto common = intersection(line, box);
        if (!common || common->width() < least_overlap || common->height() < least_overlap) continue;
        if (over.kind == Item::Kind::text || share_hidden(over, *common) * samples * samples >= least_covered)
          return true;
      }
    }
    return false;
  }

  /// How much of the points of `common` lie on what the node draws.
  double share_hidden(const Item& over, const Bounds& common) const {
    const Node& node = *over.node;
    const Bounds box = node.local_bounds();
    if (box.width() <= 0 || box.height() <= 0) return 0;
    const Drawing drawing = node.drawing();
    const auto* picture = std::get_if<PictureDrawing>(&drawing.content);
    const Bitmap* bitmap = picture && picture->picture ? stage_.pictures().pixels_now(*picture->picture) : nullptr;
    int covered = 0;
    for (int row = 0; row < samples; ++row) {
      for (int column = 0; column < samples; ++column) {
        const Point at{common.left + common.width() * (column + 0.5) / samples,
                       common.top + common.height() * (row + 0.5) / samples};
        const Point local = node.to_local(at);
        if (!node.covers(local)) continue;
        if (!bitmap) {
          covered += over.kind == Item::Kind::shape;
          continue;
        }
        const Picture& whole = *picture->picture;
        const double fx = (local.x - box.left) / box.width(), fy = (local.y - box.top) / box.height();
        const double px = (picture->part.x + fx * picture->part.width) * bitmap->width() / std::max(1, whole.width);
        const double py = (picture->part.y + fy * picture->part.height) * bitmap->height() / std::max(1, whole.height);
        const int x = std::clamp(static_cast<int>(px), 0, bitmap->width() - 1);
        const int y = std::clamp(static_cast<int>(py), 0, bitmap->height() - 1);
        covered += bitmap->at(x, y).a * over.alpha >= 160;
      }
    }
    return static_cast<double>(covered) / (samples * samples);
  }

  Overlap describe(const Item& under, const Item& over) const {
    auto label = [](const Item& item) -> std::string {
      if (const auto* text = dynamic_cast<const Text*>(item.node)) return text->text();
      if (item.kind == Item::Kind::shape) return "shape";
      return item.names.empty() ? "picture" : item.names.front();
    };
    auto bounds = [](const Item& item) {
      Bounds all = item.boxes.front();
      for (const Bounds& box : item.boxes) all = all.united(box);
      return all;
    };
    return {.text = label(under),
            .text_bounds = bounds(under),
            .cover = label(over),
            .cover_kind = over.kind == Item::Kind::text ? "text"
                          : over.button                 ? "button"
                                                        : "picture",
            .cover_bounds = bounds(over),
            .text_names = under.names,
            .cover_names = over.names};
  }

  const Stage& stage_;
  Bounds screen_;
  std::vector<Item> items_;
};

std::string flat(const std::string& text) {
  std::string line;
  for (const char byte : text) line += byte == '\n' ? std::string("\\n") : std::string(1, byte);
  return line;
}

std::string box(const Bounds& bounds) {
  return fmt::format("{} {} {} {}", std::lround(bounds.left), std::lround(bounds.top), std::lround(bounds.right),
                     std::lround(bounds.bottom));
}

bool side_has(const std::string& label, const std::vector<std::string>& names, std::string_view mark) {
  if (label.find(mark) != std::string::npos) return true;
  return std::ranges::any_of(names, [&](const std::string& name) { return name.find(mark) != std::string::npos; });
}

}  // namespace

std::string Overlap::line() const {
  return fmt::format("\"{}\" ({}) under {} \"{}\" ({})", flat(text), box(text_bounds), cover_kind, flat(cover),
                     box(cover_bounds));
}

std::string Overlap::names() const {
  return fmt::format("[{}] under [{}]", fmt::join(text_names, " "), fmt::join(cover_names, " "));
}

std::vector<Overlap> find_overlaps(const Stage& stage) { return Walk(stage).overlaps(); }

bool is_meant(const Overlap& overlap, const std::vector<std::string>& marks) {
  return std::ranges::any_of(marks, [&](const std::string& mark) {
    const auto split = mark.find('>');
    if (split == std::string::npos) {
      return side_has(overlap.text, overlap.text_names, mark) || side_has(overlap.cover, overlap.cover_names, mark);
    }
    return side_has(overlap.text, overlap.text_names, std::string_view(mark).substr(0, split)) &&
           side_has(overlap.cover, overlap.cover_names, std::string_view(mark).substr(split + 1));
  });
}

}  // namespace brisolt::drive
