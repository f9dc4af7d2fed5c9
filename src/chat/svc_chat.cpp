/*
 * Runs the chat panel with its two rooms, and the menu and the private prompt that open from its
 * lines. create builds the panel once and starts the polling. get_message and submit each append a
 * line to a room's list and then call add_message, which counts it as unread where needed and
 * draws it below the room's earlier rows. The prompt sends through the panel's own_line and
 * send_message. The chosen room lives in game.CONFIG.chat_room, which other_room, own_line and the
 * unread counts read.
 */
#include "chat/svc_chat.h"
#include "chat/chat_panel_place.h"

#include <algorithm>

#include "account/lib_avatars.h"
#include "chat/chat_rows.h"
#include "chat/chat_tab.h"
#include "chat/rules/chat_rules.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/net/socket_commands.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_input.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr std::array rooms{ChatRoom::main, ChatRoom::alliance};
constexpr Color time_color = rgb(0x6CFF5A);
constexpr Color level_color = rgb(0xFFF593);
constexpr CellPos usual_home{120, 480};
// The small loader hides after this time, whether or not the map has finished moving.
constexpr Millis go_to_loading = 1500;
/// Far enough for the folded panel to be off any screen.
constexpr double away = -100'000;

const char* key_of(ChatRoom room) { return room == ChatRoom::main ? "main" : "alliance"; }
// Any key but "alliance" gives the main room, so get_message turns unknown rooms away before it
// asks.
ChatRoom room_named(const std::string& key) { return key == "alliance" ? ChatRoom::alliance : ChatRoom::main; }

}  // namespace

std::string encode(const SocketChatLine& line) { return b64(to_json(line)); }

// A text that does not read gives an empty type, which add_message neither counts nor draws, and
// an empty room, which get_message takes for main.
SocketChatLine decode_socket_line(std::string_view text) {
  SocketChatLine line;
  line.type.clear();
  line.room.clear();
  if (!read(Json::parse(unb64(text)), line)) return {.type = "", .room = ""};
  return line;
}

svcChat::svcChat(Game& owner)
    : Component(owner),
      menu_(std::make_unique<svcChatMsgMenu>(owner, *this)),
      pm_(std::make_unique<svcChatPM>(owner, *this)) {}

svcChat::~svcChat() = default;

const std::vector<SocketChatLine>& svcChat::lines(ChatRoom room) const { return room_of(room).list; }
int svcChat::not_read(ChatRoom room) const { return room_of(room).not_read; }

ChatRoom svcChat::other_room() const {
  return game.CONFIG.chat_room == ChatRoom::main ? ChatRoom::alliance : ChatRoom::main;
}

