#include "engine/render/rasteriser.h"

#include <GLES2/gl2.h>

#include "engine/render/texture.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

constexpr std::array<int, 6> corners_of_triangles{0, 1, 2, 0, 2, 3};

void point_at_quad(std::size_t first) {
  const auto attribute = [first](Program::Attribute which, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(which);
    glVertexAttribPointer(which, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(first * sizeof(Quad) + offset));
  };
  attribute(Program::position, 2, GL_FLOAT, offsetof(Vertex, x));
  attribute(Program::texture_position, 2, GL_FLOAT, offsetof(Vertex, u));
  attribute(Program::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void clear(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b), 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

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

void Rasteriser::draw(const DrawList& list, Size size, Color background) { submit(list, size, background, false); }

std::optional<Bitmap> Rasteriser::draw_to_bitmap(const DrawList& list, Size size, Color background) {
  const int width = round_to_int(size.width), height = round_to_int(size.height);
  const Texture target(width, height);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
  std::optional<Bitmap> bitmap;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    submit(list, size, background, true);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.emplace(width, height).data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return bitmap;
}

void Rasteriser::submit(const DrawList& list, Size size, Color background, bool top_row_first) {
  const Bounds target{0, 0, size.width, size.height};
  const Affine to_rows = top_row_first ? Affine{} : Affine::between(target, {0, size.height, size.width, 0});
  const Affine to_device = Affine::between(target, {-1, -1, 1, 1}) * to_rows;
  glViewport(0, 0, round_to_int(size.width), round_to_int(size.height));
  clear(background);

  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
  in_use_ = nullptr;
  std::size_t first = 0;
  for (const Batch& batch : list.batches) {
    const Bounds scissor = to_rows(batch.state.scissor);
    glScissor(round_to_int(scissor.left), round_to_int(scissor.top), round_to_int(scissor.width()),
              round_to_int(scissor.height()));
    apply(list, batch.state, to_device);
    point_at_quad(first);
    glDrawElements(GL_TRIANGLES, batch.quads * std::ssize(corners_of_triangles), GL_UNSIGNED_SHORT, nullptr);
    first += batch.quads;
  }
}

void Rasteriser::apply(const DrawList& list, const DrawState& state, const Affine& to_device) {
  std::array<const MaskLayer*, Program::most_masks> masks{};
  int mask_count = 0;
  for (int at = state.mask; at != no_index && mask_count < Program::most_masks; at = list.masks[at].outer) {
    masks[mask_count++] = &list.masks[at];
  }
  const Shading::Kind kind = state.shading == no_index ? Shading::Kind::plain : list.shadings[state.shading].kind;
  const Program& program = programs_.try_emplace({kind, mask_count}, kind, mask_count).first->second;
  if (std::exchange(in_use_, &program) != &program) program.use(to_device);

  if (state.shading != no_index) program.set_shading(list.shadings[state.shading]);
  for (int i = 0; i < mask_count; ++i) {
    glActiveTexture(GL_TEXTURE1 + i);
    glBindTexture(GL_TEXTURE_2D, masks[i]->texture);
    program.set_mask(i, masks[i]->from_pixels);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  (state.blend ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace brisolt
