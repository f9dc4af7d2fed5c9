#pragma once

#include "engine/render/draw_list.h"

namespace brisolt {

/// The shaders for one kind of shading under a given number of masks. The picture is on texture unit 0, and the masks
/// are on the following ones.
class Program {
 public:
  enum Attribute : unsigned { position, texture_position, color };
  /// What the eight texture units and varyings of the least graphics card leave room for.
  static constexpr int most_masks = 6;

  Program(Shading::Kind kind, int masks);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// The other calls need this first.
  void use(const Affine& pixels_to_device) const;
  void set_shading(const Shading& shading) const;
  void set_mask(int number, const Affine& from_pixels) const;

 private:
  unsigned id_ = 0;
  int to_device_ = -1;
  int values_ = -1;
  std::array<int, most_masks> to_mask_{};
};

}  // namespace brisolt
