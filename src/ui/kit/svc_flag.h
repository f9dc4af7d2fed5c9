#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/component.h"
#include "engine/input/events.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/rules/flag_code.h"

namespace brisolt {

/// Draws alliance flags, and lists what they can be made of.
class svcFlag final : public Component {
 public:
  /// The size of a flag at scale 1.
  static constexpr Size base_size{224, 249};

  struct Params {
    Handle<Group> gr;
    std::string hex;  ///< Anything but a valid code draws the default flag.
    double x = 0;
    double y = 0;
    std::optional<Scale> scale;
    std::optional<double> width;  ///< Either one scales the flag evenly, in place of `scale`; both stretch it.
    std::optional<double> height;
    TouchListener func;  ///< Hears the touches on the cloth.
  };

  struct PictureOption {
    std::string img;  ///< In "flags/", without the ending.
    std::string name;
  };

  struct ZoomOption {
    double zoom = 0;
    std::string name;
  };

  using Component::Component;

  /// A group at (`x`, `y`), with the flag centred on its origin.
  Handle<Group> create(const Params& params) const;

  /// Option n of a `FlagCode` is element n - 1.
  std::vector<PictureOption> getCanvas() const;
  std::vector<PictureOption> getEmblem() const;
  std::span<const Color> getColor() const { return flag_colors; }
  std::vector<ZoomOption> getZoom() const;

 private:
  Scale scale_of(const Params& params) const;
  std::string option_name(const char* title, std::size_t index) const;
};

}  // namespace brisolt
