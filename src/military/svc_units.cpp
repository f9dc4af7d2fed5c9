/*
 * Runs the recruiting window of a military building: a carousel of units, their figures and
 * prices, and a field for the number to order. show fills the list and draws the empty parts once;
 * select_unit then writes the unit at index into them, and update_res recounts time, costs and the
 * recruit button from the text of the field. Whatever changes the amount must therefore set the
 * field first and call update_res after it. The flag order is false while a picture slides in and
 * holds back further turns. start_recruit sends the order, and its reply updates the town and the
 * resources even if the window has gone.
 */
#include "military/svc_units.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "economy/rewards/lib_logs.h"
#include "engine/widgets/button.h"
#include "military/amount_bar.h"
#include "panels/svc_res.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "town/windows/window_parts.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size frame_size{960, 1632};
constexpr Size canvas_size{880, 600};
// Places are measured from the middle of the frame, with negative y upwards: the canvas covers
// -635 to -35.
constexpr double canvas_y = -335;
constexpr Millis slide_time = 300;
// A swipe has to go further than this; a travel of exactly 50 is still ignored.
constexpr double swipe_distance = 50;
constexpr Color plenty_green = rgb(0x7cf05a);
constexpr Color busy_gold = rgb(0xffd556);

/// Whether the stock falls short of the cost as the two are shown: "100G+" stands for 1e11 on both sides.
bool falls_short(Amount stock, Amount cost) { return ci_detransform(ci_norm(stock)) < ci_detransform(ci_norm(cost)); }

// Dashes stand in for a unit that the catalogue does not know.
std::string unit_title(const Texts& texts, UnitId id) {
  const CatalogueUnit* entry = client_base().get(id);
  return entry ? texts(entry->title_key) : "---";
}

// Gives an empty path for a unit that the catalogue does not know.
std::string unit_picture(UnitId id) {
  const CatalogueUnit* entry = client_base().get(id);
  return entry ? "units/" + entry->image + ".png" : "";
}

/// A whole number, or 0 for a text that is none.
Amount whole_number(const std::string& text) { return amount_to_send(text, largest_order(0) * 100).value_or(0); }

}  // namespace

// Starts an opening from nothing: the list is built for this building's type and level, the parts
// are drawn with placeholders, and the first unit is written into them. The three draw methods
// must run before select_unit, which writes to what they create.
void svcUnits::show(const Params& params) {
  p = params.build;
  school = p.type;
  factor_food = get_k_food(params.count, school);
  list.clear();
  list.create_base(game.REFERENCE, p.type, p.level);
  // Read after create_base, since it is a place in the list just built.
  index = list.active_unit();
  count = 0;
  order = true;
  // The handles of an earlier opening are dropped. With parts.picture empty, select_unit takes the
  // first picture as new and has no old one to slide away.
  parts = {};
  GUI = {};

  // The veil, the close button and the arrows act as soon as a finger comes down; only the veil and the arrows click.
  // The close button sits in the frame's corner, below the top panel's figures that the frame's top edge reaches.
  press_at_touch(add_backdrop(0.5, false), [this] { back(); });
  window_ = Pane::window(game, GR, frame_size);
  GUI.bg = window_.image("interface/guild/frame_guild.jpg",
                         {.width = frame_size.width, .height = frame_size.height, .name = "bg"});
  GUI.bg->swallow_touches();
  window_.label(game.TEXTS("town_obj.capt", p.name),
                {.y = -762, .size = 50, .color = colors::gold, .room = 720, .font = font_title});
  press_at_touch(
      window_.image("interface/army/close.png", {.x = 428, .y = -740, .name = "close"}), [this] { back(); }, "");

  draw_panel(window_);
  draw_figures(window_);
  draw_order_box(window_);
  // With no units the window stays up with its placeholders, such as the dashes for a name.
  if (list.empty()) return;
  // Offsets of zero put the first picture straight in its place, with no slide.
  select_unit(0, 0);
}

// With the list empty, shown gives null, and the methods that ask for the current unit return
// early.
void svcUnits::hide() {
  dismissal.hide_dismiss();
  list.clear();
}

