/*
 * Draws the top panel and keeps its resources, power, portrait and throne news up to date. show
 * starts with the background, because the other parts take their places from its bounds. Resource
 * amounts go into CONFIG even while the panel is closed, whereas counters, portrait and banner
 * change only while Pieces exists. The army alarm has a group of its own outside the panel's.
 */
#include "panels/svc_res.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "panels/seasonal_decor.h"
#include "panels/top/player_portrait.h"
#include "panels/top/resource_counters.h"
#include "panels/top/throne_banner.h"
#include "profile/svc_throne.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"

namespace brisolt {

// Reads the bounds of GUI.rect and GUI.body_power, so it can be built only after add_background
// and add_power_plate.
struct svcRes::Pieces {
  Pieces(Game& game, svcRes& panel)
      : counters(game, panel.GR, panel.GUI.rect->bounds()),
        portrait(game, panel),
        throne(game, panel.GR, panel.GUI.body_power->bounds()) {}

  ResourceCounters counters;
  PlayerPortrait portrait;
  ThroneBanner throne;
};

svcRes::svcRes(Game& owner) : Screen(owner) {}

svcRes::~svcRes() = default;

void svcRes::show(const Params& params) {
  GR->set_y(SAFE_Y);
  GR_ALARM = game.SCENES.layer(Layer::screens)->add_group();
  add_background();
  add_throne_button();
  add_power_plate();
  pieces_ = std::make_unique<Pieces>(game, *this);
  if (game.settings.new_year_decor) add_new_year_garlands(game, GR);
  // The reply writes into GUI.txt_power, which add_power_plate has created by now.
  get_power();

  call(params.event);
  // Done last, so that the tutorial's group is raised after the panel's parts and whatever the
  // event has opened.
  game.coreTUTORIAL.GR->to_front();
}

void svcRes::hide() {
  pieces_.reset();
  // This group hangs in the screens layer rather than in GR, so it is removed separately.
  GR_ALARM->remove();
}

void svcRes::toFront() {
  GR->to_front();
  // Raised second, so that the panel does not end up over a running alarm.
  GR_ALARM->to_front();
}

void svcRes::update(const Resources& res) {
  // res may name only some resources; those it leaves out keep their amounts.
  for (const auto& [name, amount] : res) game.CONFIG.res[name] = amount;
  if (pieces_) pieces_->counters.show(res);
}

void svcRes::get_power() {
  game.api.cgi_perform(game.cgi.users.power_get, [this](const Reply& reply) {
    // On failure the power shown before stays in place.
    if (!reply.succeeded()) return toast_failure(game, reply, "error_power_get");
    update_power(reply.value<Amount>("power"));
  });
}

void svcRes::update_power(Amount new_power) {
  // The exact number is kept here, while the label gets a formatted text.
  power = new_power;
  GUI.txt_power->set_text(ci_norm_power(new_power));
}

void svcRes::update_avatar() {
  if (pieces_) pieces_->portrait.update_avatar();
}

void svcRes::throne_msg(const Reply& message) {
  // News that comes while the panel is closed is dropped, not kept for the next opening.
  if (!pieces_) return;
  pieces_->throne.show({.flag = message.value<std::string>("flag"),
                        .alias = message.value<std::string>("alias"),
                        .time = message.value<Seconds>("time")});
}

void svcRes::hide_throne_msg() {
  if (pieces_) pieces_->throne.hide();
}

void svcRes::alarm_army_func() {
  // The strips stay in the group until the tween has ended, so an alarm during a running one
  // changes nothing.
  if (GR_ALARM->child_count() > 0) return;
  for (const double side : {-1, 1}) {
    const auto strip = GR_ALARM->add_image("interface/army/alarm1.png", {.fit_height = FULL_H});
    // Side -1 puts a strip flush with the left edge and side 1 with the right: on a screen 1000
    // wide, strips of 100 are centred at 50 and 950. The scale below is multiplied by -side, so
    // only the right one is mirrored.
    strip->set_position(centerX + side * (FULL_W - strip->shown_width()) / 2, centerY);
    strip->set_scale_x(strip->scale().x * -side);
  }
  // An even number of reflected passes brings the group back to its starting alpha, ready for the
  // next alarm.
  GR_ALARM->tween(
      {.time = 700, .alpha = 0.4, .passes = 6, .reflect = true, .on_complete = [this] { GR_ALARM->clear(); }});
}

void svcRes::add_background() {
  const double width = FULL_W * (IS_IPAD ? 0.65 : 0.9);
  // x is the centre. On a phone 1000 wide the picture is 900 wide around 568, so it runs from 118
  // to 1018, a little past the right edge; on an iPad it runs from 252.5 to 902.5.
  GUI.rect = GR->add_image("interface/upper_panel/upper_background.jpg",
                           {.x = FULL_W - width * (IS_IPAD ? 0.65 : 0.48), .fit_width = width, .anchor = anchor::top});
  // Stretches the height by a tenth and leaves the fitted width alone.
  GUI.rect->set_scale_y(GUI.rect->scale().y * 1.1);
  GUI.rect->swallow_touches();

  // Without this the town would show through between the panel and a phone's notch.
  if (SAFE_Y <= 0 || IS_IPAD) return;
  // GR itself is moved down by SAFE_Y, so a box standing on its zero line fills the screen from 0
  // to SAFE_Y.
  GR->add_rect({FULL_W, SAFE_Y}, {.fill = rgb(0x232c3a)}, {.anchor = anchor::bottom_left})->swallow_touches();
}

void svcRes::add_throne_button() {
  const Bounds background = GUI.rect->bounds();
  // On phones the background overhangs the screen, so the button is aligned to the screen's edge;
  // on an iPad the background ends earlier and its own edge serves.
  const auto button =
      GR->add_image("interface/upper_panel/icon_throne.png", {.x = IS_IPAD ? background.right : FULL_W,
                                                              .y = background.bottom,
                                                              .fit_width = FULL_W * (IS_IPAD ? 0.06 : 0.085),
                                                              .anchor = anchor::top_right,
                                                              .name = "throne button"});
  // Like the portrait, it waits while the lessons hold the panel.
  on_press(game, button,
           {.action = [this] { game.SCENES.show<svcThrone>(); }, .enabled = [this] { return order_click.free(); }});
}

void svcRes::add_power_plate() {
  const Bounds background = GUI.rect->bounds();
  const double width = FULL_W * (IS_IPAD ? 0.21 : 0.3);
  GUI.body_power =
      GR->add_image("interface/upper_panel/under_power.png",
                    {.x = background.center().x, .y = background.bottom, .fit_width = width, .anchor = anchor::top});

  const Bounds plate = GUI.body_power->bounds();
  const double icon_width = FULL_W * (IS_IPAD ? 0.03 : 0.043);
  // Icon and number share this line, slightly above the plate's middle.
  const double y = plate.center().y - plate.height() * 0.05;
  GR->add_image("interface/upper_panel/icon_power.png",
                {.x = plate.left + icon_width * 2, .y = y, .fit_width = icon_width});
  GUI.txt_power =
      GR->add_text({}, {.size = width * 0.12, .color = rgb(0xc9ffff)}, {.x = plate.center().x + width * 0.12, .y = y});
  // The limit keeps long numbers off the icon: on a phone 1000 wide the plate is 300, the icon
  // ends 107.5 from its left, and a text of the full 150 starts at 111.
  GUI.txt_power->shrink_to_fit({.width = width * 0.5});
}

}  // namespace brisolt
