/*
 * Lets the player look through the skins, buy or wear one, and change the nickname. `create`
 * builds the carousel, the name field and the buttons, then calls `refresh_skin`, which redraws
 * whatever depends on the skin in view. Buying and renaming ask in a price box first; the shared
 * config is changed only when a successful reply comes. `params_.skin` is the skin being worn,
 * `cur_skin` the 1-based position in `crs` of the one in view. Replies may arrive after closing,
 * so the screen's own nodes are touched only while `opening` is alive.
 */
#include "profile/svc_profile_settings.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "panels/svc_res.h"
#include "profile/rules/profile_rules.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size body_size{1080, 1920};
constexpr double carousel_y = -130;
constexpr double name_y = 640;
constexpr double buttons_y = 810;
constexpr Millis fog_time = 25000;
constexpr const char* fog_tag = "tr_custom";
constexpr Color dimmed = rgb(0xb3b3b3);

std::string skin_figure(int skin) { return fmt::format("skins/skin{}.png", skin); }

}  // namespace

void svcCustomProfile::create(const Params& params) {
  params_ = params;
  // Shown as the hint in the name field and compared with the typed name in `rename`.
  old_name = game.CONFIG.user_info.profile.nickName;
  GUI = {};

  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.anchor = anchor::top_left})->swallow_touches();
  GR->add_image("interface/player/profile_background.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  body_ = Pane::window(game, GR, body_size);
  const auto screen_y = [this](double y) { return body_.group->y() + y * body_.group->scale().y; };

  body_.label(game.TEXTS("playerInfo.custom.txt1", params_.mode),
              {.y = -780, .size = 36, .color = colors::gold, .room = 960});
  draw_carousel();
  GUI.fog = GR->add_group({.name = "fog"});
  // A second pane over the same area, added after the fog, so that the clouds drift over the
  // carousel and the rows but behind the avatar.
  const Pane top = Pane::window(game, GR, body_size);
  const auto frame = top.image("interface/fr_avatar.png", {.x = 390, .y = -610, .width = 210, .height = 210});
  GUI.avatar = top.image(fmt::format("skins/avatar{}.png", params_.skin),
                         {.x = 390, .y = -610, .width = 180, .height = 180, .name = "custom_avatar"});
  // The avatar was added after its frame and would otherwise cover the frame's inner edge.
  frame->to_front();
  on_touch_down(frame, [this] {
    if (!order_click.free()) return;
    game.sound.click();
    refresh_skin(1);
  });
  draw_nickname_row();
  draw_button_row();

  cur_skin = position_of(crs, params_.skin);
  // A step of 0 redraws without moving. It sets the avatar, the buttons and the price, so it can
  // only run once the rows above have made them.
  refresh_skin(0);

  start_fog(true);
  // A cloud needs 25 seconds to cross and a new one starts about every 8.3, so roughly three are
  // on their way at a time.
  scope.every(fog_time / 3, [this] { start_fog(false); });
  add_frame({.title = game.TEXTS("playerInfo.custom.caption", params_.mode),
             .sep = screen_y(-830),
             .sep2 = screen_y(name_y - 80)});
}

int svcCustomProfile::shown_skin() const {
  // With `cur_skin` at 0 the subtraction gives -1, which becomes a huge unsigned number. The
  // single comparison below thus catches both ends, and the worn skin is returned instead.
  const auto index = static_cast<std::size_t>(cur_skin - 1);
  return index < crs.size() ? crs[index].id : params_.skin;
}

void svcCustomProfile::draw_carousel() {
  crs = listed_skins(game.REFERENCE.skins);
  GUI.backdrop = body_.image("skins/background.png", {.y = carousel_y, .width = 760, .height = 1120});
  GUI.skins = body_.group->add_group();
  for (const int step : {-1, 1}) {
    // Each arrow points outwards from the side it stands on, also in a mirrored layout.
    const bool on_left = body_.mirrored({.x = step * 470.0}).x < 0;
    // Only the picture depends on the side of the screen. The name and the step stay with the
    // arrow when the layout is mirrored.
    const auto arrow = body_.image(on_left ? "interface/arrow_left.png" : "interface/arrow_right.png",
                                   {.x = step * 470.0,
                                    .y = carousel_y,
                                    .width = 110,
                                    .height = 180,
                                    .name = step < 0 ? "arrow_left" : "arrow_right"});
    on_touch_down(arrow, [this, step] {
      if (!order_click.free()) return;
      game.sound.play({.file = "ui/swipe_hero.mp3"});
      refresh_skin(step);
    });
  }
}

