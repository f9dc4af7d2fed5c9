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
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"

namespace brisolt::drive {
namespace {

/// Below this a node is fading in or out, or is a touch area that is not meant to be seen.
constexpr double faint = 0.3;
/// What covers this much of the screen is a veil, a dimmer or a backdrop, and makes what lies before it background.
constexpr double backdrop_share = 0.8;
/// A veil this dark or darker hides what stands fixed behind it too.
constexpr double dark_veil = 0.8;
/// Larger pictures that are not buttons are plates and panes, which texts lie on, not under.
constexpr double badge_share = 0.03;
/// Larger controls are lists and maps.
constexpr double button_share = 0.4;
/// A text's line box is taller than its letters: this much of it at the top and at the bottom is left out.
constexpr double line_margin = 0.15;
/// Less than this, in pixels each way, is a touch that nobody sees.
constexpr double least_overlap = 3;
/// A line's box is a little taller than its letters even without its margins: a text beside a control's face must
/// reach this far onto it, each way.
constexpr double least_reach = 6;
/// Two controls whose edges meet by less than this, each way, still show whole, as a badge hung below a portrait.
constexpr double least_control_overlap = 12;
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
  /// The outermost control that it belongs to, a button or a card: its own parts lie on one another as they are meant.
  const Node* control = nullptr;
  /// A part of the town, the map or a list, which scrolls under whatever stands fixed over it.
  bool world = false;
  /// Behind a veil: what the window over it puts there counts, what is laid in the window's own plates does not.
  bool background = false;
  const Node* screen = nullptr;  ///< The screen that it belongs to, whose veil makes the rest of it background.
  bool plate =
      false;  ///< A panel or a pane: what it hides wholly is not seen, and what lies on it in part is meant to.
  double alpha = 1;
  std::vector<std::string> names;
};

/// The stage, its layers, and then the screens.
constexpr int screen_depth = 3;

/// A piece of a frame that takes any size, laid in nine pictures: its rim is a plate as much as its middle.
bool is_piece_of_a_frame(const Node& node) {
  const auto frame = node.parent();
  return frame && frame->nodes().size() == 9 && std::ranges::all_of(frame->nodes(), [](const auto& piece) {
           return dynamic_cast<const Image*>(piece.get()) != nullptr;
         });
}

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

const Text* as_text(const Item& item) { return dynamic_cast<const Text*>(item.node); }

class Walk {
 public:
  explicit Walk(const Stage& stage) : stage_(stage) {
    const Size size = stage.engine().settings.content;
    screen_ = {0, 0, size.width, size.height};
    for (const auto& layer : {stage.root(), stage.overlay()}) visit(*layer.get(), screen_, {});
  }

  std::vector<Overlap> overlaps() {
    std::vector<Overlap> found;
    for (std::size_t under = 0; under < items_.size(); ++under) {
      const Item& covered = items_[under];
      if (covered.kind == Item::Kind::text ? is_shadow(under) : !is_figure(covered)) continue;
      if (is_hidden(under)) continue;
      for (std::size_t over = under + 1; over < items_.size(); ++over) {
        const Item& cover = items_[over];
        if (cover.kind == Item::Kind::text && is_shadow(over)) continue;
        const bool hit = covered.kind == Item::Kind::text ? covers_text(cover, covered) : covers_figure(over, under);
        if (hit) found.push_back(describe(covered, cover));
      }
    }
    return found;
  }

 private:
  struct Context {
    double alpha = 1;
    bool in_button = false;
    const Node* control = nullptr;
    bool world = false;
    int depth = 0;
    const Node* screen = nullptr;
  };

