#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/input/events.h"
#include "engine/scene/affine.h"
#include "engine/scene/effects.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/scope.h"

namespace brisolt {

struct Drawing;
struct NodeEffects;
struct TouchState;

/// The point of a node that lies at its position, in fractions of its size.
namespace anchor {
inline constexpr Point top_left{0, 0}, top{0.5, 0}, top_right{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point bottom_left{0, 1}, bottom{0.5, 1}, bottom_right{1, 1};
}  // namespace anchor

/// How a new node starts out.
struct Placement {
  double x = 0;
  double y = 0;
  std::optional<double> width;  ///< Replaces the natural size.
  std::optional<double> height;
  Scale scale;
  std::optional<double> fit_width;  ///< Scales evenly to this shown size; with both given, to fit inside them.
  std::optional<double> fit_height;
  Point anchor = anchor::center;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  std::string name;
};

/// Anything on the stage. Its parent owns it; everyone else holds a `Handle`.
///
/// Every kind of node has a default constructor that makes a blank on no stage, which is what a call through a dead
/// handle reaches. That is why nothing here returns a reference to the node's own data.
///
/// Any number may be given: one that is absurdly large is capped, and one that is not a number counts as 0.
class Node {
 public:
  Node();
  explicit Node(Stage& stage);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  void place(const Placement& placement);

  /// In the parent's coordinates.
  Point position() const;
  double x() const;
  double y() const;
  void set_position(Point position);
  void set_position(double x, double y);
  void set_x(double x);
  void set_y(double y);
  void move_by(double dx, double dy);

  /// The natural size, before scaling. A group's is that of its children, and cannot be set.
  Size size() const;
  double width() const;
  double height() const;
  void set_size(Size size);
  void set_width(double width);
  void set_height(double height);
  /// The natural size times the scale, never negative.
  double shown_width() const;
  double shown_height() const;

  Scale scale() const;
  void set_scale(Scale scale);
  void set_scale_x(double factor);
  void set_scale_y(double factor);
  /// These scale both axes alike.
  void scale_to_width(double shown_width);
  void scale_to_height(double shown_height);
  void scale_to_fit(Size box);

  Point anchor() const;
  void set_anchor(Point anchor);
  /// Degrees, clockwise.
  double rotation() const;
  void set_rotation(double degrees);
  /// Multiplies down the tree.
  double alpha() const;
  void set_alpha(double alpha);
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  /// Visible, and so is every group around it.
  bool shown() const;

  /// Tints a picture, colours a text, fills a shape. It does not pass to a group's children.
  Color color() const;
  void set_color(Color color);
  /// For pictures, sprites and texts. `{}` takes the filter off.
  void set_filter(Filter filter);
  void set_mask(std::optional<Mask> mask);

  /// A label for finding the node again.
  std::string name() const;
  void set_name(std::string name);

  /// The box around the node in its parent's coordinates, and on the screen.
  Bounds bounds() const;
  Bounds screen_bounds() const;
  /// A node's own coordinates have their origin at its centre; a group's, where its children have theirs.
  Point to_screen(Point local) const;
  Point to_local(Point on_screen) const;

  Handle<Group> parent() const;
  void to_front();
  void to_back();
  /// Takes the node and its children from sight and touch at once, and ends their tweens and scopes. It is safe from
  /// the node's own listener: the memory goes after the frame.
  void remove();

