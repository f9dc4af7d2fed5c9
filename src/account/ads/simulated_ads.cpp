/*
 * Draws placeholder advertisements and emits the phases that `libADS` listens for. `start` makes a
 * layer of its own, and `show` puts one placeholder for each kind on it, recorded in `screens_`. A
 * full-screen one ends by its close button, which removes it and then emits `closed`. For a video,
 * `playback_ended` comes first if the countdown has run out, and that order decides between reward
 * and skip in the listener.
 */
#include "account/ads/simulated_ads.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

// With `_H` 1920 the scale is 2.496, so the banner of 320 by 60 units covers about 799 by 150.
constexpr double banner_factor = 0.0013;  ///< Of the screen's height, for each unit of the banner.
constexpr Size banner_size = {320, 60};
constexpr double dimmed = 0.3;

const char* caption_of(AdType type) {
  switch (type) {
    case AdType::banner: return "ADS BANNER";
    case AdType::interstitial: return "ADS INTERSTITIAL";
    case AdType::rewarded_video: break;
  }
  return "ADS REWARDED VIDEO";
}

const char* name_of(AdType type) {
  switch (type) {
    case AdType::banner: return "ads_banner";
    case AdType::interstitial: return "ads_interstitial";
    case AdType::rewarded_video: break;
  }
  return "ads_video";
}

}  // namespace

SimulatedAds::SimulatedAds(Game& owner) : Component(owner) {}

SimulatedAds::~SimulatedAds() { layer_->remove(); }

void SimulatedAds::start(const Options&) {
  // Starting again keeps the one layer and its frame callback, but still emits `init`.
  if (!layer_) {
    layer_ = game.SCENES.layer(Layer::loading)->add_group({.name = "simulated_ads"});
    // Groups added to the loading layer later would otherwise cover the advertisements.
    scope.each_frame([this] { layer_->to_front(); });
  }
  on_phase.emit(AdPhase::init);
}

void SimulatedAds::show(AdType type) {
  if (!layer_) start({});
  // A placeholder of the same kind is replaced without a `closed` phase; one of another kind
  // stays, so a banner can lie beside a video.
  remove(type);
  if (type == AdType::banner) return show_banner();
  show_full_screen(type);
}

void SimulatedAds::hide_banner() { remove(AdType::banner); }

Handle<Group> SimulatedAds::screen(AdType type) const {
  const auto found = screens_.find(type);
  return found == screens_.end() ? Handle<Group>{} : found->second;
}

void SimulatedAds::show_banner() {
  const double scale = banner_factor * _H;
  const double half_height = banner_size.height * scale / 2;
  // The service's own banner lies at the bottom of the screen.
  auto banner =
      layer_->add_group({.x = centerX, .y = SAFE_Y + _H - half_height, .scale = {scale, scale}, .name = "ads_banner"});
  const auto box =
      banner->add_rect(banner_size, {.fill = white, .stroke = black, .stroke_width = 2, .corner_radius = 10});
  // Keeps touches on the placeholder from reaching the screen behind it.
  box->swallow_touches();
  on_touch_down(box, [] {});
  banner->add_text(caption_of(AdType::banner), {.size = 24, .color = black});
  screens_[AdType::banner] = banner;
}

void SimulatedAds::show_full_screen(AdType type) {
  auto screen = layer_->add_group({.name = name_of(type)});
  const auto box = screen->add_rect({FULL_W, FULL_H}, {.fill = white, .stroke = black, .stroke_width = _H * 0.002},
                                    {.x = centerX, .y = centerY});
  box->swallow_touches();
  on_touch_down(box, [] {});
  screen->add_text(caption_of(type), {.size = _H * 0.03, .color = black}, {.x = centerX, .y = centerY});
  screens_[type] = screen;
  add_close_button(type, screen);
}

void SimulatedAds::add_close_button(AdType type, const Handle<Group>& screen) {
  // With `FULL_H` 1920 the side is 57.6, and a video's button starts 192 wide to hold the
  // countdown beside the cross. `right` is the button's right edge, so its centre starts 96 to the
  // left of it.
  const double side = FULL_H * 0.03;
  const bool video = type == AdType::rewarded_video;
  const double width = video ? FULL_H * 0.1 : side;
  const double right = centerX + FULL_W / 2 - side;
  const double top = centerY - FULL_H / 2 + side + SAFE_Y;

  auto button = screen->add_group({.x = right - width / 2, .y = top, .name = "ads_close"});
  const auto face = button->add_rect({width, side}, {.fill = white, .stroke = black, .stroke_width = _H * 0.0015});
  const auto picture = button->add_image("interface/btn_close_ads.png",
                                         {.x = video ? width / 2 - side / 2 : 0, .width = side, .height = side});
  Handle<Text> countdown;
  if (video) {
    countdown = button->add_text(fmt::format("{}", video_seconds), {.size = side * 0.8, .color = black},
                                 {.x = -side / 2, .name = "ads_countdown"});
    // The ticks at one and two seconds show 2 and 1, and the third ends the video. The repeat
    // belongs to the button, so closing early stops it and `playback_ended` is not emitted.
    button->scope().repeat(1000, video_seconds, [this, button, face, picture, countdown, side](int tick) {
      countdown->set_text(fmt::format("{}", video_seconds - tick));
      if (tick < video_seconds) return;
      countdown->set_visible(false);
      face->set_size({side, side});
      picture->set_x(0);
      // Shrinking about the centre would pull the right edge inwards. Moving by (192 - 57.6) / 2 =
      // 67.2 puts the centre 28.8 from `right`, half the new width, so the edge stays in place.
      button->set_x(button->x() + (FULL_H * 0.1 - side) / 2);
      on_phase.emit(AdPhase::playback_ended);
    });
  }
  // Shared by every copy of the action, so a second press cannot emit `closed` again and use up
  // the callbacks of the next advertisement.
  auto used = std::make_shared<bool>(false);
  on_press(game, button,
           {.action =
                [this, type, used] {
                  if (*used) return;
                  *used = true;
                  // Removed before the phase goes out: a listener may show the next advertisement
                  // of this kind at once, and a later removal would take that one down.
                  remove(type);
                  on_phase.emit(AdPhase::closed);
                },
            .sound = {},
            .pressed_alpha = dimmed});
}

void SimulatedAds::remove(AdType type) {
  const auto found = screens_.find(type);
  if (found == screens_.end()) return;
  // Copied out because erasing the entry destroys the handle in the map. After the erase, `screen`
  // no longer finds a placeholder that is on its way out.
  Handle<Group> screen = found->second;
  screens_.erase(found);
  screen->remove();  // With the video's countdown, which is its button's.
}

}  // namespace brisolt