  void visit(const Node& node, Bounds window, Context context) {
    context.alpha *= node.alpha();
    // The stage, its layers and the screens in them.
    if (++context.depth == screen_depth) context.screen = &node;
    if (!node.visible()) return;
    const auto shown = intersection(node.screen_bounds(), window);
    if (!shown) return;
    // A veil keeps touches from what lies behind it however faintly it dims it.
    const bool large = area(*shown) >= backdrop_share * area(screen_);
    const bool swallows = node.touch_state() && node.touch_state()->swallows;
    const Drawing drawing = node.drawing();
    const double opacity = std::holds_alternative<std::monostate>(drawing.content) ? 0 : node.color().a * context.alpha;
    const bool drawn = opacity >= faint;
    if (large && (drawn || listens(node) || swallows)) set_aside(opacity, context.screen);
    if (context.alpha < faint) return;
    if (listens(node)) {
      const bool small = area(*shown) < button_share * area(screen_);
      context.in_button = context.in_button || small;
      context.world = context.world || !small;
      if (small && !context.control) context.control = &node;
    }
    // The town and the map reach beyond the screen each way, and pan.
    const Bounds whole = node.screen_bounds();
    if (context.depth > screen_depth && node.as_group() && whole.width() > screen_.width() &&
        whole.height() > screen_.height())
      context.world = true;
    if (drawn && !large) add(node, drawing, *shown, window, context);

    if (const Group* group = node.as_group()) {
      if (const auto clip = group->clip()) {
        const auto open = intersection(window, to_screen(node, *clip));
        if (!open) return;
        window = *open;
      }
      for (const auto& child : group->nodes()) visit(*child, window, context);
    }
  }

  /// What lies behind a veil or a backdrop: the town, the map, the lists, the plates and the rest of the veil's own
  /// screen go, and what other screens keep fixed on the screen, such as the top panel, stays as background unless
  /// the veil all but hides it.
  void set_aside(double opacity, const Node* screen) {
    if (opacity >= dark_veil) {
      items_.clear();
      return;
    }
    // What a plate hides wholly stays out of sight when the plate goes.
    std::vector<bool> hidden(items_.size());
    for (std::size_t index = 0; index < items_.size(); ++index) hidden[index] = is_hidden(index);
    std::vector<Item> kept;
    for (std::size_t index = 0; index < items_.size(); ++index) {
      const Item& item = items_[index];
      if (!hidden[index] && !item.world && !item.plate && item.screen != screen) kept.push_back(item);
    }
    items_ = std::move(kept);
    for (Item& item : items_) item.background = true;
  }

  void add(const Node& node, const Drawing& drawing, const Bounds& shown, const Bounds& window,
           const Context& context) {
    Item item{.node = &node,
              .shown = shown,
              .button = context.in_button,
              .control = context.control,
              .world = context.world,
              .screen = context.screen,
              .alpha = context.alpha,
              .names = names_around(node)};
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
      item.plate = !context.in_button && (area(shown) > badge_share * area(screen_) || is_piece_of_a_frame(node));
      item.boxes.push_back(shown);
    }
    items_.push_back(std::move(item));
  }

  /// A shadow or an outline is drawn beside its text, in the same group: two names alike that lie on one another, as
  /// two caravans', are no copies.
  static bool copies(const Item& a, const Item& b) {
    return a.kind == Item::Kind::text && b.kind == Item::Kind::text && a.node->parent() == b.node->parent() &&
           as_text(a)->text() == as_text(b)->text() && distance(a.shown.center(), b.shown.center()) < furthest_shadow;
  }

