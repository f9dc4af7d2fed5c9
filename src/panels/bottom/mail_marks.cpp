/*
 * Places three marks around the mail button and shows or hides them as counts and flags come in.
 * They start hidden, and each has its own method to update it. Offsets and sizes are mostly shares
 * of the screen's height, so the marks keep their distance from the button on wider screens.
 */
#include "panels/bottom/mail_marks.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "ui/kit/mirror.h"

namespace brisolt {

MailMarks::MailMarks(Game& owner, const Handle<Group>& parent, Point button) : Component(owner) {
  const Point mark = button + Point{0.04, 0.018} * FULL_H;
  atten_ = parent->add_image("interface/attention_fg.png",
                             {.x = mark.x, .y = mark.y, .fit_width = FULL_H * 0.028, .visible = false});
  unread_ = add_counter(parent, button + Point{0.03, -0.01} * FULL_H, "interface/mail/number.png", rgb(0xff2b2b));
  rewards_ =
      add_counter(parent, button + Point{-0.025, -0.01} * FULL_H, "interface/mail/number_yellow.png", rgb(0xfff600));
}

void MailMarks::show_unread(Amount count) {
  unread_.group->set_visible(count != 0);
  unread_.number->set_text(std::to_string(count));
}

void MailMarks::show_rewards(Amount count) {
  // 99 is still written out, while 100 becomes "99+" in a smaller font, 0.018 of the height
  // instead of 0.024. The size is set on each call, so it returns when the count drops.
  const bool many = count > 99;
  rewards_.group->set_visible(count > 0);
  // "99+" keeps its sign after the figure in a line that reads from right to left too.
  rewards_.number->set_text(many ? Mirror(game).figure("99+") : std::to_string(count));
  rewards_.number->set_font_size(_H * (many ? 0.018 : 0.024));
}

void MailMarks::show_attention(bool attention) { atten_->set_visible(attention); }

MailMarks::Counter MailMarks::add_counter(const Handle<Group>& parent, Point at, const std::string& picture,
                                          Color color) const {
  const double side = FULL_H * 0.036;
  const auto group = parent->add_group({.x = at.x, .y = at.y, .visible = false});
  group->add_image(picture, {.fit_width = side});
  const auto number = group->add_text({}, {.size = FULL_H * 0.024, .color = color});
  // Keeps longer numbers within 68 percent of the picture's width.
  number->shrink_to_fit({.width = side * 0.68});
  return {group, number};
}

}  // namespace brisolt
