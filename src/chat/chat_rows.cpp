/*
 * Turns one chat line into a group of nodes and the height it takes up. Private lines get a plain
 * caption bar, and other lines a header with avatar, names, VIP level and time; below it comes the
 * text or a battle report plate. Text is added before its background, since the background's
 * height is measured from the wrapped words. Tap handlers hold copies of the callbacks and values
 * they need, with a reference to the game where they use it, and do not refer to this object.
 */
#include "chat/chat_rows.h"

#include <algorithm>
#include <cmath>

#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "profile/svc_player.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {
namespace {

constexpr Color tag_color = rgb(0xFFF593);
constexpr Color time_color = rgb(0x6CFF5A);
constexpr Color vip_off = rgb(0x838383);
constexpr Color report_color = rgb(0xFFE240);

// The call is qualified because a plain one would stop at this wrapper, whose parameters differ,
// and would not compile.
std::string in_own_direction(const Game& game, std::string text) {
  return brisolt::in_own_direction(std::move(text), game.TEXTS.language() == Language::far);
}

}  // namespace

// The two shares meet at a 16:9 upright screen: 1080 by 1920 gives 34.56 either way. At 1080 by
// 2400 the height would give 43.2, and the width holds it at 34.56.
double chat_text_size(const Metrics& metrics) { return std::min(metrics._H * 0.018, metrics._W * 0.032); }

ChatRows::ChatRows(Game& owner, Taps taps) : Component(owner), taps_(std::move(taps)) {}

std::pair<Handle<Group>, double> ChatRows::draw(const Handle<Group>& parent, const ChatLine& line) const {
  return line.is_private() ? personal_message(parent, line) : standart_message(parent, line);
}

// The offset is looked up in seconds for the message's own moment, not for now, so an old line
// keeps the offset that held when it was sent.
std::string ChatRows::clock_of(std::int64_t millis) const {
  return clock_time(millis, game.engine.clock.utc_offset(millis / 1000));
}

// A photo that is not at hand does not hold up the row: a positive player id is passed to addNew,
// and this drawing gets the skin picture.
std::string ChatRows::avatar_of(const ChatLine& params) const {
  // Only a plain file name may stand for a photo in the documents; anything else shows the skin.
  if (params.u_ava && is_plain_file_name(*params.u_ava)) {
    if (const auto photo = game.avatarMANAGER.photo(*params.u_ava + ".jpg")) return *photo;
    if (params.uid > 0) game.AVATARS.addNew(params.uid);
  }
  return game.AVATARS.picture_of("", params.ava);
}

