/*
 * Shows the privacy policy as a scrolling list of paragraphs with one button to accept it.
 * Accepting stores the consent in the options, saves them and closes the window; the title screen
 * reads that flag when it decides whether to show this window.
 */
#include "account/title/svc_privacy_policy.h"

#include <algorithm>
#include <utility>

#include "account/links.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/row_list.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_button.h"
#include "ui/kit/veil.h"

namespace brisolt {

void svcPrivacyPolicy::show() {
  add_backdrop(0.5, false);
  // The smaller share wins: at 360 by 800 the width is 338.4, while at 800 by 600 the height
  // limits it to 318.
  const Size panel{std::min(_W * 0.94, _H * 0.53), _H * 0.82};
  const double y = SAFE_Y + _H / 2;
  GR->add_image("interface/login_background.png", {.x = centerX, .y = y, .width = panel.width, .height = panel.height});
  draw_paragraphs({panel.width * 0.85, panel.height * 0.88}, y);

  ButtonLook look = button_look::confirm;
  look.label_color = rgb(0xffea39);
  add_text_button(game, GR,
                  {look, game.TEXTS("obj_exchange_units.accept"), {_H * 0.22, _H * 0.064}, [this] { accept(); }},
                  {.x = centerX, .y = y + panel.height / 2});
}

// The support line comes last, and is left out when it is empty.
std::vector<std::string> svcPrivacyPolicy::paragraphs() const {
  auto all = game.TEXTS.list("privacy_policy.text");
  if (auto support = support_line(game); !support.empty()) all.push_back(std::move(support));
  return all;
}

void svcPrivacyPolicy::draw_paragraphs(Size view_size, double y) {
  const auto view = game.scrollView.create(
      {.gr = GR, .width = view_size.width, .height = view_size.height, .x = centerX, .y = y, .friction = 0.6});
  RowList rows(view, _H * 0.008);

  const TextStyle body{.size = _H * 0.0178, .width = view_size.width * 0.96, .align = Mirror(game).align(Align::left)};
  TextStyle style{
      .font = font_title, .size = _H * 0.024, .color = colors::gold, .width = body.width, .align = Align::center};
  for (const std::string& paragraph : paragraphs()) {
    // The exchange hands out the title style once and leaves the body style behind, so the first
    // paragraph is the heading and the rest are plain.
    const auto text = GR->add<ShadowedText>({.text = paragraph, .style = std::exchange(style, body)});
    rows.add_row(text->height())->insert(text);
  }
}

void svcPrivacyPolicy::accept() {
  game.OPTIONS.is_privacy_policy = true;
  game.DATA.save_options();
  close();
}

}  // namespace brisolt
