/*
 * Gathers the columns of `prm_dialogs` into rows, sorts them newest first and draws a block for
 * each. `CreateListMessage` does this from scratch when the screen opens and again after a delete,
 * so no block is patched in place. A tap on a block asks the server for the dialog and opens the
 * private chat with the reply; the delete button sends the dialog's id, and the columns in the
 * reply go into the shared config before the rebuild. Both kinds of tap pass through `on_row`,
 * which keeps one lock for the whole list.
 */
#include "chat/svc_list_chats.h"

#include <algorithm>
#include <map>

#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "chat/rules/chat_rules.h"
#include "chat/svc_mails.h"
#include "chat/svc_private_chat.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr double finger_slop = 5;  ///< Points that a finger may stray before the list takes the drag over.

/// An alliance tag of "0", or none, stands for no alliance.
bool has_alliance(const std::string& alias) { return !alias.empty() && alias != "0"; }

}  // namespace

// An age with a number puts it before the words, so 5 gives "5" and then the text of its key; an
// age without one shows the words alone.
std::string svcListChats::GetTimeMsg(const Game& game, Seconds time) {
  const Age age = age_of(game.now() - time);
  const std::string words = game.TEXTS("msg_time", age.key);
  return age.number ? fmt::format("{} {}", *age.number, words) : words;
}

