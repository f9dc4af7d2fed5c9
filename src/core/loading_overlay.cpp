#include "core/game.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "ui/kit/veil.h"

namespace brisolt {

void svcLoader::mini_load_show() {
  mini_load_hide();
  mini_bg = game.SCENES.layer(Layer::loading)->add_group({.name = "loading overlay"});
  // A logout puts the overlay up itself, so its hold on the back key outlasts the session.
  game.navigation.order_back.hold_past_logout(mini_bg->scope().lifetime());
  add_veil(game, mini_bg, 0.5);
  const Placement middle{.x = centerX, .y = centerY};
  mini_bg->add_rect({FULL_W, _H * 0.05}, {.fill = black.with_alpha(0.5)}, middle);
  mini_bg->add_text(game.TEXTS("loading") + "...", {.size = _H * 0.022}, middle);
}

void svcLoader::mini_load_hide() { mini_bg->remove(); }

}  // namespace brisolt
