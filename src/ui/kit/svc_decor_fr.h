#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The frame of a full-screen window, drawn after the window's content and before its back button. It belongs to the
/// group that it is drawn into and goes with it, so there is nothing to hide.
class svcDecorFr final : public Component {
 public:
  struct Icon {
    std::string img;
    std::optional<double> y;  ///< Of its centre. Without it the picture hangs from the top.
  };

  struct Params {
    Handle<Group> gr;
    std::optional<std::string> title;
    std::optional<double> sep;  ///< The y of each separator line.
    std::optional<double> sep2;
    std::optional<double> sep3;
    bool sep_width = false;    ///< The first separator runs off both edges of the screen.
    std::optional<Icon> icon;  ///< The header picture, which reaches down to the first separator.
    bool hide_bg_frame = false;
  };

  using Component::Component;

  /// The frame's group. In it the header picture is named "icon" and the title's text "title".
  Handle<Group> show(const Params& params);

 private:
  void add_icon(const Handle<Group>& frame, const Icon& icon, std::optional<double> sep);
  void add_title(const Handle<Group>& frame, const std::string& title);
  void add_separator(const Handle<Group>& frame, double x, std::optional<double> y, bool wide);
};

}  // namespace brisolt
