/*
 * A timer ticks every 200 ms, nudges the town's parade button and dresses the bottom panel once it
 * is open. The handle flowers_ doubles as the mark that the panel is dressed, so a later tick
 * leaves that panel alone.
 */
#include "panels/svc_spring.h"

#include <cmath>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "town/view/svc_town.h"

namespace brisolt {

svcSpring::svcSpring(Game& owner) : Component(owner) {
  scope.every(200, [this] { decor_down(); });
}

void svcSpring::decor_down() {
  lift_parade_button();
  if (const auto& panel = game.SCENES.get<svcDownPanel>(); panel.showed() && !flowers_) dress(panel);
}

void svcSpring::lift_parade_button() {
  const auto parade = game.SCENES.get<svcTown>().GUI.parade;
  // The exact match makes the lift happen once: with _H at 1000 a button at 822 moves to 804 and
  // no longer matches, until something puts it back.
  if (parade->y() == std::floor(_H * 0.822)) parade->set_y(std::floor(parade->y() - _H * 0.018));
}

void svcSpring::dress(const svcDownPanel& panel) {
  const auto& background = panel.b_panel;
  background->set_picture("interface/spring/spring_panel.png");
  // The factor applies to the present height, so dressing the same panel twice would stretch it
  // twice.
  background->set_height(background->height() * 1.1);

  flowers_ = panel.GR_EC->parent()->add_image("interface/spring/spring_flowers.png",
                                              {.x = _H * 0.06, .y = _H * 0.01, .scale = _H * 0.0009});
  flowers_->to_back();

  const auto add_branch = [&](const char* picture, double across, double y, double scale) {
    const double x = background->x() + background->width() * across;
    panel.gr->add_image(picture, {.x = x, .y = FULL_H * y, .scale = _H * scale})->to_back();
  };
  add_branch("interface/spring/vetka_left.png", -0.39, 0.89, 0.0007);
  add_branch("interface/spring/vetka_right.png", 0.36, 0.9, 0.00075);
}

}  // namespace brisolt
