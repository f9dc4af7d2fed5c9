/*
 * Draws the bookmarks of one type, a page at a time, from `OPTIONS.markers`, `type_` and `pages_`.
 * show() lays the panel down once and draw() rebuilds what stands on it. Choosing a type, turning
 * a page and removing a bookmark each change that state first and then call draw(), so the picture
 * follows the state and is not patched piece by piece. A go-to leaves by another way: it stores
 * the cell, tells the caller and hides the screen.
 */
#include "world/older/svc_marker.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"
#include "world/rules/older_markers.h"

namespace brisolt {
namespace {

constexpr auto folder = "interface/marker/";
constexpr Color ink = rgb(0xaf7c58);
constexpr Millis hold_time = 1000;

std::string picture(std::string_view name) { return fmt::format("{}{}", folder, name); }

}  // namespace

// `type_` and the pages are left as they were, so a new opening returns to the type and page seen
// last.
void svcMarker::show(const Params& params) {
  params_ = params;
  // The panel takes every touch, so that none reaches the map below.
  const auto panel = GR->add_image(picture("desc_map_pos.png"),
                                   {.x = centerX, .y = _H * 0.65, .width = _W, .height = _H * 0.35, .name = "markers"});
  panel->set_rotation(180);
  panel->swallow_touches();
  draw();
}

// Replaces the whole content group; the panel stays, and its tint follows the type: type 1 gives
// 0.05, type 3 gives 0.15.
void svcMarker::draw() {
  // A hold still running was started on a button that is about to go, and its index may no longer
  // fit the list.
  hold_.cancel();
  content_->remove();
  content_ = GR->add_group();
  GR->find("markers")->set_filter(filter::Brightness{type_ / 20.0});
  add_type_icons(content_);
  add_pages(content_);
}

void svcMarker::add_type_icons(const Handle<Group>& layer) {
  const Mirror mirror(game);
  // A tenth of the width, but on a wide screen no more than leaves room above the bookmarks.
  const double side = std::min(_W * 0.1, _H * 0.056);
  const double y = _H * 0.54;
  for (int type = 1; type <= types; ++type) {
    const bool current = type == type_;
    // Types 1, 2 and 3 stand 0.39, 0.26 and 0.13 of the width from the centre, which leaves the
    // other side to the type's name.
    const double x = centerX + mirror.offset(_W * 0.13 * (type - 4));
    const auto icon =
        layer->add_image(picture(fmt::format("lb{}.png", type)),
                         {.x = x, .y = y, .width = side, .height = side, .name = fmt::format("markers_type_{}", type)});
    icon->set_filter(filter::Brightness{current ? -0.1 : 0.1});
    layer->add_image(picture(current ? "lb_frame_o.png" : "lb_frame_c.png"),
                     {.x = x, .y = y, .width = side * 1.16, .height = side * 1.16});
    // `type` is captured by value, since the handler runs long after the loop has ended.
    on_touch_down(icon, [this, type] {
      game.sound.play({.file = "ui/scroll.mp3"});
      type_ = type;
      draw();
    });
  }
  const double name_x = mirror.x(_W * 0.7, _W);
  layer->add_image(picture("separator.png"),
                   {.x = name_x, .y = y + _H * 0.022, .width = _W * 0.4, .height = _H * 0.006});
  layer
      ->add_text(game.TEXTS("marker.type", type_), {.size = _H * 0.026, .color = ink},
                 {.x = name_x, .y = y - _H * 0.004, .name = "markers_type_name"})
      ->shrink_to_fit({.width = _W * 0.38});
}

void svcMarker::add_pages(const Handle<Group>& layer) {
  // Types count from 1 and the array from 0, here and wherever `type_` is an index.
  const auto& list = game.OPTIONS.markers[type_ - 1];
  const MarkerPages pages = marker_pages(static_cast<int>(list.size()));
  int& page = pages_[type_ - 1];
  // Removing a bookmark can leave the remembered page behind the last one: with five bookmarks the
  // fifth is alone on page 2, and without it there is one page. `page` is a reference, so the
  // corrected number is also what page() returns.
  page = pages.keep(page);

  const double y = _H * 0.785;
  const std::string text = fraction(std::to_string(page), std::to_string(pages.count), " / ");
  layer->add_text(text, {.size = _H * 0.024, .color = ink},
                  {.x = centerX, .y = y, .visible = pages.count > 1, .name = "markers_page"});

  // The arrows point the way that the pages turn, which reading right to left turns round.
  const Mirror mirror(game);
  const double side = _H * 0.05;
  const auto add_arrow = [&](bool next, bool shown) {
    const double x = mirror.x(next ? _W * 0.75 : _W * 0.25, _W);
    const auto arrow = layer->add_image(picture("arrow.png"), {.x = x,
                                                               .y = y,
                                                               .width = side,
                                                               .height = side,
                                                               .visible = shown,
                                                               .name = next ? "markers_next" : "markers_back"});
    // The picture serves as it is for "next" when reading left to right. It is flipped for "back"
    // there, and for "next" when reading right to left.
    if (next == game.right_to_left()) arrow->set_scale_x(-arrow->scale().x);
    on_touch_down(arrow, [this, next, count = pages.count] {
      // Both arrows exist on every page, so a hidden one must turn nothing if it is touched.
      if (!GR->find(next ? "markers_next" : "markers_back")->visible()) return;
      game.sound.click();
      int& turned = pages_[type_ - 1];
      // Keeps the page within 1 and `count`; that count stays true because a change to the list
      // draws the arrows anew.
      turned = next ? std::min(turned + 1, count) : std::max(turned - 1, 1);
      draw();
    });
  };
  add_arrow(false, page > 1);
  add_arrow(true, page < pages.count);

  const MarkerPages::Span span = pages.on_page(page);
  // Slots count from 1 on each page, while `index` runs through the whole list: with six
  // bookmarks, page 2 puts indices 4 and 5 into slots 1 and 2.
  for (int index = span.first; index < span.end; ++index) add_block(layer, index - span.first + 1, index);
}

// Slots fill two columns row by row: slot 3 is even-numbered from zero, so it goes to the first
// column, and being above 2 it goes to the lower line. The handlers keep the index and not the
// `marker` reference, which a change to the list could leave dangling.
void svcMarker::add_block(const Handle<Group>& layer, int slot, int index) {
  const LocalMarker& marker = game.OPTIONS.markers[type_ - 1][index];
  const Mirror mirror(game);
  const double column = (slot - 1) % 2 == 0 ? _W * 0.28 : _W * 0.72;
  const double line = slot <= 2 ? _H * 0.625 : _H * 0.715;
  const auto block =
      layer->add_group({.x = mirror.x(column, _W), .y = line, .name = fmt::format("markers_block_{}", slot)});
  const double width = _W * 0.4;
  const double height = _H * 0.08;
  block->add_image(picture("frame.png"), {.width = width, .height = height});

  // The go-to area takes 0.28 of the screen's width out of the block's 0.4. The remaining 0.12
  // holds the delete button, so the two touch areas lie side by side.
  const double area_width = _W * 0.28;
  const double area_x = mirror.offset(-width / 2 + area_width / 2);
  const auto area = block->add_image(
      picture("frame.png"),
      {.x = area_x, .width = area_width, .height = height, .alpha = 0, .name = fmt::format("markers_go_{}", slot)});
  // With an alpha of 0 the area is not seen, so it is told to take touches all the same.
  area->set_hit_testable(true);
  block->add_text(marker.name, {.size = _H * 0.022, .color = ink}, {.x = area_x, .y = -height * 0.2})
      ->shrink_to_fit({.width = area_width * 0.9});
  block->add_text(fmt::format("X: {} Y: {}", marker.x, marker.y), {.size = _H * 0.018, .color = ink},
                  {.x = area_x, .y = height * 0.22});
  on_touch_down(area, [this, index] { go_to(index); });

  const double rest = width - area_width;
  block
      ->add_image(picture("separator.png"),
                  {.x = mirror.offset(-width / 2 + area_width), .width = height * 0.7, .height = _H * 0.004})
      ->set_rotation(90);
  const double side = _H * 0.05;
  const auto remove_button = block->add_image(picture("delete.png"), {.x = mirror.offset(width / 2 - rest / 2),
                                                                      .width = side,
                                                                      .height = side,
                                                                      .alpha = 0.8,
                                                                      .name = fmt::format("markers_delete_{}", slot)});
  hold_delete(remove_button, index);
}

// The cell is stored before the event, because the caller reads `pos` when it is told. The event
// may be empty, and then the screen just hides.
void svcMarker::go_to(int index) {
  game.sound.click();
  const LocalMarker& marker = game.OPTIONS.markers[type_ - 1][index];
  game.CONFIG.pos = CellPos{.x = marker.x, .y = marker.y};
  if (params_.event) params_.event(true);
  game.SCENES.hide(key);
}

// The lambda is mutable so that `ring`, set when the touch begins, is still there when the same
// touch ends.
void svcMarker::hold_delete(const Handle<Image>& button, int index) {
  button->on_touch([this, button, index, ring = Handle<Sprite>{}](const Touch& touch) mutable {
    if (touch.phase == TouchPhase::began) {
      game.sound.click();
      button->take_focus(touch.finger);
      ring = game.libANIMATION.play(button->parent(), "ring",
                                    {.x = button->x(), .y = button->y(), .width = _H * 0.08, .height = _H * 0.08});
      // The type is taken at the start of the hold, so the removal concerns the bookmark that was
      // pressed. The timer is a member, which lets draw() cancel it as well as the lifted finger.
      hold_ = scope.after(hold_time, [this, type = type_, index] { remove(type, index); });
      return true;
    }
    if (!touch.is_over()) return true;
    // However the finger lifts, the hold ends with it.
    button->release_focus(touch.finger);
    hold_.cancel();
    ring->remove();
    return true;
  });
}

// Erasing moves the later bookmarks down by one: without index 1, the old index 2 becomes 1. The
// blocks on screen hold the old indices, so draw() has to follow.
void svcMarker::remove(int type, int index) {
  auto& list = game.OPTIONS.markers[type - 1];
  if (index >= std::ssize(list)) return;
  list.erase(list.begin() + index);
  // Stored at once, or it would come back after a restart.
  game.DATA.save_options();
  draw();
}

}  // namespace brisolt
