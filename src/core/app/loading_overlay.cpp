/*
 * Puts a half-dark veil with a "loading" line over the whole stage and takes it away again,
 * switching `order_back` off for as long as the overlay stands.
 */
#include "core/app/lib_navigation.h"
#include "core/app/svc_loader.h"
#include "core/game.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "ui/kit/veil.h"

namespace brisolt {

void svcLoader::mini_load_show() {
  mini_load_hide();
  // This must follow `mini_load_hide`, which clears the former overlay but also turns `order_back`
  // on again.
  game.navigation.order_back = false;

  mini_bg = game.engine.stage.root()->add_group({.name = "loading overlay"});
  add_veil(game, mini_bg, 0.5);
  const Placement middle{.x = centerX, .y = centerY};
  mini_bg->add_rect({FULL_W, _H * 0.05}, {.fill = black.with_alpha(0.5)}, middle);
  mini_bg->add_text(game.TEXTS("loading") + "...", {.size = _H * 0.022}, middle);
  mini_bg->scope().each_frame([overlay = mini_bg] { overlay->to_front(); });
}

void svcLoader::mini_load_hide() {
  mini_bg->remove();
  game.navigation.order_back = true;
}

}  // namespace brisolt
