/*
 * Runs the window where units are dragged between the parade and one of three armies. init() loads
 * the counts, show() draws both lists, and check_tab() picks an army and asks for its state, which
 * update_army() turns into a list or a notice that it is away. A finger on an icon goes through
 * transfer(): held still it starts a drag, and strayed too far it is handed to the list for
 * scrolling. Each drag ends in reset_scroll(), which opens the amount dialog if the unit was
 * dropped on the other side. The flag home_ ties this together, for an army that is not at home
 * has no load, no list and no valid drop.
 */
#include "military/svc_exchange_units.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_msg_exchange.h"
#include "town/rules/building_kinds.h"
#include "town/view/svc_town.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size panel_size{1000, 1560};
constexpr Size list_size{920, 540};
constexpr double parade_y = -395;
constexpr double army_y = 225;
constexpr double line_share = 0.175;  ///< Of the screen's height, a line of three icons.
constexpr double army_extra_share = 0.05;
constexpr double icon_size = 190;
// How long a finger must rest on an icon before its unit lifts.
constexpr Millis hold_time = 300;
/// How far a finger that waits for its unit to lift may stray on either axis, as a share of the screen's height.
constexpr double press_reach = 0.05;
constexpr double bar_base_width = 580;
// The filling is shorter than its base picture: 580 * 0.825 = 478.5 at full load.
constexpr double full_bar_width = bar_base_width * 0.825;
constexpr const char* tab_keys[] = {"army1", "army2", "army3"};

/// The units that can be shown: the catalogue and the server's table both know them.
std::vector<std::pair<UnitId, Amount>> get_info(const Reference& reference, const UnitCounts& units) {
  std::vector<std::pair<UnitId, Amount>> rows;
  for (const auto& [unit, count] : units) {
    if (client_base().get(unit) && reference.unit(unit)) rows.emplace_back(unit, count);
  }
  return rows;
}

// Works on its own copy, so the caller's counts keep their empty entries.
UnitCounts without_empty(UnitCounts units) {
  std::erase_if(units, [](const auto& entry) { return entry.second < 1; });
  return units;
}

// Edges that merely touch count as overlapping. The top is the smaller value, as y grows
// downwards.
bool overlaps(const Bounds& a, const Bounds& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void svcExchangeUnits::init(const Action& on_complete) {
  // The shared counts themselves are stripped of empty entries, not only the copy taken for the
  // window.
  std::erase_if(game.CONFIG.units, [](const auto& entry) { return entry.second < 1; });
  parade = game.CONFIG.units;
  // After a failed request on_complete is not called, so whatever waits for the armies does not go
  // ahead without them.
  game.api.cgi_perform(game.cgi.users.getArmies, [this, on_complete](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "change_unit2");
    // Armies are keyed by their place in the reply, counted from 1: the third record becomes
    // army[3]. A record whose chunk cannot be read still takes its place, as an empty army, so the
    // ones after it keep their numbers.
    int position = 0;
    for (const Json& record : reply.value<std::vector<Json>>("armies")) {
      army[++position] = without_empty(read_as<UnitCounts>(record["chunk"]).value_or(UnitCounts{}));
    }
    call(on_complete);
  });
}

// Reads 0 for an army that is away as well as for one that was not loaded, so home_ has to be set
// before this is asked.
Amount svcExchangeUnits::army_load() const {
  const UnitCounts* units = army.get(tab_army());
  return units && home_ ? units->total() : 0;
}

