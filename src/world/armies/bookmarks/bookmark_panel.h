#pragma once

#include <functional>
#include <string>

#include "engine/scene/nodes_fwd.h"
#include "engine/time/scope.h"
#include "ui/kit/pane.h"

namespace brisolt {

class Window;

/// What the bookmark list and the form for a new bookmark share: the panel over a veil, its header, and the labels.
namespace bookmark_panel {

inline constexpr double width = 516;  ///< In the panel's own units, like all below.
inline constexpr double plain_height = 360;
inline constexpr int label_count = 3;

struct Params {
  std::string caption;
  double height = plain_height;  ///< Without the header.
  double screen_share = 1;       ///< Of the screen's width.
};

/// Centred on the screen. The pane's origin is the middle of the panel's top edge, below the header.
Pane add(const Game& game, Window& window, const Params& params);

struct Labels {
  double y = 0;
  double icon_scale = 1;
  std::function<void(int label)> on_select;  ///< Labels count from 1. It runs at once for the first.
};

/// The icons side by side, of which only the selected one is in colour.
void add_labels(const Pane& panel, const Labels& labels);

}  // namespace bookmark_panel
}  // namespace brisolt