void svcCustomProfile::refresh_skin(int step) {
  crs = listed_skins(game.REFERENCE.skins);
  if (crs.empty()) return;
  const int count = static_cast<int>(crs.size());
  cur_skin = stepped(cur_skin, step, count);
  // The carousel is a ring: with five skins, position 1 has 5 before it and 2 after it, and
  // position 5 is followed by 1. With a single skin both neighbours are that same skin.
  const int previous = cur_skin == 1 ? count : cur_skin - 1;
  const int next = cur_skin == count ? 1 : cur_skin + 1;

  GUI.skins->clear();
  const Pane skins(game, GUI.skins);
  // The neighbours are drawn first, smaller and dimmed, so that the skin in view overlaps them.
  for (const auto& [position, x] : {std::pair{previous, -300.0}, std::pair{next, 300.0}}) {
    skins
        .image(skin_figure(crs[position - 1].id),
               {.x = x, .y = carousel_y + 120, .fit_height = 0.36 * body_size.height})
        ->set_color(dimmed);
  }
  const SkinRow& shown = crs[cur_skin - 1];
  skins.image(skin_figure(shown.id), {.y = carousel_y, .fit_height = 0.55 * body_size.height, .name = "skin_shown"});
  GUI.avatar->set_picture(fmt::format("skins/avatar{}.png", shown.id));

  const auto& owned = game.CONFIG.user_info.profile.skins;
  // Three cases: a skin not owned shows the buy button with its price, an owned one shows the wear
  // button, and the one being worn shows neither.
  const bool has = std::ranges::find(owned, shown.id) != owned.end();
  const bool worn = shown.id == params_.skin;
  GUI.wear->set_visible(has && !worn);
  GUI.wear_label->set_visible(has && !worn);
  GUI.buy->set_visible(!has);
  GUI.buy_label->set_visible(!has);
  GUI.ruby->set_visible(!has);
  GUI.price->set_visible(!has);
  GUI.price->set_text(std::to_string(shown.price));
  if (const auto hue = backdrop_hue(shown.id)) set_hue(GUI.backdrop, *hue);
}

void svcCustomProfile::draw_nickname_row() {
  body_.label(game.TEXTS("playerInfo.custom.txt3"),
              {.x = -470, .y = name_y, .size = 36, .color = colors::gold, .room = 260, .align = Align::left});
  body_.image("interface/bg_edit.png", {.x = 30, .y = name_y, .width = 480, .height = 92});
  // The input field takes raw coordinates, so they are mirrored here to keep it on top of its
  // background, which the pane places itself.
  const Placement field = body_.mirrored({.x = 30, .y = name_y});
  GUI.name = game.INPUT_TEXT.create({.id = "e_name",
                                     .gr = body_.group,
                                     .text = "",
                                     .holder = old_name,
                                     .x = field.x,
                                     .y = field.y,
                                     .width = 440,
                                     .height = 70,
                                     .size = 40,
                                     .color = white,
                                     .inputType = Keyboard::email,
                                     .latin = true,
                                     .min_symbols = shortest_nickname,
                                     .max_symbols = longest_nickname});
  if (params_.mode == "edit") {
    press(body_.image("interface/alliance/feather_edit_btn.png",
                      {.x = 350, .y = name_y, .width = 110, .height = 110, .name = "rename"}),
          {.action = [this] { rename(); }});
  }
}

