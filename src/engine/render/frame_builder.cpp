/*
 * Builds one frame's draw list in two passes. The first walks each root's tree, handing transform,
 * alpha, scissor and mask down, and collects the leaf nodes in drawing order; covered ones are
 * then struck out from front to back. The second paints what remains into batches and records a
 * footprint for each node that added quads and still touches pixels. Masks enter the list during
 * the first pass, so the list must be cleared before it, and painting relies on the indices kept
 * in each item's setting.
 */
#include "engine/render/frame_builder.h"

#include <bit>
#include <limits>
#include <string_view>

#include "engine/render/shading.h"
#include "engine/render/shape_painter.h"
#include "engine/render/text_painter.h"
#include "engine/scene/boxes.h"
#include "engine/scene/group.h"

namespace brisolt {

namespace {

/// Below this, alpha comes to nothing in eight bits.
constexpr double least_alpha = 0.5 / 255;
/// How far smoothed edges and snapped glyphs may stray, in pixels.
constexpr double fringe = 1;
/// From this share of the target on, it pays to find out whether something is opaque.
constexpr double large_share = 1.0 / 16;
// Bounds the comparisons made for each item. An opaque item beyond this number still gets drawn;
// it just hides nothing.
constexpr std::size_t most_covers = 8;

/// The pixels whose centres lie inside the box by at least the margin.
Bounds whole_pixels(const Bounds& box, double margin = 0) {
  const Bounds inner = grown(box, -margin);
  // Both sides round alike, so without a margin two boxes that meet at 10.5 both get 11 there and
  // neither share a pixel nor leave one out.
  return {std::floor(inner.left + 0.5), std::floor(inner.top + 0.5), std::floor(inner.right + 0.5),
          std::floor(inner.bottom + 0.5)};
}

bool has_area(const Bounds& box) { return box.left < box.right && box.top < box.bottom; }

void mix(std::uint64_t& digest, std::uint64_t value) {
  // The digest's own shifted bits enter each step, so the order of the values counts as well as
  // the values.
  digest ^= value + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2);
}

// Works on bits, so 0.0 and -0.0 digest differently although they compare equal.
void mix(std::uint64_t& digest, double value) { mix(digest, std::bit_cast<std::uint64_t>(value)); }

void mix(std::uint64_t& digest, const Affine& map) {
  for (const Point point : {map.x_axis, map.y_axis, map.origin}) {
    mix(digest, point.x);
    mix(digest, point.y);
  }
}

/// Everything in the list that decides how a batch's quads come out.
void mix(std::uint64_t& digest, const DrawList& list, const DrawState& state) {
  // The shift frees the lowest bit for blending: texture 5 gives 11 with it and 10 without.
  mix(digest, std::uint64_t{state.texture} << 1 | std::uint64_t{state.blend});
  for (const double edge : {state.scissor.left, state.scissor.top, state.scissor.right, state.scissor.bottom}) {
    mix(digest, edge);
  }
  // Follows the chain by content. The indices themselves stay out of the digest, since they shift
  // when another node's mask comes or goes.
  for (int at = state.mask; at != no_index; at = list.masks[at].outer) {
    mix(digest, std::uint64_t{list.masks[at].texture});
    mix(digest, list.masks[at].from_pixels);
  }
  if (state.shading != no_index) {
    const Shading& shading = list.shadings[state.shading];
    mix(digest, static_cast<std::uint64_t>(shading.kind));
    for (const float value : shading.values) mix(digest, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
  }
}

// For text, shapes and lines, whose filter is worked into the colour here. Pictures take theirs as
// a shading instead.
Color color_of(const Node& node) {
  return node.effects() ? filtered(node.color(), node.effects()->filter) : node.color();
}

}  // namespace

void FrameBuilder::build(std::span<const Node* const> roots, const Bounds& area, const Bounds& pixels, Millis now,
                         DrawList& list) {
  list_ = &list;
  now_ = now;
  // For a target of 1600 by 900 this is 90,000 square pixels, or 300 by 300.
  large_area_ = pixels.width() * pixels.height() * large_share;
  changes_at_.reset();
  items_.clear();
  list.clear();

  const Affine to_pixels = Affine::between(area, pixels);
  for (const Node* root : roots) {
    const Handle<Group> parent = root->parent();
    collect(*root, {.map = parent ? to_pixels * parent->screen_transform() : to_pixels, .scissor = pixels});
  }
  drop_covered();
  for (const Item& item : items_) {
    if (!item.node) continue;
    // Taken before painting, because DrawList::add may extend the last batch instead of starting
    // one. If that batch held 3 quads and now holds 5, the number of batches is unchanged and only
    // the quad count shows the join.
    const std::size_t first_quad = list.quads.size(), batches_before = list.batches.size();
    const int last_batch_quads = list.batches.empty() ? 0 : list.batches.back().quads;
    paint(item);
    if (list.quads.size() == first_quad) continue;
    // Its first quads may have joined the last batch. Only the batches that hold them count: the state of one before
    // them is its neighbour's, which would change its look with what lies under it.
    const bool joined = batches_before > 0 && list.batches[batches_before - 1].quads != last_batch_quads;
    add_footprint(item, first_quad, joined ? batches_before - 1 : batches_before);
  }
  // Read after all painting, the last step here that calls on the textures. It takes part in
  // comparing lists, so a differing count makes two frames unequal even if their quads match.
  list.texture_uploads = textures_.uploads();
}

void FrameBuilder::collect(const Node& node, const Setting& outer) {
  // Alpha multiplies down the tree, so a faint group drops its whole subtree: 0.04 inside 0.04
  // gives 0.0016, below the limit of about 0.00196.
  if (!node.visible() || outer.alpha * node.alpha() < least_alpha) return;
  Setting own{outer.map * node.transform(), outer.alpha * node.alpha(), outer.scissor, outer.mask};
  narrow(node, own);
  if (!has_area(own.scissor)) return;

  const Group* group = node.as_group();
  if (!group) {
    // A node's reach is in its parent's coordinates, hence the outer map and not its own.
    items_.push_back({&node, own, intersection(grown(outer.map(node.reach()), fringe), own.scissor)});
  } else if (const auto from_pixels = own.map.inverse()) {
    // Takes the visible area back into the group's coordinates once, so that children can be
    // tested without mapping each. A group whose map has no inverse contributes nothing.
    const Bounds within_sight = (*from_pixels)(grown(own.scissor, fringe));
    for (const auto& child : group->nodes()) {
      if (child->visible() && child->reach().overlaps(within_sight)) collect(*child, own);
    }
  }
}

void FrameBuilder::narrow(const Node& node, Setting& setting) {
  if (const auto clip = node.clip()) {
    // A scissor can only be an upright rectangle. For a turned clip it is merely the rough limit,
    // and the box mask added next cuts along the true edges.
    setting.scissor = intersection(setting.scissor, whole_pixels(setting.map(*clip)));
    if (!setting.map.upright()) add_mask(textures_.box_mask(), *clip, setting);
  }
  if (node.effects() && node.effects()->mask.picture) {
    const PlacedMask& mask = node.effects()->mask;
    const auto texture = textures_.mask(*mask.picture);
    // Unmasked it would show what the mask hides.
    if (!texture) setting.scissor = {};
    add_mask(texture.value_or(0), mask.area(), setting);
  }
}

void FrameBuilder::add_mask(unsigned texture, const Bounds& area, Setting& setting) {
  if (texture == 0) return;
  // A mask of no size is all rim.
  const Affine onto_rim{{}, {}, {}};
  // Leads from target pixels to fractions of the mask. With an identity map and a mask spanning x
  // from 100 to 300, pixel position 150 becomes 0.25.
  const Affine from_pixels = (setting.map * Affine::between({0, 0, 1, 1}, area)).inverse().value_or(onto_rim);
  // Links to the mask already in force, so nested masks form a chain from the innermost outwards.
  list_->masks.push_back({texture, from_pixels, setting.mask});
  setting.mask = static_cast<int>(list_->masks.size()) - 1;
}

void FrameBuilder::drop_covered() {
  // From the front, so that a covered picture is never even loaded.
  std::vector<Bounds> covers;
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    const auto hides_item = [&](const Bounds& cover) { return encloses(cover, item->reach); };
    if (!has_area(item->reach) || std::ranges::any_of(covers, hides_item)) {
      // Cleared in place, not erased, so the reverse walk stays valid and the drawing order is
      // kept.
      item->node = nullptr;
    } else if (covers.size() < most_covers && is_large(*item)) {
      if (const Bounds cover = opaque_pixels(*item); has_area(cover)) covers.push_back(cover);
    }
  }
}

