/*
 * Covers the screen with a notice and a column of store pictures, one for each row of a table.
 */
#include "account/svc_need_update.h"

#include "account/links.h"
#include "core/game.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

struct Store {
  const char* link;
  const char* picture;
  double height;  ///< Where its button stands, as a share of `_H`.
  double width;   ///< A share of `_W`.
};

// The heights count from `SAFE_Y` to the centre of each picture: with `_H` at 1000 they stand 700,
// 800 and 900 below it. A further store needs only a row here, with a height that leaves the
// others clear.
constexpr Store stores[] = {{"store_1", "interface/update_gp.png", 0.7, 0.4},
                            {"store_2", "interface/update_ns.jpg", 0.8, 0.32},
                            {"store_3", "interface/update_rm.jpg", 0.9, 0.32}};

}  // namespace

void svcNeedUpdate::show() {
  add_backdrop(1, false);
  GR->add_image("interface/update_bg.jpg", {.x = centerX, .y = centerY, .fit_width = FULL_W});
  GR->add_text(game.TEXTS("need_update"),
               {.size = _H * 0.024, .color = rgb(0xffde5e), .width = _W * 0.8, .align = Align::center},
               {.x = centerX, .y = SAFE_Y + _H * 0.15});

  for (const Store& store : stores) {
    const auto button =
        GR->add_image(store.picture, {.x = centerX, .y = SAFE_Y + _H * store.height, .fit_width = _W * store.width});
    // The link is opened before the program is told to quit, since in the other order it might
    // never open.
    on_touch_down(button, [this, link = store.link] {
      open_link(game, link);
      game.engine.quit();
    });
  }
}

}  // namespace brisolt
