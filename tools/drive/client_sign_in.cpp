/*
 * Brings a client from the title screen to a town that is free to use, by tapping what is on the
 * screen. Loading is awaited first. A loop then looks at the open screens afresh on each pass and
 * deals with one greeting at a time.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "drive/failure.h"

namespace brisolt::drive {
namespace {

constexpr int most_greetings = 10;
constexpr std::string_view welcome_title = "desk_first_run.beginnig";

bool belongs_to_the_town(Scene screen) {
  return screen == Scene::WORLD || screen == Scene::TOWN || screen == Scene::UP_PANEL || screen == Scene::DOWN_PANEL;
}

}  // namespace

void Client::sign_in() {
  sign_in_and_load();
  dismiss_greetings();
}

void Client::sign_in_and_load() {
  wait_for(Scene::START);
  if (is_open(Scene::PRIVACY_POLICY)) tap_key("obj_exchange_units.accept");
  tap_key("auth_start.sign_in");
  // An open town is not enough: the loader must be gone too.
  await(
      "the town", [&] { return is_open(Scene::TOWN) && !is_open(Scene::LOADER); }, Driver::patience);
}

void Client::dismiss_greetings() {
  for (int count = 0; count < most_greetings; ++count) {
    wait(pause);
    if (game_->SCENES.top() == Scene::DAILY_REWARD && game_->SCENES.control_bounds(Scene::DAILY_REWARD, "obtain")) {
      // The calendar stays while today's gift waits in it.
      tap_node("obtain");
    } else if (!std::ranges::all_of(game_->SCENES.get_list(), belongs_to_the_town)) {
      back();
    } else if (shows_key(welcome_title)) {
      tap_key("craft.ok");
    } else {
      return;
    }
  }
  // Comes after ten passes, with no further look, so a town may need nine closings at most.
  throw Failure("the town does not come free; screens: {}", fmt::join(screens(), " "));
}

}  // namespace brisolt::drive