bool FrameBuilder::is_large(const Item& item) const { return item.reach.width() * item.reach.height() >= large_area_; }

// Gives nowhere unless the item is known to hide what lies behind it; a wrong yes would leave a
// hole in the picture, a wrong no only costs drawing.
Bounds FrameBuilder::opaque_pixels(const Item& item) {
  constexpr double rounding_margin = 0.01;
  const auto& [map, alpha, scissor, mask] = item.setting;
  if (alpha * item.node->color().a < 1 || mask != no_index || !map.upright()) return nowhere;
  const Drawing drawing = item.node->drawing();
  const auto* picture = std::get_if<PictureDrawing>(&drawing.content);
  const auto* shape = std::get_if<ShapeDrawing>(&drawing.content);
  const bool opaque = picture ? region_of(item, *picture).opaque
                              : shape && shape->form == ShapeDrawing::Form::rectangle && shape->corner_radius == 0;
  // The margin keeps a pixel out when rounding alone might have put its centre inside the edge.
  return opaque ? intersection(whole_pixels(map(item.node->local_bounds()), rounding_margin), scissor) : nowhere;
}

void FrameBuilder::add_footprint(const Item& item, std::size_t first_quad, std::size_t first_batch) {
  const std::span<const Quad> quads(list_->quads.begin() + static_cast<std::ptrdiff_t>(first_quad), list_->quads.end());
  static_assert(sizeof(Quad) == 4 * (4 * sizeof(float) + sizeof(Pixel)), "A vertex has no padding to digest.");
  std::uint64_t look = std::hash<std::string_view>{}({reinterpret_cast<const char*>(quads.data()), quads.size_bytes()});
  for (std::size_t batch = first_batch; batch < list_->batches.size(); ++batch) {
    mix(look, *list_, list_->batches[batch].state);
  }
  float left = std::numeric_limits<float>::infinity(), top = left, right = -left, bottom = -left;
  for (const Quad& quad : quads) {
    for (const Vertex& corner : quad) {
      left = std::min(left, corner.x);
      top = std::min(top, corner.y);
      right = std::max(right, corner.x);
      bottom = std::max(bottom, corner.y);
    }
  }
  // A pixel is drawn when its centre is inside, so these are all that can be.
  const Bounds area =
      intersection({std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)}, item.setting.scissor);
  // Quads wholly outside the scissor leave no footprint, as they change no pixel.
  if (has_area(area)) list_->footprints.push_back({item.node, look, area});
}