void svcChat::create(const Geometry& p) {
  showed_ = true;
  // A second call only marks the chat as shown again; the panel, its lines and its timers are
  // still there, because hide removes nothing.
  if (GR) return;
  grant_desktop_chat_role(game);
  papams = place_chat(p, {.width = _W * 0.7, .height = _H * 0.6, .x = _W * 0.35, .y = _H * 0.42});
  // `papams` holds the panel's centre, while the group's origin is its top left corner, hence the
  // half sizes. visible needs the same sum to bring the panel back.
  GR = game.SCENES.layer(Layer::screens)
           ->add_group({.x = papams.x - papams.width / 2, .y = papams.y - papams.height / 2, .name = "socket_chat"});
  GR->add_rect({papams.width, papams.height}, {.fill = rgb(0x000000, 0.7)}, {.anchor = anchor::top_left})
      ->swallow_touches();
  GR->add_image("interface/chat/header.png",
                {.x = papams.width / 2, .y = _H * 0.03, .width = papams.width, .height = _H * 0.06});
  GR->add_rect({papams.width * 0.94, _H * 0.044},
               {.fill = rgb(0x141a26, 0.92), .stroke = colors::gold, .stroke_width = 2, .corner_radius = _H * 0.008},
               {.x = papams.width / 2, .y = _H * 0.085});
  text_field = game.INPUT_TEXT.create({.id = "msg_socket_chat",
                                       .gr = GR,
                                       .text = "",
                                       .x = papams.width / 2,
                                       .y = _H * 0.085,
                                       .width = papams.width * 0.9,
                                       .height = _H * 0.04,
                                       .size = _H * 0.02,
                                       .color = white,
                                       .max_symbols = longest_input,
                                       .event_ended = [this] { submit(text_field->text()); }});

  const double tab_width = papams.width / 2;
  for (const ChatRoom key : rooms) {
    Room& room = room_of(key);
    // The view starts at 0.115 of the screen height, under the header and the input, and ends
    // 0.015 above the panel's foot: in a panel of 0.6 it runs to 0.585.
    room.scroll = game.scrollView.create(
        {.gr = GR, .width = papams.width, .height = papams.height - _H * 0.13, .left = 0, .top = _H * 0.115});
    // Rows are laid out 0.7 of the screen wide whatever the panel's width, so a panel of 0.9
    // leaves 0.1 on each side.
    room.group = room.scroll->content()->add_group({.x = (papams.width - _W * 0.7) / 2});
    const bool main = key == ChatRoom::main;
    room.tab = std::make_unique<ChatTab>(game, GR, game.TEXTS(main ? "chat.capt.1" : "chat.capt.2"),
                                         Point{Mirror(game).x(tab_width * (main ? 0.5 : 1.5), papams.width), _H * 0.03},
                                         tab_width * 0.96);
    room.tab->group()->set_name(main ? "socket_tab_main" : "socket_tab_alliance");
    on_touch_down(room.tab->group(), [this, key] { select_room(key); });
  }
  const double w = papams.width, h = papams.height;
  GR->add_line({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}, colors::gold, 2);
  online_button = GR->add_image("interface/chat/btn_online.png", {.x = Mirror(game).x(_H * 0.035, w),
                                                                  .y = h - _H * 0.035,
                                                                  .width = _H * 0.05,
                                                                  .height = _H * 0.05,
                                                                  .visible = game.CONFIG.chat_role == 3,
                                                                  .name = "socket_online"});
  on_touch_down(online_button, [this] { game.sockets.client.get_by_name_list(); });

  const ChatRoom chosen = game.CONFIG.chat_room;
  for (const ChatRoom key : rooms) {
    room_of(key).scroll->set_visible(key == chosen);
    key == chosen ? room_of(key).tab->on() : room_of(key).tab->off();
  }
  // The timers hang on the group's scope and keep running while the panel is folded, as visible
  // only moves the group.
  GR->scope().after(first_poll, [this] { poll(); });
  GR->scope().repeat(poll_period, endless, [this](int) { poll(); });
}

void svcChat::poll() {
  game.sockets.client.get_main_chat();
  if (game.CONFIG.user_info.profile.alliance > 0) game.sockets.client.get_alliance_chat();
}

void svcChat::select_room(ChatRoom key) {
  // A refusal comes before any change, so the earlier room stays chosen.
  if (key == ChatRoom::alliance && game.CONFIG.user_info.profile.alliance <= 0) {
    game.SCENES.show(&svcNotice::error, {.msg = game.TEXTS("chat_rooms.err1"), .block = true});
    return;
  }
  // Set first, because other_room below reads it.
  game.CONFIG.chat_room = key;
  for (const ChatRoom each : rooms) {
    room_of(each).scroll->set_visible(each == key);
    each == key ? room_of(each).tab->on() : room_of(each).tab->off();
  }
  room_of(key).not_read = 0;
  num_no_read = room_of(other_room()).not_read;
  check_count();
}

void svcChat::check_count() {
  if (!GR) return;
  // With 9 as the highest, 9 is still written out and 10 becomes "9+".
  for (const ChatRoom key : rooms) room_of(key).tab->setIndicatorValue(room_of(key).not_read, 9);
}

