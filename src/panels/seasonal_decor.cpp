/*
 * Adds holiday pictures to the top and bottom panels, sized and placed in shares of the screen or
 * of the panel's background. No handle is returned, so a caller cannot move or remove a picture
 * afterwards.
 */
#include "panels/seasonal_decor.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {

void add_new_year_garlands(Game& game, const Handle<Group>& panel) {
  // In pixels of the garland's picture, from its centre. Red and yellow take turns.
  constexpr Point lights[] = {{-180, -10}, {-100, 2}, {0, -24}, {100, 2}, {180, -10}};

  const double height = game.metrics._H;
  const auto garlands = panel->add_group({.x = height * 0.14, .scale = height * 0.00065});
  for (const int side : {0, 1}) {
    const auto garland = garlands->add_group({.scale = {side == 0 ? 1.0 : -1.0, 1}});
    // The second garland is mirrored and sits one picture width further on, so the two meet edge
    // to edge: a picture 400 wide puts their centres at 0 and 400, before the group's scale.
    garland->set_x(side * garland->add_image("interface/new_year/garland_1.png")->width());
    for (std::size_t i = 0; i < std::size(lights); ++i) {
      game.libANIMATION.play(garland, i % 2 == 0 ? "new_year.light_red" : "new_year.light_yellow",
                             {.x = lights[i].x, .y = lights[i].y});
    }
  }
}

void add_new_year_snow(const Metrics& screen, const Handle<Group>& panel) {
  const auto snow = panel->add_image(
      "interface/new_year/down_pannel.png",
      {.x = screen.centerX, .y = screen.FULL_H * 0.94, .width = screen._W, .height = screen.FULL_H * 0.115});
  const auto branch = panel->add_image(
      "interface/new_year/branch.png",
      {.x = screen._W, .y = screen.FULL_H * 0.88, .scale = screen.FULL_H * 0.0007, .anchor = anchor::right});
  snow->to_back();
  // Sent back after the snow, the branch ends up beneath it.
  branch->to_back();
}

void add_spring_branches(const Metrics& screen, const Handle<Group>& panel, const Bounds& background) {
  const double scale = background.width() * 0.0014;
  // Heights are counted upwards from the background's centre, while y grows downwards. With a
  // centre at 500 and a height of 100, 0.6 gives 440, just above the top edge at 450, and 0.4
  // gives 460, just below it.
  const auto raised = [&](double heights) { return background.center().y - background.height() * heights; };
  const auto left = panel->add_image("interface/spring/vetka_left.png",
                                     {.y = raised(screen.IS_IPAD ? 0.4 : 0.6), .scale = scale, .anchor = anchor::left});
  const auto right = panel->add_image("interface/spring/vetka_right.png",
                                      {.x = screen.FULL_W, .y = raised(0.6), .scale = scale, .anchor = anchor::right});
  left->to_back();
  right->to_back();
}

}  // namespace brisolt
