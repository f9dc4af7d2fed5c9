#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The toast: one short message at a time, which a newer one replaces at once.
class svcMiniTips final : public Component {
 public:
  struct Params {
    std::optional<double> font_size;
    bool down = false;  ///< The narrow form, in the middle of the screen.
  };
  using Component::Component;

  void show(const std::string& text);
  void show(const std::string& text, const Params& params);
  void show2line(const std::string& heading, const std::string& detail);
  void hide();

  /// Stretches the background of the toast just shown by these shares of `_H`. The text does not wrap anew.
  void widen(double across = 0.00015, double down = 0);

  Handle<Group> GR;
  struct {
    Handle<Image> bg;
    Handle<Text> title;
  } GUI;

 private:
  void open(double y, Scale scale, bool down);
  Handle<Text> add_line(const std::string& text, double size, Color color);
  void fit_background();

  Scale asked_scale_;  ///< The background is never smaller than this, nor than its text needs.
};

}  // namespace brisolt
