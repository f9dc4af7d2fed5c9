/*
 * Builds the information window's frame and redraws its list, pinned bar and apply button whenever
 * `refresh` runs. `build` sets up the veil, header and tabs; `select_tab` notes the tab and asks
 * the derived window for its armies; `loaded` leads to `refresh`, which has the derived window
 * write the header and then draws the current tab from `army_list`. The formation tab keeps a
 * pending choice in each `ArmyCard`, and `apply` sends those that differ from the army's own
 * formation. `build` has to run first, because the other steps use the handles it puts in `parts`
 * and `GUI`.
 */
#include "military/army_info_panel.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "engine/scene/seen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/nine_patch.h"
#include "engine/widgets/scroll_view.h"
#include "military/rules/army_info.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size panel_size{860, 1400};
constexpr double tabs_x = -330;
constexpr double list_x = 90;
constexpr double list_top = -560;
constexpr double list_bottom = 560;
constexpr Color current_frame = rgb(0xffe400);
constexpr Color chosen_fill = rgb(0x434343);
constexpr Color other_fill = rgb(0x808080);
constexpr Color loot_red = rgb(0x8b1010);
constexpr double choice_corner = 36;

struct TabButton {
  ArmyInfoPanel::Tab tab;
  const char* key;
  const char* icon;
};
constexpr TabButton tab_buttons[] = {{ArmyInfoPanel::Tab::personnel, "personnel", "interface/army/_number.png"},
                                     {ArmyInfoPanel::Tab::backpack, "backpack", "interface/army/backpack.png"},
                                     {ArmyInfoPanel::Tab::formation, "formation", "interface/army/f1.png"}};

std::string unit_icon(UnitId unit) {
  const CatalogueUnit* entry = client_base().get(unit);
  return entry ? "units/" + entry->icon + ".png" : "";
}

}  // namespace

void ArmyInfoPanel::build(bool with_armies) {
  // A second call must start from blank state: without the reset, `parts.tabs` would keep the
  // earlier pairs and gain three more, and `select_tab` would go on switching the old pictures.
  army_list.clear();
  cur_tab = Tab::personnel;
  parts = {};
  GUI = {};

  // A tap beside the panel leaves, unless the tutorial holds `skip` while it points there; then it is silent too. A
  // group's window leaves as soon as the finger comes down.
  const auto veil = add_backdrop(0.5, false);
  if (with_armies) {
    press_at_touch(veil, [this] { back(); });
  } else {
    on_press(game, veil,
             {.action = [this] { back(); }, .enabled = [this] { return skip.free(); }, .pressed_alpha = 1, .slop = 1});
  }
  // As wide as 0.8 of the screen, or on a tablet as high as 0.7 of it.
  const double shown_width = IS_IPAD ? _H * 0.7 * panel_size.width / panel_size.height : _W * 0.8;
  const Pane window = Pane::window(game, GR, panel_size, shown_width);
  GUI.main_background = window.image("interface/army/_new_army_info_pnl.jpg",
                                     {.width = panel_size.width, .height = panel_size.height, .name = "panel"});
  // Keeps a tap on the panel from reaching the veil behind it, which would leave the window.
  GUI.main_background->swallow_touches();
  const auto crest = window.image("interface/frame_shield.png", {.y = -panel_size.height / 2 - 10});
  step_below_the_power(window, crest);

  // The header's places lie at -280, -30 and 220 for one army; a group needs a fourth, so they
  // close up to -330, -130, 70 and 270.
  const double step = with_armies ? 200 : 250;
  const double first = with_armies ? -330 : -280;
  // Gives the picture along with its number, since `set_header` hides both together for the units
  // and the wounded. For the power and the army count only the number is kept, as their pictures
  // stay.
  const auto header_item = [&](int place, const char* icon) {
    const double x = first + step * place;
    const auto picture = window.image(std::string("interface/army/") + icon + ".png", {.x = x, .y = -612});
    return std::pair{picture, window.label("0", {.x = x + 40, .y = -612, .size = 36, .align = Align::left})};
  };
  parts.power = header_item(0, "_power").second;
  std::tie(parts.units_icon, parts.units) = header_item(1, "_number");
  std::tie(parts.wounded_icon, parts.wounded) = header_item(2, "wounded");
  if (with_armies) {
    parts.armies = header_item(3, "armies").second;
    parts.armies->set_text("");
  }

  for (std::size_t i = 0; i < std::size(tab_buttons); ++i) {
    const TabButton& button = tab_buttons[i];
    // The tabs stand at -430, -260 and -90. Both pictures of a tab lie on one spot and `build`
    // hides neither; the first `select_tab` decides between them.
    const Pane place = window.part({.x = tabs_x, .y = -430.0 + 170 * static_cast<double>(i)});
    const auto on = place.image("interface/army/btn_army_menu1.png");
    const auto off = place.image("interface/army/btn_army_menu0.png", {.name = std::string("tab_") + button.key});
    place.image(button.icon, {.y = -14, .width = 84, .height = 84});
    const auto label = place.label(game.TEXTS("obj_info_armies.btn", button.key), {.y = 52, .size = 28, .room = 160});
    if (button.tab == Tab::backpack) GUI.backpack = label;
    press(off, {.action = [this, tab = button.tab] { select_tab(tab); }, .sound = "ui/scroll.mp3"});
    parts.tabs.emplace_back(button.tab, std::pair{on, off});
  }
  // The list is 600 wide and centred on 90, so it covers -210 to 390 of a panel that runs from
  // -430 to 430, and leaves the left side to the tabs.
  list_width = panel_size.width - 260;
}

