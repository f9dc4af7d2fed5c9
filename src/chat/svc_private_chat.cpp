/*
 * Shows one private dialog and keeps it in step with the server. Opening resets the state, builds
 * the header, list and field, draws the dialog that was passed in and then asks the server for a
 * newer one. That answer and the answer to a sent message both end in the same merge, which skips
 * what is already held, keeps time order and redraws the bubbles when something was added. One
 * window object serves one partner after another, so replies are checked against the partner they
 * were asked for.
 */
#include "chat/svc_private_chat.h"

#include <cmath>

#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "chat/rules/chat_rules.h"
#include "chat/svc_list_chats.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_input.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr std::size_t longest_message = 1000;

struct Look {
  Color fill;
  Color border;
};
constexpr Look mine_look{rgb(0xe4be9f), rgb(0xd6a67f)};
constexpr Look theirs_look{rgb(0xffe9a8), rgb(0xddc273)};

}  // namespace

// Up to 86,400 seconds ago gives a clock time, so 3,600 does, while 86,401 goes to the worded age.
// The clock takes milliseconds, and the offset is the one in force at the message's own time, not
// now.
std::string svcPrivateChat::GetTime(const Game& game, Seconds time) {
  const Seconds ago = game.now() - time;
  if (ago <= 86'400) return clock_time(time * 1000, game.engine.clock.utc_offset(time));
  const Age age = age_of(ago);
  const std::string words = game.TEXTS("msg_time", age.key);
  return age.number ? fmt::format("{} {}", *age.number, words) : words;
}

// The partner's id outlives closing, so the id alone would still match a dialog no longer on
// screen.
bool svcPrivateChat::CompareID(Id partner) const { return showed() && partner == ido; }

// What the last partner left must go before anything is merged: a time still in the set would make
// a new message look like one already held.
void svcPrivateChat::show(const Params& params) {
  ido = params.ido;
  Dialogs.clear();
  array.clear();
  group = {};

  GR->add_image("interface/mail/dialog_background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double header = SAFE_Y + _H * 0.17;
  std::string avatar = game.AVATARS.picture_of("", params.skin);
  // A photo wins over the skin picture only when its file is at hand. Otherwise the skin picture
  // stays for this opening, as the header is drawn once.
  if (params.dialogs) {
    if (const auto photo = params.dialogs->get<std::string>("avatar"); photo && !photo->empty()) {
      if (const auto file = game.avatarMANAGER.photo(*photo + ".jpg")) {
        avatar = *file;
      } else {
        game.AVATARS.addNewFromImage(*photo + ".jpg");
      }
    }
  }
  const bool persian = game.TEXTS.language() == Language::far;
  // Mirrors the header: with a width of 1000 the avatar stands 360 left of the centre, or 360
  // right of it when the side is -1.
  const double side = persian ? -1 : 1;
  GR->add_image(avatar,
                {.x = centerX - side * _W * 0.36, .y = header, .fit_width = _H * 0.08, .fit_height = _H * 0.08});
  const std::string nickname = utf8::encode(utf8::decode(params.nickname));
  // An alias of "0" counts as none, so no "(0)" is put before the name.
  const std::string name = params.alias && *params.alias != "0"
                               ? fmt::format("({}) {}", utf8::encode(utf8::decode(*params.alias)), nickname)
                               : nickname;
  GR->add_text(name, {.font = font_title, .size = _H * 0.03, .color = rgb(0x4a2c14)},
               {.x = centerX - side * _W * 0.28, .y = header, .anchor = persian ? anchor::right : anchor::left})
      ->shrink_to_fit({.width = _W * 0.6});
  GR->add_line({{SAFE_X + _W * 0.04, header + _H * 0.05}, {SAFE_X + _W * 0.96, header + _H * 0.05}}, rgb(0x8c6428), 2);

  list_top_ = header + _H * 0.06;
  const double field_height = _H * 0.06;
  const double field_y = SAFE_Y + _H - field_height / 2 - _H * 0.015;
  // The list fills what is left between header and field. With a height of 1000 and no safe offset
  // it starts at 230 and is 685 high, which ends it at 915, 10 above the field's box.
  scroll = game.scrollView.create({.gr = GR,
                                   .width = _W,
                                   .height = field_y - field_height / 2 - list_top_ - _H * 0.01,
                                   .left = SAFE_X,
                                   .top = list_top_,
                                   .friction = 0.6});
  GR->add_rect({_W * 0.94, field_height},
               {.fill = rgb(0xefefef), .stroke = rgb(0x454545), .stroke_width = 3, .corner_radius = _H * 0.01},
               {.x = centerX, .y = field_y});
  game.INPUT_TEXT.remove("private_chat");
  text_field = game.INPUT_TEXT.create({.id = "private_chat",
                                       .gr = GR,
                                       .text = "",
                                       .x = centerX,
                                       .y = field_y,
                                       .width = _W * 0.88,
                                       .height = field_height * 0.8,
                                       .align = Align::left,
                                       .size = _H * 0.022,
                                       .color = white,
                                       .color2 = rgb(0x232323),
                                       .min_symbols = 1,
                                       .max_symbols = longest_message,
                                       .event_ended = [this] { send(); }});
  add_frame({.title = game.TEXTS("chat.conversation"), .sep = SAFE_Y + _H * 0.12});

  // Needs the scroll view built above, since merging draws into it. The fetch that follows may
  // repeat these messages; only the new ones are added.
  if (params.dialogs) AddDialogs(*params.dialogs, true);
  UpdateMsgFromServer();
}

void svcPrivateChat::hide() {
  game.engine.input.release_focus();
  game.INPUT_TEXT.remove("private_chat");
  if (game.SCENES.closing_all()) return;  // A logout: nothing more is asked of the server.
  auto& list = game.SCENES.get<svcListChats>();
  game.api.update_dialogs({.success = [&list] { list.UpdateListChats(); }});
}

void svcPrivateChat::send() {
  const std::string text = text_field->text();
  if (utf8::length(text) < 1) return;
  text_field->set_text("");
  Request request = game.cgi.mails.send_mail;
  request.body["text"] = text;
  request.body["ido"] = ido;
  // Remembers the opening and the partner, because the reply can come after the window was closed
  // or opened for someone else. A failed request is reported even then; anything else out of date
  // is dropped silently.
  game.api.cgi_perform(request, [this, opening = opening(), partner = ido](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply);
    if (reply.get<int>("success") == 0 || !opening.alive() || partner != ido) return;
    // The sent line gets its bubble from the reply, with the server's time, and not from the typed
    // text.
    AddDialogs(reply, false);
  });
}

void svcPrivateChat::UpdateMsgFromServer() {
  if (!showed()) return;
  Request request = game.cgi.mails.get_dialog;
  request.body["ido"] = ido;
  game.api.cgi_perform(request, [this, opening = opening(), partner = ido](const Reply& reply) {
    if (!reply.ok() || reply.get<int>("success") == 0 || !opening.alive() || partner != ido) return;
    AddDialogs(reply, false);
  });
}

// Merges a reply into the held messages. The time in seconds is a message's identity, so a whole
// dialog can be passed in again and again, and without news nothing is redrawn.
void svcPrivateChat::AddDialogs(const Reply& record, bool noscroll) {
  if (!record.succeeded()) return;
  Table<Seconds, std::string> texts;
  Table<Seconds, Id> who;
  record.read("mails", texts);
  record.read("who", who);
  bool added = false;
  for (const auto& [time, text] : texts) {
    if (!Dialogs.insert(time).second) continue;
    const auto sender = who.find(time);
    Entry entry{
        .time = time, .msg = utf8::encode(utf8::decode(text)), .mine = sender == who.end() || sender->second != ido};
    // Inserting before the first later entry keeps the array ascending: with 10 and 30 held, 20
    // goes before 30, and 40 goes to the end.
    const auto later =
        std::find_if(array.begin(), array.end(), [&time = time](const Entry& each) { return each.time > time; });
    array.insert(later, std::move(entry));
    added = true;
  }
  if (added) ReDrawDialogs(noscroll);
}

// Rebuilds every bubble from the array, which must already be in time order. The flag does not
// stop the scrolling; it only chooses the value handed to the scroll at the end.
void svcPrivateChat::ReDrawDialogs(bool noscroll) {
  group->remove();
  group = scroll->content()->add_group({.y = _H * 0.05});
  double y = 0;
  for (const Entry& entry : array) {
    const double side = entry.mine ? 1 : -1;
    // With a width of 1000 own bubbles have their outer edge at 900 and the partner's at 100; both
    // grow towards the middle.
    const double x = _W / 2 + side * _W * 0.4;
    group->add_text(GetTime(game, entry.time), {.font = font, .size = _H * 0.018, .color = rgb(0x444444)},
                    {.x = x, .y = y, .anchor = entry.mine ? anchor::bottom_right : anchor::bottom_left});
    TextStyle style{.font = font,
                    .size = _H * 0.022,
                    .color = black,
                    .align = holds_right_to_left(entry.msg) ? Align::right : Align::left};
    // The text is made first because the bubble's size is taken from it. The bubble then lands on
    // top, so the text has to be brought to the front again and moved to the bubble's centre.
    auto text = group->add_text(in_own_direction(entry.msg, game.TEXTS.language() == Language::far), style);
    if (text->text_size().width > _W * 0.6) {
      style.width = _W * 0.6;
      text->set_style(style);
      // The box shrinks to the longest line, so that either alignment keeps the text inside the bubble.
      style.width = std::ceil(text->text_size().width) + 2;
      text->set_style(style);
    }
    const Size inner = text->text_size();
    const Size bubble{inner.width + _W * 0.06, inner.height + _W * 0.04};
    const Look look = entry.mine ? mine_look : theirs_look;
    group->add_rect(bubble,
                    {.fill = look.fill, .stroke = look.border, .stroke_width = _W * 0.004, .corner_radius = _H * 0.012},
                    {.x = x, .y = y + _H * 0.004, .anchor = entry.mine ? anchor::top_right : anchor::top_left});
    text->to_front();
    text->place({.x = x - side * (bubble.width / 2), .y = y + _H * 0.004 + bubble.height / 2});
    // Leaves room for the next label, which sits above its own y. With a height of 1000 a bubble
    // of 60 moves y on by 115.
    y += bubble.height + _H * 0.035 + _H * 0.02;
  }
  group->add_rect({1, _H * 0.07}, {.fill = transparent}, {.y = y, .anchor = anchor::top_left});
  const double height = y + _H * 0.07;
  // The extra 0.05 makes up for the group's own offset from the top of the content. A dialog
  // shorter than the view is not scrolled and stays at the top.
  scroll->set_scroll_size({scroll->width(), height + _H * 0.05});
  if (height + _H * 0.05 > scroll->height()) scroll->scroll_to_end(noscroll ? 1 : 200);
}

}  // namespace brisolt
