/*
 * Draws the player's own castle once, with a title and the shared figures, and offers no scouts or
 * sorties.
 */
#include "military/reports/svc_my_info_castle.h"

#include "core/game.h"
#include "data/texts.h"
#include "ui/kit/look.h"

namespace brisolt {

void svcMy_info_castle::show(const Params& params) {
  const Pane panel = open_panel("interface/scouts/panel_my.png", {960, 520});
  panel.label(game.TEXTS("info_castle.my_castle"),
              {.y = -195, .size = 48, .color = colors::gold, .room = 800, .font = font_title});
  draw_figures(panel, params, 45);
}

}  // namespace brisolt