// The crest stands out above the panel, where the top panel's power plate lies on a phone: the window steps down as
// far as the crest needs, as long as its bottom stays on the screen.
void ArmyInfoPanel::step_below_the_power(const Pane& window, const Handle<Image>& crest) const {
  const auto& power = game.SCENES.get<svcRes>().GUI.body_power;
  const auto plate = seen_bounds(power);
  if (!plate) return;
  const Bounds shield = crest->screen_bounds(), panel = window.group->screen_bounds();
  if (!plate->overlaps(shield)) return;
  // What is left between the panel's bottom and the screen's. With the plate's bottom at 100 and
  // the crest's top at 60 the window wants to move 40, but with 25 of room it moves 25. A negative
  // room counts as 0, since `std::clamp` needs an upper bound that is not below the lower one.
  const double room = SAFE_Y + _H - panel.bottom;
  window.group->move_by(0, std::clamp(plate->bottom - shield.top, 0.0, std::max(0.0, room)));
}

void ArmyInfoPanel::select_tab(Tab tab) {
  // Without tabs nothing has been built yet, so neither the tab nor the armies are touched.
  if (parts.tabs.empty()) return;
  cur_tab = tab;
  for (const auto& [key, pictures] : parts.tabs) {
    pictures.first->set_visible(key == tab);
    pictures.second->set_visible(key != tab);
  }
  refresh_army_list();
}

void ArmyInfoPanel::loaded() {
  refresh();
  come_forward();
}

void ArmyInfoPanel::refresh() {
  // The last list, button and pinned bar go first, even when there is no panel to draw on.
  // `formations` is emptied with them, because its fills belong to rows of the removed list.
  parts.list->remove();
  parts.apply->remove();
  parts.no_scroll->remove();
  parts.formations.clear();
  if (!GUI.main_background) return;

  const Pane window(game, GUI.main_background->parent());
  // A load bar of its own stands above the list and does not scroll with it.
  const auto pinned = cur_tab == Tab::backpack ? pinned_load() : std::nullopt;
  // With a pinned bar the list starts at -450 in place of -560; it is then 1010 high around 55,
  // not 1120 around 0, so its bottom stays at 560.
  const double top = pinned ? list_top + load_bar_height : list_top;
  if (pinned) {
    const Pane fixed = window.part({.x = list_x, .y = list_top});
    parts.no_scroll = fixed.group;
    load_bar(fixed, 0, pinned->first, pinned->second);
  }
  parts.list = game.scrollView.create({.gr = window.group,
                                       .width = list_width,
                                       .height = list_bottom - top,
                                       .x = window.mirrored({.x = list_x}).x,
                                       .y = (top + list_bottom) / 2,
                                       .friction = 0.6,
                                       .bounce = true});
  parts.list->set_name("army_list");
  // Shifts the origin to the middle of the list's width, so that rows place their pieces from -300
  // to 300.
  const Pane list(game, parts.list->content()->add_group({.x = list_width / 2}));
  write_header();
  switch (cur_tab) {
    case Tab::personnel: draw_personnel(list); break;
    case Tab::backpack: draw_backpack(list); break;
    case Tab::formation: draw_formation(list); break;
  }
  // Measured from what was drawn, so it has to follow the `switch`; the 20 leaves a margin under
  // the last row.
  parts.list->set_scroll_size({list_width, list.group->bounds().bottom + 20});

  parts.apply = window.group->add<Button>({.picture = "interface/btn_player_info.png",
                                           .pressed_picture = "interface/btn_player_info_dark.png",
                                           .size = Size{380, 104},
                                           .label = game.TEXTS("obj_info_armies.form.btn"),
                                           .label_style = {.size = 40},
                                           .on_press = [this] { game.sound.click(); },
                                           .on_release =
                                               [this] {
                                                 if (order_click.free()) apply();
                                               }},
                                          window.mirrored({.x = list_x, .y = 625, .name = "apply"}));
  parts.apply->set_visible(false);
  // Tints the choice of each army. This needs the button to exist, as `select_formation` shows or
  // hides it; and because `draw_formation` has just set each choice to the army's own formation,
  // the button stays hidden here.
  if (cur_tab == Tab::formation) {
    for (std::size_t i = 0; i < army_list.size(); ++i) select_formation(i, army_list[i].select_formation);
  }
}

