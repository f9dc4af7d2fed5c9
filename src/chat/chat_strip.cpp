#include "chat/chat_strip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chat/rules/chat_rules.h"
#include "core/game.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

const char* btn_symbol(ChatRoom room) { return room == ChatRoom::alliance ? "\u0410" : "\u041A"; }

constexpr Color nick_color = rgb(0xFFF200);

/// The blanks that end each row put at its start. The text layer lays out a paragraph of an interface that reads from
/// the left from the left, so the blanks that a row from the right keeps at its end would stand on the right of its
/// words, and its words against the nickname.
std::string blanks_first(const std::string& text) {
  std::string rows;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string row = text.substr(start, end - start);
    const std::size_t words_end = row.find_last_not_of(' ') + 1;
    rows += row.substr(words_end) + row.substr(0, words_end);
    if (end == text.size()) return rows;
    rows += '\n';
    start = end + 1;
  }
}

}  // namespace

ChatStrip::ChatStrip(Game& owner, const Handle<Group>& parent, ChatRoom room, Action on_tap)
    : Component(owner), group_(parent->add_group({.x = 0, .y = FULL_H * 0.775})), button_size_(_H * 0.06) {
  const double button_x = SAFE_X + button_size_ * 0.7;
  view_off_ = group_->add_group();
  const auto button = view_off_->add_image(
      "interface/chat/btn_room.png", {.x = button_x, .width = button_size_, .height = button_size_, .name = "chat"});
  on_touch_down(button, on_tap);
  txt_on_btn_ = view_off_->add_text(btn_symbol(room), {.font = font_title, .size = _H * 0.03, .color = colors::yellow},
                                    {.x = button_x});
  txt_on_btn_->set_hit_testable(false);

  const double bar_width = button_size_ * 6;
  bar_ = view_off_->add_image("interface/chat/strip_bar.png", {.x = button_x + button_size_ * 0.55,
                                                               .width = bar_width,
                                                               .height = button_size_,
                                                               .anchor = anchor::left,
                                                               .visible = false});
  view_on_ = group_->add_image(
      "interface/chat/btn_fold.png",
      {.x = button_x, .width = button_size_, .height = button_size_, .visible = false, .name = "chat_fold"});
  on_touch_down(view_on_, std::move(on_tap));
}

void ChatStrip::set_room(ChatRoom room) { txt_on_btn_->set_text(btn_symbol(room)); }

void ChatStrip::show_folded(bool folded) {
  view_off_->set_visible(folded);
  view_on_->set_visible(!folded);
}

void ChatStrip::setText(const std::string& nick, const std::string& msg) {
  bar_->set_visible(true);
  std::string text = chat_text(msg);
  if (is_report_link(text)) text = game.TEXTS("chat.battle");
  // The line is one paragraph on the strip, whatever breaks it held.
  for (char& c : text) c = c == '\n' || c == '\r' ? ' ' : c;
  const bool right_to_left = holds_right_to_left(text);
  const bool persian = game.TEXTS.language() == Language::far;

  for (const auto& old : {measure_, nick_, message_}) old->remove();
  const double size = _H * 0.017;
  const Bounds bar = bar_->bounds();
  const double room = bar.width() * 0.9;
  const double left = bar.left + bar.width() * 0.04;
  const double right = bar.right - bar.width() * 0.04;
  measure_ = view_off_->add_text("      ", {.font = font, .size = size}, {.visible = false});
  const double blank = std::max(1.0, measure_->text_size().width / 6);

  const std::string nick_text = persian ? ":" + nick : nick + ":";
  nick_ = view_off_->add_text(nick_text, {.font = font, .size = size, .color = nick_color},
                              {.x = persian ? right : left,
                               .y = -size * 0.6,
                               .anchor = persian ? anchor::right : anchor::left,
                               .name = "strip_nick"});
  const double nick_width = std::max(1.0, nick_->text_size().width);
  const std::size_t lead = static_cast<std::size_t>(std::ceil(nick_width / blank)) + 2;
  const double length = static_cast<double>(utf8::length(nick_text));
  const double fits = std::round(length * (room / nick_width) * 0.9) - length;
  const std::size_t fit = fits > 0 ? static_cast<std::size_t>(fits) : 0;

  const Align align =
      persian ? (right_to_left ? Align::left : Align::right) : (right_to_left ? Align::right : Align::left);
  const TextStyle style{.font = font, .size = size, .width = room, .height = size * 2.6, .align = align};
  std::string line = strip_line(text, lead, fit, right_to_left, persian);
  // A line from the right keeps its blanks on its left, clear of the nickname, in an interface that reads from the
  // left too.
  if (right_to_left && !persian) line = blanks_first(line);
  message_ = view_off_->add_text(
      line, style, {.x = persian ? right : left, .y = 0, .anchor = persian ? anchor::right : anchor::left});
  nick_->to_front();
}

}  // namespace brisolt