  /// Each replaces the earlier listener. Touches pass through a node that has none.
  void on_touch(TouchListener listener);
  void on_tap(TapListener listener);
  /// Consumes every touch, tap and turn of the wheel that its listeners leave, so that nothing behind it is reached.
  void swallow_touches();
  /// Lets a hidden or wholly transparent node be touched.
  void set_hit_testable(bool hit_testable);
  /// For a node that is dragged itself: no scroll view around it takes over a finger that it holds.
  void set_keeps_drag(bool keeps_drag);
  /// Lets a finger reach the node through an area at least the stage's fingertip wide and high around its centre, for
  /// a control that is drawn smaller than that. Whatever lies in front still takes the touches that land on it.
  void make_roomy();
  /// The area on the screen through which a finger reaches the node: its box, grown to the fingertip where it has
  /// been made roomy.
  Bounds touch_bounds() const;
  /// Sends the finger's further events here, wherever it goes, until it lifts. Without a finger: those of all
  /// fingers, until released.
  void take_focus(std::optional<int> finger = {});
  void release_focus(std::optional<int> finger = {});
  bool has_focus(int finger) const;

  /// Several tweens may run on one node. They die with it.
  Tween tween(Motion motion);
  void cancel_tweens();
  /// For timers and listeners that live as long as this node.
  Scope& scope();

  // The rest is for the engine's own walks over the tree.

  /// From the node's own coordinates to its parent's, and to the screen's.
  Affine transform() const;
  Affine screen_transform() const;
  /// The box around the node in its own coordinates.
  virtual Bounds local_bounds() const;
  /// The box in the parent's coordinates outside which the node draws nothing.
  Bounds reach() const { return footprint().reach; }
  /// Whether the point, in the node's own coordinates, lies on the node itself, whatever its children.
  virtual bool covers(Point local) const;
  /// Whether the node's clip and mask leave the point open, for the node and for its children.
  bool admits(Point local) const;
  virtual std::optional<Bounds> clip() const;
  virtual Drawing drawing() const;
  virtual const Group* as_group() const { return nullptr; }
  /// These are null for a node that has never been given any.
  const NodeEffects* effects() const { return effects_.get(); }
  TouchState* touch_state() const { return touch_.get(); }

 protected:
  /// Null for a blank, and after removal.
  Stage* stage() const { return stage_; }

  /// The size of what the node shows. It holds for each side that has not been set from outside.
  void set_natural_size(Size size);
  /// Runs after `set_size`, `set_width` and `set_height`.
  virtual void on_resized() {}
  /// Runs once, when the node or a group around it is removed, while `stage()` still answers.
  virtual void on_removed() {}
  /// To be called when the node looks different, and when it also takes up other room.
  void look_changed();
  void geometry_changed();

 private:
  template <typename>
  friend class Handle;
  friend class Group;
  friend class Stage;

  /// The room that a node takes up, for layout and for drawing.
  struct Footprint {
    Bounds box;
    Bounds reach;
  };

  virtual Size measure() const;
  /// Takes the sides that are given.
  virtual void resize(std::optional<double> width, std::optional<double> height);
  /// The point of the node's own coordinates that lies at its position.
  virtual Point pivot() const;
  /// In the node's own coordinates.
  virtual Footprint local_footprint() const;
  /// How far strokes and the like may stick out of `local_bounds`.
  virtual double overhang() const { return 0; }
  virtual void leave_stage();

  /// In the parent's coordinates.
  const Footprint& footprint() const {
    if (footprint_stale_) refresh_footprint();
    return footprint_;
  }
  void refresh_footprint() const;
  template <typename Value>
  void change_geometry(Value& member, Value value);
  NodeEffects& own_effects();
  std::shared_ptr<Node*> slot();

  mutable Footprint footprint_;
  mutable bool footprint_stale_ = true;
  bool visible_ = true;
  bool width_set_ = false;
  bool height_set_ = false;
  Point position_;
  Scale scale_;
  Point anchor_ = anchor::center;
  Size size_;
  double rotation_ = 0;
  double alpha_ = 1;
  Color color_;
  Stage* stage_ = nullptr;
  Group* parent_ = nullptr;
  std::shared_ptr<Node*> slot_;
  std::unique_ptr<NodeEffects> effects_;
  std::shared_ptr<TouchState> touch_;
  std::unique_ptr<Scope> scope_;
  std::string name_;
};

}  // namespace brisolt
