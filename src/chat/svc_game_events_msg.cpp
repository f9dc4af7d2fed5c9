/*
 * Shows the reward letters as a scrolling list and lets the player take one reward, take all of
 * them or clear the list. show() builds the fixed parts first, then GetContentScroll() fills the
 * scroll from a parsed reply; the replies to take_all() and clear() go through the same path and
 * redraw everything. Taking a single reward changes only its own panel, which taken() finds in
 * drawn_ by the letter's id. Replies can arrive after the window has closed, so each request keeps
 * the opening it was sent from, and the window's nodes are touched only while that opening is
 * alive.
 */
#include "chat/svc_game_events_msg.h"

#include "chat/svc_mails.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color event_color = rgb(0x00269e);
constexpr Color number_color = rgb(0x6a0000);
constexpr Color reward_color = rgb(0x004b00);
constexpr Color obtained_color = rgb(0x682300);
constexpr Color take_color = rgb(0x052e0e);
constexpr Color take_pressed_color = rgb(0x444444);
constexpr Color take_released_color = rgb(0x022300);

constexpr const char* take_face = "interface/new_message/message_box_btn.png";
constexpr const char* take_face_hit = "interface/new_message/message_box_btn_hit.png";

}  // namespace

// Rows that do not read as a letter are dropped without a message; the others keep the order of
// the reply.
std::vector<RewardMail> svcGameEventsMsg::mails_of(const Json& reply) {
  std::vector<RewardMail> mails;
  for (const Json& row : reply["sysmails"]["mails"].elements()) {
    RewardMail mail;
    if (read(row, mail)) mails.push_back(std::move(mail));
  }
  return mails;
}

