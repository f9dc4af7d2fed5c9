/*
 * Plays a picture story to music, which the player can skip. After a short prelude the skip button
 * fades in and the first slide starts; each slide but the last starts the next when its own pan
 * ends. The last one pans the other way, changes its caption, fades out and closes the screen.
 * Closing stops the trailer and may bring the town's music back.
 */
#include "account/svc_prehistory.h"

#include <array>

#include "account/lib_attribution_analytics.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "town/view/svc_town.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// Both times run from the start of the slide, so the fade is part of the pan: the first slide
// gives way after 10,500 ms, not 11,000.
struct Timing {
  Millis fade_in;
  Millis pan;
};

constexpr std::array<Timing, 4> timings{{{500, 10'500}, {1000, 5000}, {1000, 4100}, {1000, 8800}}};
constexpr int last_slide = timings.size();
constexpr Millis prelude = 1000;
constexpr Millis caption_fade = 700;

// From the start of the last slide.
constexpr Millis last_caption_ends = 5500;
// Counted from the same moment. With the fade of 1000 ms in play_ending() the screen closes 14,000
// ms into the last slide.
constexpr Millis fade_out_begins = 13'000;

}  // namespace

void svcPrehistory::show() {
  add_veil(game, GR, 1);
  slides_ = GR->add_group();
  draw_skip_button();

  const bool slavic = game.lang() == Language::ru || game.lang() == Language::ua;
  game.sound.stop(Channel::background);
  game.sound.play({.file = slavic ? "trailer_ru.mp3" : "trailer_int.mp3", .channel = Channel::background});
  scope.after(prelude, [this] { begin_story(); });
}

// The town's music returns only if the town is showing and the scenes are not all being closed.
void svcPrehistory::hide() {
  game.sound.stop(Channel::background);
  if (game.SCENES.is_showed(Scene::TOWN) && !game.SCENES.closing_all()) game.SCENES.get<svcTown>().bg_music();
}

void svcPrehistory::draw_skip_button() {
  btn_skip = GR->add_image("interface/tab_ratings.png", {.scale = _H * 0.00065, .alpha = 0});
  const double margin = _H * 0.012;
  const Point center{SAFE_X + _W - margin - btn_skip->shown_width() / 2,
                     SAFE_Y + margin + btn_skip->shown_height() / 2};
  btn_skip->set_position(center);
  btn_skip_t = GR->add_text(game.TEXTS("prehistory.skip"), {.font = font_imapct, .size = _H * 0.025},
                            {.x = center.x, .y = center.y, .alpha = 0});
  btn_skip_t->shrink_to_fit({.width = btn_skip->shown_width() * 0.86});
  on_press(game, btn_skip, [this] { close(); });
}

void svcPrehistory::begin_story() {
  game.ATTRIBUTION.trackEvent("new_account_registered_prehistory_started");
  btn_skip->tween({.alpha = 0.5});
  btn_skip_t->tween({.alpha = 0.75});
  start_slide(1);
}

void svcPrehistory::start_slide(int number) {
  // Must be taken before draw_slide() adds its group, or back() would be the new slide itself.
  const Handle<> previous = number > 1 ? slides_->children().back() : Handle<>();
  const Slide slide = draw_slide(number);
  const auto [fade_in, pan] = timings.at(number - 1);
  // The old slide stays until the new picture is opaque, so the change leaves no gap.
  slide.picture->tween({.time = fade_in, .alpha = 1, .on_complete = [previous] { previous->remove(); }});
  slide.caption->tween({.time = caption_fade, .alpha = 1});

  // The anchor is the left edge, so this x brings the right edge to FULL_W: a picture 1600 wide on
  // a screen of 1000 ends at -600.
  const double right_edge_shown = FULL_W - slide.picture->shown_width();
  if (number < last_slide) {
    slide.picture->tween({.time = pan, .x = right_edge_shown, .on_complete = [=, this] { start_slide(number + 1); }});
    return;
  }
  slide.picture->set_x(right_edge_shown);
  slide.picture->tween({.time = pan, .x = 0});
  play_ending(slide, pan);
}

svcPrehistory::Slide svcPrehistory::draw_slide(int number) {
  const auto group = slides_->add_group();
  const auto picture = add_picture(group, fmt::format("prehistory/slide{}.jpg", number));
  const auto caption =
      group->add<ShadowedText>({.text = game.TEXTS("prehistory.caption", number),
                                .style = {.size = _H * 0.028, .width = _W * 0.9, .align = Align::center},
                                .offset = {_H * 0.002, _H * 0.002}},
                               {.x = centerX, .y = SAFE_Y + _H * 0.92, .alpha = 0});
  return {group, picture, caption};
}

Handle<Image> svcPrehistory::add_picture(const Handle<Group>& parent, const std::string& name) const {
  return parent->add_image(name, {.y = SAFE_Y + _H / 2, .scale = _H * 0.00085, .anchor = anchor::left, .alpha = 0});
}

void svcPrehistory::play_ending(const Slide& slide, Millis pan_time) {
  // Lies at x 0, where the last pan ends, so it stays transparent until that pan is over.
  const auto overlay = add_picture(slide.group, "prehistory/slide4_add.png");
  // The overlay was added after the caption and would cover it.
  slide.caption->to_front();

  scope.after(last_caption_ends, [slide] { slide.caption->set_text(""); });
  scope.after(pan_time, [=, this] {
    // One caption more than there are slides: the fourth slide shows number 4, then number 5.
    slide.caption->set_text(game.TEXTS("prehistory.caption", last_slide + 1));
    overlay->tween({.time = caption_fade, .alpha = 1});
  });
  slide.group->tween({.time = 1000, .delay = fade_out_begins, .alpha = 0, .on_complete = [this] { close(); }});
}

}  // namespace brisolt
