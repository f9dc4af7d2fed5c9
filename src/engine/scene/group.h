#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/image.h"
#include "engine/scene/node.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"

namespace brisolt {

/// Owns other nodes and draws them in order, the last on top. Nodes are only ever made inside a group.
class Group : public Node {
 public:
  Group();
  explicit Group(Stage& stage);
  ~Group() override;

  Handle<Group> add_group(const Placement& placement = {});
  Handle<Image> add_image(const std::string& picture, const Placement& placement = {});
  Handle<Sprite> add_sprite(Sheet sheet, const Placement& placement = {});
  Handle<Text> add_text(std::string text, TextStyle style, const Placement& placement = {});
  Handle<Rect> add_rect(Size size, const ShapeStyle& style, const Placement& placement = {});
  Handle<Circle> add_circle(double radius, const ShapeStyle& style, const Placement& placement = {});
  Handle<Polygon> add_polygon(std::vector<Point> corners, const ShapeStyle& style, const Placement& placement = {});
  Handle<Line> add_line(std::vector<Point> points, Color color, double thickness);

  /// Adds a control, or any other node that is made from the stage and its `Options`.
  template <typename T>
  Handle<T> add(typename T::Options options, const Placement& placement = {}) {
    return emplace<T>(placement, std::move(options));
  }

  /// Adds a node that is made from the stage and the given arguments.
  template <typename T, typename... Args>
  Handle<T> emplace(const Placement& placement, Args&&... args) {
    if (!stage()) return {};
    auto node = std::make_unique<T>(*stage(), std::forward<Args>(args)...);
    Handle<T> handle(*node);
    adopt(std::move(node), placement);
    return handle;
  }

  /// Moves a node here from wherever it is, keeping its own coordinates: on top, or at `index` counted from 0.
  void insert(const Handle<>& node, std::optional<int> index = {});
  /// Removes every child.
  void clear();

  int child_count() const;
  Handle<> child(int index) const;
  std::vector<Handle<>> children() const;
  /// The first node of that name at any depth.
  Handle<> find(std::string_view name) const;

  /// A group has no anchor at first: its origin lies at its position. This anchors the box around its children.
  void set_anchor_children(bool anchored);
  /// Children are drawn and touched only inside this box, given in the group's own coordinates.
  void set_clip(std::optional<Bounds> clip);

  /// The children, back to front, for the engine's own walks. Any change of the group spoils the span.
  std::span<const std::unique_ptr<Node>> nodes() const { return children_; }
  Bounds local_bounds() const override;
  bool covers(Point local) const override;
  std::optional<Bounds> clip() const override { return clip_; }
  const Group* as_group() const override { return this; }

 protected:
  /// Makes the group a box like a picture, whatever its children: centred on the origin of its own coordinates,
  /// anchored, touched all over, and open to `set_size`.
  void set_fixed_size(Size size);

 private:
  friend class Node;

  Size measure() const override;
  void resize(std::optional<double> width, std::optional<double> height) override;
  Point pivot() const override;
  Footprint local_footprint() const override;
  void leave_stage() override;

  void adopt(std::unique_ptr<Node> node, const Placement& placement);
  void attach(std::unique_ptr<Node> node, std::optional<int> index);
  std::unique_ptr<Node> detach(const Node& node);
  void children_changed();
  const Footprint& children_footprint() const;

  std::vector<std::unique_ptr<Node>> children_;
  std::optional<Bounds> clip_;
  mutable Footprint children_footprint_;
  mutable bool children_stale_ = true;  ///< When set, it is set in every group further out too.
  bool anchored_ = false;
  bool fixed_size_ = false;
};

}  // namespace brisolt
