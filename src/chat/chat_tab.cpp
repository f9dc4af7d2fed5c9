/*
 * Draws one tab of a chat panel: two pictures in the same place, of which on and off show one, a
 * caption, and a count on a badge. The constructor picks neither picture, so the owner must call
 * on or off once after building the tab. Choosing a tab also clears its badge and brings its group
 * to the front.
 */
#include "chat/chat_tab.h"

#include <algorithm>

#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"

namespace brisolt {

ChatTab::ChatTab(Game& owner, const Handle<Group>& parent, const std::string& caption, Point position, double width)
    : Component(owner), group_(parent->add_group({.x = position.x, .y = position.y})) {
  const double height = _H * 0.045;
  on_ = group_->add_image("interface/chat/tab_on.png", {.width = width, .height = height});
  off_ = group_->add_image("interface/chat/tab_off.png", {.width = width, .height = height});
  // The badge sits near the tab's leading end, and the caption keeps to the middle clear of it.
  const double badge = _H * 0.028;
  // Half the room for a centred caption: from the tab's middle to the badge's inner edge, less a
  // small gap. The caption may take twice that, as it grows both ways from the middle.
  const double clear = width * 0.4 - badge / 2 - _H * 0.004;
  caption_ = group_->add_text(caption, {.font = font_title, .size = _H * 0.022});
  caption_->shrink_to_fit({.width = std::min(width * 0.7, clear * 2), .height = height * 0.8});
  const Placement badge_place{.x = Mirror(owner).offset(-width * 0.4),
                              .y = -height * 0.2,
                              .width = badge,
                              .height = badge,
                              .name = "chat_badge"};
  badge_ = group_->add_image("interface/number.png", badge_place);
  count_ = group_->add_text("0", {.font = font_dig, .size = _H * 0.016, .color = black},
                            {.x = badge_place.x, .y = badge_place.y});
  badge_->set_visible(false);
  count_->set_visible(false);
}

void ChatTab::setIndicatorValue(int count, int highest) {
  const std::string shown = count <= highest ? std::to_string(count) : "9+";
  count_->set_text(shown);
  badge_->set_visible(shown != "0");
  count_->set_visible(shown != "0");
}

void ChatTab::on() {
  on_->set_visible(true);
  off_->set_visible(false);
  caption_->set_color(white);
  setIndicatorValue(0);
  group_->to_front();
}

void ChatTab::off() {
  on_->set_visible(false);
  off_->set_visible(true);
  caption_->set_color(grey(0.3));
}

}  // namespace brisolt
