/*
 * Reports the controls on the screen that give a finger too little room. The hit test supplies the
 * listening nodes, each is measured by its touch bounds, and those that fall short are described
 * by name and surroundings, so that a reader can find them.
 */
#include "drive/fingertips.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/hit_test.h"
#include "engine/input/touch_state.h"
#include "engine/scene/drawing.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"

namespace brisolt::drive {
namespace {

/// A rounding of the screen's measures is not a cramped control.
constexpr double tolerance = 0.5;

std::string own_name(const Node& node) {
  if (!node.name().empty()) return node.name();
  const Drawing drawing = node.drawing();
  if (const auto* picture = std::get_if<PictureDrawing>(&drawing.content); picture && picture->picture)
    return picture->picture->name;
  // The quotes tell a shown text from a node's name.
  if (const auto* text = dynamic_cast<const Text*>(&node)) return '"' + text->text() + '"';
  return {};
}

/// The node's own name, or else the first that something in it has.
std::string inner_name(const Node& node) {
  if (std::string name = own_name(node); !name.empty()) return name;
  if (const Group* group = node.as_group()) {
    for (const auto& child : group->nodes()) {
      if (std::string name = inner_name(*child); !name.empty()) return name;
    }
  }
  return "unnamed";
}

std::string described(const Node& node) {
  std::vector<std::string> names{inner_name(node)};
  // From the inside out, passing over groups without a name: "ok" in a nameless group within
  // "menu" gives "ok in menu".
  for (auto group = node.parent(); group; group = group->parent()) {
    if (!group->name().empty()) names.push_back(group->name());
  }
  return fmt::format("{}", fmt::join(names, " in "));
}

bool listens(const Node& node) {
  // Having a touch state is not enough; one of these two handlers must be set.
  const TouchState* touch = node.touch_state();
  return touch && (touch->on_touch || touch->on_tap);
}

}  // namespace

std::string CrampedControl::line() const {
  return fmt::format("{} is reached through {:.0f} by {:.0f} at ({:.0f}, {:.0f})", name, area.width(), area.height(),
                     area.left, area.top);
}

std::vector<CrampedControl> find_cramped_controls(const Stage& stage, const Bounds& screen) {
  // With a fingertip of 48 the least is 47.5, so 47.6 passes and 47 is reported.
  const double least = stage.fingertip() - tolerance;
  std::vector<CrampedControl> found;
  for (const Handle<>& handle : hit_test::listening_nodes(stage)) {
    const Node* node = handle.get();
    if (!node || !listens(*node)) continue;
    const Bounds area = node->touch_bounds();
    // Both sides must be long enough: 200 by 30 is still cramped. The area is measured whole, even
    // where it reaches past the screen's edge.
    if (!area.overlaps(screen) || (area.width() >= least && area.height() >= least)) continue;
    found.push_back({described(*node), area});
  }
  return found;
}

}  // namespace brisolt::drive
