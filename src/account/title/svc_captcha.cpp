/*
 * Draws a small board with five random letters among random lines, and an input box to copy them
 * into. refresh() empties the puzzle group, then draws new lines and letters, while the box stands
 * outside that group and is kept. The letters drawn last are also gathered in check_val, which
 * check() compares with the typed text.
 */
#include "account/title/svc_captcha.h"

#include <cmath>

#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/widgets/nine_patch.h"
#include "ui/kit/materials.h"
#include "ui/kit/parent_or_stage.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"

namespace brisolt {
namespace {

/// From the centre, as shares of `_H`.
constexpr double letter_places[] = {-0.067, -0.03, 0, 0.03, 0.067};

}  // namespace

void svcCaptcha::show(const Params& params) {
  // A second call while the board stands would otherwise build another over it and lose the handle
  // to the first.
  if (GR) return;
  GR = parent_or_stage(game, params.group)
           ->add_group({.x = params.x.value_or(centerX), .y = params.y.value_or(centerY), .name = "captcha"});
  // A board of slate in a gold frame, as large as the white border around the black field of old.
  add_nine_patch(GR, materials::slate(_H), {_H * 0.19, _H * 0.12});
  puzzle_ = GR->add_group();
  draw_input(_H * 0.032);
  refresh();
}

void svcCaptcha::draw_input(double y) {
  const Size size{_H * 0.125, _H * 0.036};
  const auto panel = GR->add_group({.x = _H * -0.023, .y = y});
  panel->add_rect(size, {.fill = grey(0.3).with_alpha(0.5)});
  panel->add_image("interface/login_txt_field.png", {.width = size.width, .height = size.height});
  input_ = game.INPUT_TEXT.create({.id = "txt",
                                   .gr = panel,
                                   .text = "",
                                   .holder = game.TEXTS("captcha.PH"),
                                   .x = 0,
                                   .y = 0,
                                   .width = size.width,
                                   .height = size.height,
                                   .align = Align::center,
                                   .size = _H * 0.018,
                                   .color = rgb(0xe79259),
                                   .max_symbols = std::size(letter_places)});
  on_touch_down(GR->add_image("interface/btn_refresh.png", {.x = _H * 0.066, .y = y, .fit_height = _H * 0.04}),
                [this] { refresh(); });
}

void svcCaptcha::refresh() {
  puzzle_->clear();
  draw_noise();
  draw_letters();
}

void svcCaptcha::draw_noise() {
  Random& random = game.engine.random;
  // Widths are shares of `_W` and heights of `_H`. One end stays within 0.005 of the line's middle
  // height and the other strays up to 0.05, which gives each line its own slant.
  const auto end_within = [&](double spread) {
    return Point{_W * random.real(-0.13, 0.13), _H * (random.real(-spread, spread) - 0.012)};
  };
  for (int lines = random.between(5, 20); lines > 0; --lines) {
    puzzle_->add_line({end_within(0.005), end_within(0.05)}, white.with_alpha(0.3), _H * 0.0015);
  }
}

void svcCaptcha::draw_letters() {
  Random& random = game.engine.random;
  // Without this the new letters would be appended to the old code and no typed text could match.
  check_val.clear();
  for (const double place : letter_places) {
    const std::string letter(1, static_cast<char>(random.between('a', 'z')));
    // Red starts at 0.3, so no letter comes out near black on the dark board.
    const Color color{random.real(0.3, 1), random.real(), random.real()};
    const TextStyle style{.size = std::floor(_H * random.real(0.033, 0.057)), .color = color};
    puzzle_->add_text(letter, style, {.x = _H * place, .y = _H * -0.0295, .rotation = random.real(-30, 30)});
    check_val += letter;
  }
}

// The match is exact, and the letters are lower case, so "ABCDE" does not pass for "abcde". Before
// the box exists the answer is false.
bool svcCaptcha::check() const { return input_ && input_->text() == check_val; }

// The puzzle and the input panel are children of this group and go with it.
void svcCaptcha::hide() { GR->remove(); }

}  // namespace brisolt
