/*
 * Builds a toast as one group holding a background and its text, slides and fades it in, then
 * fades it out and removes it. Both ways of showing go through `open`, which clears the previous
 * group and makes the background that the text is then placed and measured against.
 */
#include "ui/kit/svc_mini_tips.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "ui/kit/look.h"

namespace brisolt {
namespace {

constexpr Color text_color = rgb(0xffb61a);
constexpr double top_share = 0.158;
constexpr double text_share = 0.86;  ///< Of the width of the background, whose ends fade out.
constexpr Millis fade_time = 250;

}  // namespace

void svcMiniTips::show(const std::string& text) { show(text, {}); }

// `open` must come first, since the text takes its place and wrapping width from the background.
void svcMiniTips::show(const std::string& text, const Params& params) {
  const double y = (params.down ? FULL_H * 0.48 : _H * top_share) + SAFE_Y;
  open(y, {_H * (params.down ? 0.00025 : 0.0007), _H * 0.0007}, params.down);
  GUI.title = add_line(text, params.font_size.value_or(_H * 0.023), text_color);
  fit_background();
}

// Both lines start at the background's centre; the opposite anchors put the heading above it and
// the detail below.
void svcMiniTips::show2line(const std::string& heading, const std::string& detail) {
  open(_H * top_share, _H * 0.0009, false);
  GUI.title = add_line(heading, _H * 0.02, text_color);
  GUI.title->set_anchor(anchor::bottom);
  add_line(detail, _H * 0.016, white)->set_anchor(anchor::top);
}

void svcMiniTips::hide() { GR->remove(); }

void svcMiniTips::widen(double across, double down) {
  if (!GR) return;
  // Adds to the asked scale, not the shown one: from 0.4 to 0.45 changes nothing while the text
  // needs 0.5.
  asked_scale_ = {asked_scale_.x + _H * across, asked_scale_.y + _H * down};
  fit_background();
}

void svcMiniTips::fit_background() {
  const Size words = GUI.title->text_size();
  // Text 430 wide needs 430 / 0.86 = 500, so a picture 1000 wide gets a scale of at least 0.5.
  GUI.bg->set_scale({std::max(asked_scale_.x, words.width / text_share / GUI.bg->width()),
                     std::max(asked_scale_.y, (words.height + _H * 0.025) / GUI.bg->height())});
}

void svcMiniTips::open(double y, Scale scale, bool down) {
  hide();
  asked_scale_ = scale;
  GR = game.SCENES.layer(Layer::toasts)->add_group({.y = _H * top_share + SAFE_Y, .alpha = 0, .name = "toast"});
  GUI.bg = GR->add_image("interface/player/title_background.png", {.x = centerX, .y = y, .scale = scale});
  GUI.bg->swallow_touches();

  GR->tween({.time = fade_time, .y = 0, .alpha = 1});
  GR->tween({.time = fade_time,
             .delay = down ? 2500 : 2000,
             .y = down ? SAFE_Y - _H * 0.1 : 0,
             .alpha = 0,
             .on_complete = [this] { hide(); }});
}

Handle<Text> svcMiniTips::add_line(const std::string& text, double size, Color color) {
  const double width = std::min(GUI.bg->shown_width() * 1.15, FULL_W * text_share);
  return GR->add_text(text, {.font = font_dig, .size = size, .color = color, .width = width, .align = Align::center},
                      {.x = GUI.bg->x(), .y = GUI.bg->y()});
}

}  // namespace brisolt
