/*
 * show() builds a fresh banner under the power plate, with the holder's flag, alias and remaining
 * time, and makes it a button to the fort. Sizes and places are shares of the banner's width, so
 * it scales as a whole. A timer in the banner's own scope counts the time down, and at zero
 * expire() removes the banner and reopens the throne screen if that is showed.
 */
#include "panels/top/throne_banner.h"

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "panels/svc_res.h"
#include "profile/svc_throne.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_flag.h"

namespace brisolt {
namespace {

/// In widths of the banner; the places are left edges, from its centre.
struct Wording {
  double caption_size;
  double caption_x;
  double time_x;
};

// The caption's length differs by language, so its size and the place of the time after it are
// chosen together.
Wording wording_in(Language language) {
  switch (language) {
    case Language::ru: return {0.05, -0.18, 0.285};
    case Language::international: return {0.035, -0.19, 0.32};
    default: return {0.045, -0.19, 0.296};
  }
}

}  // namespace

// The plate's bounds are kept as a copy, so a banner shown later still hangs where the plate was
// at construction.
ThroneBanner::ThroneBanner(Game& owner, Handle<Group> parent, const Bounds& power_plate)
    : Component(owner), parent_(std::move(parent)), power_plate_(power_plate) {}

void ThroneBanner::show(const Holder& holder) {
  // A new push replaces the banner that is up, and its timer with it.
  hide();
  const double width = FULL_W * (IS_IPAD ? 0.45 : 0.6);
  banner_ = parent_->add_group({.name = "throne banner"});
  // The height follows from the picture once it is fitted to the width; the place and the flag
  // below depend on it.
  const double height = banner_->add_image("interface/throne/throne_msg.png", {.fit_width = width})->shown_height();
  banner_->set_position(power_plate_.center().x - power_plate_.width() * 0.13, power_plate_.bottom + height);

  game.flag.create({.gr = banner_, .hex = holder.flag, .x = width * -0.4, .y = height * 0.18, .width = height * 2});
  add_words(holder, width);
  // It leads to the map, which waits while the lessons hold the panel.
  on_press(game, banner_,
           {.action = [this] { go_to_throne(); },
            .enabled = [this] { return game.SCENES.get<svcRes>().order_click.free(); }});
}

void ThroneBanner::hide() { banner_->remove(); }

void ThroneBanner::add_words(const Holder& holder, double width) {
  const Wording wording = wording_in(game.lang());
  banner_->add_text("(" + holder.alias + ")", {.size = width * 0.045, .width = width * 0.3, .align = Align::center},
                    {.x = width * -0.26});
  banner_->add_text(game.TEXTS("throne_info.up_panel_txt"),
                    {.size = width * wording.caption_size, .width = width, .align = Align::left},
                    {.x = width * wording.caption_x, .anchor = anchor::left});
  const auto time = banner_->add_text(transferTimeSecond(holder.time),
                                      {.size = width * 0.05, .color = rgb(0xdbd666), .width = width * 0.5},
                                      {.x = width * wording.time_x, .anchor = anchor::left});
  // A second off each second from the moment it is drawn, not by the server's clock: a time given at 65 reads 01:05
  // for a whole second.
  banner_->scope().every(1000, [this, time, left = holder.time]() mutable {
    // The counter lives in the callback itself: a holder with 2 seconds left reads 1 after the
    // first tick, then 0 after the second, which also ends the banner.
    time->set_text(transferTimeSecond(--left));
    if (left <= 0) expire();
  });
}

void ThroneBanner::expire() {
  hide();
  // An open throne screen was drawn for the old state, so it is closed and shown anew; a closed
  // one stays closed.
  if (!game.SCENES.is_showed(Scene::THRONE)) return;
  game.SCENES.hide(Scene::THRONE);
  game.SCENES.show<svcThrone>();
}

void ThroneBanner::go_to_throne() { svcThrone::jump_to_fort(game); }

}  // namespace brisolt