// Gives null when index lies outside the list, which includes an empty list. The pointer leads
// into the list itself, so it must not be kept past the next clear or create_base.
const RecruitEntry* svcUnits::shown() const {
  return index < list.units_base().size() ? &list.units_base()[index] : nullptr;
}

// A finished batch that still stands in the building counts as busy too: in either state the
// window shows the unit but takes no order.
bool svcUnits::busy() const { return p.state == BuildingState::IN_PRODUCES || p.state == BuildingState::END_PRODUCES; }

// Draws the upper part: name, canvas, arrows, note, number at home and the group for the prices.
// The texts are placeholders until select_unit fills them.
void svcUnits::draw_panel(const Pane& window) {
  parts.name = window.label("---", {.y = -692, .size = 46, .color = white, .room = 760, .font = font_title});
  GUI.canvas = window.image("interface/polotno_units.png", {.y = canvas_y, .name = "canvas"});
  // Pictures slide within this group, so their x is counted from the middle of the canvas, and the
  // mask cuts off what lies beyond its edge.
  parts.slides = window.group->add_group({.y = canvas_y});
  parts.slides->set_mask(Mask{.picture = "interface/polotno_mask.png"});

  // A swipe over the canvas turns the carousel.
  const auto swipe = window.rect({600, canvas_size.height}, {.fill = transparent}, {.y = canvas_y});
  swipe->on_touch([this](const Touch& touch) {
    // Acts when the finger lifts, unless something else took the touch over, an order click is
    // under way or a picture is still sliding.
    if (!touch.is_over() || touch.taken_over || !order_click.free() || !order) return true;
    const double travel = touch.travel().x;
    if (std::abs(travel) <= swipe_distance) return true;
    game.sound.play({.file = "ui/swipe_hero.mp3"});
    // A swipe to the left brings the next unit: a travel of -80 turns forward, 80 turns back, and
    // 30 has already been dropped above.
    turn_unit(travel < 0 ? Turn::next : Turn::prev);
    return true;
  });

  GUI.prev = window.image("interface/arrow_left.png", {.x = -400, .y = canvas_y, .name = "prev"});
  GUI.next = window.image("interface/arrow_right.png", {.x = 400, .y = canvas_y, .name = "next"});
  for (const auto& [arrow, way] : {std::pair{GUI.prev, Turn::prev}, {GUI.next, Turn::next}}) {
    // The direction is copied into the handler, as the loop's variable is gone when the arrow is
    // pressed.
    press_at_touch(arrow, [this, way = way] { turn_unit(way); });
  }

  parts.note = window.label("", {.y = -12, .size = 34, .color = shortage_red, .room = 880});
  window.label(game.TEXTS("obj_recruting_units.count_army_title"),
               {.x = -30, .y = 62, .size = 38, .color = colors::gold, .align = Align::right});
  parts.at_home = window.label("0", {.x = -10, .y = 62, .size = 40, .align = Align::left});
  parts.dismiss = window.image("interface/dismiss/dismiss_btn.png", {.x = 370, .y = 62, .name = "dismiss"});
  // unit and count are read at the press, so one handler serves whichever unit is shown by then.
  press_at_touch(parts.dismiss, [this] {
    if (const RecruitEntry* entry = shown()) dismissal.show_dismiss(entry->unit, count);
  });
  // Emptied and filled again for each unit by draw_resources.
  parts.rows = window.group->add_group({.y = 0, .name = "costs"});
}