std::pair<Handle<Group>, double> ChatRows::standart_message(const Handle<Group>& parent, const ChatLine& params) const {
  const double width = _W * 0.7;
  const double header = _H * 0.04;
  const double size = chat_text_size(*this);
  // The row is laid out for left to right; the mirror turns it for a right-to-left reader.
  const Mirror mirror(game);
  const auto mx = [&](double x) { return mirror.x(x, width); };
  const auto row = parent->add_group();
  row->add_image("interface/chat/name_bar.png", {.width = width, .height = header, .anchor = anchor::top_left});

  const auto avatar = row->add_image(avatar_of(params), {.x = mx(header * 0.55),
                                                         .y = header / 2,
                                                         .fit_width = header * 0.86,
                                                         .fit_height = header * 0.86,
                                                         .name = "line_avatar"});
  // Lines without a positive player id, which have no profile to open, get no tap.
  if (params.uid > 0) {
    on_touch_down(avatar, [&game = game, uid = params.uid] { game.SCENES.get<svcPlayer>().get_scene(uid); });
  }

  // The time stands at the far end, after the go-to button when the message holds a place on the map.
  const std::string text = chat_text(params.msg);
  const auto link = find_map_link(text, 480, 1920);
  // Right edge of the time, before mirroring. On a 1080 by 1920 screen the row is 756 wide and the
  // edge is 738.7; with a map link the button starts at 605.2 and the edge moves in to 591.4.
  double time_right = width - size * 0.5;
  if (link) {
    const double button_width = _W * 0.13;
    const double go_left = width - button_width - size * 0.3;
    const auto go = row->add_image("interface/chat/btn_goto.png", {.x = mx(go_left + button_width / 2),
                                                                   .y = header / 2,
                                                                   .width = button_width,
                                                                   .height = header * 0.8,
                                                                   .name = "goto"});
    // The button's x is already mirrored, so its pin and coordinates are set off from it by
    // mirrored offsets; passing them through mx would turn them twice.
    row->add_image("interface/chat/pin.png", {.x = go->x() + mirror.offset(-button_width * 0.34),
                                              .y = header / 2,
                                              .fit_width = header * 0.6,
                                              .fit_height = header * 0.6})
        ->set_hit_testable(false);
    row->add_text(std::to_string(link->x) + ":" + std::to_string(link->y),
                  {.font = font_dig, .size = size * 0.85, .color = white},
                  {.x = go->x() + mirror.offset(button_width * 0.1), .y = header / 2})
        ->set_hit_testable(false);
    on_press(game, go, [go_to = taps_.go_to, target = *link] { go_to(target); });
    time_right = go_left - size * 0.4;
  }
  const auto clock = row->add<ShadowedText>(
      {.text = clock_of(params.date), .style = {.font = font_dig, .size = size, .color = time_color}},
      {.x = mx(time_right), .y = header / 2, .anchor = mirror.anchor(anchor::right), .name = "line_time"});

  // The nickname, the alliance's tag and the VIP level run from the avatar inwards; the nickname gives way so that
  // the run ends before the time.
  const double gap = size * 0.6;
  const double vip_width = size * 4.2;
  double x = header * 1.15;
  const std::string tag = params.ali.empty() ? "---" : utf8::encode(utf8::decode(params.ali));
  // Added without an x, because its width is needed to work out the room for the nickname that
  // stands before it. Its place is set once the nickname has been shrunk.
  const auto ali = row->add_text(tag, {.font = font, .size = size * 0.9, .color = tag_color},
                                 {.y = header / 2, .anchor = mirror.anchor(anchor::left), .name = "line_tag"});
  const double run_end = time_right - clock->shown_width() - gap;
  // The nickname gets what the tag, the VIP plate and the gaps leave, up to 32% of the row. On a
  // 1080 by 1920 screen, with a tag 60 wide and a time 90 wide, 293 is left and the cap gives
  // 241.9; with a map link only 145.7 is left, and that is used. The floor of one letter size
  // keeps the width positive when the rest takes up everything.
  const double name_room =
      std::max(size, std::min(width * 0.32, run_end - x - ali->shown_width() - vip_width - 2 * gap));
  const bool is_you = params.nm == game.CONFIG.user_info.username;
  const std::string nick = utf8::encode(utf8::decode(params.nm)) + (is_you ? game.TEXTS("chat.list.you") : "");
  const auto name = row->add<ShadowedText>(
      {.text = nick, .style = {.font = font, .size = size, .color = colors::level[nickname_band(params.lvl)]}},
      {.x = mx(x), .y = header / 2, .anchor = mirror.anchor(anchor::left), .name = "line_nick"});
  name->shrink_to_fit({.width = name_room});
  // Steps by the width after shrinking, so a short nickname draws the tag and the VIP level closer
  // to it.
  x += name->shown_width() + gap;
  ali->set_x(mx(x));
  x += ali->shown_width() + gap;

  const std::string vip = game.TEXTS("vip_info.vip") + " " + std::to_string(params.vlvl);
  if (params.vact && params.vlvl > 0) {
    // Three levels share a picture: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3, and 10 and above
    // give 4.
    const int tier = std::clamp((params.vlvl + 2) / 3, 1, 4);
    row->add_image("interface/chat/vip_" + std::to_string(tier) + ".png", {.x = mx(x),
                                                                           .y = header / 2,
                                                                           .width = vip_width,
                                                                           .height = header * 0.7,
                                                                           .anchor = mirror.anchor(anchor::left)});
  }
  // The level is written even when VIP is not active, in grey and without the plate behind it.
  row->add_text(vip, {.font = font_dig, .size = size * 0.85, .color = params.vact ? tag_color : vip_off},
                {.x = mx(x + vip_width / 2), .y = header / 2, .name = "line_vip"})
      ->shrink_to_fit({.width = vip_width * 0.9});

  // A report link is replaced by a plate to tap, and the row ends here without body text. The
  // returned height leaves 0.008 of the screen's height free below the plate, as 0.004 of the
  // 0.012 added goes above it.
  if (is_report_link(text)) {
    const double plate_height = _H * 0.05;
    const auto plate = row->add_group({.x = width / 2, .y = header + plate_height / 2 + _H * 0.004, .name = "report"});
    plate->add_image("interface/chat/report_bar.png", {.width = width * 0.78, .height = plate_height});
    for (const double side : {-1.0, 1.0}) {
      plate->add_image("interface/chat/swords.png",
                       {.x = side * width * 0.33, .fit_width = plate_height * 0.8, .fit_height = plate_height * 0.8});
    }
    plate->add_text(game.TEXTS("chat.battle"), {.font = font_title, .size = size * 1.1, .color = report_color})
        ->shrink_to_fit({.width = width * 0.5});
    on_press(game, plate, {.action = [report = taps_.report, id = report_link_id(text)] { report(id); }, .sound = ""});
    return {row, header + plate_height + _H * 0.012};
  }

  const double room = width * 0.9;
  const auto body =
      row->add_text(in_own_direction(game, text),
                    {.font = font, .size = size, .color = white, .width = room, .align = mirror.align(Align::left)},
                    {.x = mx(width * 0.05), .y = header + _H * 0.005, .anchor = mirror.anchor(anchor::top_left)});
  // Never lower than the header, so an empty or short message still gets a full band. At a screen
  // height of 1920 a text 40 high asks for 59.2 and gets 76.8, while one 120 high gets 139.2.
  const double block = std::max(body->text_size().height + _H * 0.01, header);
  const auto back = row->add_rect({width, block}, {.fill = rgb(0x1d2433, 0.85), .corner_radius = _H * 0.006},
                                  {.y = header, .anchor = anchor::top_left});
  // Added last for the sake of its height, the background would cover the words if it were not
  // sent behind them.
  back->to_back();
  return {row, header + block + _H * 0.006};
}