void svcExchangeUnits::show() {
  drag_.reset();
  params = {};
  home_ = false;
  const Building* centre = game.CONFIG.buildings.named(kinds::militarycenter);
  const UpgradeRow* row = centre ? game.REFERENCE.upgrade(centre->name, centre->level) : nullptr;
  // Without the building, or without a row for its level, the capacity is 0 and refresh() keeps
  // the bar empty.
  capacity_ = row ? row->max_units : 0;

  // A new touch outside the panel leaves the window, but during a drag any touch that arrives here
  // ends the drag instead.
  add_backdrop(0.5, false)->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began && !drag_) back();
    if (drag_) reset_scroll();
    return true;
  });
  window_ = Pane::window(game, GR, panel_size);
  GUI.form = window_.image("interface/boost_units/boost_panel.jpg",
                           {.width = panel_size.width, .height = panel_size.height, .name = "form"});
  // Catches the end of a drag whose finger comes up over the panel rather than over the icon it
  // started from.
  GUI.form->on_touch([this](const Touch& touch) {
    if (touch.is_over() && drag_) reset_scroll();
    return true;
  });
  window_.image("interface/boost_units/dark_bar.png", {.y = -718, .width = 940, .height = 100});
  window_.label(game.TEXTS("obj_exchange_units.parade"),
                {.y = -720, .size = 48, .color = colors::gold, .room = 700, .font = font_title});
  // The close button and the tabs act as soon as a finger comes down on them; the close button's sound comes only
  // with a leave that the window allows.
  GUI.close =
      window_.group->add_image("interface/boost_units/close_button.png", {.x = 415, .y = -718, .name = "close"});
  press_at_touch(
      GUI.close,
      [this] {
        if (!may_leave()) return;
        game.sound.play({.file = "ui/click2.mp3"});
        back();
      },
      "");

  // Both lists are built alike and differ only in height on the window, name and the member that
  // keeps them.
  for (const auto& [y, view] : {std::pair{parade_y, &parts.parade}, {army_y, &parts.army}}) {
    window_.image("interface/boost_units/dark_bar.png", {.y = y, .width = list_size.width, .height = list_size.height});
    *view = game.scrollView.create({.gr = window_.group,
                                    .width = list_size.width,
                                    .height = list_size.height,
                                    .x = 0,
                                    .y = y,
                                    .friction = 0.6,
                                    .bounce = true});
    (*view)->set_name(view == &parts.parade ? "parade_list" : "army_list");
  }
  draw_tabs(window_);
  draw_bar(window_);
  game.SCENES.get<svcTown>().order_moved.hold(scope);

  update_unit();
  // Goes through the same path as a tap on a tab, only without the sound. As hide() leaves
  // select_tab alone, the window opens again on the army last chosen.
  check_tab(select_tab, true);
}

void svcExchangeUnits::hide() {
  // A hold still waiting would otherwise start a drag in a window that is no longer there.
  hold_.cancel();
  drag_.reset();
  game.SCENES.hide(Scene::MSG_EXCHANGE);
  parade.clear();
  army.clear();
  params = {};
  // A reload that a move asked for may still come: with nothing drawn, it draws nothing and asks for no army.
  parts = {};
  GUI = {};
}

// Turns a share of the screen's height into the window's own units, which its scale shrinks or
// enlarges: 0.175 of a height of 1000 is 175 on the screen, and at a scale of 0.5 that takes 350
// units. A missing or zero scale counts as 1, which keeps the division sound.
double svcExchangeUnits::screen_share(double share) const {
  const double scale = window_.group ? window_.group->scale().x : 1;
  return _H * share / (scale > 0 ? scale : 1);
}

void svcExchangeUnits::draw_tabs(const Pane& window) {
  parts.tabs.clear();
  for (int i = 0; i < 3; ++i) {
    const std::string tab = tab_keys[i];
    // The three tabs stand at -300, 0 and 300.
    const Pane place = window.part({.x = 300.0 * (i - 1), .y = -72});
    const auto on = place.image("interface/parade/tab_on.png", {.width = 296, .height = 96});
    const auto off = place.image("interface/parade/tab_off.png", {.width = 296, .height = 96, .name = tab});
    place.label(game.TEXTS("obj_exchange_units", tab), {.size = 36, .room = 260, .font = font_title});
    press_at_touch(
        off, [this, tab] { check_tab(tab); }, "");
    // The key is kept with its pictures in the order on, off, which check_tab() relies on when it
    // shows one and hides the other.
    parts.tabs.emplace_back(tab, std::pair{on, off});
  }
}