// Draws the icons and numbers at the sides of the picture and files each under its key.
// select_unit finds them by that key, so a new figure needs a case there as well, or it will show
// the unit's power.
void svcUnits::draw_figures(const Pane& window) {
  struct Figure {
    const char* icon;
    const char* tooltip;
    double y;
  };
  // The figures stand on the sky and the hills: each lies on a dark band, with its icon at the band's end, to be read
  // on any picture.
  const ShapeStyle band{.fill = rgb(0x140c06, 0.55), .corner_radius = 30};
  // Both columns keep clear of the arrows at the picture's sides.
  const Pane column = window.part({.x = -312, .y = canvas_y});
  for (const Figure& figure : {Figure{"sword", "attack", -220},
                               {"shield", "defence", -130},
                               {"health", "health", -40},
                               {"speed", "speed", 50}}) {
    column.rect({170, 60}, band, {.x = 50, .y = figure.y});
    draw_tooltip_icon(column, "interface/units_icon/" + std::string(figure.icon) + "_icon.png", figure.tooltip,
                      {0, figure.y});
    parts.figures.emplace_back(figure.tooltip,
                               column.label("0", {.x = 46, .y = figure.y, .size = 38, .align = Align::left}));
  }
  const Pane side = window.part({.x = 310, .y = canvas_y});
  side.rect({110, 56}, band, {.y = -160});
  draw_tooltip_icon(side, "interface/units_icon/power_icon.png", "power", {0, -220});
  parts.figures.emplace_back("power", side.label("0", {.x = 0, .y = -160, .size = 38}));
  // The three ability icons lie on the same spot. That works because select_unit shows just the
  // one whose key equals the unit's bonus, or none.
  for (const char* ability : {"kill_knight1", "def_arrow1", "evasion30"}) {
    parts.abilities.emplace_back(
        ability,
        draw_tooltip_icon(side, "interface/units_icon/" + std::string(ability) + "_icon.png", ability, {0, -80}));
  }
}

// Adds an icon that shows a line of text for as long as it is held. The tip closes when the finger
// lifts or strays.
Handle<Image> svcUnits::draw_tooltip_icon(const Pane& pane, const std::string& picture, const std::string& key,
                                          Point at) {
  const auto icon = pane.image(picture, {.x = at.x, .y = at.y, .name = key});
  // Tips work even while the tutorial holds the window.
  icon->on_touch([this, icon, key](const Touch& touch) {
    // Straying means moving more than a twentieth of _H along either axis; on a height of 1000
    // that is over 50.
    const bool strayed = std::abs(touch.travel().x) > _H * 0.05 || std::abs(touch.travel().y) > _H * 0.05;
    if (touch.phase == TouchPhase::began) {
      // All icons share one tooltip handle, so the tip before has to go first, or it would be left
      // without an owner.
      parts.tooltip->remove();
      icon->set_alpha(0.5);
      // The tip sits 60 below the top edge of the canvas: -335 - 300 + 60 = -575.
      const Pane tip = window_.part({.y = canvas_y - canvas_size.height / 2 + 60});
      parts.tooltip = tip.group;
      // The text comes first because the band is cut to its width: a text 200 wide gets a band of
      // 260, which is then sent behind it.
      const auto text = tip.label(game.TEXTS("name_icon", key), {.size = 36, .room = 760});
      tip.rect({text->width() + 60, 76},
               {.fill = black.with_alpha(0.8), .stroke = colors::gold, .stroke_width = 3, .corner_radius = 18})
          ->to_back();
    } else if (touch.is_over() || strayed) {
      parts.tooltip->remove();
      icon->set_alpha(1);
    }
    return true;
  });
  return icon;
}

// Draws the amount bar, the time and the recruit button. Each change made through the bar ends in
// update_res, so time and costs keep up with the field.
void svcUnits::draw_order_box(const Pane& window) {
  const Pane box = window.part({.y = 392});
  parts.order_box = box.group;
  GUI.text_box =
      add_amount_bar(game, box,
                     {.picture = "interface/order_units_bar.png",
                      .input_id = "units_count",
                      .step_name = "step_",
                      .step = [this](Amount by) { return step(by); },
                      .enabled = [this] { return order_click.free(); },
                      .on_closed =
                          [this, opening = opening()] {
                            // The field can close after its window has gone or been opened anew;
                            // the token then tells that this handler belongs to an earlier
                            // opening.
                            if (!opening.alive()) return;
                            // The text is written back in the form typed_amount gives it, so the
                            // field shows the very number that update_res then reads.
                            GUI.text_box->set_text(std::to_string(typed_amount(typed(), largest_order(school))));
                            update_res();
                          }});

  const Pane time = window.part({.y = 520});
  parts.time_row = time.group;
  time.label(game.TEXTS("time.time"), {.x = -14, .size = 40, .color = colors::gold, .align = Align::right});
  parts.time = time.label("--:--", {.x = 14, .size = 40, .align = Align::left});

  // The press just clicks; the order starts when the button is released, and then only if no order
  // click is under way.
  GUI.recruit = window.group->add<Button>({.picture = "interface/btn_player_info.png",
                                           .pressed_picture = "interface/btn_player_info_dark.png",
                                           .size = Size{420, 120},
                                           .label = game.TEXTS("obj_recruting_units.recruit_title"),
                                           .label_style = {.font = font_title, .size = 46},
                                           .on_press = [this] { game.sound.click(); },
                                           .on_release =
                                               [this] {
                                                 if (order_click.free()) start_recruit();
                                               }},
                                          window.mirrored({.y = 668, .name = "recruit"}));
}