void svcChat::visible(bool open) {
  if (!GR) return;
  if (open) {
    room_of(game.CONFIG.chat_room).not_read = 0;
    num_no_read = room_of(other_room()).not_read;
    check_count();
  }
  text_field->set_visible(open);
  // The panel is moved off the screen, not hidden or removed, so its rows, scrolls and timers
  // stay. The input has its own switch above.
  GR->set_x(open ? papams.x - papams.width / 2 : away);
  visibled_ = open;
}

void svcChat::crutch_on_off(bool open) {
  // Used by the line menu, which takes the input away while it is up. After hide this does
  // nothing, so closing a menu then does not bring the input back.
  if (showed_ && text_field) text_field->set_visible(open);
}

// Drops the flags alone. create sets `showed_` again, but `visibled_` waits for visible, and until
// then add_message adds the lines of both rooms to the total.
void svcChat::hide() {
  showed_ = false;
  visibled_ = false;
}

// The room is the one chosen at this moment, for private lines too, and send_message picks the
// channel by it. The castle's level counts as at least 1.
SocketChatLine svcChat::own_line(std::string text, std::string type) const {
  const auto& config = game.CONFIG;
  SocketChatLine line{.msg = std::move(text),
                      .type = std::move(type),
                      .room = key_of(config.chat_room),
                      .time = game.now(),
                      .alliance = config.user_info.profile.alliance,
                      .level = std::max(1, config.buildings.level_of("castle")),
                      .skin = config.user_info.profile.skin,
                      .id = config.user_info.profile.userId,
                      .name = config.user_info.profile.nickName};
  if (config.home && *config.home != usual_home) line.pos = fmt::format("{}:{}", config.home->x, config.home->y);
  return line;
}

void svcChat::submit(const std::string& text) {
  // Commands are never sent, in any build.
  if (text.empty() || text.front() == '/') return;
  SocketChatLine line = own_line(text, "msg");
  // add_message works on the last line of the list, so the push comes first. The line shows at
  // once, without waiting for the server.
  room_of(room_named(line.room)).list.push_back(line);
  add_message(room_named(line.room));
  send_message(line);
  text_field->set_text("");
}

// Sends only; nothing is stored or drawn. A line of any other room goes nowhere.
void svcChat::send_message(const SocketChatLine& p) {
  if (p.room == "main") game.sockets.client.send_to_main(encode(p));
  if (p.room == "alliance") game.sockets.client.send_to_alliance(encode(p));
}

void svcChat::get_message(const Json& p) {
  // The text sits either right under `message` or one level deeper, in an object of that name.
  const Json message = p["message"].is_object() ? p["message"]["message"] : p["message"];
  SocketChatLine line = decode_socket_line(message.text().value_or(""));
  // The outer record decides who wrote the line: its name and sender replace what the encoded line
  // holds, and a missing one becomes empty or 0.
  line.name = p["name"].text().value_or("");
  line.id = read_as<Id>(p["sender"]).value_or(0);
  const Id own_alliance = game.CONFIG.user_info.profile.alliance;
  // add_message draws an alliance line only if its alliance is the player's own, so this lets
  // through what arrives in that room.
  line.alliance = own_alliance;
  if (line.room.empty()) line.room = "main";
  if (line.msg.empty() || (line.room != "main" && line.room != "alliance")) return;
  if (line.room == "alliance" && own_alliance <= 0) return;
  Room& room = room_of(room_named(line.room));
  // Drops what is held already, such as a line that polling brings again, or the player's own line
  // coming back after submit stored it. The sender's name, the text and the time must all match.
  const bool held = std::ranges::any_of(room.list, [&](const SocketChatLine& other) {
    return other.name == line.name && other.msg == line.msg && other.time == line.time;
  });
  if (held) return;
  room.list.push_back(std::move(line));
  // `line` has been moved away, so the room is read from the stored copy.
  add_message(room_named(room.list.back().room));
}

