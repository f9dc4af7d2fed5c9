/*
 * Runs the chat panel with its main and alliance rooms, together with the folded strip that opens
 * it. `update` polls both rooms through one request queue; each reply goes through
 * `getRequserMessage`, which drops lines already held, to `add_message`, which draws a line, puts
 * it in order by date and updates the strip or the tab's unread count. A sent message uses the
 * same queue and enters the list only when a poll brings it back. `createInterface` has to run
 * before `create`, or the first `update` returns without starting the timers; `hide` undoes both.
 */
#include "chat/svc_new_chat.h"
#include "chat/chat_panel_place.h"

#include "chat/chat_rows.h"
#include "chat/chat_strip.h"
#include "chat/chat_tab.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "core/state/json.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/rules/task_event.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/widgets/scroll_view.h"
#include "military/reports/rules/norm_battle.h"
#include "military/reports/svc_total_report.h"
#include "panels/svc_down_panel.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_input.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

// The value of a room also serves as its index into `flagUse`.
constexpr std::array rooms{ChatRoom::main, ChatRoom::alliance};
constexpr std::size_t longest_input = 1000;
// How long the small loader stays up after a map link is followed.
constexpr Millis go_to_loading = 1500;

// The same word names the list inside a reply, the channel of a line and the room in the log.
std::string key_of(ChatRoom room) { return room == ChatRoom::main ? "main" : "alliance"; }