// The field is the one place where the amount is kept. A missing field or a text that is no number
// reads as 0.
Amount svcUnits::typed() const { return GUI.text_box ? whole_number(GUI.text_box->text()) : 0; }

// Tells the bar whether the amount has changed: false when an order click is under way, or when
// step_amount gives back the number that was there.
bool svcUnits::step(Amount by) {
  if (!order_click.free()) return false;
  const Amount largest = largest_order(school);
  const Amount amount = typed();
  const Amount stepped = step_amount(amount, by, largest);
  write_order(stepped);
  return stepped != amount;
}

void svcUnits::write_order(Amount amount) {
  if (!GUI.text_box) return;
  GUI.text_box->set_text(std::to_string(amount));
  // Must follow set_text, because the costs are worked out from what the field says.
  update_res();
}

// Moves index by one and lets select_unit do the rest. At either end of the list nothing happens:
// with three units and index 2, next is ignored.
void svcUnits::turn_unit(Turn pos) {
  const std::size_t size = list.units_base().size();
  // A turn asked for during a slide is dropped, not queued.
  if (size < 2 || !order) return;
  if (pos == Turn::next && index + 1 < size) {
    ++index;
    // Going forward, the old picture leaves to -880 while the new one comes in from 880; going
    // back, the two are swapped.
    select_unit(-canvas_size.width, canvas_size.width);
  } else if (pos == Turn::prev && index > 0) {
    // index is unsigned, so the test for more than 0 has to come before this step, or it would
    // wrap round to a huge number.
    --index;
    select_unit(canvas_size.width, -canvas_size.width);
  }
}

