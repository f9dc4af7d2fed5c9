/*
 * Builds the parts that the bookmark windows share. add() opens a dialog as high as header and
 * body together and returns a pane whose origin lies between the two, so the header is drawn at
 * negative y and callers place their content at positive y. add_labels() then puts the row of
 * labels on such a pane and reports each choice through on_select.
 */
#include "world/armies/bookmarks/bookmark_panel.h"

#include <vector>

#include "core/game.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/window.h"
#include "ui/svc_sound.h"

namespace brisolt::bookmark_panel {
namespace {

constexpr double header_height = 56;
constexpr double icon_width = 110;

}  // namespace

Pane add(const Game& game, Window& screen, const Params& params) {
  const double whole_height = header_height + params.height;
  const Pane window =
      screen.open_dialog({.size = {width, whole_height}, .shown_width = game.metrics._W * params.screen_share});
  // Keeps a touch on the panel from reaching the veil, where it would leave the window.
  window.group->swallow_touches();
  // The dialog's y counts from its middle. With a height of 360 the whole is 416, so the origin
  // moves to 56 - 208 = -152.
  const Pane panel = window.part({.y = header_height - whole_height / 2});
  panel.image("interface/marker/panel_down.jpg", {.width = width, .height = params.height, .anchor = anchor::top});
  panel.image("interface/marker/panel_up.jpg", {.width = width, .height = header_height, .anchor = anchor::bottom});
  panel.label(params.caption, {.y = -header_height / 2, .size = 28, .color = colors::gold, .room = width * 0.72});

  screen.add_close_button(panel, {(width - header_height) / 2, -header_height / 2}, "interface/mail/btn_del.png")
      ->scale_to_height(header_height * 1.1);
  return panel;
}

void add_labels(const Pane& panel, const Labels& labels) {
  const Pane row = panel.part({.y = labels.y, .scale = 0.7});
  const double side = icon_width * labels.icon_scale;
  std::vector<Handle<Image>> icons;
  for (int label = 1; label <= label_count; ++label) {
    const std::string name = "label_btn" + std::to_string(label);
    // Label 2 stands in the middle; at an icon scale of 1 the others lie 121 to either side,
    // before the row's own scale of 0.7.
    icons.push_back(row.image("interface/marker/" + name + ".png",
                              {.x = (label - 2) * side * 1.1, .fit_width = side, .name = name}));
  }

  const auto select = [icons, on_select = labels.on_select](int selected) {
    for (int label = 1; label <= label_count; ++label) set_grey(icons[label - 1], label == selected);
    on_select(selected);
  };
  // Each handler keeps its own copy of `select`, with the icons and on_select in it, because
  // touches come after this function has returned.
  for (int label = 1; label <= label_count; ++label) on_touch_down(icons[label - 1], [=] { select(label); });
  // Calls on_select at once, so it must not be empty, and whatever it uses must be ready before
  // add_labels().
  select(1);
}

}  // namespace brisolt::bookmark_panel
