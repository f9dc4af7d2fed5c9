#include "ui/kit/svc_decor_fr.h"

#include "engine/scene/group.h"

namespace brisolt {

Handle<Group> svcDecorFr::show(const Params& params) {
  const auto frame = params.gr->add_group({.name = "frame"});
  if (params.icon) add_icon(frame, *params.icon, params.sep);
  if (params.title) add_title(frame, *params.title);
  if (!params.hide_bg_frame) {
    frame->add_image("interface/frame/new_frame.png",
                     {.x = FULL_W / 2, .y = SAFE_Y, .width = FULL_W, .height = FULL_H - SAFE_Y, .anchor = anchor::top});
  }
  add_separator(frame, centerX, params.sep, params.sep_width);
  add_separator(frame, _W / 2, params.sep2, false);
  add_separator(frame, _W / 2, params.sep3, false);
  if (SAFE_Y > 0) frame->add_rect({FULL_W, SAFE_Y}, {.fill = black}, {.anchor = anchor::top_left});
  return frame;
}

void svcDecorFr::add_icon(const Handle<Group>& frame, const Icon& icon, std::optional<double> sep) {
  const double height = sep ? *sep - SAFE_Y : FULL_H * 0.2;
  frame->add_image(icon.img,
                   {.x = _W / 2, .y = icon.y.value_or(SAFE_Y + height / 2), .fit_height = height, .name = "icon"});
}

void svcDecorFr::add_title(const Handle<Group>& frame, const std::string& title) {
  const double height = _H * 0.06;
  const double y = SAFE_Y + (FULL_H - SAFE_Y) * 0.01 + height / 2;
  frame->add_image("interface/title.jpg", {.x = FULL_W / 2, .y = y, .width = FULL_W, .height = height});

  const double room_for_back_button = _H * 0.085;
  frame->add_text(title, {.size = _H * 0.025}, {.x = FULL_W / 2, .y = y - _H * 0.001, .name = "title"})
      ->shrink_to_fit({FULL_W - 2 * room_for_back_button, height});
}

void svcDecorFr::add_separator(const Handle<Group>& frame, double x, std::optional<double> y, bool wide) {
  if (!y) return;
  frame->add_image("interface/frame/sep.png",
                   {.x = x, .y = *y, .width = _W * (wide ? 1.1 : 0.96), .height = _H * 0.02});
}

}  // namespace brisolt
