/*
 * Shows a player's card once two requests, sent one after the other, have both succeeded.
 * `get_scene` merges the replies into a `PlayerCard` and hands it to `show`, which builds the
 * shared body, the hero group and the info tab, and lastly picks the hero tab through `select`.
 * The own card reads its skin, nickname and things from the shared config, a stranger's reads them
 * from `card_`. Nodes that change later are kept in `GUI` and `hero_`, which `hide` empties, so
 * code that runs late has to make sure the card is still open.
 */
#include "profile/svc_player.h"

#include <fmt/format.h>

#include "account/settings/svc_settings.h"
#include "alliance/rules/alliance_card.h"
#include "alliance/svc_alliance_main.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/time/scheduler.h"
#include "profile/profile_links.h"
#include "profile/svc_player_raiting.h"
#include "profile/svc_profile_settings.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size body_size{1080, 1920};
constexpr double hero_top = -745;
// Measured from the middle of the body, downwards. The hero picture is 560 + 745 = 1305 high with
// its middle at -92.5, and it ends where the lower frame begins: 745 - 370 / 2 = 560.
constexpr double hero_bottom = 560;
constexpr double bar_y = 470;
constexpr double bar_width = 760;
constexpr double track_width = 640;
constexpr Color selected_label = rgb(0xf3f322);

}  // namespace

svcPlayer::svcPlayer(Game& owner) : Window(owner), equipment_(owner, *this), info_(owner) {}

// Each call takes a new number from `wait_`, and its replies count only while that number is the
// latest. If call 5 is waiting and call 6 starts, the replies to 5 are dropped without a toast and
// without either of its callbacks.
void svcPlayer::get_scene(std::optional<Id> id, const Action& onComplete, const Action& onFailed) {
  const std::uint64_t call = ++wait_;
  const auto waiting = [this, call] { return call == wait_; };
  const auto failed = [this, waiting, onFailed](const Reply& reply) {
    if (!waiting()) return;
    // The number moves on before the callback runs. Were it the other way round, a new `get_scene`
    // started inside `onFailed` would be cancelled by this very step. The success path keeps the
    // same order around `onComplete`.
    ++wait_;
    toast_failure(game, reply, "error_statistic");
    brisolt::call(onFailed);
  };

  // A copy, because the id is written into its `url` and the request in `game.cgi` is shared by
  // later calls.
  auto first = game.cgi.users.get_info_user;
  if (id) first.url = *id;
  game.api.cgi_perform(first, [=, this](const Reply& statistic) {
    if (!waiting()) return;
    if (!statistic.succeeded()) return failed(statistic);
    auto second = id ? game.cgi.users.getInfoEnemyProfile : game.cgi.users.getInfoProfile;
    if (id) second.url = *id;
    game.api.cgi_perform(second, [=, this, first_reply = statistic.json["statistic"]](const Reply& profile) {
      if (!waiting()) return;
      if (!profile.succeeded()) return failed(profile);
      ++wait_;
      const PlayerCard card = read_card(first_reply, profile.json, id, game.CONFIG.user_info.id);
      // An open card is taken down only now, with both replies read, and before `show` overwrites
      // `card_` and the node handles.
      game.SCENES.hide(key);
      game.SCENES.show<svcPlayer>(card);
      brisolt::call(onComplete);
    });
  });
}

void svcPlayer::refresh_free() {
  game.api.cgi_perform(game.cgi.users.skill_normalize2, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded() || !reply.read("skill", game.CONFIG.skills)) return;
    const auto free_points = read_as<Amount>(reply.json["skill"]["sp_free"]);
    // The skills in the config are already updated, even if the card has closed meanwhile. The
    // badge needs both checks: `hide` empties its handle, and a stranger's card has no badge group
    // to draw into.
    if (free_points && opening.alive() && own()) draw_badge(*free_points);
  });
}

// Leaves the nickname alone: the settings screen holds the title's handle and sets its text itself
// after a rename.
void svcPlayer::refresh() {
  if (!showed()) return;
  draw_figure();
  resize_stripe();
}

// The own skin is read from the config each time, so a change made in the settings shows at the
// next redraw. An unknown skin is -1, which `draw_figure` turns into the no-data picture and
// `write_letter` raises to 0.
int svcPlayer::skin() const {
  if (own()) return game.CONFIG.user_info.profile.skin;
  return card_.skin.value_or(-1);
}

std::string svcPlayer::nickname() const {
  if (own()) return game.CONFIG.user_info.profile.nickName;
  return card_.nickName.value_or("test'");
}