void ArmyInfoPanel::set_header(std::optional<Amount> power, std::optional<std::string> units,
                               std::optional<Amount> wounded) {
  if (power) parts.power->set_text(ci_norm(*power));
  parts.units->set_visible(units.has_value());
  parts.units_icon->set_visible(units.has_value());
  if (units) parts.units->set_text(*units);
  const bool has_wounded = wounded && *wounded > 0;
  parts.wounded->set_visible(has_wounded);
  parts.wounded_icon->set_visible(has_wounded);
  if (wounded) parts.wounded->set_text(std::to_string(*wounded));
  // A group holds four armies at most: "2/4". Persian writes "4/" on the count's other side, which reads "4/2".
  if (parts.armies) {
    const std::string count = std::to_string(army_list.size());
    parts.armies->set_text(game.right_to_left() ? "4/" + count : count + "/4");
  }
}

// `y` is the row's top, while the pieces are placed around its middle: a row at 10 is centred on
// 95 and ends at 180, where the next may start. The bar picture is 12 less high than the row,
// which leaves the gap between two.
double ArmyInfoPanel::unit_row(const Pane& list, double y, UnitId unit, Amount count, Amount wounded) {
  constexpr double height = 170;
  const Pane row = list.part({.y = y + height / 2});
  row.image("interface/boost_units/dark_bar.png", {.width = list_width - 20, .height = height - 12});
  row.image(unit_icon(unit), {.x = -220, .width = 130, .height = 130});
  const CatalogueUnit* entry = client_base().get(unit);
  row.label(entry ? game.TEXTS(entry->title_key) : "---",
            {.x = -140, .y = -44, .size = 34, .room = 300, .align = Align::left, .font = font_title});
  row.image("interface/army/_number.png", {.x = -120, .y = 6, .width = 40, .height = 40});
  row.label(std::to_string(count), {.x = -92, .y = 6, .size = 30, .align = Align::left});
  if (wounded > 0) {
    row.image("interface/army/wounded.png", {.x = 40, .y = 6, .width = 40, .height = 40});
    row.label(std::to_string(wounded), {.x = 68, .y = 6, .size = 30, .color = rgb(0xff8a7a), .align = Align::left});
  }
  // These figures come from the reference, not from the catalogue; a unit without an entry there
  // shows 0 for all three.
  const UnitRow* figures = game.REFERENCE.unit(unit);
  int place = 0;
  for (const auto& [icon, value] : {std::pair{"_attack", figures ? figures->attack : 0},
                                    {"_defence", figures ? figures->defense : 0},
                                    {"_hp2", figures ? figures->health : 0}}) {
    const double x = -120.0 + 130 * place++;
    row.image(std::string("interface/army/") + icon + ".png", {.x = x, .y = 52, .width = 40, .height = 40});
    row.label(fmt::format("{}", value), {.x = x + 28, .y = 52, .size = 30, .align = Align::left});
  }
  return height;
}

