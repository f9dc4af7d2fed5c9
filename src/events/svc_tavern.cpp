/*
 * Shows the tavern's games as a grid of tiles under a titled frame. Only the first tile can be
 * pressed, and it closes this window before showing the poker; the rest carry a closed picture and
 * a "soon" caption. The town's sound is paused while the window is open.
 */
#include "events/svc_tavern.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "events/svc_poker.h"
#include "events/town_sound.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {
namespace {

constexpr int tiles = 6;
/// The tiles' own proportions.
constexpr double tile_aspect = 300.0 / 432;

}  // namespace

void svcTavern::show() {
  pause_town_sound(game);
  GR->add_rect({FULL_W, FULL_H}, {.fill = black.with_alpha(0.2)}, {.x = centerX, .y = centerY})->swallow_touches();
  // Scaled with the screen's height, and wider where the screen is, so that the town never shows at its sides.
  const double scale = std::max(_H / 1920, FULL_W / 1080);
  GR->add_image("interface/tavern/tavern_background.png",
                {.x = centerX, .y = SAFE_Y + _H / 2, .width = 1080 * scale, .height = 1920 * scale});
  const double separator = SAFE_Y + FULL_H * 0.275;
  add_frame({.title = game.TEXTS("tavern.name"), .sep = separator});

  // Narrower on a tablet, so that three rows still fit.
  const double width = FULL_W * (FULL_W / FULL_H > 0.6 ? 0.28 : 0.4);
  // On a 1080 by 1920 screen the ratio is 0.5625, so a tile is 432 wide and 300 high.
  const double height = width * tile_aspect;
  for (int tile = 1; tile <= tiles; ++tile) {
    // Tiles count from 1, so 1 and 2 fall in row 0, and 5 and 6 in row 2.
    const int row = (tile - 1) / 2;
    const double x = centerX + Mirror(game).offset((tile % 2 == 1 ? -0.54 : 0.54) * width);
    // Tops of the first row lie 0.2 of a height below the separator, the same gap as between rows.
    const double y = separator + 0.7 * height + row * 1.2 * height;
    const bool poker = tile == 1;
    const auto group = GR->add_group({.x = x, .y = y, .name = "game_" + std::to_string(tile)});
    group->add_image(poker ? "interface/tavern/btn_poker.png" : "interface/tavern/btn_closed.png",
                     {.width = width, .height = height});
    group
        ->add<ShadowedText>({.text = game.TEXTS("tavern", poker ? "poker" : "soon"),
                             .style = {.font = font_title, .size = width * 0.09, .color = colors::gold}},
                            {.y = height * 0.2})
        ->shrink_to_fit({.width = width * 0.9});
    if (!poker) continue;
    press(group, [this] {
      close();
      game.SCENES.show<svcPoker>();
    });
  }
}

void svcTavern::hide() {
  // Undoes the pause made in show(), except when all scenes are being closed together.
  if (!game.SCENES.closing_all()) resume_town_sound(game);
}

}  // namespace brisolt
