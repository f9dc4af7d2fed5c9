/*
 * Finds out which nodes of a stage a player could see, and picks one by its label. A survey walks
 * the node tree from back to front, narrows the visible window at each clip, multiplies alpha on
 * the way down, and strikes out what a solid node covers later. The search runs through that list
 * backwards, so the frontmost match wins. If the best match lies scrolled out of a list, a second,
 * wider survey finds it, the list is scrolled, and the stage is surveyed again.
 */
#include "drive/sight.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/engine.h"
#include "engine/scene/drawing.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt::drive {
namespace {

/// Touch areas are drawn with next to no alpha.
constexpr double faintest = 0.02;
// Measured between the centres of two equal texts, in the units of the screen.
constexpr double furthest_shadow = 12;

std::optional<Bounds> intersection(const Bounds& a, const Bounds& b) {
  const Bounds common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  // Boxes that only touch share nothing: 0 to 100 and 100 to 200 have a common width of 0. Boxes
  // that lie apart give a negative one.
  if (common.width() <= 0 || common.height() <= 0) return std::nullopt;
  return common;
}

std::string label_of(const Node& node, Label kind) {
  if (kind == Label::name) return node.name();
  if (kind == Label::text) {
    const auto* text = dynamic_cast<const Text*>(&node);
    return text ? text->text() : "";
  }
  if (const auto* image = dynamic_cast<const Image*>(&node)) return image->picture();
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite ? sprite->picture() : "";
}

/// Whether nothing shows through the node's box. Of the pictures only a JPEG is sure to be so without being read.
bool is_solid(const Node& node) {
  // A turned node does not fill its box, and a mask may cut holes in it, so neither can be relied
  // on to cover anything.
  if (node.color().a < 1 || node.rotation() != 0 || (node.effects() && node.effects()->mask.picture)) return false;
  const Drawing drawing = node.drawing();
  if (const auto* shape = std::get_if<ShapeDrawing>(&drawing.content))
    return shape->form == ShapeDrawing::Form::rectangle;
  return label_of(node, Label::picture).ends_with(".jpg");
}

bool holds(const Handle<>& group, const Node& node) {
  // Begins at the parent, so a node does not hold itself.
  auto around = node.parent();
  while (around && around != group) around = around->parent();
  return static_cast<bool>(around);
}

class Survey {
 public:
  enum class Reach { on_screen, into_lists };

  Survey(const Stage& stage, Label kind, Reach reach) : kind_(kind), reach_(reach) {
    const Size screen = stage.engine().settings.content;
    // The overlay comes after the root because it lies in front, and the order of `found` stands
    // for depth.
    for (const auto& layer : {stage.root(), stage.overlay()})
      visit(*layer.get(), {0, 0, screen.width, screen.height}, 1);
  }

  std::vector<Seen> found;

 private:
  void visit(Node& node, Bounds window, double alpha) {
    // Alpha builds up along the branch: 0.1 inside 0.1 makes 0.01, which is below `faintest`, and
    // the node is left out with all its children.
    alpha *= node.alpha();
    // A name is also given to a touch area that is not meant to be seen.
    if (!node.visible() || (alpha < faintest && kind_ != Label::name)) return;
    const auto shown = intersection(node.screen_bounds(), window);
    if (!shown) return;

    // Must come before the node's own label is added, or the cover would strike itself out. Its
    // children are visited later and lie in front of it. The wider survey hides nothing, as it
    // also takes in entries that are scrolled away.
    if (alpha >= 1 && reach_ == Reach::on_screen && is_solid(node)) hide_behind(node, *shown);
    if (std::string label = label_of(node, kind_); !label.empty()) add({Handle<>(node), std::move(label), *shown});
    if (const Group* group = node.as_group()) visit_children(*group, window, alpha);
  }