// Writes the unit at index into the window. w1 is the x to which the old picture leaves and w2 the
// x from which the new one comes; a w2 of 0 means no slide.
void svcUnits::select_unit(double w1, double w2) {
  const RecruitEntry* entry = shown();
  if (!entry) return;
  // Holds back further turns until the new picture has arrived; the tween below sets it to true
  // again.
  order = false;
  count = 0;
  // The tip and the dismissal belong to the unit that was shown before, so both are closed.
  parts.tooltip->remove();
  dismissal.hide_dismiss();

  if (parts.picture) {
    // The tween needs its own copy of the handle, as parts.picture is given the new picture right
    // after.
    const auto old = parts.picture;
    scope.tween(old,
                {.time = slide_time, .x = w1, .easing = Easing::out_quad, .on_complete = [old] { old->remove(); }});
  }
  parts.picture =
      parts.slides->add_image(unit_picture(entry->unit.id), {.x = w2, .y = 20, .width = 540, .height = 540});
  scope.tween(
      parts.picture,
      {.time = w2 == 0 ? 0 : slide_time, .x = 0, .easing = Easing::out_quad, .on_complete = [this] { order = true; }});

  // An open unit can be recruited here. A closed one is shown with its figures and prices, but the
  // button, the time and the amount are hidden and the note names the building level it needs.
  const bool open = entry->order;
  GUI.recruit->set_visible(open);
  GUI.recruit->set_enabled(open);
  parts.time_row->set_visible(open && !busy());
  parts.order_box->set_visible(open);
  // Each unit's order begins at nothing.
  GUI.text_box->set_text("0");
  parts.note->set_text_color(open ? busy_gold : shortage_red);
  parts.note->set_text(open ? ""
                            : game.TEXTS("obj_recruting_units.requied") + std::to_string(entry->unit.min_buildLevel) +
                                  game.TEXTS("obj_recruting_units.level"));
  // In a busy building the note takes a second form: it names the unit in the works if p.resource
  // gives one, and otherwise says it without a name.
  if (open && busy()) {
    const std::string first = game.TEXTS("obj_recruting_units.no_state.1");
    const std::string second = game.TEXTS("obj_recruting_units.no_state.2");
    parts.note->set_text(p.resource > 0
                             ? fmt::format("{}: \"{}\". {}", first, unit_title(game.TEXTS, p.resource), second)
                             : fmt::format("{}. {}", first, second));
  }
  parts.note->shrink_to_fit({880, 60});

  const UnitRow& unit = entry->unit;
  // The number at home, not the number ordered; the dismiss button hands it on.
  count = game.CONFIG.units.of(unit.id);
  parts.name->set_text(unit_title(game.TEXTS, unit.id));
  parts.at_home->set_text(std::to_string(count));
  for (const auto& [key, figure] : parts.figures) {
    // The last case also catches any key not named here, which is how power gets its value.
    const double value = key == "attack"    ? unit.attack
                         : key == "defence" ? unit.defense
                         : key == "health"  ? unit.health
                         : key == "speed"   ? unit.speed
                                            : unit.power;
    figure->set_text(fmt::format("{}", value));
  }
  for (const auto& [key, icon] : parts.abilities) icon->set_visible(key == unit.bonus);
  parts.dismiss->set_visible(count > 0);

  // Has to come before update_res, which goes through the rows made here. For a closed unit the
  // costs stay at "/0".
  draw_resources();
  if (open) update_res();
  // The arrows disappear at the ends of the list, matching the limits in turn_unit.
  GUI.next->set_visible(index + 1 < list.units_base().size());
  GUI.prev->set_visible(index > 0);
}

// Makes a row for each resource in the unit's price, with the stock filled in and the cost at
// "/0"; update_res writes the real costs for the amount ordered.
void svcUnits::draw_resources() {
  parts.rows->clear();
  parts.resources.clear();
  const Pane rows(game, parts.rows);
  int place = 0;
  for (const auto& [resource, price] : shown()->unit.price) {
    // There is room for four rows, and a resource with no price takes up none of it.
    if (price <= 0 || place == 4) continue;
    // Rows fill two columns from the top: places 0 and 1 stand at y 160, places 2 and 3 at y 242.
    const Pane row = rows.part({.x = place % 2 == 0 ? -230.0 : 200.0, .y = 160.0 + 82 * (place / 2)});
    ++place;
    row.image(resource_icon(resource), {.x = -110, .fit_height = 64});
    const Amount stock = game.CONFIG.res.of(resource);
    const auto shown_stock = row.label(ci_norm(stock), {.x = -62, .size = 38, .align = Align::left});
    // The cost starts 8 after the end of the stock: -62 + width + 8 is the same as -54 + width.
    const auto cost = row.label("/0", {.x = -54 + shown_stock->width(), .size = 38, .align = Align::left});
    // The stock's first x is kept as the spot beside the icon, since line_up may move the stock
    // away from it.
    parts.resources.push_back({resource, shown_stock, cost, shown_stock->x()});
    line_up(parts.resources.back());
    if (resource == "food" && factor_food > 1) draw_food_badge(row);
  }
}

// Called again whenever the cost changes, because the place of the stock depends on the cost's
// width.
void svcUnits::line_up(const Row& row) const {
  // Persian lays the row out from the icon leftwards: there the cost takes the place beside the icon, and the stock
  // stands before it.
  if (!game.right_to_left()) return;
  row.cost->set_x(row.beside_icon);
  // With beside_icon at 62 and a cost 90 wide, the stock goes to 62 - 90 - 8 = -36.
  row.stock->set_x(row.beside_icon - row.cost->width() - 8);
}