void svcPlayer::show(const PlayerCard& card) {
  card_ = card;
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.anchor = anchor::top_left})->swallow_touches();
  // On a screen taller than the card, the planks of its lower frame fill the rest.
  GR->add_image("interface/player/frame_for_personage_bottom.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  body_ = Pane::window(game, GR, body_size);
  const Pane& body = body_;
  body.image("interface/player/frame_for_personage_bottom.jpg", {.y = 745, .width = 1080, .height = 370});
  body.image("interface/title.jpg", {.y = -875, .width = 1080, .height = 115});
  // What goes into this group disappears with the hero tab. What goes straight into `body`, like
  // the lower buttons, stays on both tabs.
  hero_ = body.group->add_group({.name = "hero_tab"});
  const Pane hero(game, hero_);
  hero.image(
      "interface/player/frame_for_personage_top.jpg",
      {.y = (hero_top + hero_bottom) / 2, .width = 1080, .height = hero_bottom - hero_top, .name = "hero_ground"});
  const auto info_ground =
      body.image("interface/player/personage_info_background_top.jpg", {.y = (hero_top + hero_bottom) / 2,
                                                                        .width = 1080,
                                                                        .height = hero_bottom - hero_top,
                                                                        .visible = false,
                                                                        .name = "info_ground"});
  GUI.title = hero.label(nickname(), {.y = -877, .size = 48, .color = colors::gold, .room = 700, .font = font_title});
  draw_tabs(body);

  if (own()) {
    draw_own_controls(body);
    // Has to come before the level is worked out and the info tab is built below, since it
    // replaces `card_.level` with the level that the experience gives. `refresh_free` in turn
    // needs the badge group made by `draw_own_controls`.
    draw_experience(hero);
    refresh_free();
  } else {
    draw_stranger_controls(body);
  }
  draw_flag(hero);
  equipment_.draw(hero, own() ? game.CONFIG.things : card_.things.value_or(Things{}), own());
  draw_figure();

  const LevelProgress progress = level_progress(game.REFERENCE.levels, card_.exp.value_or(0), card_.level.value_or(0));
  const std::string level = own() ? std::to_string(progress.level) : statistic_text(card_.level, false);
  info_.build(body, card_, level);
  info_ground->to_back();
  add_frame({});
  tab_ = Tab::hero;
  // Comes last because it switches the info tab, its ground and the hero group, which must exist
  // by then. No sound, as nobody has pressed a tab.
  select(Tab::hero, false);
}

void svcPlayer::draw_tabs(const Pane& body) {
  const std::array<const char*, 2> keys{"hero", "info"};
  for (int i = 0; i < 2; ++i) {
    const double x = (i == 0 ? -1 : 1) * 190.0;
    GUI.tab_buttons[i] =
        body.image("interface/player/btn_green_light.png",
                   {.x = x, .y = -780, .width = 360, .height = 90, .name = fmt::format("tab_{}", keys[i])});
    GUI.tab_labels[i] = body.label(game.TEXTS("playerInfo.btn", keys[i]), {.x = x, .y = -782, .size = 38, .room = 320});
    press(GUI.tab_buttons[i], {.action =
                                   [this, i] {
                                     const Tab tab = i == 0 ? Tab::hero : Tab::info;
                                     // Pressing the open tab does nothing. The button's own sound
                                     // is empty because `select` plays it, and so only on a real
                                     // change.
                                     if (tab != tab_) select(tab, true);
                                   },
                               .sound = "",
                               .pressed_alpha = 1});
  }
}

void svcPlayer::select(Tab tab, bool with_sound) {
  tab_ = tab;
  if (with_sound) game.sound.play({.file = "ui/scroll.mp3"});
  for (int i = 0; i < 2; ++i) {
    // True when button and tab match: for the info tab, i = 1 gives false == false, which is true,
    // and i = 0 gives true == false.
    const bool on = (i == 0) == (tab == Tab::hero);
    GUI.tab_buttons[i]->set_picture(on ? "interface/player/btn_green_light.png"
                                       : "interface/parade/replace_units_upper_title.png");
    GUI.tab_labels[i]->set_text_color(on ? selected_label : white);
  }
  hero_->set_visible(tab == Tab::hero);
  if (const auto ground = body_.group->find("info_ground")) ground->set_visible(tab == Tab::info);
  info_.set_visible(tab == Tab::info);
  // Filled again at each visit, so a skin or nickname changed since the card was built is shown.
  // The name is taken from the title because that label is what a rename updates.
  if (tab == Tab::info) info_.renew(card_, skin(), GUI.title->text());
}