void svcGameEventsMsg::show(const Params& params) {
  GR->add_image("interface/mail/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double top = SAFE_Y + _H * 0.12;
  const double list_height = _H * 0.81;
  GUI.scroll = game.scrollView.create(
      {.gr = GR, .width = _W, .height = list_height, .left = SAFE_X, .top = top, .friction = 0.6});
  // GetContentScroll() removes the group it finds here, so the handle starts empty with each new
  // scroll.
  GUI.content = {};

  const double line_y = top + list_height + _H * 0.004;
  GR->add_rect({_W * 0.94, _H * 0.003}, {.fill = rgb(0x5a4030)}, {.x = centerX, .y = line_y})->set_hit_testable(false);
  const bool persian = game.TEXTS.language() == Language::far;
  const double side = persian ? -1 : 1;
  const double buttons_y = (line_y + SAFE_Y + _H) / 2;
  // The list ends at 0.93 _H below SAFE_Y and the line lies at 0.934, which leaves 0.066 _H for
  // the buttons. Less a margin of 0.01 that is 0.056, so the 0.055 limit applies; a taller list
  // would make the second term win and shrink the buttons.
  const double button_height = std::min(_H * 0.055, SAFE_Y + _H - line_y - _H * 0.01);
  GUI.take_all = GR->add_image("interface/mail/btn_take.png", {.x = centerX - side * _W * 0.25,
                                                               .y = buttons_y,
                                                               .fit_width = _W * 0.42,
                                                               .fit_height = button_height,
                                                               .name = "take_all"});
  GUI.take_all_text =
      GR->add_text(game.TEXTS("mails.take_all"), {.font = font, .size = _H * 0.022, .color = button_ink},
                   {.x = GUI.take_all->x(), .y = buttons_y});
  GUI.take_all_text->shrink_to_fit({.width = GUI.take_all->shown_width() * 0.85});
  GUI.take_all_text->set_hit_testable(false);
  // The counter in CONFIG decides this, not the letters of the reply. Button and caption are
  // separate nodes and have to be shown and hidden together.
  const bool rewards_wait = game.CONFIG.indicator.mail_reward > 0;
  GUI.take_all->set_visible(rewards_wait);
  GUI.take_all_text->set_visible(rewards_wait);
  press(GUI.take_all, [this] { take_all(); });

  GUI.remove = GR->add_image("interface/mail/delete_dialog.png", {.x = centerX + side * _W * 0.36,
                                                                  .y = buttons_y,
                                                                  .fit_width = button_height,
                                                                  .fit_height = button_height,
                                                                  .name = "clear"});
  on_touch_down(GUI.remove, [this] {
    if (order_click.free()) clear();
  });

  add_frame({.title = game.TEXTS("mails.reward"), .sep = top});
  // This comes last because GetContentScroll() needs GUI.scroll. It also returns at once unless
  // showed() is already true.
  GetContentScroll(mails_of(params.response.json));
}

// Drops the handles of the closed window. taking_ is left alone, so a letter whose request is
// still running keeps its button disabled when the window is opened again.
void svcGameEventsMsg::hide() {
  game.engine.input.release_focus();
  GUI = {};
  drawn_.clear();
}

// Replaces the whole list and scrolls back to the top. drawn_ is keyed by letter id, so ids have
// to be unique within one list.
void svcGameEventsMsg::GetContentScroll(const std::vector<RewardMail>& mails) {
  if (!showed()) return;
  if (GUI.content) GUI.content->remove();
  GUI.content = GUI.scroll->content()->add_group();
  mails_ = mails;
  drawn_.clear();
  const double height = _H * 0.15;
  double y = _H * 0.03;
  for (const RewardMail& mail : mails_) {
    draw_mail(mail, y, height);
    // Panels are 0.15 _H high with a gap of 0.025. The first starts at 0.03 and the second at
    // 0.205; after two letters y is 0.38 and the scroll height 0.40.
    y += height + _H * 0.025;
  }
  // The spacer under the last panel.
  GUI.content->add_rect({1, _H * 0.02}, {.fill = transparent}, {.x = _W / 2, .y = y})->set_hit_testable(false);
  GUI.scroll->set_scroll_size({GUI.scroll->width(), y + _H * 0.02});
  GUI.scroll->scroll_to({0, 0});
}

// Writes a black label and a coloured value one after the other, from the right end for Persian.
// Together they take at most 0.6 of the panel's width, which keeps them clear of the picture or
// button at the other end.
void svcGameEventsMsg::add_line(const Handle<Group>& panel, double y, const std::string& plain,
                                const std::string& value, Color value_color) {
  const bool persian = game.TEXTS.language() == Language::far;
  const double side = persian ? -1 : 1;
  const double width = panel->width();
  const double size = _H * 0.021;
  const Point start = persian ? anchor::right : anchor::left;
  const auto first = panel->add_text(plain, {.font = font, .size = size, .color = black},
                                     {.x = -side * width * 0.45, .y = y, .anchor = start});
  first->shrink_to_fit({.width = width * 0.4});
  // The label has to be shrunk before this, since its shown width places the value and sets what
  // is left for it: a label of 0.25 leaves 0.35.
  const auto second = panel->add_text(value, {.font = font_dig, .size = size * 1.05, .color = value_color},
                                      {.x = first->x() + side * first->shown_width(), .y = y, .anchor = start});
  second->shrink_to_fit({.width = width * 0.6 - first->shown_width()});
  first->set_hit_testable(false);
  second->set_hit_testable(false);
}

void svcGameEventsMsg::draw_mail(const RewardMail& mail, double y, double height) {
  const bool persian = game.TEXTS.language() == Language::far;
  const double side = persian ? -1 : 1;
  const double width = _W * 0.9;
  Drawn& drawn = drawn_[mail.id];
  drawn.panel = GUI.content->add_group({.x = _W / 2, .y = y + height / 2, .name = fmt::format("mail_{}", mail.id)});
  drawn.panel->add_image(is_clan_mail(mail.message) ? "interface/mail/fiol_bar.jpg" : "interface/mail/dialog_bar.jpg",
                         {.width = width, .height = height});
  drawn.panel->add_rect({width, height}, {.fill = transparent, .stroke = black, .stroke_width = 2})
      ->set_hit_testable(false);

  const RewardMailKey key = parse_reward_mail_key(mail.message);
  const auto text = [this](const char* name) { return game.TEXTS("mails_reward", name); };
  const std::string kind = key.kind == RewardMailKey::Kind::clan ? text("clan") : text("personal");
  // An achievement letter carries its tournament in tourName, any other in the key itself. A
  // tournament without a text gets the tour_none one.
  const std::string tournament = key.achievement ? mail.tourName : key.name;
  const std::string event =
      game.TEXTS.find("tournament_name", tournament).value_or(game.TEXTS("tournament_name.tour_none"));
  std::string plain_one;
  if (key.achievement) {
    plain_one = text("personal_achive") + " ";
  } else {
    // Persian puts the word for the event before the kind, the other languages after it.
    plain_one = persian ? text("msg_event") + " " + kind + " " : kind + " " + text("msg_event") + " ";
  }
  add_line(drawn.panel, -height * 0.3, plain_one, " " + event + " ", event_color);

  const std::string headline = key.final ? text("winner") : text("achive");
  // The blank falls between the two parts in either direction.
  const std::string plain_two = headline + " ";
  const std::string measure = key.final ? text("place") : text("lvl");
  const std::string number = key.number ? std::to_string(*key.number) : "";
  // With the number 3, a final result reads "place 3", or "3 place" in Persian; a level is "lvl 3"
  // in both. Without a number the value stays blank.
  const std::string value_two =
      number.empty() ? "" : (persian && key.final ? number + " " + measure : measure + " " + number);
  add_line(drawn.panel, -height * 0.08, plain_two, value_two, number_color);

  drawn.rewards = drawn.panel->add_group({.y = height * 0.24});
  // x runs along the line from its starting end. The count begins 1.1 icons in, and the next
  // resource follows 0.2 icons after the count's end. A resource missing from the letter takes no
  // space.
  double x = -side * width * 0.45;
  for (const char* resource : {"gold", "ruby"}) {
    const auto amount = mail.rss_map.get(resource);
    if (!amount) continue;
    const double icon = height * 0.3;
    const auto picture = drawn.rewards->add_image(fmt::format("raw/{}.png", resource),
                                                  {.x = x + side * icon / 2, .fit_width = icon, .fit_height = icon});
    picture->set_hit_testable(false);
    const auto count =
        drawn.rewards->add_text(persian_signs_after({"x", ci_norm(*amount)}, game.right_to_left()),
                                {.font = font_dig, .size = _H * 0.022, .color = reward_color},
                                {.x = x + side * icon * 1.1, .anchor = persian ? anchor::right : anchor::left});
    count->set_hit_testable(false);
    x += side * (icon * 1.3 + count->shown_width());
  }

  const double right = side * width * 0.34;
  // The right end holds one of three things: the achievement's picture, the word for a reward
  // already obtained, or the button. An achievement letter therefore has no button, whatever its
  // `taken` says.
  if (key.achievement) {
    for (const auto& [achievement, value] : mail.ach_map) {
      if (const std::string* name = game.CONFIG.achievements.get(achievement)) {
        drawn.panel
            ->add_image(fmt::format("interface/achievements/{}_top.png", *name),
                        {.x = right, .fit_width = height * 0.8, .fit_height = height * 0.8})
            ->set_hit_testable(false);
      }
      // Only the first entry of ach_map is considered, even when CONFIG has no name for it and no
      // picture is drawn.
      break;
    }
  } else if (mail.taken) {
    drawn.panel
        ->add_text(game.TEXTS("dailyReward.obtained"),
                   {.font = font_title, .size = _H * 0.024, .color = obtained_color}, {.x = right})
        ->set_hit_testable(false);
  } else {
    drawn.button = drawn.panel->add_image(
        take_face,
        {.x = right, .width = width * 0.27, .height = height * 0.38, .name = fmt::format("take_{}", mail.id)});
    drawn.button_text = drawn.panel->add_text(
        game.TEXTS("dailyReward.obtain"), {.font = font_title, .size = _H * 0.022, .color = take_color}, {.x = right});
    drawn.button_text->shrink_to_fit({.width = width * 0.24});
    drawn.button_text->set_hit_testable(false);
    const std::int64_t id = mail.id;
    // The action keeps its own copy of the letter, since mails_ is replaced whenever the list is
    // redrawn. The button is disabled while a request for this id is running.
    press(drawn.button, {.action = [this, mail] { take(mail); },
                         .enabled = [this, id] { return !taking_[id].alive(); },
                         .pressed_alpha = 1,
                         .on_look =
                             [this, id](bool pressed) {
                               // The nodes are looked up at each change of look instead of being
                               // captured: taken() empties the button handle, and from then on
                               // there is nothing to recolour.
                               const Drawn& look = drawn_[id];
                               if (!look.button) return;
                               look.button->set_picture(pressed ? take_face_hit : take_face);
                               look.button_text->set_color(pressed ? take_pressed_color : take_released_color);
                             }});
  }
}

// Asks for one reward. The reply callback owns `busy`, and taking_ keeps a Lifetime on it, which
// is what the button's enabled check asks.
void svcGameEventsMsg::take(const RewardMail& mail) {
  const auto busy = std::make_shared<int>();
  taking_[mail.id] = Lifetime(busy);
  Request request = game.cgi.mails.get_reward;
  request.body["ido"] = mail.id;
  game.api.cgi_perform(request, [this, busy, id = mail.id, opening = opening()](const Reply& reply) {
    // Erased before the result is looked at, so that the button works again after a failed
    // request.
    taking_.erase(id);
    if (!reply.succeeded()) return;
    // Only the panel depends on the window. The resources and the down panel are brought up to
    // date even if the player has left.
    if (opening.alive()) taken(id);
    game.sockets.server->update_rss();
    game.SCENES.get<svcDownPanel>().check_read_reward();
  });
}

// Turns the panel of a letter from waiting to obtained without redrawing the list, so the scroll
// position stays.
void svcGameEventsMsg::taken(std::int64_t id) {
  const auto found = drawn_.find(id);
  // take_all() or clear() may have redrawn the list during the same opening, so the letter can be
  // gone or already drawn without a button.
  if (found == drawn_.end() || !found->second.button) return;
  Drawn& drawn = found->second;
  for (RewardMail& mail : mails_) mail.taken = mail.taken || mail.id == id;

  // A copy of the reward rises out of the panel and fades.
  const double height = drawn.panel->height();
  // The copy hangs on the content group and not on the panel, so its y is the panel's plus that of
  // the rewards inside it. It rises by one panel height and then removes itself.
  const auto rising = GUI.content->add_group(
      {.x = drawn.panel->x(), .y = drawn.panel->y() + drawn.rewards->y(), .name = "reward_rising"});
  for (const Handle<>& piece : drawn.rewards->children()) {
    if (const auto picture = piece.as<Image>()) {
      rising->add_image(picture->picture(), {.x = picture->x(), .scale = picture->scale()})->set_hit_testable(false);
    } else if (const auto label = piece.as<Text>()) {
      rising->add_text(label->text(), label->style(), {.x = label->x(), .anchor = label->anchor()})
          ->set_hit_testable(false);
    }
  }
  rising->tween(
      {.time = rise_time, .y = rising->y() - height, .alpha = 0, .on_complete = [rising] { rising->remove(); }});

  // The position is read before the button goes, as the new caption takes its place. Emptying both
  // handles tells on_look and a repeated call that no button is left.
  const double x = drawn.button->x();
  drawn.button->remove();
  drawn.button_text->remove();
  drawn.button = {};
  drawn.button_text = {};
  drawn.panel
      ->add_text(game.TEXTS("dailyReward.obtained"), {.font = font_title, .size = _H * 0.024, .color = obtained_color},
                 {.x = x})
      ->set_hit_testable(false);
}

// Takes every waiting reward with one request. The callback holds the flag, so further taps do
// nothing until the reply has been dealt with.
void svcGameEventsMsg::take_all() {
  if (!take_all_flag.free()) return;
  game.api.cgi_perform(game.cgi.mails.get_reward_all,
                       [this, held = take_all_flag.hold(), opening = opening()](const Reply& reply) {
                         if (!reply.ok()) return toast_failure(game, reply);
                         // Only an explicit 0 counts as a refusal; a reply without `success` goes
                         // on.
                         if (reply.get<int>("success") == 0) return toast_error(game, "error_get_reward_all");
                         game.SCENES.get<svcDownPanel>().check_read_reward();
                         if (auto& hub = game.SCENES.get<svcMails>(); hub.showed()) hub.refresh();
                         if (const auto resources = reply.get<Resources>("resources"))
                           game.SCENES.get<svcRes>().update(*resources);
                         // Both reads run before the test. Joined directly with ||, a successful
                         // read of the artefacts would skip the items.
                         const bool artefacts = reply.read("artifact", game.CONFIG.items.artifact);
                         const bool items = reply.read("items", game.CONFIG.items.items);
                         if (artefacts || items) game.DATA.save();
                         // Everything above belongs to the player's state and applies even when
                         // the window is closed. Below this line GUI is used, whose handles hide()
                         // has emptied.
                         if (!opening.alive()) return;
                         GUI.take_all->set_visible(false);
                         GUI.take_all_text->set_visible(false);
                         GetContentScroll(mails_of(reply.json));
                       });
}

// Deletes letters on the server and draws the list that the reply returns. The flag is held as in
// take_all(), but a failure ends here without a toast.
void svcGameEventsMsg::clear() {
  if (!clear_flag.free()) return;
  game.api.cgi_perform(game.cgi.mails.delete_reward,
                       [this, held = clear_flag.hold(), opening = opening()](const Reply& reply) {
                         if (!reply.succeeded()) return;
                         if (opening.alive()) GetContentScroll(mails_of(reply.json));
                         game.SCENES.get<svcDownPanel>().check_read_reward();
                         if (auto& hub = game.SCENES.get<svcMails>(); hub.showed()) hub.refresh();
                       });
}

}  // namespace brisolt
