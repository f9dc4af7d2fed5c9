/*
 * Owns child nodes, keeps them in drawing order and caches the box around them. The add methods go
 * through `emplace`, which builds the node on this group's stage and hands it to `adopt` and
 * `attach`; a group without a stage makes nothing and returns an empty handle. Moving a node is a
 * `detach` followed by an `attach`. Changes of the list or of a child's geometry only mark caches
 * stale, here and outwards, and `children_footprint` works the box out again when it is next read.
 */
#include "engine/scene/group.h"

#include <algorithm>

#include "engine/scene/boxes.h"
#include "engine/scene/numbers.h"

namespace brisolt {

Group::Group() = default;

Group::Group(Stage& stage) : Node(stage) {}

Group::~Group() = default;

Handle<Group> Group::add_group(const Placement& placement) { return emplace<Group>(placement); }

Handle<Image> Group::add_image(const std::string& picture, const Placement& placement) {
  return emplace<Image>(placement, picture);
}

Handle<Sprite> Group::add_sprite(Sheet sheet, const Placement& placement) {
  return emplace<Sprite>(placement, std::move(sheet));
}

Handle<Text> Group::add_text(std::string text, TextStyle style, const Placement& placement) {
  return emplace<Text>(placement, std::move(text), std::move(style));
}

Handle<Rect> Group::add_rect(Size size, const ShapeStyle& style, const Placement& placement) {
  return emplace<Rect>(placement, size, style);
}

Handle<Circle> Group::add_circle(double radius, const ShapeStyle& style, const Placement& placement) {
  return emplace<Circle>(placement, radius, style);
}

Handle<Polygon> Group::add_polygon(std::vector<Point> corners, const ShapeStyle& style, const Placement& placement) {
  return emplace<Polygon>(placement, std::move(corners), style);
}

Handle<Line> Group::add_line(std::vector<Point> points, Color color, double thickness) {
  return emplace<Line>({}, std::move(points), color, thickness);
}

void Group::adopt(std::unique_ptr<Node> node, const Placement& placement) {
  // The reference is taken first because `node` is empty once it has been moved into `attach`.
  Node& adopted = *node;
  attach(std::move(node), {});
  adopted.place(placement);
}

void Group::insert(const Handle<>& node, std::optional<int> index) {
  Node* moved = node.get();
  if (!moved || !moved->parent_ || moved->stage_ != stage_) return;
  // A group may not go into itself or into anything inside it: it would end up owning itself, cut
  // off from the stage.
  for (const Node* outer = this; outer; outer = outer->parent_) {
    if (outer == moved) return;
  }
  if (moved->parent_ == this) {
    // A child that already stands where it is to go is left alone, and asks for no frame.
    const auto at =
        std::find_if(children_.begin(), children_.end(), [&](const auto& child) { return child.get() == moved; });
    // The node is taken out before it goes back in, so the highest place it can get is one below
    // the count. With three children, no index means 2, and the child already at 2 stays put.
    const int last = child_count() - 1;
    if (std::clamp(index.value_or(last), 0, last) == static_cast<int>(at - children_.begin())) return;
  }
  attach(moved->parent_->detach(*moved), index);
}

void Group::attach(std::unique_ptr<Node> node, std::optional<int> index) {
  node->parent_ = this;
  // An index out of range is pulled to the nearer end: -1 goes to the bottom, 99 to the top.
  children_.insert(children_.begin() + std::clamp(index.value_or(child_count()), 0, child_count()), std::move(node));
  children_changed();
  look_changed();
}

std::unique_ptr<Node> Group::detach(const Node& node) {
  // From the top, so that clearing a group takes linear time.
  const auto found =
      std::find_if(children_.rbegin(), children_.rend(), [&](const auto& child) { return child.get() == &node; });
  std::unique_ptr<Node> detached = std::move(*found);
  // The base of a reverse iterator lies one past its element, hence the step back. `node` must be
  // a child of this group, as the result of the search is used unchecked.
  children_.erase(std::prev(found.base()));
  detached->parent_ = nullptr;
  children_changed();
  look_changed();
  return detached;
}

// The last child is looked up anew each round, since `remove` runs `on_removed`, which may change
// the list. Both stage tests keep the loop finite: `remove` does nothing to a node that has left
// the stage.
void Group::clear() {
  while (stage_ && !children_.empty() && children_.back()->stage_) children_.back()->remove();
}

void Group::leave_stage() {
  // The group goes first, so its own `on_removed` still finds the children on the stage.
  Node::leave_stage();
  // By index, because a control's `on_removed` may remove its neighbours.
  for (std::size_t index = children_.size(); index-- > 0;) {
    // If child 3 removes child 0, the list shifts and index 2 holds child 3 again, which has
    // already left and returns at once; the rest still get their turn.
    if (index < children_.size()) children_[index]->leave_stage();
  }
}

int Group::child_count() const { return static_cast<int>(children_.size()); }

Handle<> Group::child(int index) const {
  return index >= 0 && index < child_count() ? Handle<>(*children_[index]) : Handle<>();
}

std::vector<Handle<>> Group::children() const {
  std::vector<Handle<>> handles;
  handles.reserve(children_.size());
  for (const auto& child : children_) handles.emplace_back(*child);
  return handles;
}

// Goes depth first: a child is tested before what lies inside it, and that before the next child.
// The group's own name is not tested.
Handle<> Group::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return Handle<>(*child);
    if (const Group* group = child->as_group()) {
      if (Handle<> found = group->find(name)) return found;
    }
  }
  return {};
}