// Handles the newest line of the room, which the caller has just pushed. Counting comes before the
// check of `GR`, so lines that arrive before create still add to the unread numbers.
void svcChat::add_message(ChatRoom key) {
  Room& room = room_of(key);
  if (room.list.empty()) return;
  const SocketChatLine& line = room.list.back();
  const Id me = game.CONFIG.user_info.profile.userId;
  const bool mine_private = line.type == "pmsg" && (line.target == me || line.id == me);

  if (line.type == "msg" || mine_private) {
    const bool other = key != game.CONFIG.chat_room;
    if (visibled_) {
      if (other) num_no_read = ++room.not_read;
    } else {
      // Folded, each line adds to the total, but only the other room keeps a count of its own.
      // With main chosen, two main lines and one alliance line make a total of 3, which visible
      // cuts to 1 on opening.
      ++num_no_read;
      if (other) ++room.not_read;
    }
    check_count();
  }
  if (!GR) return;
  const Id own_alliance = game.CONFIG.user_info.profile.alliance;
  if (line.type == "msg" && (line.room == "main" || line.alliance == own_alliance)) draw_standard(room, line);
  if (mine_private) draw_private(room, line);
}

double svcChat::add_link(const Handle<Group>& row, const std::string& text, double right, double header,
                         bool standard) {
  // The link must lie within 480 by 1920 cells, and false leaves out the "x,y" form, so "10,20" is
  // no link here.
  const auto link = find_map_link(text, 480, 1920, false);
  if (!link) return right;
  const double size = chat_text_size(*this);
  const double button_width = _W * 0.13;
  const auto go =
      row->add_image("interface/chat/btn_goto.png", {.x = Mirror(game).x(right - button_width / 2, _W * 0.7),
                                                     .y = header / 2,
                                                     .width = button_width,
                                                     .height = header * 0.8,
                                                     .name = "socket_goto"});
  row->add_text(std::to_string(link->x) + ":" + std::to_string(link->y),
                {.font = font_dig, .size = size * 0.85, .color = white}, {.x = go->x(), .y = header / 2})
      ->set_hit_testable(false);
  on_press(game, go, [this, target = *link, standard] {
    if (standard) go_to(target);
  });
  return right - button_width - size * 0.3;
}

void svcChat::go_to(const MapLink& link) {
  game.SCENES.get<svcLoader>().mini_load_show();
  game.session.after(go_to_loading, [this] { game.SCENES.get<svcLoader>().mini_load_hide(); });
  // The link's cell is turned into a segment here: 10:5 goes to column 11, row 5, and 10:2 to
  // column 10, row 4.
  game.SCENES.get<svcWorld>().teleport({.x = static_cast<double>(link.column()),
                                        .y = static_cast<double>(link.row()),
                                        .is_segment = true,
                                        .is_refresh = true});
}