void svcCustomProfile::draw_button_row() {
  const Placement place{.x = -60, .y = buttons_y, .width = 420, .height = 118};
  Placement wear_place = place;
  wear_place.name = "wear";
  Placement buy_place = place;
  buy_place.name = "buy";
  // Wear and buy share one place, and `refresh_skin` shows at most one of them. It also replaces
  // the "0" given to the price below.
  GUI.wear = body_.image("interface/btn_player_info.png", wear_place);
  GUI.wear_label = body_.label(game.TEXTS("playerInfo.custom.btn1", params_.mode),
                               {.x = -60, .y = buttons_y, .size = 40, .room = 360});
  GUI.buy = body_.image("interface/btn_player_info.png", buy_place);
  GUI.buy_label =
      body_.label(game.TEXTS("playerInfo.custom.btn3"), {.x = -60, .y = buttons_y, .size = 40, .room = 360});
  GUI.ruby = body_.image("raw/ruby.png", {.x = 210, .y = buttons_y, .fit_height = 80});
  GUI.price = body_.label("0", {.x = 265,
                                .y = buttons_y,
                                .size = 44,
                                .color = colors::gold,
                                .room = 220,
                                .align = Align::left,
                                .font = font_title});
  press(GUI.wear, {.action = [this] { useSkin(shown_skin()); }});
  press(GUI.buy, {.action = [this] { buy(); }});
}

void svcCustomProfile::ask(const std::string& price_line, const std::string& icon, double scale, Action yes) {
  game.SCENES.show(&svcMessage::price,
                   {.title = game.TEXTS("playerInfo.custom.msg1.1"),
                    .text = game.TEXTS("playerInfo.custom.msg1.2"),
                    .align = Align::left,
                    .price = {.text = price_line, .img = icon, .scale = scale},
                    .btn = {{.key = "yes", .title = game.TEXTS("playerInfo.custom.msg1.3"), .event = std::move(yes)},
                            {.key = "no", .title = game.TEXTS("playerInfo.custom.msg1.4")}}});
}

void svcCustomProfile::buy() {
  // The table of skins may have come empty, and the carousel then shows none to buy.
  if (cur_skin < 1 || cur_skin > static_cast<int>(crs.size())) return;
  // A copy, since `refresh_skin` rebuilds `crs` and may change `cur_skin` before the player
  // answers the box. The purchase must stay with the skin and price that were shown.
  const SkinRow skin = crs[cur_skin - 1];
  if (game.CONFIG.res.of("ruby") < skin.price) {
    game.SCENES.show(&svcNotice::error,
                     {.msg = game.TEXTS("playerInfo.custom.err1"), .close_at_first_touch = true, .block = true});
    return;
  }
  ask(game.TEXTS("craft.q1.3") + " " + std::to_string(skin.price) + " ", "raw/ruby.png", _H * 0.00024, [this, skin] {
    auto request = game.cgi.users.buy_skin;
    request.url = skin.id;
    game.api.cgi_perform(request, [this, id = skin.id, opening = opening()](const Reply& reply) {
      if (!reply.succeeded()) return toast_failure(game, reply, "skin");
      Resources resources;
      if (reply.read("resources", resources)) game.SCENES.get<svcRes>().update(resources);
      reply.read("skins", game.CONFIG.user_info.profile.skins);
      // A bought skin is put on at once, even if the screen has closed meanwhile. The redraw after
      // it already finds the skin among the owned ones, read just above, and offers to wear it
      // until the reply to `useSkin` hides that button too.
      useSkin(id);
      if (opening.alive()) refresh_skin(0);
    });
  });
}

void svcCustomProfile::useSkin(int skin) {
  auto request = game.cgi.users.set_skin;
  request.url = skin;
  game.api.cgi_perform(request, [this, skin, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "skin2");
    // The config and the avatar on the resource panel follow the server whether or not this screen
    // is open. `params_` belongs to one opening, so it is written only after the check below.
    game.CONFIG.user_info.profile.skin = skin;
    game.SCENES.get<svcRes>().update_avatar();
    if (!opening.alive()) return;
    params_.skin = skin;
    refresh_skin(0);
  });
}