double ArmyInfoPanel::unit_card(const Pane& list, double y, bool right, UnitId unit, Amount count, Amount wounded) {
  constexpr double height = 140;
  // Two cards of 285 fit side by side: the left covers -290 to -5 and the right 5 to 290. Both
  // give the same height, so a caller that fills a pair adds it once.
  const double width = (list_width - 30) / 2;
  const Pane card = list.part({.x = (right ? 1 : -1) * (width / 2 + 5), .y = y + height / 2});
  card.image("interface/boost_units/dark_bar.png", {.width = width, .height = height - 10});
  card.image(unit_icon(unit), {.x = -width / 2 + 70, .width = 116, .height = 116});
  card.image("interface/army/_number.png", {.x = -10, .y = -24, .width = 40, .height = 40});
  card.label(std::to_string(count), {.x = 18, .y = -24, .size = 30, .align = Align::left});
  if (wounded > 0) {
    card.image("interface/army/wounded.png", {.x = -10, .y = 28, .width = 40, .height = 40});
    card.label(std::to_string(wounded), {.x = 18, .y = 28, .size = 30, .color = rgb(0xff8a7a), .align = Align::left});
  }
  return height;
}

double ArmyInfoPanel::load_bar(const Pane& list, double y, Amount load, Amount capacity) {
  constexpr double height = load_bar_height;
  const double width = list_width - 60;
  const Pane bar = list.part({.y = y + 40});
  bar.rect({width, 44}, {.fill = rgb(0x15181f), .stroke = grey(0.55), .stroke_width = 3, .corner_radius = 10});
  // At a share of 0.5 the filling is 264.6 long out of 529.2, and it grows from its anchored end.
  // A share of 0 still gives it a width of 1, not 0.
  const double length = width * 0.98 * load_share(load, capacity);
  bar.group->add_image(
      "interface/army/progress_bar.png",
      list.mirrored({.x = -width * 0.49, .width = std::max(length, 1.0), .height = 34, .anchor = anchor::left}));
  bar.label(fraction(std::to_string(load), std::to_string(capacity), " / "), {.y = 50, .size = 30});
  return height;
}

double ArmyInfoPanel::backpack_rows(const Pane& list, double y, const Resources& back_pack) {
  constexpr double height = 96;
  double top = y;
  for (const auto& [resource, amount] : back_pack) {
    const Pane row = list.part({.y = top + height / 2});
    row.image("raw/" + resource + ".png", {.x = -list_width / 2 + 60, .fit_height = 70});
    row.label(game.TEXTS("res", resource), {.x = -list_width / 2 + 110, .size = 32, .room = 240, .align = Align::left});
    row.image("interface/army/field_loot.png", {.x = list_width / 2 - 130, .width = 220, .height = 64});
    row.ink(std::to_string(amount), {.x = list_width / 2 - 130, .size = 32, .color = loot_red, .room = 200});
    top += height;
  }
  return top - y;
}

double ArmyInfoPanel::army_stripe(const Pane& list, double y, const ArmyCard& card, const Action& dismiss) {
  constexpr double height = 70;
  const Pane stripe = list.part({.y = y + height / 2});
  stripe.rect({list_width - 10, height - 8}, {.fill = rgb(0x0c2a4a, 0.9), .corner_radius = 12});
  stripe.label(card.name, {.x = -list_width / 2 + 20,
                           .size = 32,
                           .color = colors::gold,
                           .room = 220,
                           .align = Align::left,
                           .font = font_title});
  // Without a `dismiss` action the stripe is a plain heading with the army's name, as the
  // formation tab uses it; the totals and the leave button belong to the longer form.
  if (!dismiss) return height;
  stripe.image("interface/army/_attack.png", {.x = -20, .width = 36, .height = 36});
  stripe.label(ci_norm(card.army.power.value_or(0)), {.x = 4, .size = 28, .align = Align::left});
  stripe.image("interface/army/_number.png", {.x = 110, .width = 36, .height = 36});
  stripe.label(std::to_string(card.army.chunk.total()), {.x = 134, .size = 28, .align = Align::left});
  if (card.total_wounded > 0) {
    stripe.image("interface/army/wounded.png", {.x = 215, .width = 36, .height = 36});
    stripe.label(std::to_string(card.total_wounded), {.x = 238, .size = 28, .align = Align::left});
  }
  const auto leave = stripe.image(
      "interface/new_message/exit.png",
      {.x = list_width / 2 - 40, .width = 56, .height = 56, .name = fmt::format("dismiss_{}", card.army.id)});
  press(leave, {.action = dismiss, .sound = ""});
  return height;
}