void svcExchangeUnits::draw_bar(const Pane& window) {
  const Pane bar = window.part({.y = 650});
  GUI.capt_toolbar = bar.group;
  bar.image("interface/boost_units/progress_base.png", {.width = bar_base_width, .height = 76});
  // Anchored at its left end, so that a change of width in refresh() makes it grow to the right
  // only.
  parts.bar = bar.group->add_image("interface/parade/replace_units_progress_line2.png",
                                   {.x = -full_bar_width / 2, .width = 0, .height = 44, .anchor = anchor::left});
  // The count and the capacity read as one fraction, the count first, in every language: the pane mirrors what it
  // places for Persian, so their sides are handed to it mirrored already.
  const Mirror mirror(game);
  parts.cnt_army = bar.label("0", {.x = mirror.offset(-14), .y = -2, .size = 36, .align = mirror.align(Align::right)});
  parts.dev = bar.label("/", {.y = -2, .size = 36, .room = 460});
  parts.total_army = bar.label(std::to_string(capacity_),
                               {.x = mirror.offset(14), .y = -2, .size = 36, .align = mirror.align(Align::left)});
}

void svcExchangeUnits::update_unit() {
  if (!parts.parade) return;
  draw_list(parts.parade, parade, "parade", 0);
}

// Fills the view three to a line, with each cell placed by its centre: the fifth unit has i = 4,
// so it stands in the middle column of the second line. The value of from says which side an icon
// belongs to, and anything but "parade" means an army. The extra height leaves room to scroll the
// last line further up.
void svcExchangeUnits::draw_list(const Handle<ScrollView>& view, const UnitCounts& units, const std::string& from,
                                 double extra) {
  view->content()->clear();
  // Cleared before the rows are drawn, so that an empty parade does not leave a handle to a
  // picture already removed.
  if (from == "parade") GUI.first_on_parade = {};
  const auto rows = get_info(game.REFERENCE, units);
  const double column = list_size.width / 3;
  const double line_height = screen_share(line_share);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [unit, count] = rows[i];
    const Pane cell(game, view->content()->add_group({.x = column * (static_cast<double>(i % 3) + 0.5),
                                                      .y = line_height * (static_cast<double>(i / 3) + 0.5)}));
    const Icon icon{.unit = unit,
                    .from = from,
                    .count = count,
                    .picture = cell.image("units/" + client_base().get(unit)->icon + ".png",
                                          {.y = -14,
                                           .width = icon_size,
                                           .height = icon_size,
                                           .name = fmt::format("{}_{}", from == "parade" ? "parade" : "army", unit)})};
    if (from == "parade" && i == 0) GUI.first_on_parade = icon.picture;
    cell.image("interface/parade/replace_units_numbers.png", {.y = 96, .width = 150, .height = 52});
    cell.label(std::to_string(count), {.y = 94, .size = 32, .room = 136});
    // The handler holds a copy of the icon with the count as drawn, so a list must be drawn again
    // after its counts change.
    icon.picture->on_touch([this, icon](const Touch& touch) {
      transfer(icon, touch);
      return true;
    });
  }
  // Divided as a double and rounded up: 7 units need 3 lines, where whole-number division would
  // give 2 and put the last unit out of reach.
  const double lines = std::ceil(static_cast<double>(rows.size()) / 3);
  view->set_scroll_size({list_size.width, lines * line_height + extra});
}

// Does nothing when no tabs are drawn, as after hide().
void svcExchangeUnits::check_tab(const std::string& tab, bool quiet) {
  if (parts.tabs.empty()) return;
  if (!quiet) game.sound.play({.file = "ui/scroll.mp3"});
  for (const auto& [key, pictures] : parts.tabs) {
    pictures.first->set_visible(key == tab);
    pictures.second->set_visible(key != tab);
  }
  select_tab = tab;
  // What was shown belongs to another army, and nothing may be dropped until this one's state is known. Until then the
  // bar reads as for an empty army at home.
  home_ = false;
  parts.army->content()->clear();
  parts.cnt_army->set_text("0");
  parts.dev->set_text("/");
  parts.cnt_army->set_visible(true);
  parts.total_army->set_visible(true);
  parts.bar->set_width(0);
  const Army* record = game.CONFIG.arms.at_position(tab_army());
  // With no loaded units or no record for this place there is nothing to ask the server about.
  // WALK is simply a state that does not count as home, so the tab shows its notice at once.
  if (!army.get(tab_army()) || !record) return update_army(ArmyState::WALK);
  game.sockets.client.getArmy(record->id);
}

