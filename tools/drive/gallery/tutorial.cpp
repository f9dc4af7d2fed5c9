#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "engine/scene/image.h"
#include "town/view/svc_town.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/tutorial_core.h"

namespace brisolt::drive {
namespace {

/// A step over the town: the words above, the hole and the ring on the castle's upgrade button, the skip button.
void point_at_castle(Game& game) {
  auto& tutorial = game.coreTUTORIAL;
  game.SCENES.get<svcTown>().teleport_town({.id = 1});
  const auto button = game.SCENES.control_bounds(Scene::TOWN, "build_1_img");
  const Point at = button ? button->center() : Point{game.metrics.centerX, game.metrics.centerY};
  tutorial.skip_tutorial();
  tutorial.check_open_box();
  tutorial.write_text(game.TEXTS("itutorial.new_tutorial"));
  tutorial.create_capture_zone({.x = at.x, .y = at.y, .xScale = 1, .yScale = 1});
  tutorial.create_fire_zone({{.x = at.x, .y = at.y}});
  tutorial.create_arrow({{.x = at.x, .y = at.y}});
}

}  // namespace

void gallery_tutorial(Gallery& gallery) {
  gallery.scene("step", {.changes_state = true}, [](Client& player, Game& game) {
    point_at_castle(game);
    player.wait(6'000);
  });
  gallery.scene("skip_confirmation", {.changes_state = true}, [](Client& player, Game& game) {
    point_at_castle(game);
    player.wait(1'500);
    player.tap(game.coreTUTORIAL.GUI_BTN.rect_skip);
  });

  gallery.scene("guide", [](Client&, Game& game) { game.SCENES.show(&svcTutorial::create); });
  for (const char* article : {"t_town", "t_slots", "t_ruby_to_gold", "t_food_consumption", "t_alliance"}) {
    gallery.scene(std::string("guide_") + article, [article](Client&, Game& game) {
      game.SCENES.show(&svcTutorial::create_page, std::string(article));
    });
  }
}

}  // namespace brisolt::drive