void svcPlayer::draw_own_controls(const Pane& body) {
  struct Button {
    const char* key;
    Action action;
  };
  const Button buttons[] = {
      {"rating", [this] { open_rating(); }},
      {"profile",
       [this] {
         game.SCENES.show(
             &svcCustomProfile::create,
             {.skin = game.CONFIG.user_info.profile.skin, .obj_name = GUI.title, .func = [this] { refresh(); }});
       }},
      {"settings", [this] { game.SCENES.show(&svcSettings::create); }},
      {"craft",
       [this] {
         close();
         open_forge(game);
       }},
  };
  for (int i = 0; i < 4; ++i) {
    const Pane button = body.part({.x = (i % 2 == 0 ? -1 : 1) * 230.0, .y = 690 + (i / 2) * 135.0});
    // Each leads on to another screen, so it wears the neutral face rather than the green that confirms.
    const auto face = button.image("interface/btn_blue.png",
                                   {.width = 420, .height = 118, .name = std::string("btn_") + buttons[i].key});
    button.label(game.TEXTS("playerInfo.btn", buttons[i].key), {.y = -2, .size = 40, .room = 360});
    press(face, {.action = buttons[i].action, .sound = "ui/click2.mp3"});
  }

  const Pane skills = hero_ ? Pane(game, hero_).part({.x = 400, .y = 250}) : body;
  GUI.skills = skills.image("interface/player/skill.png", {.width = 150, .height = 150, .name = "skills"});
  skills.label(game.TEXTS("playerInfo.btn.skill"), {.y = 108, .size = 30, .room = 200});
  // Stays empty until `refresh_free` has its reply. `draw_badge` clears the group and fills it
  // again, so repeated calls do not pile up, and with no free points it is left empty.
  GUI.badge = skills.group->add_group({.x = 55, .y = -55});
  press(GUI.skills, {.action = [this] { open_skills(game); }, .sound = "ui/click2.mp3"});
}

void svcPlayer::draw_badge(Amount free_points) {
  GUI.badge->clear();
  if (free_points <= 0) return;
  GUI.badge->add_image("interface/player/badge.png", {.width = 70, .height = 70});
  GUI.badge->add_text(signed_figure("+", std::to_string(free_points)), {.font = font_title, .size = 30},
                      {.name = "sp_free"});
}

void svcPlayer::draw_stranger_controls(const Pane& body) {
  body.label(game.TEXTS("playerInfo.stranger"), {.y = 745, .size = 40, .color = colors::gold, .room = 900});
  const Pane hero(game, hero_);
  const auto mail = hero.image("interface/mail/mails_new_letter_btn.png",
                               {.x = 400, .y = 250, .width = 150, .height = 150, .name = "mail"});
  press(mail, {.action = [this] { write_letter(); }, .sound = ""});
  // The paragraph's direction puts the label to the right of its number for a right-to-left reader.
  hero.label(game.TEXTS("obj_info_armies.level_title") + " " + statistic_text(card_.level, false),
             {.y = bar_y, .size = 44, .color = colors::gold, .room = 600});
}

void svcPlayer::draw_experience(const Pane& hero) {
  const Amount exp = card_.exp.value_or(0);
  const LevelProgress progress = level_progress(game.REFERENCE.levels, exp, card_.level.value_or(0));
  card_.level = progress.level;
  game.CONFIG.user_info.profile.exp = exp;

  const Pane bar = hero.part({.y = bar_y});
  bar.image("interface/player/progress_bar_exp.png", {.width = bar_width, .height = 96, .name = "exp_bar"});
  GUI.stripe_width = track_width;
  // Anchored at its left end, 320 left of the bar's middle, so widening it fills the track towards
  // the right.
  GUI.stripe = bar.image("interface/player/progress_stripe_exp.png",
                         {.x = -track_width / 2, .width = 0, .height = 34, .anchor = anchor::left});
  bar.label(std::to_string(progress.level), {.x = -bar_width / 2 + 38, .size = 36, .font = font_title});
  bar.label(progress.top ? "+" : std::to_string(progress.level + 1),
            {.x = bar_width / 2 - 38, .size = 36, .font = font_title});
  const std::string total = progress.span ? std::to_string(*progress.span) : "max";
  bar.label(
      progress.into ? fraction(std::to_string(*progress.into), total) : game.TEXTS("playerInfo.max_level") + total,
      {.size = 30, .room = track_width - 20});
  resize_stripe();
}

void svcPlayer::resize_stripe() {
  if (!own() || !GUI.stripe) return;
  const LevelProgress progress = level_progress(game.REFERENCE.levels, card_.exp.value_or(0), card_.level.value_or(0));
  if (!progress.span || *progress.span <= 0) return;
  // The cast keeps the division from being done in whole numbers: 250 of 1000 gives 0.25, a stripe
  // of 160 out of 640. The clamp holds the stripe inside its track, and the check above rules out
  // dividing by zero.
  const double share = std::clamp(static_cast<double>(progress.into.value_or(0)) / *progress.span, 0.0, 1.0);
  GUI.stripe->set_width(GUI.stripe_width * share);
}

