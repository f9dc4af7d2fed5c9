/*
 * Shows a small box over the cards with what the player has gained, either things with their
 * amounts or the changes in resources. Both entry points close any earlier box, let open() build
 * the veil, frame and caption, and then add their own contents to the group it returns. GR is the
 * only state: it holds the whole box and also tells whether one is open.
 */
#include "economy/svc_info_purch.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "economy/rules/item_records.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/veil.h"

namespace brisolt {

bool svcInfoPurch::showed() const { return static_cast<bool>(GR); }

void svcInfoPurch::hide() {
  GR->remove();
  // showed() looks at nothing but this handle, so it must be emptied as well as removed from the
  // screen.
  GR = {};
}

// The returned group has its origin in the middle of the screen, so contents are placed from the
// box's centre, with negative y above it.
Handle<Group> svcInfoPurch::open(const std::string& frame, double width, double height, const std::string& capt) {
  GR = game.SCENES.layer(Layer::cards)->add_group({.name = "info_purch"});
  const auto dim = add_veil(game, GR, 0.5);
  on_touch_down(dim, [this] { hide(); });
  const auto box = GR->add_group({.x = centerX, .y = centerY});
  // The frame takes its own touches; without that, a touch inside the box would reach the veil and
  // close it.
  box->add_image(frame, {.width = width, .height = height})->swallow_touches();
  box->add_image("interface/new_message/title_bg_red.png",
                 {.y = -height * 0.4, .width = width * 0.8, .height = _H * 0.05});
  box->add<ShadowedText>({.text = capt, .style = {.font = font_title, .size = _H * 0.024, .color = colors::gold}},
                         {.y = -height * 0.4})
      ->shrink_to_fit({.width = width * 0.7});
  return box;
}

void svcInfoPurch::buyThings(const Things& p) {
  hide();
  const double width = _W * 0.7;
  const double height = _H * 0.3;
  const auto box = open("interface/info_purch_frame.png", width, height, p.capt);
  const auto ok = box->add_image(
      "interface/login_btn.png",
      {.y = height * 0.36, .width = width * 0.4, .height = width * 0.4 * 116 / 400, .name = "info_purch_ok"});
  box->add<ShadowedText>({.text = "OK", .style = {.font = font_title, .size = _H * 0.022}}, {.y = height * 0.36})
      ->set_hit_testable(false);
  on_touch_down(ok, [this] { hide(); });

  // At most three things fit; the loop stops before a fourth. The count picks the row of places,
  // in shares of _H: two things stand at -0.07 and 0.07. With no things the loop does not run, so
  // the index count - 1 is never worked out.
  const std::size_t count = std::min<std::size_t>(p.things.size(), 3);
  const std::array<std::array<double, 3>, 3> places{{{0, 0, 0}, {-0.07, 0.07, 0}, {-0.115, 0, 0.115}}};
  std::size_t n = 0;
  for (const auto& [id, amount] : p.things) {
    if (n == count) break;
    const double x = places[count - 1][n++] * _H;
    const ThingRow* thing = game.REFERENCE.things.get(id);
    box->add_image(thing ? thing_picture(*thing) : std::string(),
                   {.x = x, .y = -height * 0.02, .fit_width = _H * 0.085});
    box->add_text(times(ci_norm(amount)),
                  {.font = font_dig, .size = _H * 0.02, .color = rgb(0x3a2414), .align = Align::center},
                  {.x = x, .y = height * 0.17});
  }
}

void svcInfoPurch::buyNewYearRes(const NewYearRes& p) {
  hide();
  // Only what changed is shown, and the box grows with its rows of three.
  std::vector<std::pair<std::string, Amount>> gains;
  // The amounts passed in are new totals, so 250 against 200 held is a gain of 50. This has to run
  // before the config takes those totals, or the differences would vanish. Keys unknown to the
  // config are left out.
  for (const auto& [key, amount] : p.resources) {
    const Amount* held = game.CONFIG.res.get(key);
    if (held && *held != amount) gains.emplace_back(std::string(key), amount - *held);
  }
  const double width = _W * 0.7;
  // Whole-number division that rounds up: 3 gains make 1 row, 4 make 2.
  const double rows = static_cast<double>((gains.size() + 2) / 3);
  // The 0.14 is the distance between rows used below, so both must change together. Two rows ask
  // for 0.48 of _H, and the frame's own proportion sets the least height.
  const double height = std::max(width * 640 / 680, _H * (0.2 + 0.14 * rows));
  // The box stands in the screen's middle, clear of any notch, so its caption and button keep their places in it: moved
  // down by the safe area's inset, the button would hang off the box's lower edge.
  const auto box = open("interface/new_message/textbox_yellow.png", width, height, p.capt);
  const double ok_y = height * 0.38;
  box->add_image("interface/login_btn.png", {.y = ok_y, .width = width * 0.4, .height = width * 0.4 * 116 / 400});
  const auto ok = box->add<ShadowedText>({.text = "OK", .style = {.font = font_title, .size = _H * 0.026}},
                                         {.y = ok_y, .name = "info_purch_ok"});
  on_touch_down(ok, [this] { hide(); });

  int n = 0;
  for (const auto& [key, gain] : gains) {
    // Rows fill from the left: the fifth gain has n = 4, so column 1 and row 1, in the middle of
    // the second row.
    const int column = n % 3;
    const int row = n / 3;
    ++n;
    const double x = (column - 1) * width * 0.28;
    const double y = -height * 0.15 + row * _H * 0.14;
    box->add_image("raw/" + key + ".png", {.x = x, .y = y, .fit_width = _H * 0.085});
    // A loss, as of what was spent meanwhile, carries its minus sign and all its digits: "-40", "-50000". The short
    // form shortens only what is 10000 or more.
    box->add_text(ci_norm(gain), {.font = font_dig, .size = _H * 0.018, .color = black, .align = Align::center},
                  {.x = x, .y = y + _H * 0.06});
  }
}

}  // namespace brisolt