// Fills the header from both ends: menu button, link and time take their room from `right`
// inwards, and the name and level share what is left. `right` must stay unmirrored, as later steps
// subtract from it.
void svcChat::draw_standard(Room& room, const SocketChatLine& line) {
  const double width = _W * 0.7;
  const double header = _H * 0.04;
  const double size = chat_text_size(*this);
  // The row is laid out for left to right; the mirror turns it for a right-to-left reader.
  const Mirror mirror(game);
  const auto mx = [&](double x) { return mirror.x(x, width); };
  const auto row = room.group->add_group({.y = room.top});
  row->add_image("interface/chat/name_bar.png", {.width = width, .height = header, .anchor = anchor::top_left});
  row->add_image(game.AVATARS.picture_of("", line.skin),
                 {.x = mx(header * 0.55), .y = header / 2, .fit_width = header * 0.86, .fit_height = header * 0.86});

  const bool mine = line.id == game.CONFIG.user_info.profile.userId;
  const std::string text = utf8::encode(utf8::decode(line.msg));
  double right = width - size * 0.5;
  if (!mine) {
    const auto menu = row->add_image("interface/chat/btn_line_menu.png", {.x = mx(right - header * 0.4),
                                                                          .y = header / 2,
                                                                          .fit_width = header * 0.8,
                                                                          .fit_height = header * 0.8,
                                                                          .name = "socket_line_menu"});
    on_press(game, menu, [this, name = line.name, id = line.id] {
      menu_->show({.name = name, .id = id, .menu = {"private", "close"}});
    });
    right -= header;
  }
  right = add_link(row, text, right, header, true);
  // `time` is in seconds, while clock_time takes milliseconds. The offset is asked for the line's
  // own moment, which may differ from today's where clocks change.
  const auto clock =
      row->add<ShadowedText>({.text = clock_time(line.time * 1000, game.engine.clock.utc_offset(line.time)),
                              .style = {.font = font_dig, .size = size, .color = time_color}},
                             {.x = mx(right), .y = header / 2, .anchor = mirror.anchor(anchor::right)});

  // The nickname gives way so that the level ends before the time.
  const double gap = size * 0.6;
  double x = header * 1.15;
  // Made before the name because its width decides the name's room; its `x` is set once the name
  // has been fitted.
  const auto level = row->add_text(fmt::format("{} {}", line.level, game.TEXTS("_lvl.capt")),
                                   {.font = font, .size = size * 0.9, .color = level_color},
                                   {.y = header / 2, .anchor = mirror.anchor(anchor::left)});
  // At most 0.3 of the width and at least one text size, so a crowded header cannot yield a
  // negative room. With width 700, `right` 300, time 60, gap 12, `x` 46 and level 60, 110 is left,
  // below the cap of 210.
  const double name_room =
      std::max(size, std::min(width * 0.3, right - clock->shown_width() - gap - x - level->shown_width() - gap));
  const std::string nick = utf8::encode(utf8::decode(line.name)) + (mine ? game.TEXTS("chat.list.you") : "");
  const auto name = row->add<ShadowedText>(
      {.text = nick, .style = {.font = font, .size = size, .color = colors::level[nickname_band(line.level)]}},
      {.x = mx(x), .y = header / 2, .anchor = mirror.anchor(anchor::left)});
  name->shrink_to_fit({.width = name_room});
  x += name->shown_width() + gap;
  level->set_x(mx(x));
  const auto body = row->add_text(
      in_own_direction(text, game.TEXTS.language() == Language::far),
      {.font = font, .size = size, .color = white, .width = width * 0.9, .align = mirror.align(Align::left)},
      {.x = mx(width * 0.05), .y = header + _H * 0.005, .anchor = mirror.anchor(anchor::top_left)});
  // The text starts 0.005 of the screen height below the header, so adding 0.01 leaves the same
  // margin at the foot. A short text still gets a block as high as the header.
  const double block = std::max(body->text_size().height + _H * 0.01, header);
  row->add_rect({width, block}, {.fill = rgb(0x1d2433, 0.85), .corner_radius = _H * 0.006},
                {.y = header, .anchor = anchor::top_left})
      ->to_back();
  // `top` is where the next row starts, so it moves on before the scroll size is taken from it.
  // Content that still fits the view is not scrolled.
  room.top += header + block + _H * 0.006;
  room.scroll->set_scroll_size({room.scroll->width(), room.top});
  if (room.top > room.scroll->height()) room.scroll->scroll_to_end(scroll_time);
}

