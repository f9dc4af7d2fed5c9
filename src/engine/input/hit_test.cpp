#include "engine/input/hit_test.h"

#include <optional>
#include <ranges>

#include "engine/input/touch_state.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace brisolt::hit_test {
namespace {

/// One walk down the tree. Without a point, every node counts as lying under it.
class Walk {
 public:
  Walk(const Stage& stage, std::optional<Point> position) : screen_(position) {
    visit(*stage.overlay().get(), position, {});
    visit(*stage.root().get(), position, {});
  }

  std::vector<Handle<>> found;

 private:
  struct Inherited {
    bool faded = false;
    bool heard = false;  ///< A group further out listens.
  };

  /// Whether the point is on the node or on anything in it.
  bool visit(Node& node, std::optional<Point> point, Inherited state) {
    const TouchState* touch = node.touch_state();
    const bool marked = touch && touch->hit_testable;
    const bool listens = touch && touch->listens();
    const Group* group = node.as_group();
    state.faded = !marked && (state.faded || node.alpha() <= 0);
    state.heard |= listens;
    if (swallowed_ || !(node.visible() || marked) || !(group || state.heard)) return false;

    if (point) {
      const std::optional<Affine> inward = node.transform().inverse();
      if (!inward) return false;
      point = (*inward)(*point);
      if (!node.admits(*point)) return false;
    }

    bool hit = false;
    if (group) {
      // Front to back. Not through a reversed view: clang 14 cannot reverse a span of libstdc++ 12.
      const auto children = group->nodes();
      // NOLINTNEXTLINE(modernize-loop-convert)
      for (auto child = children.rbegin(); child != children.rend(); ++child) hit |= visit(**child, point, state);
    }
    hit = hit || (!state.faded && (!point || node.covers(*point) || reaches(node, touch)));
    if (hit && listens && !swallowed_) {
      found.emplace_back(node);
      swallowed_ = point && touch->swallows;
    }
    return hit;
  }

  /// Whether the point lies in the margin that a roomy node's area has grown by. Inside its own box the node and its
  /// children answer as ever, so that a group is not reached through the gaps between its children.
  bool reaches(const Node& node, const TouchState* touch) const {
    if (!touch || !touch->roomy || !screen_) return false;
    return node.touch_bounds().contains(*screen_) && !node.screen_bounds().contains(*screen_);
  }

  std::optional<Point> screen_;
  bool swallowed_ = false;
};

}  // namespace

std::vector<Handle<>> receivers_at(const Stage& stage, Point position) { return Walk(stage, position).found; }

std::vector<Handle<>> listening_nodes(const Stage& stage) { return Walk(stage, std::nullopt).found; }

}  // namespace brisolt::hit_test
