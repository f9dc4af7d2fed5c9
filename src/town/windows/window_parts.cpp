/*
 * Builds the pieces that several town windows share: the titled frame, a building's picture and
 * the path of a resource's icon.
 */
#include "town/windows/window_parts.h"

#include "core/game.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"

namespace brisolt {

void draw_tall_frame(const Game& game, const Pane& window, std::string_view kind) {
  window.image("interface/guild/frame_guild.jpg", {.width = tall_frame_size.width, .height = tall_frame_size.height})
      ->swallow_touches();
  window.label(game.TEXTS("town_obj.capt", kind),
               {.y = -745, .size = 52, .color = frame_lettering, .room = 700, .font = font_title});
}

Handle<Image> draw_building(const Pane& pane, const std::string& picture, Point center, double side) {
  constexpr double filled = 0.8;  // The share of its picture's width that a building takes up.
  // A side of 290 gives a picture 362.5 wide. The centre falls 41% down the picture, so more of it
  // hangs below than rises above.
  return pane.image(picture, {.x = center.x, .y = center.y, .fit_width = side / filled, .anchor = {0.5, 0.41}});
}

std::string resource_icon(std::string_view resource) { return "raw/" + std::string(resource) + ".png"; }

}  // namespace brisolt