// The scroll view must exist before `CreateListMessage`, which draws into its content and reads
// its height. With its top 0.13 of `_H` below `SAFE_Y`, the list is 0.85 of `_H` high.
void svcListChats::show() {
  GR->add_image("interface/mail/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double top = SAFE_Y + _H * 0.13;
  scroll = game.scrollView.create(
      {.gr = GR, .width = _W, .height = SAFE_Y + _H - top - _H * 0.02, .left = SAFE_X, .top = top, .friction = 0.6});
  CreateListMessage();
  add_frame({.title = game.TEXTS("mails.dialogs"), .sep = SAFE_Y + _H * 0.12});
}

void svcListChats::hide() {
  // A delete here replaces the columns from which the hub sums its unread count, so an open hub
  // counts again.
  if (auto& hub = game.SCENES.get<svcMails>(); hub.showed()) hub.refresh();
}

void svcListChats::UpdateListChats() {
  // The reply to a delete can come after the list has closed; the new columns are then kept, but
  // nothing is drawn.
  if (showed()) CreateListMessage();
}

void svcListChats::CreateListMessage() {
  chats_group->remove();
  chats_group = scroll->content()->add_group();

  const Dialogs& dialogs = game.CONFIG.prm_dialogs;
  // An id found in just one column still gets a row. The columns that lack it leave their
  // defaults, so a dialog without a time counts as 0 and sinks below the dated ones.
  std::map<Id, Row> by_id;
  const auto row_of = [&](Id id) -> Row& {
    Row& row = by_id[id];
    row.id = id;
    return row;
  };
  for (const auto& [id, value] : dialogs.unread) row_of(id).unread = value;
  for (const auto& [id, value] : dialogs.time) row_of(id).time = value;
  for (const auto& [id, value] : dialogs.nickname) row_of(id).nickname = value;
  for (const auto& [id, value] : dialogs.skin) row_of(id).skin = value;
  for (const auto& [id, value] : dialogs.mails) row_of(id).mails = value;
  for (const auto& [id, value] : dialogs.who) row_of(id).who = value;
  for (const auto& [id, value] : dialogs.alias) row_of(id).alias = value;
  for (const auto& [id, value] : dialogs.avatars) row_of(id).avatars = value;

  std::vector<Row> rows;
  rows.reserve(by_id.size());
  for (auto& [id, row] : by_id) rows.push_back(std::move(row));
  // The map hands the rows over by rising id and the sort is stable, so equal times keep that
  // order: ids 3, 7 and 9 with times 50, 50 and 90 come out as 9, 3, 7.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.time > b.time; });

  if (rows.empty()) {
    chats_group->add_text(
        game.TEXTS("chat.no_dialogs"),
        {.font = font, .size = _H * 0.026, .color = rgb(0x767676), .width = _W * 0.8, .align = Align::center},
        {.x = _W / 2, .y = scroll->height() / 2 - _H * 0.05});
    return;
  }
  // `y` is the top of the next block. A block is 0.092 of `_H` high and the step is 0.102, which
  // leaves a gap of 0.01; after three rows `y` is 0.316 of `_H`, and that becomes the height to
  // scroll.
  double y = _H * 0.01;
  for (const Row& row : rows) {
    CreateBlockChat(row, y);
    y += _H * 0.102;
  }
  scroll->set_scroll_size({scroll->width(), y});
}

std::string svcListChats::avatar_of(const Row& row) const {
  // A photo that is not on hand is passed to `addNewFromImage` by its file name, and this draw
  // falls back to the skin's picture. Only a later rebuild can show the photo.
  if (!row.avatars.empty()) {
    const std::string file = row.avatars + ".jpg";
    if (const auto photo = game.avatarMANAGER.photo(file)) return *photo;
    game.AVATARS.addNewFromImage(file);
  }
  return game.AVATARS.picture_of("", row.skin);
}

void svcListChats::on_row(const Handle<>& node, std::function<void()> action, bool greys) {
  on_press(game, node,
           {.action =
                [this, action = std::move(action)] {
                  action();
                  // The timer does nothing when it ends: that it runs is the lock. Rows and delete
                  // buttons share it, so after a tap at 0 ms another at 2900 ms is ignored
                  // wherever it lands.
                  touchEnable = game.session.after(tap_lock_time, [] {});
                },
            .enabled = [this] { return order_click.free() && !touchEnable.running(); },
            .sound = "",
            .pressed_alpha = greys ? 1 : 0.5,
            .on_look =
                [node, greys](bool pressed) {
                  if (greys) node->set_filter(pressed ? Filter{filter::Saturation{0}} : Filter{});
                },
            .slop = finger_slop / _H});
}

void svcListChats::CreateBlockChat(const Row& row, double y) {
  const bool persian = game.TEXTS.language() == Language::far;
  const double width = _W * 0.88;
  const double height = _H * 0.092;
  const auto block =
      chats_group->add_group({.x = _W / 2, .y = y + height / 2, .name = fmt::format("dialog_{}", row.id)});
  const auto bar =
      block->add_image(row.unread > 0 ? "interface/mail/dialog_bar_blue.jpg" : "interface/mail/dialog_bar.jpg",
                       {.width = width, .height = height});
  block->add_rect({width, height}, {.fill = transparent, .stroke = black, .stroke_width = 2})->set_hit_testable(false);
  // The row is copied into the action, because the vector it comes from is gone once
  // `CreateListMessage` returns.
  on_row(bar, [this, row] { open_dialog_with(row); });

  // Positions count from the block's centre. `left` is the edge where reading starts, at minus
  // half the width, or at plus half in Persian; offsets multiplied by `side` run inwards from it
  // in both cases.
  const double side = persian ? -1 : 1;
  const double left = -side * width / 2;
  block
      ->add_image(avatar_of(row),
                  {.x = left + side * height * 0.55, .fit_width = height * 0.86, .fit_height = height * 0.86})
      ->set_hit_testable(false);

  const Point anchor_at = persian ? anchor::right : anchor::left;
  const double text_x = left + side * height * 1.15;
  const std::string shown_nick = utf8::encode(utf8::decode(row.nickname));
  const std::string name =
      has_alliance(row.alias) ? fmt::format("({}) {}", utf8::encode(utf8::decode(row.alias)), shown_nick) : shown_nick;
  const auto name_text = block->add_text(name, {.font = font_title, .size = _H * 0.024, .color = black},
                                         {.x = text_x, .y = -height * 0.2, .anchor = anchor_at});
  // The shrinking comes first, because the unread count is placed by the width that the name takes
  // in the end.
  name_text->shrink_to_fit({.width = width * 0.45});
  name_text->set_hit_testable(false);
  if (row.unread > 0) {
    block
        ->add_text(
            persian_signs_after({"+", std::to_string(row.unread)}, game.right_to_left()),
            {.font = font_dig, .size = _H * 0.024, .color = rgb(0xff0000)},
            {.x = text_x + side * (name_text->shown_width() + _H * 0.012), .y = -height * 0.2, .anchor = anchor_at})
        ->set_hit_testable(false);
  }
  const double age_end = width / 2 - height * 0.15;
  const auto age =
      block->add_text(GetTimeMsg(game, row.time), {.font = font, .size = _H * 0.017, .color = rgb(0x444444)},
                      {.x = side * age_end, .y = height * 0.25, .anchor = persian ? anchor::left : anchor::right});
  age->set_hit_testable(false);
  // The message is cut at half the screen's width, or sooner where a long age of it begins.
  const double room = std::min(_W * 0.5, age_end - age->shown_width() - _H * 0.01 - side * text_x);
  // A sender other than the dialog's own id means that the last message is the player's, so the
  // word for "you" goes before it.
  const std::string last = (row.who != row.id ? game.TEXTS("mails.you") : "") + utf8::encode(utf8::decode(row.mails));
  block
      ->add_text(last,
                 {.font = font,
                  .size = _H * 0.019,
                  .color = rgb(0x2a2a2a),
                  .width = room,
                  .height = _H * 0.026,
                  .align = persian ? Align::right : Align::left},
                 {.x = text_x, .y = height * 0.2, .anchor = anchor_at})
      ->set_hit_testable(false);
  const auto remove = block->add_image("interface/mail/btn_del.png", {.x = side * (width / 2 - height * 0.32),
                                                                      .y = -height * 0.2,
                                                                      .fit_width = height * 0.45,
                                                                      .fit_height = height * 0.45,
                                                                      .name = fmt::format("delete_{}", row.id)});
  on_row(
      remove, [this, id = row.id] { remove_dialog(id); }, true);
}

// The row stays in the list until the server's reply brings the columns without it.
void svcListChats::remove_dialog(Id id) {
  Request request = game.cgi.mails.delete_;
  request.body["ido"] = id;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply);
    // A refusal holds no list, so the one on hand stays.
    if (!reply.succeeded()) return;
    read(reply.json, game.CONFIG.prm_dialogs);
    UpdateListChats();
  });
}

// The row is copied into the callback, since the list may be rebuilt while the request is on its
// way. A reply whose `success` is 0 still opens the chat, only without dialogs.
void svcListChats::open_dialog_with(const Row& row) {
  Request request = game.cgi.mails.get_dialog;
  request.body["ido"] = row.id;
  game.api.cgi_perform(request, [this, row](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply);
    game.SCENES.show<svcPrivateChat>({.skin = row.skin,
                                      .alias = has_alliance(row.alias) ? std::optional(row.alias) : std::nullopt,
                                      .nickname = row.nickname,
                                      .ido = row.id,
                                      .dialogs = reply.get<int>("success") != 0 ? std::optional(reply) : std::nullopt});
  });
}

}  // namespace brisolt