void svcPlayer::draw_flag(const Pane& hero) {
  Id id = card_.alliance_id;
  std::string flag = card_.alliance_flag;
  std::string alias = card_.alliance_alias;
  // The own card may come without an alliance while the config knows one, and then the config's
  // flag and alias are drawn. A stranger without an alliance gets no flag.
  if (own() && id == 0) {
    const Alliance& alliance = game.CONFIG.alliance;
    if (alliance.id == 0) return;
    flag = alliance.flag;
    alias = alliance.alias;
    id = alliance.id;
  }
  if (id == 0 || flag == "0") return;
  // The flag is created in the group directly, so its x has to be mirrored by hand. The alias
  // below goes through the pane and is given the plain -400.
  const double x = hero.mirrored({.x = -400}).x;
  const auto drawn = game.flag.create({.gr = hero_, .hex = flag, .x = x, .y = 240, .width = 130});
  drawn->set_name("flag");
  if (!alias.empty()) hero.label("(" + alias + ")", {.x = -400, .y = 340, .size = 34, .color = colors::gold});
  // Tests the card's id and not the local one, because `open_alliance` uses the card's. A flag
  // taken from the config is therefore not pressable.
  if (card_.alliance_id > 0) press(drawn, {.action = [this] { open_alliance(); }, .sound = "", .pressed_alpha = 1});
}

void svcPlayer::draw_figure() {
  if (GUI.figure) GUI.figure->remove();
  const int worn = skin();
  const std::string picture = worn >= 0 ? fmt::format("skins/skin{}.png", worn) : std::string("skins/skin_no_data.png");
  GUI.figure = hero_->add_image(picture, {.y = -100, .fit_height = 0.65 * body_size.height, .name = "figure"});
  // The order matters: the figure goes behind the equipment first, then the ground goes behind the
  // figure. Swapped, the ground would cover the figure.
  GUI.figure->to_back();
  if (const auto ground = hero_->find("hero_ground")) ground->to_back();
}

void svcPlayer::open_rating() {
  game.SCENES.get<svcLoader>().mini_load_show();
  // Ends the chain at the first request that did not succeed and takes the loader away, as the
  // last step does on success. The toast appears only when the reply is not `ok`; otherwise the
  // card just stays open.
  const auto stop = [this](const Reply& reply) {
    game.SCENES.get<svcLoader>().mini_load_hide();
    if (!reply.ok()) toast_failure(game, reply);
  };
  game.api.cgi_perform(game.cgi.users.get_damage_statistic, [this, stop](const Reply& damage) {
    if (!damage.succeeded()) return stop(damage);
    game.api.cgi_perform(game.cgi.users.get_castle_statistic, [this, stop](const Reply& castle) {
      if (!castle.succeeded()) return stop(castle);
      game.api.cgi_perform(game.cgi.raitings.get_clan_power, [this, stop](const Reply& clan_power) {
        if (!clan_power.succeeded()) return stop(clan_power);
        // The leaderboards fetch their own lists; these three only tell that the server is ready to rank.
        close();
        game.SCENES.get<svcLoader>().mini_load_hide();
        game.SCENES.show<svcRaitingPlayer>();
      });
    });
  });
}

void svcPlayer::open_alliance() { open_alliance_by_id(game, card_.alliance_id, CardRank::none); }

void svcPlayer::write_letter() {
  auto request = game.cgi.mails.get_dialog;
  request.body["ido"] = card_.userId;
  // Put together before the request goes out, so the chat opens with the player the letter was
  // meant for even if `card_` changes during the wait.
  const LetterTo partner{
      .ido = card_.userId, .skin = std::max(skin(), 0), .nickname = nickname(), .alias = card_.alliance_alias};
  game.api.cgi_perform(request, [this, partner](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply);
    // A refusal still opens the chat, only without a dialog to show. Just a reply that is not `ok`
    // stops here with a toast.
    const bool refused = reply.get<int>("success") == 0;
    open_private_chat(game, partner, refused ? std::nullopt : std::optional(reply));
  });
}

void svcPlayer::leave() { close(); }

// `draw_figure` and `resize_stripe` test these handles to see whether there is something to work
// on, so they must not outlive the nodes of this opening.
void svcPlayer::hide() {
  game.engine.scheduler.cancel_tweens("tr_player");
  GUI = {};
  hero_ = {};
}

}  // namespace brisolt