// Shows by how much food is multiplied in this building. It is drawn for a factor above 1, the
// same factor that update_res passes on to the costs.
void svcUnits::draw_food_badge(const Pane& row) {
  const auto badge =
      row.image("interface/number.png", {.x = -150, .y = -26, .width = 56, .height = 56, .name = "food_factor"});
  row.label(times(std::to_string(factor_food)), {.x = -150, .y = -28, .size = 28, .color = rgb(0xd01010)});
  // Drawn while the lessons' overlay is up, it opens the help guide on the page about the food that an army eats.
  if (!game.coreTUTORIAL.GR) return;
  press(badge, [this] { game.SCENES.show(&svcTutorial::create_page, std::string("t_food_consumption")); });
}

// Recounts everything that hangs on the amount in the field: time, costs, colours and whether the
// order can be placed. It changes no amount itself, so it can be called as often as needed.
void svcUnits::update_res() {
  const RecruitEntry* entry = shown();
  if (!entry) return;
  const Amount amount = typed();
  const UnitRow& unit = entry->unit;
  parts.time->set_text(time2str(get_time_create_unit(game.CONFIG, game.REFERENCE, p.speed, unit.speed_create, amount)));

  const Resources costs = recruiting_cost(game.CONFIG, game.REFERENCE, unit, amount, factor_food);
  bool short_of_any = false;
  for (const Row& row : parts.resources) {
    const Amount cost = costs.of(row.resource);
    // The stock is read back from its label, so the check uses the shortened figure that the
    // player sees.
    const bool short_of = falls_short(ci_detransform(row.stock->text()), cost);
    row.cost->set_text("/" + ci_norm(cost));
    line_up(row);
    row.stock->set_text_color(short_of ? shortage_red : plenty_green);
    short_of_any = short_of_any || short_of;
  }
  // One short resource is enough to bar the order, and so is an amount of 0, with which each unit
  // starts.
  const bool can_order = !short_of_any && amount >= 1;
  GUI.recruit->set_alpha(can_order ? 1 : 0.5);
  GUI.recruit->set_enabled(can_order);
  // Comes last on purpose: a busy building has to win over the enabling just above.
  if (busy()) {
    GUI.recruit->set_visible(false);
    GUI.recruit->set_enabled(false);
  }
}

// Sends the order for the unit and the amount now shown. The window stays open until a successful
// reply arrives; a failure shows a toast and leaves the amount as it was.
void svcUnits::start_recruit() {
  const RecruitEntry* entry = shown();
  // Takes the text itself and not typed, because here a text that cannot be sent must stop the
  // order and not count as 0.
  const auto amount =
      entry && GUI.text_box ? amount_to_send(GUI.text_box->text(), largest_order(school)) : std::nullopt;
  if (!amount) return;

  auto request = game.cgi.building.order;
  request.url = p.id;
  request.body["quantity"] = *amount;
  request.body["type"] = entry->unit.id;
  // Name and unit are copied at the press, so the log tells what was ordered even if another unit
  // is on show when the reply comes.
  const std::string target = p.name;
  const UnitId unit = entry->unit.id;
  game.api.cgi_perform(request, [this, target, unit, amount = *amount, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "units");
    game.LOG.dispatch({.action = "build",
                       .result = "hire_soldiers",
                       .target = target,
                       .unit = std::to_string(unit),
                       .count = amount});
    // The sound needs the building's slot, so it plays only if the reply yields a building.
    if (const auto school_building = game.libTOWN.take_building(reply)) {
      game.SCENES.get<svcTown>().play_sound(school_building->slot, BuildingSound::recruit);
    }
    if (const auto resources = reply.get<Resources>("resources")) game.SCENES.get<svcRes>().update(*resources);
    // A reply to an earlier opening leaves the window as it is now.
    if (opening.alive()) close();
  });
}

// Takes in the number left after a dismissal. It is ignored if another unit is shown by now, as
// that unit's count was read when it was selected; at 0 left the dismiss button goes.
void svcUnits::took_dismissal(UnitId unit, Amount left) {
  const RecruitEntry* entry = shown();
  if (!entry || entry->unit.id != unit) return;
  count = left;
  parts.at_home->set_text(std::to_string(count));
  parts.dismiss->set_visible(count > 0);
}

}  // namespace brisolt