void svcExchangeUnits::update_army(ArmyState state, std::optional<Id> id) {
  if (!parts.army) return;
  const Army* record = game.CONFIG.arms.at_position(tab_army());
  // News of an army other than the selected one is dropped, for the player may have changed tabs
  // while the answer was on its way. A call without an id is taken to mean the selected army.
  if (id && (!record || record->id != *id)) return;

  parts.army->content()->clear();
  home_ = state == ArmyState::DEFENSE || state == ArmyState::FREEZE_IN_TOWN;
  parts.cnt_army->set_visible(home_);
  parts.total_army->set_visible(home_);
  if (!home_) {
    parts.dev->set_text(game.TEXTS("obj_exchange_units.no_town"));
    parts.bar->set_width(0);
    return;
  }
  parts.dev->set_text("/");
  // Has to follow the setting of home_, since army_load() gives 0 while it is false.
  refresh();
  if (const UnitCounts* units = army.get(tab_army())) {
    draw_list(parts.army, *units, select_tab, screen_share(army_extra_share));
  }
  parts.army->scroll_to({0, 0});
}

void svcExchangeUnits::refresh() {
  const Amount load = army_load();
  parts.cnt_army->set_text(std::to_string(load));
  // An army over its capacity fills the bar and no more: 1200 of 1000 is held at 1, while 250 of
  // 1000 gives 0.25 and a width of about 120. A capacity of 0 is caught before the division.
  const double share =
      capacity_ > 0 ? std::clamp(static_cast<double>(load) / static_cast<double>(capacity_), 0.0, 1.0) : 0;
  parts.bar->set_width(full_bar_width * share);
}

void svcExchangeUnits::transfer(const Icon& icon, const Touch& touch) {
  // While a unit is lifted, each touch either ends the drag or moves the ghost. This stands before
  // the check of order_click, so that a drag already begun can always be finished.
  if (drag_) {
    if (touch.is_over()) return reset_scroll();
    // Set from the starting point plus the whole travel, so the ghost does not depend on having
    // seen every step between.
    drag_->ghost->set_position(drag_->ghost_start + touch.travel());
    return;
  }
  if (!order_click.free()) return;
  if (touch.phase == TouchPhase::began) {
    // The icon keeps the finger while it waits, so that it hears of the finger's lift or straying wherever that
    // happens. Nor does its list take the finger at its first small move, as it would from a row: a finger that comes
    // down never lies quite still, and only one that strays beyond the press's reach means to scroll.
    hold_.cancel();
    icon.picture->take_focus(touch.finger);
    icon.picture->set_keeps_drag(true);
    hold_ = scope.after(hold_time, [this, icon, touch] {
      // The finger may have lost the icon during the wait, and then nothing must lift.
      if (icon.picture && icon.picture->has_focus(touch.finger)) start_drag(icon, touch);
    });
    return;
  }
  // A finger lifted before the hold is over was only a tap; with no drag yet, reset_scroll() just
  // cancels the timer.
  if (touch.is_over()) {
    icon.picture->set_keeps_drag(false);
    return reset_scroll();
  }
  // Moves of a finger that the icon does not hold must neither cancel the wait nor scroll the
  // list.
  if (!icon.picture->has_focus(touch.finger)) return;
  if (std::abs(touch.travel().x) > _H * press_reach || std::abs(touch.travel().y) > _H * press_reach) {
    // The icon lets go and the hold is cancelled before the list takes the finger, so that the
    // unit cannot lift in the middle of a scroll.
    icon.picture->set_keeps_drag(false);
    reset_scroll();
    const Handle<ScrollView>& list = icon.from == "parade" ? parts.parade : parts.army;
    list->take_focus(touch.finger);
  }
}