void FrameBuilder::paint(const Item& item) {
  const Node& node = *item.node;
  const Affine& map = item.setting.map;
  const double alpha = item.setting.alpha;
  const Pen pen{*list_, {.scissor = item.setting.scissor, .mask = item.setting.mask}};
  const auto shape_painter = [&] {
    // Offers the last batch's texture to the cache, since a shape with the same texture and state
    // joins that batch.
    const unsigned in_use = list_->batches.empty() ? 0 : list_->batches.back().state.texture;
    return ShapePainter(pen, textures_.white(in_use), map, alpha);
  };

  const Drawing drawing = node.drawing();
  if (const auto* picture = std::get_if<PictureDrawing>(&drawing.content)) {
    paint_picture(item, *picture, pen);
  } else if (const auto* text = std::get_if<TextDrawing>(&drawing.content)) {
    // The layout is placed from the top left corner of the node's box, which need not be the
    // node's origin.
    const Affine from_corner{.origin = point_in(node.local_bounds(), anchor::top_left)};
    paint_text(pen, textures_, *text->layout, map * from_corner, to_pixel(color_of(node), alpha));
  } else if (const auto* shape = std::get_if<ShapeDrawing>(&drawing.content)) {
    shape_painter().paint(*shape, node.local_bounds(), color_of(node));
  } else if (const auto* line = std::get_if<LineDrawing>(&drawing.content)) {
    shape_painter().paint(*line, color_of(node));
  }
}

void FrameBuilder::paint_picture(const Item& item, const PictureDrawing& drawing, Pen pen) {
  const Node& node = *item.node;
  const Region region = region_of(item, drawing);
  if (region.texture == 0) return;  // It is still being decoded.
  const Pixel tint = to_pixel(node.color(), item.setting.alpha);
  // Keeps the earliest change among all pictures painted in this frame.
  if (drawing.changes_at) changes_at_ = std::min(changes_at_.value_or(*drawing.changes_at), *drawing.changes_at);
  if (node.effects())
    pen.state.shading = add_shading(shading_for(node.effects()->filter, region.area, drawing.part, now_));
  // Blending is dropped only for large pictures, because it is part of the state and switching it
  // splits a batch. The tint is tested after rounding, so an alpha of 0.999 counts as 255.
  pen.state.blend = !(region.opaque && tint.a == 255 && item.setting.mask == no_index && is_large(item));
  if (pen.state.shading == no_index) return pen.stamp_visible(region, node.local_bounds(), item.setting.map, tint);
  // A filter may carry colour into the margin.
  pen.stamp(region, node.local_bounds(), item.setting.map, tint);
}

Region FrameBuilder::region_of(const Item& item, const PictureDrawing& drawing) {
  // Asks for the size in target pixels: a node 200 wide under a stretch of 1.5 requests 300.
  const Scale stretch = item.setting.map.stretch();
  const Size size = item.node->size();
  return textures_.picture(*drawing.picture, drawing.part, {size.width * stretch.x, size.height * stretch.y});
}

int FrameBuilder::add_shading(const Shading& shading) {
  if (shading.kind == Shading::Kind::plain) return no_index;
  // A wobble moves at every frame.
  if (shading.kind == Shading::Kind::wobble) changes_at_ = now_;
  // Reuses an equal last shading so that consecutive pictures get the same index and can share a
  // batch. Either way the wanted one is now last, which the returned index relies on.
  if (list_->shadings.empty() || list_->shadings.back() != shading) list_->shadings.push_back(shading);
  return static_cast<int>(list_->shadings.size()) - 1;
}

}  // namespace brisolt
