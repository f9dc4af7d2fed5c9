#pragma once

#include "military/reports/rules/castle_intelligence.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The small panel over the map that tells of a castle: it fades in, and fades out when it is left.
class CastlePanel : public Window {
 public:
  using Window::Window;

 protected:
  /// The panel in the middle, over a light veil, fading in.
  Pane open_panel(const std::string& picture, Size size);
  /// The castle's power and the worth of its resources, side by side.
  void draw_figures(const Pane& panel, const CastleIntelligence& castle, double y) const;

  void leave() override;

 private:
  bool leaving_ = false;
};

}  // namespace brisolt
