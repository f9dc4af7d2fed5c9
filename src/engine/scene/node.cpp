/*
 * Keeps a node's placement and look, and derives from them its maps, its footprint and its
 * requests for frames. Geometry setters end in `geometry_changed`, which marks the caches of the
 * node and the groups around it stale; setters of pure look go straight to `look_changed`. Both
 * count up the stage's revision only while the node is shown. Coordinates pass from local to the
 * parent's through `transform`, and on to the screen by way of each outer group. A node without a
 * stage still takes most values but asks for no frame.
 */
#include "engine/scene/node.h"

#include <numbers>

#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/boxes.h"
#include "engine/scene/drawing.h"
#include "engine/scene/group.h"
#include "engine/scene/numbers.h"
#include "engine/scene/stage.h"

namespace brisolt {

Node::Node() = default;

Node::Node(Stage& stage) : stage_(&stage) {}

Node::~Node() {
  // Handles share this slot, so emptying it makes them all test false.
  if (slot_) *slot_ = nullptr;
}

template <typename Value>
void Node::change_geometry(Value& member, Value value) {
  if (member == value) return;
  member = value;
  geometry_changed();
}

void Node::place(const Placement& placement) {
  set_position(placement.x, placement.y);
  // Sizes come before the fits below, which divide by the measured size. A node 200 wide with a
  // `fit_width` of 100 gets scale 0.5, replacing the scale set just before.
  if (placement.width || placement.height) resize(placement.width, placement.height);
  set_scale(placement.scale);
  if (placement.fit_width && placement.fit_height) {
    scale_to_fit({*placement.fit_width, *placement.fit_height});
  } else if (placement.fit_width) {
    scale_to_width(*placement.fit_width);
  } else if (placement.fit_height) {
    scale_to_height(*placement.fit_height);
  }
  set_anchor(placement.anchor);
  set_rotation(placement.rotation);
  set_alpha(placement.alpha);
  set_visible(placement.visible);
  if (!placement.name.empty()) name_ = placement.name;
}

Point Node::position() const { return position_; }
double Node::x() const { return position_.x; }
double Node::y() const { return position_.y; }
void Node::set_position(Point position) { change_geometry(position_, tamed(position)); }
void Node::set_position(double x, double y) { set_position({x, y}); }
void Node::set_x(double x) { set_position(x, position_.y); }
void Node::set_y(double y) { set_position(position_.x, y); }
void Node::move_by(double dx, double dy) { set_position(position_ + tamed(Point{dx, dy})); }

Size Node::size() const { return measure(); }
double Node::width() const { return measure().width; }
double Node::height() const { return measure().height; }
void Node::set_size(Size size) { resize(size.width, size.height); }
void Node::set_width(double width) { resize(width, {}); }
void Node::set_height(double height) { resize({}, height); }
double Node::shown_width() const { return width() * std::abs(scale_.x); }
double Node::shown_height() const { return height() * std::abs(scale_.y); }

Size Node::measure() const { return size_; }

void Node::resize(std::optional<double> width, std::optional<double> height) {
  // A side once set stays marked, and `set_natural_size` then leaves it alone. With the width set
  // to 50, a natural size of 200 by 100 gives 50 by 100.
  width_set_ |= width.has_value();
  height_set_ |= height.has_value();
  change_geometry(size_, {tamed_length(width.value_or(size_.width)), tamed_length(height.value_or(size_.height))});
  // Called even when the size came out the same.
  if (stage_) on_resized();
}

void Node::set_natural_size(Size size) {
  change_geometry(size_, {width_set_ ? size_.width : tamed_length(size.width),
                          height_set_ ? size_.height : tamed_length(size.height)});
}

Scale Node::scale() const { return scale_; }
void Node::set_scale(Scale scale) { change_geometry(scale_, tamed(scale)); }
void Node::set_scale_x(double factor) { set_scale({factor, scale_.y}); }
void Node::set_scale_y(double factor) { set_scale({scale_.x, factor}); }

void Node::scale_to_width(double shown_width) {
  if (width() > 0) set_scale(shown_width / width());
}

void Node::scale_to_height(double shown_height) {
  if (height() > 0) set_scale(shown_height / height());
}

void Node::scale_to_fit(Size box) {
  const Size own = measure();
  // The smaller ratio keeps both sides inside: 200 by 100 in a box of 100 by 100 gives min(0.5, 1)
  // = 0.5. A node without area keeps its scale, as there is nothing to divide by.
  if (own.width > 0 && own.height > 0) set_scale(std::min(box.width / own.width, box.height / own.height));
}

Point Node::anchor() const { return anchor_; }
void Node::set_anchor(Point anchor) { change_geometry(anchor_, tamed(anchor)); }
double Node::rotation() const { return rotation_; }
void Node::set_rotation(double degrees) { change_geometry(rotation_, tamed(degrees)); }
double Node::alpha() const { return alpha_; }

void Node::set_alpha(double alpha) {
  const double tamed_alpha = tamed_fraction(alpha);
  // The comparison uses the tamed value, so two inputs that tame to the same alpha ask for no
  // second frame.
  if (std::exchange(alpha_, tamed_alpha) != tamed_alpha) look_changed();
}

void Node::set_visible(bool visible) {
  if (std::exchange(visible_, visible) == visible) return;
  // Showing or hiding is seen whenever the groups around the node are shown.
  if (stage_ && (!parent_ || parent_->shown())) ++stage_->revision_;
}

Color Node::color() const { return color_; }

void Node::set_color(Color color) {
  const Color tamed_color = tamed(color);
  if (std::exchange(color_, tamed_color) != tamed_color) look_changed();
}

void Node::set_filter(Filter filter) {
  // A node without effects counts as having the empty filter, so clearing it again allocates
  // nothing.
  if (filter == (effects_ ? effects_->filter : Filter{})) return;
  own_effects().filter = filter;
  look_changed();
}

void Node::set_mask(std::optional<Mask> mask) {
  if (!stage_) return;
  own_effects().mask =
      mask ? PlacedMask{stage_->pictures().demand(mask->picture), tamed(mask->position), tamed(mask->scale)}
           : PlacedMask{};
  look_changed();
}

NodeEffects& Node::own_effects() {
  if (!effects_) effects_ = std::make_unique<NodeEffects>();
  return *effects_;
}

std::string Node::name() const { return name_; }
void Node::set_name(std::string name) { name_ = std::move(name); }

Bounds Node::bounds() const { return transform()(local_bounds()); }
Bounds Node::screen_bounds() const { return screen_transform()(local_bounds()); }
Point Node::to_screen(Point local) const { return screen_transform()(local); }

Point Node::to_local(Point on_screen) const {
  const auto back = screen_transform().inverse();
  // A node scaled to zero has no way back from the screen, and every point then gives the local
  // origin.
  return back ? (*back)(on_screen) : Point{};
}

Affine Node::transform() const {
  Affine map{{scale_.x, 0}, {0, scale_.y}, {}};
  if (rotation_ != 0) {
    const double angle = rotation_ * std::numbers::pi / 180;
    const Point turn{std::cos(angle), std::sin(angle)};
    map.x_axis = turn * scale_.x;
    map.y_axis = Point{-turn.y, turn.x} * scale_.y;
  }
  // The origin is still zero when `map` is applied, so this places the pivot exactly on the
  // position. With scale 2, pivot x 5 and position x 100, the origin is 100 - 10 = 90, and 5 maps
  // to 2 * 5 + 90 = 100.
  map.origin = position_ - map(pivot());
  return map;
}

Affine Node::screen_transform() const { return parent_ ? parent_->screen_transform() * transform() : transform(); }

Point Node::pivot() const { return point_in(local_bounds(), anchor_); }
Bounds Node::local_bounds() const { return centered_box(measure()); }
bool Node::covers(Point local) const { return local_bounds().contains(local); }
std::optional<Bounds> Node::clip() const { return {}; }
Drawing Node::drawing() const { return {}; }

// Tests only this node's clip and mask, not those of the groups around it.
bool Node::admits(Point local) const {
  if (const auto box = clip(); box && !box->contains(local)) return false;
  if (!stage_ || !effects_ || !effects_->mask.picture) return true;
  // Turns the point into fractions of the mask picture. A mask 100 wide centred on 0 spans -50 to
  // 50, so x 25 becomes 0.75.
  const Point fractions = Affine::between(effects_->mask.area(), {0, 0, 1, 1})(local);
  return stage_->pictures().is_open_at(*effects_->mask.picture, fractions);
}

Node::Footprint Node::local_footprint() const {
  const Bounds box = local_bounds();
  return {box, grown(box, overhang())};
}

// The result is in the parent's coordinates, so moving a node stales its own footprint, while its
// children's stay good.
void Node::refresh_footprint() const {
  const Footprint local = local_footprint();
  const Affine map = transform();
  footprint_ = {map(local.box), map(local.reach)};
  footprint_stale_ = false;
}

bool Node::shown() const {
  // Alpha plays no part: a fully clear node still counts as shown.
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::look_changed() {
  // What is hidden, or lies in a hidden group, is not drawn: its changes ask for no frame.
  if (stage_ && shown()) ++stage_->revision_;
}

void Node::geometry_changed() {
  footprint_stale_ = true;
  if (parent_) parent_->children_changed();
  look_changed();
}

Handle<Group> Node::parent() const { return parent_ ? Handle<Group>(*parent_) : Handle<Group>(); }

void Node::to_front() {
  if (parent_) parent_->insert(Handle<>(*this));
}

void Node::to_back() {
  if (parent_) parent_->insert(Handle<>(*this), 0);
}

void Node::remove() {
  if (!stage_ || !parent_) return;
  // The graveyard takes ownership, which keeps this object alive for the call below. `detach` has
  // also cleared `parent_`, so a second `remove` from within `on_removed` returns at once.
  stage_->graveyard_.push_back(parent_->detach(*this));
  leave_stage();
}

void Node::leave_stage() {
  if (!stage_) return;
  // Runs first, while the stage and the handles still work. Clearing `stage_` afterwards makes any
  // later call return early, and the handles are empty by the time the scope ends.
  on_removed();
  stage_ = nullptr;
  if (slot_) *slot_ = nullptr;
  if (scope_) scope_->end();
}

Scope& Node::scope() {
  // Made on first use. Without a stage there is no scheduler to give it.
  if (!scope_) scope_ = stage_ ? std::make_unique<Scope>(stage_->engine().scheduler) : std::make_unique<Scope>();
  return *scope_;
}

std::shared_ptr<Node*> Node::slot() {
  // One slot serves all handles to a node, which is why handles can be compared by slot. A node
  // that never had a stage gets none, so a handle made from it is empty.
  if (!slot_ && stage_) slot_ = std::make_shared<Node*>(this);
  return slot_;
}

}  // namespace brisolt