// Describes the move in params, then sets the window up for dragging. Both lists are dimmed and
// locked so that they stay still under the finger, and the drop zone covers the list opposite the
// one the unit came from.
void svcExchangeUnits::start_drag(const Icon& icon, const Touch& touch) {
  game.sound.play({.file = "ui/select_item.mp3"});
  const bool from_parade = icon.from == "parade";
  const UnitCounts* army_units = army.get(tab_army());
  const auto count_in = [](const UnitCounts* units, UnitId unit) { return units ? units->of(unit) : 0; };
  params = {.id = icon.unit,
            .from = {.type = from_parade ? "parade" : select_tab, .count = icon.count},
            .to = {.type = from_parade ? select_tab : "parade",
                   .count = !home_        ? 0
                            : from_parade ? count_in(army_units, icon.unit)
                                          : parade.of(icon.unit)},
            .icon = "units/" + client_base().get(icon.unit)->icon + ".png",
            .name = game.TEXTS(client_base().get(icon.unit)->title_key),
            .army = tab_army()};

  for (const auto& view : {parts.parade, parts.army}) {
    view->set_alpha(0.5);
    view->set_locked(true);
  }
  icon.picture->set_keeps_drag(true);
  icon.picture->take_focus(touch.finger);

  const Pane zone = window_.part({.y = from_parade ? army_y : parade_y, .name = "drop_zone"});
  // The colour and the sign tell beforehand whether a drop will be taken: blue with a plus at
  // home, red with a minus away.
  zone.rect(list_size, {.fill = rgb(home_ ? 0x11008f : 0xed1111, 0.2), .corner_radius = 24});
  zone.label(home_ ? "+" : "-", {.size = 300, .color = rgb(home_ ? 0xc3bbff : 0xffbfbf).with_alpha(0.5)});
  // The zone was added last and would cover the load texts and the bar, which should stay readable
  // during the drag.
  for (const auto& text : {parts.cnt_army, parts.dev, parts.total_army}) text->to_front();
  GUI.capt_toolbar->to_front();

  // The icon sits inside a scrolled and scaled list while the ghost belongs to GR, so its centre
  // goes through screen coordinates to make the ghost start exactly over the icon.
  const Bounds bounds = icon.picture->screen_bounds();
  const Point start = GR->to_local(Point{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
  const auto ghost = GR->add_image(
      params.icon,
      {.x = start.x, .y = start.y, .width = bounds.width(), .height = bounds.height(), .name = "dragged_unit"});
  // Set last, once ghost and zone exist, because transfer() and dropped_on_zone() use both as soon
  // as drag_ holds a value.
  drag_ = Drag{.icon = icon, .ghost_start = start, .ghost = ghost, .zone = zone.group};
}

// The ghost need only touch the zone; the finger itself may still be outside it.
bool svcExchangeUnits::dropped_on_zone() const {
  return drag_ && home_ && overlaps(drag_->ghost->screen_bounds(), drag_->zone->screen_bounds());
}

// Ends both a waiting hold and a running drag, so it may be called when there is neither.
void svcExchangeUnits::reset_scroll() {
  hold_.cancel();
  if (!drag_) return;
  // Must be asked first, as it measures the ghost and the zone that the next lines remove.
  const bool drop = dropped_on_zone();
  drag_->ghost->remove();
  drag_->zone->remove();
  drag_->icon.picture->set_keeps_drag(false);
  drag_->icon.picture->release_focus();
  drag_.reset();
  for (const auto& view : {parts.parade, parts.army}) {
    view->set_alpha(1);
    view->set_locked(false);
  }
  // Opened only after the lists are unlocked and drag_ is empty, so the window lies at rest under
  // the dialog. What start_drag() wrote to params is left in place.
  if (drop) game.SCENES.show<svcMsgExchange>();
}

}  // namespace brisolt