// Percent-encodes byte by byte whatever is not a letter, a digit or one of the four marks. A '+'
// is 0x2B, so `c >> 4` gives 2 and `c & 15` gives 11, and the result is "%2B". This matters for
// Base64 text, which can hold '+', '/' and '='. The bytes are read as unsigned, because
// `std::isalnum` is not defined for negative values and the shift would give a negative index.
std::string query_value(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

svcNewChat::svcNewChat(Game& owner) : Component(owner), network_control(owner) {}

svcNewChat::~svcNewChat() = default;

// `query` brings its own question mark, or is empty.
std::string svcNewChat::url_of(const Request& request, const std::string& query) const {
  return game.api.origin() + request.path() + query;
}

ChatQueue::Entry svcNewChat::entry_of(std::string url) const {
  return {.url = std::move(url), .headers = {{"did", game.CONFIG.did}}};
}

std::vector<ChatLine> svcNewChat::lines(ChatRoom room) const {
  std::vector<ChatLine> out;
  for (const Row& row : room_of(room).contents) out.push_back(row.params);
  return out;
}

int svcNewChat::not_read(ChatRoom room) const { return room_of(room).not_read; }

double svcNewChat::list_height(ChatRoom room) const { return room_of(room).height; }

// The poll cycle.

void svcNewChat::update() {
  // Returning here sets no timer, so polling rests until `update` is called again.
  if (!showed_ || !GR || !GR_INTERFACE || !interface || !interface->view()) return;
  // A new round starts only when both rooms have had their answer. Until then this looks again
  // after `recheck_period`, so a slow reply never has two fetches for its room in the cycle.
  if (!flagUse[0] || !flagUse[1]) {
    timer_update_2 = scope.after(recheck_period, [this] { update(); });
    return;
  }
  for (const ChatRoom room : rooms) {
    flagUse[static_cast<std::size_t>(room)] = false;
    const Room& held = room_of(room);
    if (held.contents.empty()) {
      get_message_all_by_key(room);
    } else {
      // Asks from one before the date of the last line, so that others of the same date are not
      // missed: with 1000 last, the query is "?time=999". The lines that come twice are dropped in
      // `getRequserMessage`.
      get_message_timespeak_by_key(room, held.contents.back().params.date - 1);
    }
  }
  timer_update_1 = scope.after(poll_period, [this] { update(); });
}

void svcNewChat::get_message_all_by_key(ChatRoom room) {
  const auto& chat = game.cgi.chat;
  fetch(room, url_of(room == ChatRoom::main ? chat.get_main : chat.get_alliance), true);
}

void svcNewChat::get_message_timespeak_by_key(ChatRoom room, std::int64_t date) {
  const auto& chat = game.cgi.chat;
  fetch(room,
        url_of(room == ChatRoom::main ? chat.get_main_last : chat.get_alliance_last, "?time=" + std::to_string(date)),
        false);
}

// `draw_all` travels with the request to its reply, where it picks the test for lines already
// held.
void svcNewChat::fetch(ChatRoom room, const std::string& url, bool draw_all) {
  ChatQueue::Entry entry = entry_of(url);
  const std::size_t index = static_cast<std::size_t>(room);
  entry.on_reply = [this, room, index, draw_all](const std::string& body) {
    // The room is freed before the body is read, so a reply that cannot be used does not stop the
    // polling.
    flagUse[index] = true;
    getRequserMessage(body, room, draw_all);
  };
  // An error must free the room as well, or `update` would go on rechecking and never fetch again.
  entry.on_error = [this, index] { flagUse[index] = true; };
  network_control.append(std::move(entry));
}

void svcNewChat::getRequserMessage(const std::string& body, ChatRoom room, bool draw_all) {
  const Json reply = Json::parse(body);
  // A reply that is no object, reports no success or calls itself empty changes nothing. The next
  // poll asks again.
  if (!reply.is_object() || reply["success"].number() != 1.0 || reply["empty"].flag().value_or(false)) return;
  const std::string key = key_of(room);
  const Json list = reply[key];
  if (!list.is_list() || list.size() == 0 || game.CONFIG.user_info.id == 0) return;
  for (const Json& record : list.elements()) {
    ChatLine line = read_chat_line(record);
    line.channel = key;
    // Gathered anew for each record, because `add_message` changes the vector of rows and would
    // leave older pointers dangling. It also lets a record be compared with those just added from
    // the same reply.
    std::vector<const ChatLine*> held;
    for (const Row& row : room_of(room).contents) held.push_back(&row.params);
    // A full fetch queued before a rebuild may bring what the rooms hold already.
    const bool take =
        draw_all ? std::none_of(held.begin(), held.end(), [&](const ChatLine* row) { return row->same_as(line); })
                 : is_new_line(held, line);
    if (take) add_message(std::move(line));
  }
}

void svcNewChat::add_message(ChatLine record) {
  if (!is_work) return;
  // A channel other than "alliance" counts as the main room.
  const ChatRoom key = record.channel == "alliance" ? ChatRoom::alliance : ChatRoom::main;
  Room& room = room_of(key);
  const ChatRows rows(
      game, {.go_to = [this](const MapLink& link) { go_to(link); }, .report = [this](Id id) { public_report(id); }});
  auto [view, height] = rows.draw(room.group, record);

  // The oldest row goes before the new one is placed, so a room never grows past `max_message`.
  // The row is moved out first, as its view and height are still needed after the erase. With
  // heights 30, 20 and 50, the rows at 30 and 50 move up to 0 and 20, and the room's height falls
  // from 100 to 70.
  if (room.contents.size() >= max_message) {
    const Row oldest = std::move(room.contents.front());
    room.contents.erase(room.contents.begin());
    oldest.view->remove();
    for (Row& row : room.contents) row.view->move_by(0, -oldest.height);
    room.height -= oldest.height;
  }

  std::vector<const ChatLine*> held;
  for (const Row& row : room.contents) held.push_back(&row.params);
  // The place is worked out after the trimming, so the index fits the rows that remain. A line as
  // new as the last one, or newer, goes to the end: after dates 10 and 20, another 20 gets index
  // 2. Only an older line needs `place_of_line`.
  const std::size_t at = held.empty() || record.date >= held.back()->date ? held.size() : place_of_line(held, record);
  Row row{.params = std::move(record), .view = view, .height = height};
  if (at == room.contents.size()) {
    // At the end, the old height of the room is the new row's top, and no other row has to move.
    view->set_y(room.height);
    room.height += height;
    room.contents.push_back(std::move(row));
  } else {
    room.contents.insert(room.contents.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    lay_out(room);
  }
  room.scroll->set_scroll_size({room.scroll->width(), room.height});

  const ChatLine& newest = room.contents.back().params;
  // When the last line is the player's own, the list follows the bottom again, even if the player
  // had scrolled away from it.
  if (newest.nm == game.CONFIG.user_info.profile.nickName) room.order_teleport = true;
  // Otherwise the list moves only while it follows the bottom and is taller than its window. An
  // open input field scrolls it in either case.
  if ((room.height > room.scroll->height() && room.order_teleport) || game.INPUT_TEXT.showed()) down_scroll(key);

  const ChatLine& added = room.contents[at].params;
  // The strip shows lines of the chosen room alone; a line for the other room raises the count on
  // its tab.
  if (key == game.CONFIG.chat_room) {
    interface->setText(added.nm, added.msg);
  } else {
    room.button->setIndicatorValue(++room.not_read);
  }
}

// Stacks the rows from the top: heights 30, 20 and 50 give tops 0, 30 and 50 and a room height of
// 100. Needed after an insertion in the middle, which shifts all rows below it.
void svcNewChat::lay_out(Room& room) {
  room.height = 0;
  for (Row& row : room.contents) {
    row.view->set_y(room.height);
    room.height += row.height;
  }
}

// Without a key the chosen room is meant. The target is the window's height less the content's:
// 400 and 1000 give -600, which brings the last row to the lower edge.
void svcNewChat::down_scroll(std::optional<ChatRoom> key) {
  const Room& room = room_of(key.value_or(game.CONFIG.chat_room));
  if (!room.scroll) return;
  room.scroll->scroll_to({0, room.scroll->height() - room.height}, scroll_time);
}

// Sending.

void svcNewChat::send_message(const std::string& message, ChatRoom chat_type, std::shared_ptr<PendingMessage> data) {
  game.LOG.dispatch({.action = "chat", .result = "send_msg", .room = key_of(chat_type), .text = message});
  const auto& chat = game.cgi.chat;
  ChatQueue::Entry entry = entry_of(
      url_of(chat_type == ChatRoom::main ? chat.send_main : chat.send_alliance, "?message=" + query_value(message)));
  // The reply does not draw the message; it only marks the pending record as no longer temporary.
  // `data` may be null.
  entry.on_reply = [data = std::move(data)](const std::string& body) {
    if (const Json reply = Json::parse(body); reply.is_object() && reply["success"].number() == 1.0 && data) {
      data->temporary = false;
    }
  };
  network_control.append(std::move(entry));
}

void svcNewChat::submit(const std::string& typed) {
  // Shorter text is dropped without a notice and stays in the field.
  if (utf8::length(typed) < 2) return;
  if (game.pInfo.is_simulator && typed.starts_with('/')) return;
  // The text is turned to Base64 here and percent-encoded in `send_message`, so the server has to
  // undo both, in reverse order.
  const std::string message = b64(typed);
  const Profile& profile = game.CONFIG.user_info.profile;
  auto pending = std::make_shared<PendingMessage>(PendingMessage{.channel = key_of(game.CONFIG.chat_room),
                                                                 .date = game.engine.clock.wall_seconds(),
                                                                 .message = message,
                                                                 .level = profile.level,
                                                                 .avatar = profile.skin,
                                                                 .name = profile.nickName});
  send_message(message, game.CONFIG.chat_room, std::move(pending));
  // The field is emptied once the message is queued, without waiting for the reply.
  text_field->set_text("");
}

// Rooms.

void svcNewChat::callback_button(ChatRoom key) {
  // The choice is stored even while there is no panel; `create` applies it when it builds one.
  game.CONFIG.chat_room = key;
  if (!GR) return;
  for (const ChatRoom each : rooms) {
    Room& room = room_of(each);
    if (!room.button) continue;
    const bool selected = each == key;
    if (selected) {
      // Choosing a room counts as reading it, so its unread count starts again from 0.
      room.not_read = 0;
      room.button->on();
    } else {
      room.button->off();
    }
    room.scroll->set_visible(selected);
  }
}

// Empties the room but keeps its scroll view and tab. With no rows left, the next `update` fetches
// the room whole instead of from a date.
void svcNewChat::clear(ChatRoom key) {
  Room& room = room_of(key);
  while (!room.contents.empty()) {
    room.contents.back().view->remove();
    room.contents.pop_back();
  }
  room.height = 0;
  if (room.scroll) room.scroll->set_scroll_size({room.scroll->width(), 0});
}

// Building and tearing down.

Handle<Group> svcNewChat::createInterface(const Handle<Group>& parent) {
  interface = std::make_unique<ChatStrip>(game, parent, game.CONFIG.chat_room, [this] {
    if (!order_click.free()) return;
    game.sound.play({.file = "ui/click.mp3"});
    visible(!visibled_);
  });
  GR_INTERFACE = interface->group();
  return GR_INTERFACE;
}

void svcNewChat::create(const Geometry& p) {
  showed_ = true;
  // A second call while the panel stands builds nothing.
  if (GR) return;
  grant_desktop_chat_role(game);
  papams = place_chat(p, {.width = _W * 0.7, .height = _H * 0.6, .x = _W / 2, .y = _H / 2});
  game.INPUT_TEXT.remove("msg_chat");

  const auto parent = GR_INTERFACE ? GR_INTERFACE->parent() : game.SCENES.layer(Layer::screens);
  GR = parent->add_group({.x = papams.x - papams.width / 2, .y = papams.y - papams.height / 2, .name = "chat_panel"});
  GR->add_rect({papams.width, papams.height}, {.fill = rgb(0x000000, 0.02)}, {.anchor = anchor::top_left})
      ->swallow_touches();
  GR->add_image("interface/chat/header.png",
                {.x = papams.width / 2, .y = _H * 0.03, .width = papams.width, .height = _H * 0.06})
      ->swallow_touches();
  // The dark ground under the header, the input field's row included, that keeps the town from showing through; and
  // the well of the input field on it.
  GR->add_rect({papams.width, papams.height - _H * 0.075}, {.fill = rgb(0x000000, 0.88)},
               {.y = _H * 0.06, .anchor = anchor::top_left});
  GR->add_rect({papams.width * 0.94, _H * 0.044},
               {.fill = rgb(0x141a26, 0.92), .stroke = colors::gold, .stroke_width = 2, .corner_radius = _H * 0.008},
               {.x = papams.width / 2, .y = _H * 0.085});
  create_input();
  // The order matters: `createChatContent` resets the whole `Room`, its tab included, so the tabs
  // come after it, and `callback_button` needs both the lists and the tabs.
  for (const ChatRoom room : rooms) createChatContent(room);
  create_tabs();
  callback_button(game.CONFIG.chat_room);

  const Color trim = colors::gold;
  const double w = papams.width, h = papams.height;
  GR->add_line({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}, trim, 2);
  online_button = GR->add_image("interface/chat/btn_online.png", {.x = Mirror(game).x(_H * 0.035, w),
                                                                  .y = h - _H * 0.035,
                                                                  .width = _H * 0.05,
                                                                  .height = _H * 0.05,
                                                                  .visible = game.CONFIG.chat_role == 3,
                                                                  .name = "online"});
  on_touch_down(online_button, [this] { open_online_list(); });

  update();
  // Until this is set, `add_message` ignores what it is given.
  is_work = true;
}

void svcNewChat::create_input() {
  text_field = game.INPUT_TEXT.create({.id = "msg_chat",
                                       .gr = GR,
                                       .text = "",
                                       .x = papams.width / 2,
                                       .y = _H * 0.085,
                                       .width = papams.width * 0.9,
                                       .height = _H * 0.04,
                                       .align = Align::left,
                                       .size = _H * 0.02,
                                       .color = white,
                                       .min_symbols = 2,
                                       .max_symbols = longest_input,
                                       .event_ended = [this] { submit(text_field->text()); }});
}

void svcNewChat::createChatContent(ChatRoom key) {
  Room& room = room_of(key);
  room = Room{};
  room.scroll = game.scrollView.create({.gr = GR,
                                        .width = papams.width,
                                        .height = papams.height - _H * 0.13,
                                        .left = 0,
                                        .top = _H * 0.115,
                                        .func =
                                            [this, key](const ScrollView::Event& event) {
                                              using Phase = ScrollView::Event::Phase;
                                              Room& scrolled = room_of(key);
                                              // Reaching the limit upwards turns the following of
                                              // new lines on, and other movement turns it off, so
                                              // that a new line does not pull the list away from a
                                              // player who reads older ones. A mere stop leaves
                                              // the state as it is.
                                              if (event.phase == Phase::limit) {
                                                if (event.direction == ScrollView::Direction::up)
                                                  scrolled.order_teleport = true;
                                              } else if (event.phase != Phase::stopped) {
                                                scrolled.order_teleport = false;
                                              }
                                            },
                                        .color = rgb(0x000000, 0.7)});
  room.scroll->set_visible(false);
  // Centres a column 0.7 of `_W` wide: a panel of that width gives an offset of 0, one of 0.9
  // gives 0.1 of `_W`.
  room.group = room.scroll->content()->add_group({.x = (papams.width - _W * 0.7) / 2});
}

void svcNewChat::create_tabs() {
  // Each tab takes half the panel, so the centres lie at a quarter and three quarters of its
  // width, before `Mirror` has its say. The factor 0.96 leaves a narrow gap between them.
  const double tab_width = papams.width / 2;
  for (const ChatRoom key : rooms) {
    const bool main = key == ChatRoom::main;
    Room& room = room_of(key);
    room.button = std::make_unique<ChatTab>(
        game, GR, game.TEXTS(main ? "chat.capt.1" : "chat.capt.2"),
        Point{Mirror(game).x(tab_width * (main ? 0.5 : 1.5), papams.width), _H * 0.03}, tab_width * 0.96);
    room.button->group()->set_name(main ? "tab_main" : "tab_alliance");
    on_touch_down(room.button->group(), [this, key] {
      // The main room is open to everyone; the alliance room needs a player with an alliance, and
      // others get a notice and stay where they are.
      if (key == ChatRoom::main || game.CONFIG.user_info.profile.alliance > 0) return callback_button(key);
      game.SCENES.show(&svcNotice::error, {.msg = game.TEXTS("chat_rooms.err1"), .block = true});
    });
  }
}

void svcNewChat::visible(bool open) {
  if (!GR) return;
  GR->to_front();
  GR->set_visible(open);
  visibled_ = open;
  text_field->set_visible(open);
  game.SCENES.get<svcDownPanel>().cover_task_line(open);
  if (open) return interface->show_folded(false);
  const Room& room = room_of(game.CONFIG.chat_room);
  // On folding, the strip takes the last line of the chosen room, which may have changed while the
  // panel was open. An empty room leaves the strip's text alone.
  if (!room.contents.empty()) {
    interface->setText(room.contents.back().params.nm, room.contents.back().params.msg);
    interface->set_room(game.CONFIG.chat_room);
  }
  interface->show_folded(true);
}

void svcNewChat::hide() {
  if (!showed_) return;
  showed_ = false;
  game.engine.input.release_focus();
  // Timers and queued requests are stopped before the nodes go, so that no poll runs on a panel
  // half taken down.
  timer_update_1.cancel();
  timer_update_2.cancel();
  network_control.abandon();
  game.INPUT_TEXT.remove("msg_chat");
  GR->remove();
  GR = {};
  GR_INTERFACE->remove();
  GR_INTERFACE = {};
  interface.reset();
  text_field = {};
  online_button = {};
  is_work = false;
  visibled_ = false;
  game.SCENES.get<svcDownPanel>().cover_task_line(false);
  for (Room& room : views) room = Room{};
  // Both rooms are marked free, or a fetch abandoned above could keep the next `create` from
  // polling.
  flagUse = {true, true};
}

// Links.

void svcNewChat::go_to(const MapLink& link) {
  crutch_on_off(false);
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  // The loader goes after a fixed time, not when the teleport ends. The timer belongs to the
  // session, so it fires even if the chat is hidden meanwhile.
  game.session.after(go_to_loading, [this] { game.SCENES.get<svcLoader>().mini_load_hide(); });
  game.SCENES.get<svcWorld>().teleport({.x = static_cast<double>(link.column()),
                                        .y = static_cast<double>(link.row()),
                                        .is_segment = true,
                                        .is_refresh = true});
}

void svcNewChat::public_report(Id id) {
  // A link without an id, or with one too long to be any, names no report that the server could send.
  if (id <= 0) return toast_error(game, "error_report");
  Request request = game.cgi.chat.get_report;
  request.url = id;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_report");
    const auto battles = reply.json["battle"].elements();
    // Only the first battle of the reply is used. An empty list and a battle that `norm_battle`
    // cannot read end in the same error.
    auto normalised = battles.empty() ? std::nullopt : norm_battle(battles.front(), game.engine.clock.wall_seconds());
    if (!normalised) return toast_error(game, "error_report");
    BattleReport report = std::move(normalised->report);
    // Both names are filled in when absent, because they are dereferenced below.
    if (!report.result.nik) report.result.nik = "no nik 1";
    if (!report.result.nik_b) report.result.nik_b = "no nik 2";
    const auto& armies = game.CONFIG.arms.list;
    // The winner's id may be that of an army or of a player, so it is compared with the player's
    // armies and with the player's own id. A report without a winner counts as not won.
    const bool win = report.winner && (std::any_of(armies.begin(), armies.end(),
                                                   [&](const Army& army) { return army.id == *report.winner; }) ||
                                       game.CONFIG.user_info.id == *report.winner);
    const std::string& nick = game.CONFIG.user_info.profile.nickName;
    // `res` is 0 when the side of `nik` won, as seen by the player: as `nik` with a win, or as
    // `nik_b` with a loss. The other two cases give 1, and so does a player who bears neither
    // name.
    const int res = (nick == *report.result.nik && win) || (nick == *report.result.nik_b && !win) ? 0 : 1;
    game.SCENES.show<svcTotalReport>(
        {.obj = std::move(report), .sets = {.win = win, .res = res}, .transition_chat = true});
  });
}

void svcNewChat::open_online_list() { game.sockets.client.get_by_name_list(); }

}  // namespace brisolt
