/*
 * Draws two blocks of the settings list into groups the caller has already placed, so every
 * coordinate here counts from the group's origin. One block holds two text buttons that open other
 * scenes; the other holds a hidden button and a row of picture links picked by the current
 * language. Nothing is kept after drawing: the handlers hold the game by reference and open their
 * scene or link when they are tapped.
 */
#include <vector>

#include "account/links.h"
#include "account/settings/sections.h"
#include "account/settings/svc_feedback.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "economy/rewards/svc_promocode.h"
#include "tutorial/svc_tutorial.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/text_button.h"

namespace brisolt {
namespace {

constexpr ButtonLook guide_look{"interface/btn_guide_norm.png", "interface/btn_guide_hit.png"};

struct Community {
  const char* link;
  const char* picture;
  double size;   ///< A share of `_W`.
  double place;  ///< From the centre, in tenths of `_W`.
};

// For every language but `far` the row has three entries, at -1.5, 0 and 1.5. For `far` the first
// is left out and the other two move to -0.7 and 0.7, so that the pair stays centred. With `_W` at
// 1000, a place of 1.5 becomes an x of 150.
std::vector<Community> communities(Language language) {
  Community page{"community_page", "interface/btn_vk.png", 0.1, 0};
  Community chat{"community_chat", "interface/btn_discord.png", 0.105, 1.5};
  if (language != Language::far) return {{"community_group", "interface/btn_fb.png", 0.1, -1.5}, page, chat};
  page.place = -0.7;
  chat.place = 0.7;
  return {page, chat};
}

}  // namespace

void draw_help_section(Game& game, const Handle<Group>& section) {
  const double _H = game.metrics._H;
  const Size size{_H * 0.32, _H * 0.06};
  const auto guide = add_text_button(game, section,
                                     {.look = guide_look,
                                      .label = game.TEXTS("settings.open_guide"),
                                      .size = size,
                                      .action = [&game] { game.SCENES.show(&svcTutorial::create); },
                                      .acts_when_pressed = true},
                                     {.y = _H * 0.064});
  // The label may take 66% of the button's width, which leaves room for the picture added next at
  // the button's edge.
  guide->label()->shrink_to_fit({.width = size.width * 0.66});
  section->add_image("interface/btn_tutorial_norm.png",
                     {.x = Mirror(game).offset(size.width * -0.44), .y = guide->y(), .fit_height = size.height * 1.15});

  add_text_button(
      game, section,
      {button_look::neutral, game.TEXTS("settings.promocode"), size, [&game] { game.SCENES.show<svcPromocode>(); }},
      {.y = _H * 0.136});
}

void draw_links_section(Game& game, const Handle<Group>& section) {
  const Metrics& screen = game.metrics;
  const double y = screen._H * 0.075;
  // The feedback form is not offered to players yet.
  add_text_button(game, section,
                  {.look = button_look::confirm,
                   .label = game.TEXTS("svc_feedback.title"),
                   .size = {screen._H * 0.22, screen._H * 0.06},
                   .action = [&game] { game.SCENES.show<svcFeedback>(); },
                   .acts_when_pressed = true},
                  {.y = y, .visible = false});

  for (const Community& community : communities(game.lang())) {
    // Looked up once, while drawing. A link with no address is dimmed rather than left out, so the
    // spacing of the row does not depend on it.
    const bool has_address = !link_address(game, community.link).empty();
    const auto icon = section->add_image(community.picture, {.x = screen._W * 0.1 * community.place,
                                                             .y = y,
                                                             .fit_width = screen._W * community.size,
                                                             .alpha = has_address ? 1 : 0.45});
    // The pointer is copied because `community` refers into a temporary vector that is gone after
    // the loop; the string literal it points to stays.
    on_touch_down(icon, [&game, link = community.link] { open_link(game, link); });
  }
}

}  // namespace brisolt