void svcCustomProfile::rename() {
  const std::string name = GUI.name->text();
  // Decides from the name, the items and the rubies whether the change is possible and what it
  // costs. The first three results end in a tip; the other two open the box with a potion or a
  // ruby price, and nothing is sent before "yes".
  const RenameCheck check = check_rename(name, old_name, game.CONFIG.items.items, game.CONFIG.res.of("ruby"));
  const auto box = [this, name](const std::string& price_line, const std::string& icon, double scale) {
    game.SCENES.show(&svcMessage::price, {.title = game.TEXTS("error_server.select_nik.1"),
                                          .text = game.TEXTS("error_server.select_nik.2"),
                                          .align = Align::left,
                                          .price = {.text = price_line, .img = icon, .scale = scale},
                                          .btn = {{.key = "yes",
                                                   .title = game.TEXTS("error_server.select_nik.3"),
                                                   .event = [this, name] { change_name(name); }},
                                                  {.key = "no", .title = game.TEXTS("error_server.select_nik.4")}}});
  };
  switch (check) {
    case RenameCheck::too_short_or_long: return game.MINI_TIPS.show(game.TEXTS("error_server.long_nik"));
    case RenameCheck::unchanged: return game.MINI_TIPS.show(game.TEXTS("error_server.no_changes"));
    case RenameCheck::no_rubies: return game.MINI_TIPS.show(game.TEXTS("error_server.nik_no_ruby"));
    case RenameCheck::potion:
      return box(game.TEXTS("error_server.select_nik.5") + " \"" + game.TEXTS("inventory.potion_rename") + "\"", "", 0);
    case RenameCheck::rubies:
      return box(game.TEXTS("error_server.select_nik.5") + " " + std::to_string(rename_rubies) + "  ", "raw/ruby.png",
                 _H * 0.0003);
  }
}

void svcCustomProfile::change_name(const std::string& name) {
  auto request = game.cgi.users.set_name;
  request.url = name;
  // The title's handle is copied into the callback, because another opening may have replaced
  // `params_` by the time the reply comes.
  game.api.cgi_perform(request, [this, name, opening = opening(), obj_name = params_.obj_name](const Reply& reply) {
    if (!reply.succeeded()) {
      if (!reply.ok()) return toast_failure(game, reply);
      // Reached when the server answered but refused. Codes 35 and 41 have tips of their own, and
      // another code, or none, ends in the general toast.
      const int error = reply.error().value_or(0);
      if (error == 35) return game.MINI_TIPS.show(game.TEXTS("error_server.nick_busy"));
      if (error == 41) return game.MINI_TIPS.show(game.TEXTS("error_server.wrong_name"));
      return toast_failure(game, reply, "name");
    }
    // The change is paid with a potion or with rubies, so both the items and the resources are
    // brought up to date from the reply.
    game.CONFIG.items.update(reply.json["items"]);
    if (reply.read("resources", game.CONFIG.res)) game.SCENES.get<svcRes>().update(game.CONFIG.res);
    if (const auto nickname = read_as<std::string>(reply.json["user"]["profile"]["nickName"])) {
      game.CONFIG.user_info.profile.nickName = *nickname;
    }
    if (obj_name) obj_name->set_text(name);
    game.DATA.save();
    if (opening.alive()) {
      // Without this the next `rename` would compare against the former name, and typing the new
      // one again would not count as unchanged.
      old_name = name;
      GUI.name->set_text(name);
    }
    game.SCENES.show(&svcNotice::complete,
                     {.msg = game.TEXTS("error_server.nik_ok"), .close_at_first_touch = true, .block = true});
  });
}

void svcCustomProfile::start_fog(bool first) {
  const double scale = _H * 0.001;
  const double width = 760 * scale;
  // The first cloud starts partly in view, later ones with their left edge exactly at the right
  // border. At `_H` = 1000 the cloud is 760 wide, so its middle starts 60.8 or 380 beyond `FULL_W`
  // and ends at -380, fully out on the left. There it removes itself, so the clouds do not pile
  // up.
  const double start = FULL_W + (first ? 0.08 : 0.5) * width;
  const auto fog = GUI.fog->add_image("interface/player/fog.png",
                                      {.x = start, .y = SAFE_Y + _H * 0.6, .scale = Scale{scale, scale}});
  fog->tween({.time = fog_time, .x = -width / 2, .tag = fog_tag, .on_complete = [fog] { fog->remove(); }});
}

void svcCustomProfile::hide() {
  game.INPUT_TEXT.remove("e_name");
  // Tells the opener that the settings are gone; the player's card passes its `refresh` here to
  // redraw the figure.
  call(params_.func);
}

}  // namespace brisolt
