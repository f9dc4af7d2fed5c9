/*
 * Lists the bookmarks of CONFIG in three scrolling lists, one for each label, of which one is
 * visible at a time. show() builds all three up front and the labels merely switch between them. A
 * touch on a row's plate moves the map to the marker and closes the window, while its cross asks
 * the server to delete the bookmark. The server's reply then replaces the local bookmarks, and the
 * remaining rows are packed again.
 */
#include "world/armies/bookmarks/svc_map_mark.h"

#include <cmath>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/scene/group.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/armies/bookmarks/bookmark_panel.h"
#include "world/rules/area.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr double panel_height = bookmark_panel::plain_height * 1.5;
constexpr double list_top = 92;
// What is left below the labels with a margin of 15: 540 - 92 - 15 = 433.
constexpr double list_height = panel_height - list_top - 15;
constexpr Size row_size{220, 76};
constexpr double drag_slop = 5;  ///< In screen units.
constexpr Millis delete_pause = 1000;
constexpr double delete_target = 44;  ///< 68 pixels at 1080 wide, where the badge of 36 shows as 56.

// Turns a marker's map position into its cell. Rows lie half a cell height apart, and odd ones are
// shifted left by half a width, which is added back before dividing. If AREA were 200 by 100, the
// point (300, 150) would be row 3, and (300 + 100) / 200 gives column 2. Comparing the remainder
// with 0, not 1, also counts negative odd rows.
CellPos cell_of(const Marker& marker) {
  const auto row = static_cast<int>(std::lround(marker.y / (AREA.height / 2.0)));
  const double shift = row % 2 != 0 ? AREA.width / 2.0 : 0;
  return {static_cast<int>(std::lround((marker.x + shift) / AREA.width)), row};
}

/// Two columns, filled line by line.
void pack(const Handle<Group>& rows) {
  for (int index = 0; index < rows->child_count(); ++index) {
    const int line = index / 2 + 1;
    // Children 0 and 1 go to x 143 and 373 at y 55, and child 2 starts the next line at y 140.
    rows->child(index)->set_position(bookmark_panel::width / 2 + (index % 2 == 0 ? -115 : 115), 85 * line - 30);
  }
}

void add_coordinates(const Handle<Group>& row, CellPos cell) {
  const TextStyle style{.size = 18, .color = colors::bgl};
  const auto line = row->add_group({.y = row_size.height * 0.21});
  const auto column = line->add_text(fmt::format("X:{}", cell.x), style, {.anchor = anchor::left});
  line->add_text(fmt::format("Y:{}", cell.y), style, {.x = column->width() + 20, .anchor = anchor::left});
  line->set_anchor_children(true);
}

}  // namespace

void svcMapMark::show() {
  const Pane panel = bookmark_panel::add(
      game, *this, {.caption = game.TEXTS("mapMark.list_markers"), .height = panel_height, .screen_share = 0.85});
  const auto window = panel.group->parent();
  // Moves the window by the difference between its present bottom edge and the wanted one, nine
  // tenths of _H below SAFE_Y.
  window->move_by(0, SAFE_Y + _H * 0.9 - window->bounds().bottom);

  std::vector<Handle<>> lists;
  for (int label = 1; label <= bookmark_panel::label_count; ++label) lists.push_back(add_list(panel.group, label));
  panel.rect({bookmark_panel::width * 0.86, 6}, {.fill = colors::gold, .corner_radius = 3}, {.y = list_top});

  const auto show_list = [lists](int label) {
    for (const Handle<>& list : lists) list->set_visible(list == lists[label - 1]);
  };
  // Comes after the lists, because it runs show_list(1) at once: that needs all three to exist,
  // and hides the second and third.
  bookmark_panel::add_labels(panel, {.y = list_top / 2, .icon_scale = 0.95, .on_select = show_list});
}

Handle<> svcMapMark::add_list(const Handle<Group>& panel, int label) {
  const auto list = game.scrollView.create(
      {.gr = panel, .width = bookmark_panel::width, .height = list_height, .x = 0, .top = list_top, .friction = 0.6});
  // The rows get a group to themselves, since pack() counts and places every child of it as a row.
  const auto rows = list->content()->add_group();
  for (const auto& [name, marker] : game.CONFIG.markers) {
    // A marker with a label outside 1 to 3 appears in no list.
    if (marker.label == label) add_row(rows, name, marker);
  }
  pack(rows);
  return list;
}

void svcMapMark::add_row(const Handle<Group>& rows, const std::string& name, const Marker& marker) {
  const auto row = rows->add_group();
  const auto plate = row->add_image("interface/marker/go_to_btn.jpg",
                                    {.width = row_size.width, .height = row_size.height, .name = "mark_" + name});
  Pane(game, row).ink(name, {.y = -row_size.height * 0.17, .size = 22, .color = black, .room = row_size.width * 0.72});
  add_coordinates(row, cell_of(marker));
  const Point corner{row_size.width / 2 - 14, 12 - row_size.height / 2};
  row->add_image("interface/mail/btn_del.png", {.x = corner.x, .y = corner.y, .fit_width = 36});
  // The badge is small; the finger gets a target of at least 64 pixels at 1080 wide around it.
  const auto cross = row->add_rect({delete_target, delete_target}, {.fill = transparent},
                                   {.x = corner.x, .y = corner.y, .name = "delete_" + name});
  cross->set_hit_testable(true);

  // The press itself is silent, as go_to() plays the click. The slop is a share of the screen's
  // height, hence the division; it is kept small so that a drag of the list does not count as a
  // press.
  const auto silent = [&](Action action) {
    return Press{.action = std::move(action), .sound = "", .slop = drag_slop / _H};
  };
  // Marker and name are captured by value: a deletion replaces CONFIG.markers, and references into
  // the old map would dangle.
  on_press(game, plate, silent([this, marker] { go_to({marker.x, marker.y}); }));
  on_press(game, cross, silent([this, name, row] { remove(name, row); }));
}

void svcMapMark::go_to(Point place) {
  auto& world = game.SCENES.get<svcWorld>();
  world.stop_tracking();
  world.teleport({.x = place.x, .y = place.y, .is_refresh = true});
  if (game.SCENES.is_showed(Scene::TOWN)) {
    game.SCENES.hide(Scene::TOWN);
    game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  }
  game.sound.click();
  close();
}

void svcMapMark::remove(const std::string& name, const Handle<Group>& row) {
  if (delete_lock_.running()) return;
  // The timer's action is empty, since only its running() is of use: further touches on a cross
  // are ignored for 1000 ms, whichever row they fall on.
  delete_lock_ = game.session.after(delete_pause, [] {});
  logging::info("marker_key={}", name);

  Request request = game.cgi.marker.remove;
  request.body["text"] = name;
  game.api.cgi_perform(request, [this, row](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return;
    game.CONFIG.markers = reply.value<Markers>("markers");
    // The parent has to be read while the row is still attached to it; pack() then closes the gap.
    const auto rows = row->parent();
    row->remove();
    pack(rows);
  });
}

}  // namespace brisolt
