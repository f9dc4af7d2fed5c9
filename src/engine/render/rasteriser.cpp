/*
 * Draws lists of textured quads with OpenGL ES 2, onto the surface, onto a kept copy of it or into
 * a bitmap. draw() settles the target and how much of it to repaint, and hands the work to
 * submit(), which uploads the quads, lays the ground for each area and draws the batches in order,
 * while apply() sets the program, textures and blending of each. Quads and areas count pixels from
 * the top, but a surface stores its bottom row first, so submit() mirrors the rows for it.
 * Programs are built on first need and cached by shading and mask count. The context must be
 * current throughout.
 */
#include "engine/render/rasteriser.h"

#include <GLES2/gl2.h>

#include <limits>

#include "engine/render/texture.h"
#include "engine/scene/boxes.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

// Both triangles share the diagonal from corner 0 to corner 2, so the corners have to go round the
// quad in order.
constexpr std::array<int, 6> corners_of_triangles{0, 1, 2, 0, 2, 3};

// The batch's first quad becomes vertex 0, so that its indices can start from 0 wherever it lies
// in the buffer: with first at 10, index 0 reads vertex 40. The attributes remember the array
// buffer bound at this moment, so the right one must be bound before the call.
void point_at_quad(std::size_t first) {
  const auto attribute = [first](Program::Attribute which, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(which);
    // Types other than float are normalised, which turns colour bytes from 0 to 255 into 0 to 1.
    glVertexAttribPointer(
        which, count, type, type != GL_FLOAT, sizeof(Vertex),
        // An offset into the bound buffer is passed as a pointer.
        reinterpret_cast<const void*>(first * sizeof(Quad) + offset));  // NOLINT(performance-no-int-to-ptr)
  };
  attribute(Program::position, 2, GL_FLOAT, offsetof(Vertex, x));
  attribute(Program::texture_position, 2, GL_FLOAT, offsetof(Vertex, u));
  attribute(Program::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void clear(Color color) {
  glClearColor(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b), 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Takes a box that has already been through to_rows, since glScissor counts in the target's own
// rows.
void set_scissor(const Bounds& rows) {
  glScissor(round_to_int(rows.left), round_to_int(rows.top), round_to_int(rows.width()), round_to_int(rows.height()));
}

bool has_area(const Bounds& box) { return box.left < box.right && box.top < box.bottom; }

/// Whether one of the quads is an upright rectangle around the whole area.
bool cover(std::span<const Quad> quads, const Bounds& area) {
  // One quad has to cover the area alone; two that do so together don't count. The extremes
  // describe what a quad paints only when it is upright, so both ways of going round a rectangle
  // are tested. The comparison is exact: a quad that is slightly slanted is refused, which costs
  // some drawing but no pixels.
  return std::ranges::any_of(quads, [&](const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    const bool upright =
        (quad[0].x == quad[3].x && quad[1].x == quad[2].x && quad[0].y == quad[1].y && quad[2].y == quad[3].y) ||
        (quad[0].x == quad[1].x && quad[2].x == quad[3].x && quad[0].y == quad[3].y && quad[1].y == quad[2].y);
    return upright && left <= area.left && area.right <= right && top <= area.top && area.bottom <= bottom;
  });
}

/// Whether any of the quads can touch the area.
bool reach(std::span<const Quad> quads, const Bounds& area) {
  // Compares bounding boxes, so a slanted quad may be reported though it misses the area. That
  // costs a needless draw, while a wrong no would lose pixels. Boxes that merely share an edge
  // don't touch.
  return std::ranges::any_of(quads, [&](const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return left < area.right && area.left < right && top < area.bottom && area.top < bottom;
  });
}

}  // namespace

// The indices follow one pattern for all batches, so they are uploaded once. Quad 2 gets 8, 9, 10,
// 8, 10, 11. They are 16 bits wide, so longest_batch times four must not exceed 65536.
Rasteriser::Rasteriser() {
  std::vector<GLushort> indices(DrawList::longest_batch * corners_of_triangles.size());
  GLushort* index = indices.data();
  for (int quad = 0; quad < DrawList::longest_batch; ++quad) {
    for (const int corner : corners_of_triangles) *index++ = static_cast<GLushort>(quad * 4 + corner);
  }
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

Rasteriser::~Rasteriser() {
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
}

// The filter calls act on the bound texture, and so count on the Texture constructor leaving its
// own bound.
Rasteriser::KeptFrame::KeptFrame(int width, int height, bool alpha)
    : texture(width, height, alpha), width(width), height(height) {
  // Copied out pixel for pixel, with no smoothing to round.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Rasteriser::KeptFrame::~KeptFrame() { glDeleteFramebuffers(1, &framebuffer); }

namespace {

/// The whole of a kept texture onto a target of its size, whose rows are stored bottom first, as they are in it.
Quad copy_quad(int width, int height) {
  // White corners leave the texture's colours as they are. The top corners take v = 1, because the
  // top row of the screen is the last one stored.
  const auto corner = [](int x, int y, float u, float v) {
    return Vertex{static_cast<float>(x), static_cast<float>(y), u, v, {255, 255, 255, 255}};
  };
  return {corner(0, 0, 0, 1), corner(width, 0, 1, 1), corner(width, height, 1, 0), corner(0, height, 0, 0)};
}

}  // namespace

// Masks and shadings are copied entire, since batches refer to them by index; quads only as far as
// the chosen batches use them. Batches of 3 and 5 quads give 8, which is also where submit() goes
// on in the full list.
Rasteriser::Underlay::Underlay(const DrawList& list, std::size_t batches, int width, int height, bool alpha)
    : frame(width, height, alpha) {
  prefix.masks = list.masks;
  prefix.shadings = list.shadings;
  prefix.batches.assign(list.batches.begin(), list.batches.begin() + static_cast<std::ptrdiff_t>(batches));
  for (const Batch& batch : prefix.batches) quads += static_cast<std::size_t>(batch.quads);
  prefix.quads.assign(list.quads.begin(), list.quads.begin() + static_cast<std::ptrdiff_t>(quads));
  const Quad copy = copy_quad(width, height);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(Quad), copy.data(), GL_STATIC_DRAW);
}

Rasteriser::Underlay::~Underlay() { glDeleteBuffers(1, &buffer); }

std::size_t Rasteriser::underlay_batches() const { return underlay_ ? underlay_->prefix.batches.size() : 0; }

// Overwrites the target with the first batches alone, so the caller has to draw the whole frame
// afterwards.
void Rasteriser::make_underlay(const DrawList& list, std::size_t batches, Size size, Color background) {
  // A driver may draw onto a texture in another way than onto the surface, with other roundings: the batches are
  // drawn onto the surface itself, and copied from it.
  GLint alpha_bits = 8;
  // Copying into a texture with alpha fails when the framebuffer has none, so the texture follows
  // the surface. The kept copy is made with alpha, and needs no query.
  if (!kept_) glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
  const int width = round_to_int(size.width), height = round_to_int(size.height);
  underlay_ = std::make_unique<Underlay>(list, batches, width, height, alpha_bits > 0);
  glBindFramebuffer(GL_FRAMEBUFFER, kept_ ? kept_->framebuffer : 0);
  const Bounds target{0, 0, size.width, size.height};
  submit(underlay_->prefix, size, background, false, std::span(&target, 1));
  // The framebuffer just drawn is still bound and is the source of the copy. Its rows arrive
  // bottom first, as copy_quad() expects them.
  glBindTexture(GL_TEXTURE_2D, underlay_->frame.texture.id());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

// The order matters: the kept copy is settled first, then a stale underlay is dropped, then a new
// one may be made, and only then is the frame drawn. The first and third steps can each turn a
// partial frame into a whole one.
bool Rasteriser::draw(const DrawList& list, Size size, Color background, const Damage& damage, bool kept,
                      std::size_t underlay) {
  const int width = round_to_int(size.width), height = round_to_int(size.height);
  bool whole = damage.whole();
  if (!kept) {
    kept_.reset();
  } else if (!keeps(size)) {
    // A new copy has nothing of the last frame in it, so the damage alone would leave the rest
    // undefined.
    kept_ = std::make_unique<KeptFrame>(width, height);
    whole = true;
  }
  // The underlay holds for as long as the list begins with what it drew.
  if (underlay_ && (underlay_->frame.width != width || underlay_->frame.height != height ||
                    common_batches(underlay_->prefix, list) < underlay_->prefix.batches.size())) {
    underlay_.reset();
  }
  // A whole frame doesn't start from the underlay, so one is made only on a partial frame, and
  // only if it would hold more batches than the present one.
  if (!whole && underlay > underlay_batches() && underlay <= list.batches.size()) {
    // That leaves nothing of the last frame above those batches.
    make_underlay(list, underlay, size, background);
    whole = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, kept_ ? kept_->framebuffer : 0);
  const Bounds target{0, 0, size.width, size.height};
  if (whole) {
    submit(list, size, background, false, std::span(&target, 1));
  } else if (!damage.rectangles().empty()) {
    submit(list, size, background, false, damage.rectangles(), underlay_.get());
  }
  // The copy goes out even when nothing was damaged, so that the surface shows it in full.
  if (kept_) copy_out(size);
  return whole;
}

bool Rasteriser::keeps(Size size) const {
  return kept_ && kept_->width == round_to_int(size.width) && kept_->height == round_to_int(size.height);
}

// Goes through submit() as a list of one unblended batch. As that covers the whole target, the
// clear is left out.
void Rasteriser::copy_out(Size size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawList copy;
  copy.add({.texture = kept_->texture.id(), .scissor = {0, 0, size.width, size.height}, .blend = false},
           copy_quad(kept_->width, kept_->height));
  const Bounds target{0, 0, size.width, size.height};
  submit(copy, size, black, false, std::span(&target, 1));
}

// glReadPixels returns the bottom row first, so the rows are turned over: at a height of 100, row
// 0 comes from row 99. Four bytes to a pixel suit OpenGL's default row alignment, so there is no
// padding.
Bitmap Rasteriser::read_surface(Size size) const {
  const int width = round_to_int(size.width), height = round_to_int(size.height);
  Bitmap rows(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.at(x, y) = rows.at(x, height - 1 - y);
  }
  return pixels;
}

// The list is drawn with its top row first, so the pixels come back in the bitmap's order and need
// no turning. The result is empty if the driver can't draw onto the texture.
std::optional<Bitmap> Rasteriser::draw_to_bitmap(const DrawList& list, Size size, Color background) {
  const int width = round_to_int(size.width), height = round_to_int(size.height);
  const Texture target(width, height);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
  std::optional<Bitmap> bitmap;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    const Bounds whole{0, 0, size.width, size.height};
    submit(list, size, background, true, std::span(&whole, 1));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.emplace(width, height).data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return bitmap;
}

// The caller binds the framebuffer. The areas must be whole pixels and must not overlap, or
// blended batches would be painted twice where they meet.
void Rasteriser::submit(const DrawList& list, Size size, Color background, bool top_row_first,
                        std::span<const Bounds> areas, const Underlay* underlay) {
  const Bounds target{0, 0, size.width, size.height};
  // On a surface 100 pixels high, y = 10 becomes row 90. In a bitmap it stays row 10.
  const Affine to_rows = top_row_first ? Affine{} : Affine::between(target, {0, size.height, size.width, 0});
  const Affine to_device = Affine::between(target, {-1, -1, 1, 1}) * to_rows;
  glViewport(0, 0, round_to_int(size.width), round_to_int(size.height));
  glEnable(GL_SCISSOR_TEST);
  // The source factor is one because the colours are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  // All quads are uploaded, even those that the underlay stands for, so that offsets into the list
  // hold for the buffer too.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
  // The matrix may differ from that of the last call, so each program has to receive it again.
  in_use_ = nullptr;
  std::size_t first = 0;
  std::span<const Batch> batches = list.batches;
  if (underlay) {
    first = underlay->quads;
    batches = batches.subspan(underlay->prefix.batches.size());
  }
  // An area starts from the last batch that paints over the whole of it without blending, if there is one: nothing
  // under that shows.
  std::vector<std::size_t> firsts(batches.size());
  // With first at 10 and batches of 2, 3 and 4 quads, firsts becomes 10, 12, 15.
  for (std::size_t at = 0, quad = first; at < batches.size(); quad += static_cast<std::size_t>(batches[at++].quads)) {
    firsts[at] = quad;
  }
  // Zero can't stand for "none", as an area may start from batch 0.
  constexpr std::size_t uncovered = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> starts(areas.size(), uncovered);
  for (std::size_t area = 0; area < areas.size(); ++area) {
    // Searches from the top down, so the first hit hides the most.
    for (std::size_t at = batches.size(); at-- > 0;) {
      const DrawState& state = batches[at].state;
      // A batch that blends, is masked or is cut off inside the area may let something under it
      // show.
      if (state.blend || state.mask != no_index || !encloses(state.scissor, areas[area])) continue;
      const std::span<const Quad> quads(list.quads.data() + firsts[at], static_cast<std::size_t>(batches[at].quads));
      if (!cover(quads, areas[area])) continue;
      starts[area] = at;
      break;
    }
  }
  const auto covered = [&](std::size_t area) { return starts[area] != uncovered; };
  if (underlay) {
    // Its pixels are copied as they are, which is what its batches and the clear under them would draw again.
    glEnable(GL_SCISSOR_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, underlay->buffer);
    apply(list, {.texture = underlay->frame.texture.id(), .blend = false}, to_device);
    point_at_quad(0);
    for (std::size_t area = 0; area < areas.size(); ++area) {
      if (covered(area)) continue;
      set_scissor(to_rows(areas[area]));
      glDrawElements(GL_TRIANGLES, std::ssize(corners_of_triangles), GL_UNSIGNED_SHORT, nullptr);
    }
    // point_at_quad() picks up the bound buffer, so the batches' vertices have to be back before
    // the loop below.
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  } else {
    for (std::size_t area = 0; area < areas.size(); ++area) {
      if (covered(area)) continue;
      // A clear of the whole target may take a quicker way.
      const bool whole = encloses(areas[area], target);
      (whole ? glDisable : glEnable)(GL_SCISSOR_TEST);
      set_scissor(to_rows(areas[area]));
      clear(background);
    }
  }
  glEnable(GL_SCISSOR_TEST);
  // Each batch is drawn whole under a narrower scissor: a driver may take another way through a call of fewer quads,
  // with other roundings. The areas never overlap, so the order in which they are drawn is the pixels' own.
  for (std::size_t at = 0; at < batches.size(); ++at) {
    const Batch& batch = batches[at];
    const std::span<const Quad> quads(list.quads.data() + first, static_cast<std::size_t>(batch.quads));
    // The state is set at the first area that needs the batch and holds for the others; a batch
    // that no area needs sets none.
    bool applied = false;
    for (std::size_t area_at = 0; area_at < areas.size(); ++area_at) {
      if (covered(area_at) && at < starts[area_at]) continue;
      const Bounds& area = areas[area_at];
      const Bounds scissor = intersection(batch.state.scissor, area);
      // If the area holds the batch's entire scissor, the search through its quads is spared.
      if (!has_area(scissor) || (!encloses(area, batch.state.scissor) && !reach(quads, scissor))) continue;
      if (!std::exchange(applied, true)) {
        apply(list, batch.state, to_device);
        point_at_quad(first);
      }
      set_scissor(to_rows(scissor));
      glDrawElements(GL_TRIANGLES, batch.quads * std::ssize(corners_of_triangles), GL_UNSIGNED_SHORT, nullptr);
    }
    // Skipped batches count as well, since the next one's quads lie behind theirs.
    first += batch.quads;
  }
}

// Follows the masks from the innermost outwards, up to most_masks of them. Their count is part of
// the program's key, as it is compiled in.
void Rasteriser::apply(const DrawList& list, const DrawState& state, const Affine& to_device) {
  std::array<const MaskLayer*, Program::most_masks> masks{};
  int mask_count = 0;
  for (int at = state.mask; at != no_index && mask_count < Program::most_masks; at = list.masks[at].outer) {
    masks[mask_count++] = &list.masks[at];
  }
  const Shading::Kind kind = state.shading == no_index ? Shading::Kind::plain : list.shadings[state.shading].kind;
  const Program& program = programs_.try_emplace({kind, mask_count}, kind, mask_count).first->second;
  // A map's entries keep their addresses as it grows, so in_use_ stays valid. A program made just
  // now differs from in_use_, and so gets its matrix here.
  if (std::exchange(in_use_, &program) != &program) program.use(to_device);

  if (state.shading != no_index) program.set_shading(list.shadings[state.shading]);
  for (int i = 0; i < mask_count; ++i) {
    // Unit i + 1 matches the samplers set in Program's constructor.
    glActiveTexture(GL_TEXTURE1 + i);
    glBindTexture(GL_TEXTURE_2D, masks[i]->texture);
    program.set_mask(i, masks[i]->from_pixels);
  }
  // Unit 0 is also left active for later code that binds a texture without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  (state.blend ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace brisolt