// Follows draw_standard, with an answer button in place of the menu and a single centred caption
// in place of name, level and time. Both advance `room.top`, so the two sorts of row stack in the
// order they are drawn.
void svcChat::draw_private(Room& room, const SocketChatLine& line) {
  const double width = _W * 0.7;
  const double header = _H * 0.038;
  const double size = chat_text_size(*this);
  const Mirror mirror(game);
  const auto mx = [&](double x) { return mirror.x(x, width); };
  const auto row = room.group->add_group({.y = room.top});
  row->add_image("interface/chat/pm_bar.png", {.width = width, .height = header, .anchor = anchor::top_left});
  const bool mine = line.id == game.CONFIG.user_info.profile.userId;
  const std::string nick = utf8::encode(utf8::decode(line.name));
  const std::string caption =
      clock_time(line.time * 1000, game.engine.clock.utc_offset(line.time)) + " - " +
      (mine ? game.TEXTS("chat.list.pm_capt") + utf8::encode(utf8::decode(line.target_name.value_or("")))
            : nick + game.TEXTS("chat.list.private"));
  double right = width - size * 0.3;
  if (!mine) {
    const auto answer = row->add_image("interface/chat/btn_answer.png", {.x = mx(right - header * 0.4),
                                                                         .y = header / 2,
                                                                         .fit_width = header * 0.8,
                                                                         .fit_height = header * 0.8,
                                                                         .name = "socket_answer"});
    on_press(game, answer, [this, name = line.name, id = line.id] { pm_->show({.id = id, .name = name}); });
    right -= header;
  }
  const std::string text = utf8::encode(utf8::decode(line.msg));
  right = add_link(row, text, right, header, false);
  row->add<ShadowedText>({.text = caption, .style = {.font = font, .size = size, .color = white}},
                         {.x = mx(right / 2), .y = header / 2})
      ->shrink_to_fit({.width = right * 0.92});
  const auto body = row->add_text(
      in_own_direction(text, game.TEXTS.language() == Language::far),
      {.font = font, .size = size, .color = black, .width = width * 0.9, .align = mirror.align(Align::left)},
      {.x = mx(width * 0.05), .y = header + _H * 0.005, .anchor = mirror.anchor(anchor::top_left)});
  const double block = std::max(body->text_size().height + _H * 0.01, header);
  row->add_rect({width, block}, {.fill = rgb(0xF2C8C0), .corner_radius = _H * 0.006},
                {.y = header, .anchor = anchor::top_left})
      ->to_back();
  room.top += header + block + _H * 0.006;
  room.scroll->set_scroll_size({room.scroll->width(), room.top});
  if (room.top > room.scroll->height()) room.scroll->scroll_to_end(scroll_time);
}

// The menu of a line.

void svcChatMsgMenu::show(const Params& p) {
  // This closes a menu still open and shows the input again, so the input is switched off after it
  // and not before.
  hide();
  chat_.crutch_on_off(false);
  GR = game.SCENES.layer(Layer::screens)->add_group({.name = "socket_line_menu_box"});
  on_touch_down(add_veil(game, GR, 0.5), [this] { hide(); });
  const double width = _W * 0.7;
  // One tenth of the screen height for the title and one for each item: two items make 0.3, with
  // buttons at 0 and 0.1 from the box's middle.
  const double height = _H * (0.1 + 0.1 * static_cast<double>(p.menu.size()));
  const auto box = GR->add_group({.x = centerX, .y = centerY});
  box->add_image("interface/chat/user_list.png", {.width = width, .height = height})->swallow_touches();
  box->add<ShadowedText>({.text = game.TEXTS("chat.msgMenu.capt") + "\n" + utf8::encode(utf8::decode(p.name)),
                          .style = {.font = font_title,
                                    .size = _H * 0.026,
                                    .color = colors::gold,
                                    .width = width * 0.9,
                                    .align = Align::center}},
                         {.y = -height / 2 + _H * 0.05});
  for (std::size_t i = 0; i < p.menu.size(); ++i) {
    const std::string& item = p.menu[i];
    const double y = -height / 2 + _H * (0.15 + 0.1 * static_cast<double>(i));
    // An item's name picks both its picture and its text, so a new item needs the two of them.
    const auto button = box->add_image("interface/chat/btn_menu_" + item + ".png",
                                       {.y = y, .width = width * 0.8, .height = _H * 0.07, .name = "menu_" + item});
    box->add_text(game.TEXTS("chat", "msgMenu." + item), {.font = font_title, .size = _H * 0.026, .color = white},
                  {.y = y})
        ->set_hit_testable(false);
    // The values are copied, as `p` may be gone when the tap comes. hide goes last, since it
    // removes the group that holds this button.
    on_touch_down(button, [this, item, name = p.name, id = p.id] {
      game.sound.play({.file = "ui/click.mp3"});
      if (item == "private") chat_.prompt().show({.id = id, .name = name});
      hide();
    });
  }
}