  void visit_children(const Group& group, Bounds window, double alpha) {
    if (const auto clip = group.clip()) {
      const Point a = group.to_screen({clip->left, clip->top}), b = group.to_screen({clip->right, clip->bottom});
      // `united` sorts the two corners, whichever of them ends up further left or higher on the
      // screen.
      const auto open = intersection(window, Bounds{a.x, a.y, a.x, a.y}.united({b.x, b.y, b.x, b.y}));
      if (!open) return;
      constexpr double far = std::numeric_limits<double>::max();
      // The wider survey lifts the limit inside a clip, so entries that are scrolled out are
      // found. A clip that is itself out of the window has already ended the branch above.
      window = reach_ == Reach::into_lists ? Bounds{-far, -far, far, far} : *open;
    }
    for (const auto& child : group.nodes()) visit(*child, window, alpha);
  }

  void hide_behind(Node& cover, const Bounds& area) {
    // A union that equals `area` means that the box lies wholly inside it: 10 to 50 goes behind 0
    // to 100, while 90 to 110 stays. The groups that hold the cover stay too, since the cover is
    // part of what they show.
    std::erase_if(found,
                  [&](const Seen& seen) { return area.united(seen.bounds) == area && !holds(seen.node, cover); });
  }

  void add(Seen seen) {
    // A shadow is the same text drawn just before, slightly aside. Equal texts 40 apart, as in two
    // rows of a list, both stay.
    const bool lies_on_its_shadow = kind_ == Label::text && !found.empty() && found.back().label == seen.label &&
                                    distance(found.back().bounds.center(), seen.bounds.center()) < furthest_shadow;
    if (lies_on_its_shadow) found.pop_back();
    found.push_back(std::move(seen));
  }

  Label kind_;
  Reach reach_;
};

bool resembles(std::string_view label, std::string_view wanted, Label kind) {
  if (kind == Label::text) return label.find(wanted) != label.npos;
  // The slash makes it match a whole file name: "hero.png" finds "ui/hero.png" but not
  // "ui/superhero.png". Names have to match exactly.
  return kind == Label::picture && label.ends_with(fmt::format("/{}", wanted));
}

std::optional<Seen> best_match(const std::vector<Seen>& all, Label kind, std::string_view wanted) {
  std::optional<Seen> similar;
  for (auto seen = all.rbegin(); seen != all.rend(); ++seen) {
    const Seen& each = *seen;
    // An exact match further back still beats a similar one in front, so the loop goes on after it
    // has found a similar one.
    if (each.label == wanted) return each;
    if (!similar && !wanted.empty() && resembles(each.label, wanted, kind)) similar = each;
  }
  return similar;
}

void scroll_to_middle(const Handle<>& node) {
  for (auto group = node->parent(); group; group = group->parent()) {
    if (const auto list = group.as<ScrollView>()) {
      // Moves the content by the node's offset from the list's origin: with the content at 0 and
      // the node at 300, it goes to -300. Inner lists come first, and the node's bounds are read
      // anew for each list, since the last scroll moved it.
      list->scroll_to(list->content_position() - list->to_local(node->screen_bounds().center()));
    }
  }
}

}  // namespace

std::string Seen::line() const {
  std::string flat;
  // Keeps a label of several lines on one line of output.
  for (const char byte : label) flat += byte == '\n' ? "\\n" : std::string(1, byte);
  return fmt::format("{} {} {} {} {}", std::lround(bounds.left), std::lround(bounds.top), std::lround(bounds.right),
                     std::lround(bounds.bottom), flat);
}

std::vector<Seen> look(const Stage& stage, Label kind) { return Survey(stage, kind, Survey::Reach::on_screen).found; }

std::optional<Seen> spot(const Stage& stage, Label kind, std::string_view label) {
  return best_match(look(stage, kind), kind, label);
}

std::optional<Seen> seek(const Stage& stage, Label kind, std::string_view label) {
  const auto in_sight = spot(stage, kind, label);
  if (in_sight && in_sight->label == label) return in_sight;
  const auto anywhere = best_match(Survey(stage, kind, Survey::Reach::into_lists).found, kind, label);
  // A similar match in sight gives way only to an exact one elsewhere: with "Gold mine" in sight,
  // a search for "Gold" scrolls only if a plain "Gold" exists. With nothing in sight, a similar
  // one is enough.
  if (!anywhere || (in_sight && anywhere->label != label)) return in_sight;
  scroll_to_middle(anywhere->node);
  return spot(stage, kind, label);
}

}  // namespace brisolt::drive