void Group::set_anchor_children(bool anchored) {
  anchored_ = anchored;
  geometry_changed();
}

void Group::set_clip(std::optional<Bounds> clip) {
  clip_ = clip ? std::optional(tamed(*clip)) : std::nullopt;
  geometry_changed();
}

void Group::set_fixed_size(Size size) {
  fixed_size_ = true;
  // With both marks cleared, the natural size below replaces a width or height set earlier.
  width_set_ = height_set_ = false;
  set_natural_size(size);
  // Needed even when the size stays the same, because the switch to a fixed size alone changes the
  // bounds.
  geometry_changed();
}

Bounds Group::local_bounds() const {
  if (fixed_size_) return centered_box(size_);
  const Bounds& box = children_footprint().box;
  return is_nowhere(box) ? Bounds{} : box;
}

// Without a fixed size the group itself is never hit, only its children can be.
bool Group::covers(Point local) const { return fixed_size_ && Node::covers(local); }

Size Group::measure() const { return local_bounds().size(); }

void Group::resize(std::optional<double> width, std::optional<double> height) {
  if (fixed_size_) Node::resize(width, height);
}

Point Group::pivot() const { return anchored_ || fixed_size_ ? Node::pivot() : Point{}; }

Node::Footprint Group::local_footprint() const {
  Footprint own = children_footprint();
  if (fixed_size_) own.box = local_bounds();
  // The clip cuts only the reach. The box stays whole, so clipping shifts neither size nor pivot.
  if (clip_) own.reach = intersection(own.reach, *clip_);
  return own;
}

void Group::children_changed() {
  // The walk may stop at the first stale group, because everything further out is stale already.
  // Clearing a flag without first bringing the children up to date would break that rule, and
  // later changes would no longer reach the outer groups.
  for (Group* group = this; group && !group->children_stale_; group = group->parent_) {
    group->children_stale_ = group->footprint_stale_ = true;
  }
}

const Node::Footprint& Group::children_footprint() const {
  if (children_stale_) {
    Footprint all{nowhere, nowhere};
    for (const auto& child : children_) {
      const Footprint& each = child->footprint();
      all = {all.box.united(each.box), all.reach.united(each.reach)};
    }
    children_footprint_ = all;
    children_stale_ = false;
  }
  return children_footprint_;
}

}  // namespace brisolt