void svcChatMsgMenu::hide() {
  if (!GR) return;
  GR->remove();
  GR = {};
  chat_.crutch_on_off(true);
}

// The private prompt.

void svcChatPM::show(const Params& p) {
  hide();
  to_ = p;
  GR = game.SCENES.layer(Layer::screens)->add_group({.name = "socket_pm_box"});
  on_touch_down(add_veil(game, GR, 0.5), [this] { hide(); });
  const double width = _W * 0.9, height = _H * 0.2;
  const auto box = GR->add_group({.x = centerX, .y = centerY});
  box->add_image("interface/chat/user_list.png", {.width = width, .height = height})->swallow_touches();
  box->add<ShadowedText>({.text = game.TEXTS("chat.list.pm_capt") + utf8::encode(utf8::decode(p.name)),
                          .style = {.font = font_title, .size = _H * 0.024, .color = colors::gold}},
                         {.y = -height * 0.32})
      ->shrink_to_fit({.width = width * 0.85});
  const bool desktop = game.pInfo.is_win;
  if (desktop) {
    box->add_rect({width * 0.86, _H * 0.045}, {.fill = rgb(0xF4F1EA), .corner_radius = _H * 0.008});
  }
  // A text with any of ; [ ] > < is not accepted. The `id` is also what hide uses to remove the
  // field.
  field = game.INPUT_TEXT.create(
      {.id = "socket_pm",
       .gr = box,
       .text = "",
       .x = 0,
       .y = 0,
       .width = width * 0.84,
       .height = _H * 0.04,
       .size = _H * 0.02,
       .color = rgb(0x6a0000),
       .color2 = desktop ? rgb(0x6a0000) : white,
       .inputType = desktop ? Keyboard::text : Keyboard::email,
       .max_symbols = longest,
       .accepts = [](std::string_view text) { return text.find_first_of(";[]><") == std::string_view::npos; },
       .event_ended = [this] { send(to_.id, field->text()); }});
  const auto button = [&](const char* name, const char* picture, double x, const std::string& caption, Action action) {
    const auto face = box->add_image(
        picture, {.x = x, .y = height * 0.3, .fit_width = width * 0.3, .fit_height = height * 0.26, .name = name});
    box->add_text(caption, {.font = font_title, .size = _H * 0.022, .color = button_ink}, {.x = x, .y = height * 0.3})
        ->set_hit_testable(false);
    on_press(game, face, std::move(action));
  };
  const Mirror mirror(game);
  button("socket_pm_cancel", "interface/chat/btn_list_cancel.png", mirror.offset(-width * 0.25),
         game.TEXTS("chat.pm_cancel"), [this] { hide(); });
  button("socket_pm_ok", "interface/chat/btn_list_ok.png", mirror.offset(width * 0.25), game.TEXTS("chat.list_ok"),
         [this] { send(to_.id, field->text()); });
}

// Reached by ending the input and by the OK button. The call that sends also hides the prompt, so
// another one finds no `GR` and does nothing; an empty text leaves the prompt open.
void svcChatPM::send(Id id, const std::string& text) {
  if (!GR || text.empty()) return;
  SocketChatLine line = chat_.own_line(text, "pmsg");
  line.target = id;
  line.target_name = to_.name;
  // The line is not stored here; the sender's own copy is drawn only if it comes back through
  // get_message.
  chat_.send_message(line);
  hide();
}

void svcChatPM::hide() {
  if (!GR) return;
  // The field is removed by its id, apart from the group, so the id must match the one in show.
  game.INPUT_TEXT.remove("socket_pm");
  GR->remove();
  GR = {};
  field = {};
}

}  // namespace brisolt