void ArmyInfoPanel::draw_formation(const Pane& list) {
  double y = 10;
  for (std::size_t i = 0; i < army_list.size(); ++i) {
    ArmyCard& card = army_list[i];
    // Each drawing drops a choice not yet applied and goes back to the formation in force.
    card.select_formation = card.formation();
    // A lone army needs no heading. In a group the first stripe starts at 10 and its cards at 88,
    // and the second stripe at 554.
    if (army_list.size() > 1) y += army_stripe(list, y, card, {}) + 8;
    y += formation_cards(list, y, i) + 16;
  }
}

// The rim and the `a` picture mark the formation in force and stay as drawn. The fill marks the
// player's choice and is tinted again by `select_formation`, for which it is kept in
// `parts.formations`.
double ArmyInfoPanel::formation_cards(const Pane& list, double y, std::size_t index) {
  constexpr double height = 150;
  const ArmyCard& card = army_list[index];
  for (int code = 0; code < 3; ++code) {
    const Pane row = list.part({.y = y + height * (code + 0.5)});
    const bool current = code == card.formation();
    // A button of the game's family: its face takes the fill, and its rim the frame.
    const Size size{list_width - 20, height - 14};
    const auto fill = add_nine_patch(row.group, {"interface/nine/choice_face", choice_corner}, size);
    tint_nine_patch(fill, other_fill);
    tint_nine_patch(add_nine_patch(row.group, {"interface/nine/choice_rim", choice_corner}, size),
                    current ? current_frame : white);
    row.image(fmt::format("interface/army/f{}{}.png", code, current ? "a" : ""), {.x = -list_width / 2 + 90});
    row.label(game.TEXTS("obj_info_armies.form", std::to_string(code + 1)),
              {.x = -list_width / 2 + 170, .size = 34, .room = list_width - 210, .align = Align::left});
    parts.formations.push_back({index, code, fill});
    if (can_choose(index)) {
      // The whole plate is the button, its picture and its words its face.
      row.group->set_name(fmt::format("formation_{}", code));
      // A press lifts the card a little towards the finger.
      press(row.group, {.action = [this, index, code] { select_formation(index, code); },
                        .pressed_alpha = 1,
                        .on_look = [card = row.group](bool pressed) { card->set_scale(pressed ? 1.04 : 1); }});
    }
  }
  return height * 3;
}

void ArmyInfoPanel::select_formation(std::size_t index, int code) {
  // Turns away an index past the end, such as that of a row drawn from a longer `army_list`.
  if (index >= army_list.size()) return;
  ArmyCard& card = army_list[index];
  card.select_formation = code;
  for (const FormationRow& row : parts.formations) {
    if (row.index == index) tint_nine_patch(row.fill, row.code == code ? chosen_fill : other_fill);
  }
  // Looks at the whole group: going back on one army's choice hides the button only if no other
  // army's choice differs.
  const bool changed =
      std::ranges::any_of(army_list, [](const ArmyCard& one) { return one.select_formation != one.formation(); });
  parts.apply->set_visible(changed);
}

void ArmyInfoPanel::apply() {
  for (const ArmyCard& card : army_list) {
    if (card.select_formation == card.formation()) continue;
    // A copy, so that one army's id and formation do not stay behind in the shared request.
    auto request = game.cgi.units.setFormation;
    request.url = card.army.id;
    request.body["formation"] = card.select_formation;
    game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
      // After a failure the tab is not loaded again, so the choice and the button stay for another
      // try.
      if (!reply.succeeded()) return toast_failure(game, reply, "army2");
      game.MINI_TIPS.show(game.TEXTS("obj_info_armies.form.cmp"));
      // The reply can come after the window has closed; the tip still shows, but the armies are
      // loaded again only while this `opening` is alive.
      if (opening.alive()) select_tab(Tab::formation);
    });
  }
}

}  // namespace brisolt