// Lays out a private line with no avatar, tag or taps. Its clock comes from the line's time field,
// where the other layout reads date. The caption puts the nickname last on the player's own lines
// and first on those of others.
std::pair<Handle<Group>, double> ChatRows::personal_message(const Handle<Group>& parent, const ChatLine& params) const {
  const double width = _W * 0.7;
  const double header = _H * 0.038;
  const double size = chat_text_size(*this);
  const auto row = parent->add_group();
  row->add_image("interface/chat/pm_bar.png", {.width = width, .height = header, .anchor = anchor::top_left});
  const std::string nick = utf8::encode(utf8::decode(params.nm));
  const bool mine = params.nm == game.CONFIG.user_info.username;
  const std::string caption = clock_of(params.time) + " - " +
                              (mine ? game.TEXTS("chat.list.pm_capt") + nick : nick + game.TEXTS("chat.list.private"));
  row->add<ShadowedText>({.text = caption, .style = {.font = font, .size = size, .color = white}},
                         {.x = width / 2, .y = header / 2})
      ->shrink_to_fit({.width = width * 0.92});
  const Mirror mirror(game);
  const auto body = row->add_text(
      in_own_direction(game, chat_text(params.msg)),
      {.font = font, .size = size, .color = black, .width = width * 0.9, .align = mirror.align(Align::left)},
      {.x = mirror.x(width * 0.05, width), .y = header + _H * 0.005, .anchor = mirror.anchor(anchor::top_left)});
  // Measured after wrapping, with the same floor as in the other layout; the height returned adds
  // a small gap, so that rows stacked by it do not touch.
  const double block = std::max(body->text_size().height + _H * 0.01, header);
  row->add_rect({width, block}, {.fill = rgb(0xF2C8C0), .corner_radius = _H * 0.006},
                {.y = header, .anchor = anchor::top_left})
      ->to_back();
  return {row, header + block + _H * 0.006};
}

}  // namespace brisolt