  /// Whether the text has a copy of itself nearby, drawn later: it is then the shadow, and the copy is the text.
  bool is_shadow(std::size_t index) const {
    return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(index) + 1, items_.end(),
                       [&](const Item& later) { return copies(items_[index], later); });
  }

  /// The face of a control: a button, a tab, a card.
  static bool is_figure(const Item& item) {
    return item.kind != Item::Kind::text && item.control && !item.background && !item.world;
  }

  /// Whether a plate drawn later hides the whole item, as a panel hides the part of the town that scrolls under it;
  /// behind a veil, whatever the window draws over it does.
  bool is_hidden(std::size_t index) const {
    const Item& item = items_[index];
    return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(index) + 1, items_.end(), [&](const Item& later) {
      // Behind a veil what lies wholly in the box of whatever the window draws is out of sight.
      const bool hides = later.plate || (item.background && later.kind != Item::Kind::text);
      return hides && std::ranges::all_of(item.boxes, [&](const Bounds& line) {
               const auto common = intersection(line, later.shown);
               return common && *common == line && (item.background || share_hidden(later, line) == 1.0);
             });
    });
  }

  /// A text under another text, or under what is drawn opaque over its letters. Behind a veil only what the window
  /// puts outside its own plates counts, such as a crest that stands out of its frame.
  bool covers_text(const Item& over, const Item& under) const {
    if (copies(over, under)) return false;
    // The town and the map scroll under the panels and cards, and behind a veil the window's plates hide what they
    // hide.
    if (over.plate && (under.background || under.world)) return false;
    for (const Bounds& line : under.boxes) {
      for (const Bounds& box : over.boxes) {
        const auto common = intersection(line, box);
        if (!common || common->width() < least_overlap || common->height() < least_overlap) continue;
        if (under.background && in_a_plate(*common)) continue;
        if (over.kind == Item::Kind::text || share_hidden(over, *common) * samples * samples >= least_covered)
          return true;
      }
    }
    return false;
  }

  /// Whether a window's plate hides the whole of the part of the screen, drawn over what lies behind its veil.
  bool in_a_plate(const Bounds& part) const {
    for (int row = 0; row < samples; ++row) {
      for (int column = 0; column < samples; ++column) {
        const Point at{part.left + part.width() * (column + 0.5) / samples,
                       part.top + part.height() * (row + 0.5) / samples};
        const bool hidden = std::ranges::any_of(
            items_, [&](const Item& item) { return item.plate && !item.background && opaque_at(item, at); });
        if (!hidden) return false;
      }
    }
    return true;
  }

  /// A control's face under a text that runs onto it from beside it, or under another control, as tabs over a row of
  /// cards. A text wholly on a control's face, or a part of that control, is its label.
  bool covers_figure(std::size_t over_index, std::size_t under_index) const {
    const Item &over = items_[over_index], &under = items_[under_index];
    if (over.plate || over.background || over.world) return false;
    if (over.control == under.control) return false;
    const auto common = intersection(under.shown, over.shown);
    if (!common || common->width() < least_overlap || common->height() < least_overlap) return false;
    if (over.kind == Item::Kind::text) {
      for (const Bounds& line : over.boxes) {
        const auto part = intersection(line, under.shown);
        if (!part || part->width() < least_reach || part->height() < least_reach) continue;
        if (part == line || on_its_own_plate(line, under_index, over_index)) continue;
        if (share_hidden(under, *part) * samples * samples >= least_covered) return true;
      }
      return false;
    }
    // A picture that is no control is a part of what the control under it shows, as an icon on a tab or a count on
    // a button's corner; a control wholly on another is a button on a card; and the edges of two controls may meet.
    if (!over.control || common == over.shown) return false;
    if (common->width() < least_control_overlap || common->height() < least_control_overlap) return false;
    return share_hidden(under, *common, &over) * samples * samples >= least_covered;
  }

  /// Whether a picture drawn between the two holds the whole line, as a count's badge on a button's corner.
  bool on_its_own_plate(const Bounds& line, std::size_t from, std::size_t to) const {
    return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                       items_.begin() + static_cast<std::ptrdiff_t>(to), [&](const Item& between) {
                         return between.kind != Item::Kind::text && !between.control &&
                                intersection(line, between.shown) == line;
                       });
  }

  /// How much of the points of `common` lie on what the node draws, and on what `also` draws when it is given.
  double share_hidden(const Item& over, const Bounds& common, const Item* also = nullptr) const {
    int covered = 0;
    for (int row = 0; row < samples; ++row) {
      for (int column = 0; column < samples; ++column) {
        const Point at{common.left + common.width() * (column + 0.5) / samples,
                       common.top + common.height() * (row + 0.5) / samples};
        covered += opaque_at(over, at) && (!also || opaque_at(*also, at));
      }
    }
    return static_cast<double>(covered) / (samples * samples);
  }

  bool opaque_at(const Item& item, Point at) const {
    const Node& node = *item.node;
    const Bounds box = node.local_bounds();
    if (box.width() <= 0 || box.height() <= 0) return false;
    const Point local = node.to_local(at);
    if (!node.covers(local)) return false;
    if (item.kind == Item::Kind::shape) return true;
    if (item.kind == Item::Kind::text) return false;
    const Drawing drawing = node.drawing();
    const auto* picture = std::get_if<PictureDrawing>(&drawing.content);
    const Bitmap* bitmap = picture && picture->picture ? stage_.pictures().pixels_now(*picture->picture) : nullptr;
    if (!bitmap) return false;
    const Picture& whole = *picture->picture;
    const double fx = (local.x - box.left) / box.width(), fy = (local.y - box.top) / box.height();
    const double px = (picture->part.x + fx * picture->part.width) * bitmap->width() / std::max(1, whole.width);
    const double py = (picture->part.y + fy * picture->part.height) * bitmap->height() / std::max(1, whole.height);
    const int x = std::clamp(static_cast<int>(px), 0, bitmap->width() - 1);
    const int y = std::clamp(static_cast<int>(py), 0, bitmap->height() - 1);
    return bitmap->at(x, y).a * item.alpha >= 160;
  }

  Overlap describe(const Item& under, const Item& over) const {
    auto label = [](const Item& item) -> std::string {
      if (const auto* text = as_text(item)) return text->text();
      if (item.kind == Item::Kind::shape) return "shape";
      return item.names.empty() ? "picture" : item.names.front();
    };
    auto kind = [](const Item& item) -> std::string {
      return item.kind == Item::Kind::text ? "text" : item.button ? "button" : "picture";
    };
    auto bounds = [](const Item& item) {
      Bounds all = item.boxes.front();
      for (const Bounds& box : item.boxes) all = all.united(box);
      return all;
    };
    return {.text = label(under),
            .text_kind = kind(under),
            .text_bounds = bounds(under),
            .cover = label(over),
            .cover_kind = kind(over),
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
  const std::string covered = text_kind == "text" ? "" : text_kind + " ";
  return fmt::format("{}\"{}\" ({}) under {} \"{}\" ({})", covered, flat(text), box(text_bounds), cover_kind,
                     flat(cover), box(cover_bounds));
}

std::string Overlap::names() const {
  return fmt::format("[{}] under [{}]", fmt::join(text_names, " "), fmt::join(cover_names, " "));
}

std::vector<Overlap> find_overlaps(const Stage& stage) { return Walk(stage).overlaps(); }

std::string OverflowingLabel::line() const {
  return fmt::format("\"{}\" ({}) is wider than the face of its button ({})", flat(label), box(label_bounds),
                     box(room));
}

std::vector<OverflowingLabel> find_overflowing_labels(const Stage& stage) {
  /// A rounding of the layout is no overflow.
  constexpr double tolerance = 0.5;
  std::vector<OverflowingLabel> found;
  const auto visit = [&](const auto& self, const Node& node, double alpha) -> void {
    alpha *= node.alpha();
    if (!node.visible() || alpha < faint) return;
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
      const Text& label = *button->label().get();
      if (label.visible() && !label.text().empty()) {
        const Bounds lines = to_screen(label, label.lines_bounds()), room = to_screen(node, button->label_room());
        if (lines.left < room.left - tolerance || lines.right > room.right + tolerance)
          found.push_back({label.text(), lines, room});
      }
    }
    if (const Group* group = node.as_group()) {
      for (const auto& child : group->nodes()) self(self, *child, alpha);
    }
  };
  for (const auto& layer : {stage.root(), stage.overlay()}) visit(visit, *layer.get(), 1);
  return found;
}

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
