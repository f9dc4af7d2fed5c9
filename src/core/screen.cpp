#include "core/screen.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace brisolt {

Screen::Screen(Game& owner) : Component(owner) { scope.end(); }

void Screen::close() { game.SCENES.hide(key_); }

void Screen::close_after(const Action& action) {
  const Lifetime this_opening = opening();
  call(action);
  if (this_opening.alive()) close();
}

bool Screen::come_forward() {
  if (!showed()) return false;
  // A box that waits over it meanwhile lies in a layer of its own, above every screen, and keeps nothing down here.
  const std::vector<Scene>& open = game.SCENES.get_list();
  const auto over = std::next(std::ranges::find(open, key_));
  if (std::any_of(over, open.end(), [this](Scene key) { return !game.SCENES.screen(key).over_cards(); })) return false;
  GR->to_front();
  return true;
}

void Screen::begin_opening(Layer layer) {
  scope.restart();
  GR = game.SCENES.layer(layer)->add_group({.name = std::string(name_of(key_))});
}

void Screen::end_opening() {
  // `hide` may open this same screen again, which gives it another group.
  const Handle<Group> group = GR;
  scope.end();
  hide();
  group->remove();
}

}  // namespace brisolt
