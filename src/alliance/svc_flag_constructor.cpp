/*
 * Builds the window in which an alliance's flag is composed and bought. The editor calls back into
 * the check that lights or dims the save button, and the save takes the price from the local
 * rubies at once, sends the flag's code and settles the state from the reply. The shared card
 * carries a saved flag on to the alliance window that opens when this one closes.
 */
#include "alliance/svc_flag_constructor.h"

#include "alliance/svc_alliance_main.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Size save_size{520, 120};

}  // namespace

void svcFlagConstructor::create(const Params& card) {
  card_ = card ? card : std::make_shared<AllianceCard>();
  start_ = FlagChoice::from(card_->flag, *parse_flag_code(fallback_flag)).code;

  GR->add_image("interface/alliance/battlelog_background.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const Pane pane = Pane::window(game, GR, {1080, 1920});
  for (const double y : {-260.0, 40.0, 480.0}) pane.image("interface/polosa_gor1.png", {.y = y, .width = 1000});
  editor_.emplace(game, pane, FlagEditor::Host::constructor, start_, [this] { check_save(); });

  GUI.save = pane.part({.y = 610}).group;
  const Pane save_spot(game, GUI.save);
  const auto button = save_spot.image("interface/button_blue.png",
                                      {.width = save_size.width, .height = save_size.height, .name = "save"});
  const auto label = save_spot.label(game.TEXTS("obj_constructor.save_title") + " " + std::to_string(flag_change_price),
                                     {.x = -30, .size = 40, .room = 400, .font = font_title});
  save_spot.image("raw/ruby.png", {.x = 30 + label->width() / 2, .fit_height = 56});
  on_touch_down(button, [this] { save(); });
  // The first check has to wait until here, since it reads the code from the editor and dims the
  // button's group, and both must exist by then.
  check_save();

  add_frame({.title = game.TEXTS("obj_constructor.constructor_title")});
}

void svcFlagConstructor::hide() {
  editor_.reset();
  if (!game.SCENES.closing_all()) game.SCENES.show(&svcAllianceMain::create, *card_);
}

void svcFlagConstructor::check_save() {
  const Amount rubies = game.CONFIG.res.of("ruby");
  may_save_ = may_save_flag(start_, editor_->code(), rubies);
  GUI.save->set_alpha(may_save_ ? 1 : 0.5);
}

void svcFlagConstructor::save() {
  // The hold taken below travels inside the reply handler, so a second press is turned away while
  // the first order is still pending.
  if (!may_save_ || !order_click.free()) return;
  Request request = game.cgi.clan.change_flag;
  request.url = editor_->code().hex();
  game.CONFIG.res["ruby"] -= flag_change_price;
  game.api.cgi_perform(request, [this, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) {
      game.CONFIG.res["ruby"] += flag_change_price;
      return toast_failure(game, reply, "change_flag");
    }
    game.CONFIG.alliance = reply.value<Alliance>("clan");
    card_->flag = game.CONFIG.alliance.flag;
    game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    game.DATA.save();
    // The reply may come after the player has left this opening of the window. The new flag is
    // recorded either way, but only an opening that is still alive gets closed.
    if (opening.alive()) close();
  });
}

}  // namespace brisolt
