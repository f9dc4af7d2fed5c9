/*
 * Draws the full-screen bag: a header, four tabs, a grid for each tab and a description with
 * buttons for the selected entry. `show` measures the layout, builds all the grids at once from
 * the player's records and then lets `sel_tab` make one of them visible. `sel_tab` selects the
 * first entry through `sel_item`, which fills the description and picks the buttons. The selection
 * is stored as a tab and an id and looked up in `list` on each use, so it outlives a rebuild by
 * `refresh`. Two timers drive the sparkle and the artefact countdowns.
 */
#include "economy/svc_items.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/state/settings.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/rules/item_records.h"
#include "economy/svc_store.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "tutorial/map_tutorial.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/shop_header.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/task_ring.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// 64 cells make 16 rows of 4. The last row is built but kept invisible, so a grid shows 15 rows
// and holds at most 60 entries.
constexpr int grid_cells = 64;
constexpr int grid_columns = 4;
constexpr Millis sparkle_period = 1700;
// Twice a second, so that a countdown shown in whole seconds does not visibly skip one.
constexpr Millis countdown_period = 500;
constexpr double star_offsets[] = {0.003, 0.005, -0.003, -0.008, 0.01};

}  // namespace

void svcItems::show(const Params&) {
  // Handles, grids and selection of the previous showing are dropped first. `select_tab` is not
  // reset, so the screen opens on the tab that was last current.
  GUI = {};
  list.clear();
  selected_.reset();

  GUI.bg = GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY});
  GUI.bg->swallow_touches();
  const double separator = SAFE_Y + _H * 0.225;
  GR->add_image("interface/item_top_bg.jpg",
                {.x = centerX, .y = separator / 2, .width = FULL_W, .height = separator + _H * 0.01});
  const double lower = FULL_H - separator;
  GUI.bg_down = GR->add_image(
      select_tab == ItemTab::artefacts ? "interface/item_down_bg_artefacts.jpg" : "interface/item_down_bg_items.jpg",
      {.x = centerX, .y = separator + lower / 2, .width = FULL_W, .height = lower});

  draw_tabs(separator);
  draw_description();
  // These three measures must be set before `data_tab`, whose builders place every cell by them.
  grid_top_ = separator + _H * 0.075;
  grid_height_ = SAFE_Y + _H * 0.79 - grid_top_;
  // The smaller share wins, so four columns never take more than 95% of the width on a narrow
  // screen.
  cell_pitch_ = std::min(_H * 0.113, _W * 0.95 / grid_columns);
  // The grids are added before the header frame, the counters and the strip, which therefore lie
  // over them.
  data_tab();

  const auto frame = add_frame({.sep = separator, .icon = svcDecorFr::Icon{"interface/bg_store.png"}});
  // A flame over the open chest of the header.
  game.libANIMATION.play(GR, "flame2", {.x = centerX, .y = SAFE_Y + _H * 0.075, .scale = Scale(_H * 0.00028)});
  draw_counters();
  draw_strip();
  // Both groups are added last, to lie above everything else. `refresh` has to restore this for
  // `loot`, since it adds a new grid group later.
  GUI.top = GR->add_group();
  GUI.loot = GR->add_group();

  // Needs the tabs, the description, the buttons and the grids to exist, because it switches the
  // visibility of all of them. Quiet, so that opening the screen plays no tab sound.
  sel_tab(select_tab, true);
  scope.every(sparkle_period, [this] { sparkle(); });
  scope.every(countdown_period, [this] { update_act(); });
  (void)frame;
}

void svcItems::hide() {
  selected_.reset();
  list.clear();
  // The loot popup lies in this screen's group, so it goes too; at a logout the registry closes it itself.
  if (!game.SCENES.closing_all() && game.SCENES.is_showed(Scene::INVENTORY)) game.SCENES.hide(Scene::INVENTORY);
}

void svcItems::draw_counters() {
  const ShopCounters counters = add_shop_counters(game, GR, "count_");
  GUI.ruby = counters.ruby;
  GUI.gold = counters.gold;
}

// A temporary `ShopCounters` around the two stored handles is enough to refresh the figures
// without drawing them again.
void svcItems::update_counters() { ShopCounters{GUI.ruby, GUI.gold}.update(game); }

void svcItems::draw_strip() {
  // This screen closes itself before the store is shown, so `hide` has run by the time the other
  // screen is built.
  const auto [item, store] = add_shop_strip(game, GR, ShopPage::item, [this] {
    close();
    game.SCENES.show<svcStore>();
  });
  if (game.SCENES.get<svcDownPanel>().active_task.id == "ruby_to_gold") {
    add_task_ring(game, GR, {.x = store->x(), .y = store->y(), .scale = Scale(_W * 0.24 * 0.006)},
                  "anim_zone_tutorial");
  }
}

void svcItems::draw_tabs(double top) {
  std::vector<TabLabel> labels;
  for (const ItemTab tab : item_tabs) {
    const std::string name(tab_name(tab));
    labels.push_back({.name = "tab_" + name, .text = game.TEXTS("obj_items", name)});
  }
  // Labels are made in the order of `item_tabs`, so the place passed to the callback and the index
  // into `faces` both name the tab at that index.
  const auto faces = add_tab_strip(game, GR, top, labels, [this](int place) {
    if (order_click.free()) sel_tab(item_tabs[static_cast<std::size_t>(place)]);
  });
  for (std::size_t place = 0; place < item_tabs.size(); ++place) {
    GUI.tab_on[item_tabs[place]] = faces[place].on;
    GUI.tab_off[item_tabs[place]] = faces[place].off;
  }
}

void svcItems::draw_description() {
  const Mirror mirror(game);
  const ShopDescription panel = add_shop_description(game, GR);
  GUI.desc_img = panel.plate;
  GUI.name = panel.name;
  GUI.desc = panel.desc;
  const double width = panel.width;
  const double height = panel.height;
  const double buttons = panel.y + height * 0.27;
  GUI.btn_active = add_button(
      game.TEXTS("obj_items.use_title"), mirror.offset(width * 0.29), buttons, [this] { activation(); }, true,
      "btn_active");
  GUI.btn_clothe = add_button(
      game.TEXTS("obj_items.clothe"), mirror.offset(width * 0.29), buttons, [this] { clothe(); }, true, "btn_clothe");
  GUI.btn_quick_open = add_button(
      game.TEXTS("obj_items.chance_open_green"), mirror.offset(-width * 0.29), buttons, [this] { open_chest(); }, false,
      "btn_quick_open");
  // The quick button's caption is kept in `GUI` rather than made by `add_button`, because its text
  // changes with the chance of the selected chest.
  GUI.quick_label = GR->add<ShadowedText>({.text = game.TEXTS("obj_items.chance_open_green"),
                                           .style = {.font = font_title, .size = _H * 0.019, .color = white}},
                                          {.x = GUI.btn_quick_open->x(), .y = buttons});
  GUI.quick_label->set_hit_testable(false);
  GUI.imOpen = GR->add<ShadowedText>(
      {.text = game.TEXTS("obj_items.imOpen"), .style = {.size = _H * 0.015, .color = colors::gold}},
      {.x = GUI.btn_quick_open->x(),
       // Above the button, which is as tall as a share of the screen's width: on a wide screen more than the share of
       // the panel's height would leave.
       .y = buttons - std::max(height * 0.2, _W * 0.32 * 116 / 400 / 2 + _H * 0.01)});
  // Nothing is selected yet; `show_buttons_for` turns on the buttons that suit an entry.
  for (const auto& node : {GUI.btn_active, GUI.btn_clothe, GUI.btn_quick_open}) node->set_visible(false);
  GUI.quick_label->set_visible(false);
  GUI.imOpen->set_visible(false);
}

Handle<Image> svcItems::add_button(const std::string& label, double x, double y, Action action, bool gated,
                                   const std::string& name) {
  // The height follows the picture's proportions of 400 by 116: with `_W` at 1000 a button is 320
  // wide and 92.8 high.
  const double width = _W * 0.32;
  const auto button = GR->add_image(
      "interface/login_btn.png", {.x = centerX + x, .y = y, .width = width, .height = width * 116 / 400, .name = name});
  const auto face = [button](bool pressed) {
    button->set_picture(pressed ? "interface/login_btn_over.png" : "interface/login_btn.png");
  };
  const Press how{.action = std::move(action), .sound = "ui/click2.mp3", .pressed_alpha = 1, .on_look = face};
  // A gated button goes through the window's `press`. The other one depends on `order_open_click`
  // alone, so it ignores presses while a quick opening waits for its reply.
  if (gated) {
    press(button, how);
  } else {
    Press quick = how;
    quick.enabled = [this] { return order_open_click.free(); };
    on_press(game, button, quick);
  }
  if (name != "btn_quick_open") {
    const auto text = GR->add<ShadowedText>(
        {.text = label, .style = {.font = font_title, .size = _H * 0.019, .color = white}}, {.x = centerX + x, .y = y});
    text->shrink_to_fit({.width = width * 0.8});
    text->set_hit_testable(false);
    // The label is a separate node, not a child of the button, so hiding the button leaves it on
    // screen. `sel_tab` and `show_buttons_for` find it by this name and must switch it too.
    text->set_name(name + "_label");
  }
  return button;
}

svcItems::Grid* svcItems::grid_of(ItemTab tab) { return list.get(tab); }

// Null when the tab has no grid or the grid has no such id. The pointer leads into the grid's
// vector, so it must not be kept across `data_tab` or `refresh`.
const svcItems::Entry* svcItems::entry(ItemTab tab, int id) const {
  const Grid* grid = list.get(tab);
  if (!grid) return nullptr;
  const auto found = std::ranges::find(grid->icon, id, &Entry::id);
  return found == grid->icon.end() ? nullptr : &*found;
}

// Looks the entry up anew each time: after a rebuild it yields the new entry, or null if the item
// is no longer held.
const svcItems::Entry* svcItems::get_select() const {
  return selected_ ? entry(selected_->tab, selected_->id) : nullptr;
}

// Without a tab it calls itself for each of `item_tabs`. A new group starts out visible, so
// `sel_tab` has to follow to leave only the current one showing.
void svcItems::data_tab(std::optional<ItemTab> tab) {
  if (!tab) {
    for (const ItemTab each : item_tabs) data_tab(each);
    return;
  }
  // The old nodes must leave the scene while their group can still be reached; after the erase
  // there is no handle to remove them by.
  if (Grid* old = grid_of(*tab)) old->group->remove();
  list.erase(*tab);
  *tab == ItemTab::artefacts ? build_artefacts() : build_grid(*tab);
}

// `type` must be set by the caller beforehand, since it decides where the picture and the texts
// come from.
void svcItems::fill_entry(Entry& entry, const TabEntry& held) {
  entry.id = held.id;
  entry.count = held.count;
  entry.target = entry.type == ItemTab::items ? held.target : 0;
  if (entry.type == ItemTab::things) {
    const ThingRow* thing = game.REFERENCE.things.get(held.id);
    entry.file = thing_picture(*thing);
    entry.name = game.TEXTS("things", thing->name);
    entry.desc =
        text_and_percent(game.TEXTS("playerInfo.bonus", bonus_kind(thing->bonusStr)), fmt::format("{}", thing->bonus));
    return;
  }
  // An artefact is named by `nameId` of its reference row, or by the item database when the row is
  // absent or the name empty. For a key "k" an artefact reads "artefacts/k.png", "k_name" and
  // "k_desc", while an item reads "items/k.png", "k" and "k_desc".
  const std::string key = entry.type == ItemTab::artefacts ? [&] {
    const ItemRow* row = game.REFERENCE.items.get(held.id);
    return row && !row->nameId.empty() ? row->nameId : db_items().of(held.id);
  }()
                                                           : db_items().of(held.id);
  entry.file = entry.type == ItemTab::artefacts ? "artefacts/" + key + ".png" : "items/" + key + ".png";
  entry.name = game.TEXTS("inventory", entry.type == ItemTab::artefacts ? key + "_name" : key);
  entry.desc = game.TEXTS("inventory", key + "_desc");
}

void svcItems::build_grid(ItemTab tab) {
  const TabContents contents = tab_contents(tab,
                                            {game.CONFIG.items, game.CONFIG.things, game.CONFIG.res,
                                             game.CONFIG.new_year_tree.slots, game.settings.new_year_decor},
                                            game.REFERENCE);
  // Records that `tab_contents` could not place are only logged; they get no cell.
  for (const TabEntry& skipped : contents.skipped) {
    logging::info("----------\n{}\nID: {}\nCOUNT: {}\n----------",
                  tab == ItemTab::things ? "ОШИБКА: Шмот не опознан!" : "ОШИБКА: Предмет не опознан!", skipped.id,
                  skipped.count);
  }

  Grid& grid = list[tab];
  const double width = cell_pitch_ * grid_columns;
  grid.group = GR->add_group({.name = "tab_group_" + std::string(tab_name(tab))});
  grid.scroll = game.scrollView.create({.gr = grid.group,
                                        .width = width,
                                        .height = grid_height_,
                                        .x = centerX,
                                        .y = grid_top_ + grid_height_ / 2,
                                        .friction = 0.6,
                                        .bounce = true});
  const auto content = grid.scroll->content();
  for (int cell = 1; cell <= grid_cells; ++cell) {
    // Cells count from 1, rows and columns from 0: cell 6 falls in row 1, column 1, with its
    // centre at 1.5 pitches both ways.
    const int row = (cell - 1) / grid_columns;
    const int column = (cell - 1) % grid_columns;
    grid.box.push_back(content->add_image("interface/items_box.png", {.x = cell_pitch_ * (column + 0.5),
                                                                      .y = cell_pitch_ * (row + 0.5),
                                                                      .width = cell_pitch_ * 0.96,
                                                                      .height = cell_pitch_ * 0.96,
                                                                      .visible = cell <= grid_cells - grid_columns}));
  }
  // 64 / 4 - 1 = 15 rows, which leaves the invisible last row out of the scrolling.
  grid.scroll->set_scroll_size({width, cell_pitch_ * (grid_cells / grid_columns - 1)});
  for (const TabEntry& held : contents.entries) {
    // Stops at 60 so that no entry lands in the invisible row; any further ones are left out of
    // the tab.
    if (std::ssize(grid.icon) >= grid_cells - grid_columns) break;
    // `nm` is one more than the entry's index in `icon`, and `nm - 1` is also the index of its
    // frame in `box`. The highlighting relies on this, so both vectors must keep the same order.
    Entry entry{.nm = static_cast<int>(grid.icon.size()) + 1, .type = tab};
    fill_entry(entry, held);
    place_entry(grid, entry);
    grid.icon.push_back(std::move(entry));
  }
}

void svcItems::place_entry(Grid& grid, Entry& entry) {
  const Handle<Image>& box = grid.box.at(entry.nm - 1);
  // The parent of the frame is the scroll content in an ordinary tab and the group itself among
  // the artefacts, so one method serves both.
  const auto content = box->parent();
  const bool artefact = entry.type == ItemTab::artefacts;
  const double side = artefact ? box->shown_width() * 0.62 : cell_pitch_ * 0.74;
  // An entry that already has its nodes is only moved to the cell in `nm`; the picture, count and
  // touch handler stay as they were.
  if (entry.icon) {
    entry.icon->set_position(box->x(), box->y());
    entry.count_text->set_position(artefact ? box->x() : box->x() + cell_pitch_ * 0.4,
                                   box->y() + box->shown_height() * (artefact ? 0.62 : 0.3));
    return;
  }
  entry.icon = content->add_image(entry.file, {.x = box->x(),
                                               .y = box->y(),
                                               .fit_width = side,
                                               .fit_height = side,
                                               .name = fmt::format("entry_{}_{}", tab_name(entry.type), entry.id)});
  const std::string count = artefact ? std::to_string(entry.count) : times(ci_norm(entry.count));
  entry.count_text =
      artefact ? content->add_text(count, {.font = font_dig, .size = _H * 0.02, .color = white, .align = Align::center},
                                   {.x = box->x(), .y = box->y() + box->shown_height() * 0.62})
               : content->add_text(count, {.font = font_dig, .size = _H * 0.016, .color = white, .align = Align::right},
                                   {.x = box->x() + cell_pitch_ * 0.4,
                                    .y = box->y() + box->shown_height() * 0.3,
                                    .anchor = anchor::right});
  entry.count_text->set_hit_testable(false);
  // The handler captures the tab and the id, not the entry: the caller moves the entry into the
  // vector right after this, so a reference to it would dangle.
  on_touch_down(entry.icon, [this, tab = entry.type, id = entry.id] {
    if (order_click.free()) sel_item(tab, id);
  });
}

void svcItems::build_artefacts() {
  const TabContents contents = tab_contents(
      ItemTab::artefacts,
      {game.CONFIG.items, game.CONFIG.things, game.CONFIG.res, game.CONFIG.new_year_tree.slots, false}, game.REFERENCE);
  Grid& grid = list[ItemTab::artefacts];
  grid.group = GR->add_group({.name = "tab_group_artefacts"});
  // Limited by the width, so that four fit in a row, and by the height, so that two rows fit with
  // room for the counts.
  const double pitch = std::min(_W * 0.235, grid_height_ / 2.3);
  const double side = pitch * 0.9;
  for (std::size_t n = 0; n < contents.entries.size(); ++n) {
    // The first four stand at -1.5 to 1.5 pitches from the centre. The next ones start at -1, so a
    // lower row of three, n = 4, 5 and 6, stands at -1, 0 and 1.
    const bool upper = n < 4;
    const double column = upper ? static_cast<double>(n) - 1.5 : static_cast<double>(n) - 5;
    const Point at{centerX + column * pitch, grid_top_ + grid_height_ * (upper ? 0.27 : 0.7)};
    grid.box.push_back(
        grid.group->add_image("interface/frame_artefact.png", {.x = at.x, .y = at.y, .width = side, .height = side}));
    grid.extra.push_back(grid.group->add_image(
        "interface/fon_artefact.png", {.x = at.x, .y = at.y, .width = side * 0.8, .height = side * 0.8, .alpha = 0.6}));
    const ItemId id = contents.entries[n].id;
    // Kept by artefact id, because `update_act` goes through these ids to match them with the
    // running effects.
    auto& anims = grid.anims[id];
    anims.push_back(game.libANIMATION.play(grid.group, "star_art", {.x = at.x, .y = at.y, .scale = Scale(side / 220)}));
    for (const auto& [dx, dy] : {std::pair{-0.44, 0.1}, {0.44, 0.1}, {0.0, -0.5}}) {
      anims.push_back(game.libANIMATION.play(
          grid.group, "flame", {.x = at.x + dx * side, .y = at.y + dy * side, .scale = Scale(side / 300)}));
    }
    Entry entry{.nm = static_cast<int>(n) + 1, .type = ItemTab::artefacts};
    fill_entry(entry, contents.entries[n]);
    // Placed after the flames and before the countdown, so that the picture covers the former and
    // the latter stays readable over it.
    place_entry(grid, entry);
    grid.time[id] = {
        .bar = grid.group->add_rect({side * 0.86, _H * 0.028}, {.fill = black.with_alpha(0.8)},
                                    {.x = at.x, .y = at.y + side * 0.3}),
        .text = grid.group->add_text(
            "00:00", {.font = font_dig, .size = _H * 0.017, .color = rgb(0x9cff7a), .align = Align::center},
            {.x = at.x, .y = at.y + side * 0.3})};
    // Hidden at first; `update_act` shows them for the artefacts that have an end time.
    for (const auto& sprite : anims) sprite->set_visible(false);
    grid.time[id].bar->set_visible(false);
    grid.time[id].text->set_visible(false);
    grid.icon.push_back(std::move(entry));
  }
}

// Selects from scratch: even when another tab is rebuilt, the current tab goes back to its first
// entry.
void svcItems::refresh(ItemTab tab) {
  if (!showed()) return;
  // Comes before the rebuild, while the highlighted frame and the pulsing picture of the old grid
  // still exist.
  unselect();
  data_tab(tab);
  // The rebuilt grid was added on top of the screen's group and would otherwise cover the loot.
  GUI.loot->to_front();
  sel_tab(select_tab, true);
}

void svcItems::sel_tab(ItemTab tab, bool quiet) {
  if (!showed()) return;
  if (!quiet) game.sound.play({.file = "ui/scroll.mp3"});
  GUI.bg_down->set_picture(tab == ItemTab::artefacts ? "interface/item_down_bg_artefacts.jpg"
                                                     : "interface/item_down_bg_items.jpg");
  for (const ItemTab each : item_tabs) {
    GUI.tab_on[each]->set_visible(each == tab);
    GUI.tab_off[each]->set_visible(each != tab);
    // Grids of the other tabs are only hidden, not destroyed, so switching tabs builds nothing.
    if (Grid* grid = grid_of(each)) grid->group->set_visible(each == tab);
  }
  select_tab = tab;
  const Grid* grid = grid_of(tab);
  // The artefacts tab counts as filled in any case; the other tabs hide the name and description
  // when they have no entries.
  filled_ = tab == ItemTab::artefacts || (grid && !grid->icon.empty());
  GUI.name->set_visible(filled_);
  GUI.desc->set_visible(filled_);
  // Must follow the assignment of `select_tab`, since `update_act` returns at once unless the
  // artefacts are current. Calling it here spares the player a wait for the next timer tick.
  update_act();
  // All buttons go off first, because in an empty tab no `sel_item` follows to correct those left
  // from the previous one.
  for (const auto& node : {GUI.btn_active, GUI.btn_clothe, GUI.btn_quick_open}) node->set_visible(false);
  for (const auto& name : {"btn_active_label", "btn_clothe_label"}) {
    if (const auto label = GR->find(name)) label->set_visible(false);
  }
  GUI.quick_label->set_visible(false);
  GUI.imOpen->set_visible(false);
  unselect();
  if (grid && !grid->icon.empty()) sel_item(tab, grid->icon.front().id, true);
  game.mapTUTORIAL.check_events();
}

// Undoes what `sel_item` did to the cell. If nothing is selected, or the entry has gone from its
// grid, only the stored selection is cleared.
void svcItems::unselect() {
  const Entry* previous = get_select();
  if (previous) {
    if (const Grid* grid = grid_of(previous->type); grid && previous->nm <= std::ssize(grid->box)) {
      set_brightness(grid->box[previous->nm - 1], 0);
    }
    // The pulse is endless, so it has to be cancelled before the scale is reset; otherwise it
    // would go on changing it.
    previous->icon->cancel_tweens();
    previous->icon->set_scale(Scale(1));
  }
  selected_.reset();
}

void svcItems::sel_item(ItemTab tab, int id, bool quiet) {
  if (!showed()) return;
  const Entry* chosen = entry(tab, id);
  // An id that the tab does not hold leaves the present selection as it is.
  if (!chosen) return;
  if (!quiet) game.sound.play({.file = "ui/select_item.mp3"});
  // Must run before `selected_` is overwritten: it finds the old cell by that value and then
  // clears it.
  unselect();
  selected_ = Used{tab, id};
  const Grid* grid = grid_of(tab);
  set_brightness(grid->box[chosen->nm - 1], 0.1);
  GUI.name->set_text(chosen->name);
  GUI.desc->set_text(chosen->desc);
  GUI.name->shrink_to_fit({.width = _W * 0.8});
  // Swings between the normal size and 1.08 of it, 460 ms each way, until `unselect` stops it.
  chosen->icon->tween({.time = 460,
                       .scale = Scale(1.08),
                       .easing = Easing::in_out_sine,
                       .passes = endless,
                       .reflect = true,
                       .tag = "tr_items_player"});
  show_buttons_for(*chosen);
  game.mapTUTORIAL.check_events();
}

// At most one of use and equip applies to an entry, and event goods get neither. The quick opening
// is decided separately, so a chest may show it beside the use button.
void svcItems::show_buttons_for(const Entry& chosen) {
  bool use = false;
  bool equip = false;
  switch (chosen.type) {
    // Gems share this tab with the items but cannot be used from it; for the rest the id and its
    // use-target code decide.
    case ItemTab::items: use = !is_gem(chosen.id) && usable_from_bag(chosen.id, chosen.target); break;
    case ItemTab::artefacts: use = chosen.count > 0; break;
    case ItemTab::things: equip = true; break;
    case ItemTab::events: break;
  }
  GUI.btn_active->set_visible(use);
  GUI.btn_clothe->set_visible(equip);
  if (const auto label = GR->find("btn_active_label")) label->set_visible(use);
  if (const auto label = GR->find("btn_clothe_label")) label->set_visible(equip);

  // An empty chance means that the entry cannot be opened at once, and then the button, its
  // caption and the line above it are hidden together.
  const auto chance = chosen.type == ItemTab::items ? quick_open_chance(chosen.id) : std::nullopt;
  GUI.btn_quick_open->set_visible(chance.has_value());
  GUI.quick_label->set_visible(chance.has_value());
  GUI.imOpen->set_visible(chance.has_value());
  if (chance) {
    // The caption is fitted again after each change, as the length of the text varies with the
    // chance.
    GUI.quick_label->set_text(game.TEXTS("obj_items.chance_open") + " " + percent(std::to_string(*chance)));
    GUI.quick_label->shrink_to_fit({.width = _W * 0.28});
  }
}

// Does nothing outside the artefacts tab, so an effect that runs out while another tab is shown
// stays in the records until the player comes back to this one.
void svcItems::update_act() {
  if (!showed() || select_tab != ItemTab::artefacts) return;
  Grid* grid = grid_of(ItemTab::artefacts);
  if (!grid) return;
  auto& running = game.CONFIG.items.artifact;
  for (auto& [id, anims] : grid->anims) {
    const Millis* end = running.get(id);
    Seconds left = 0;
    if (end) {
      left = remaining_seconds(*end, game.now());
      // Removes an effect with less than a second left. The loop goes over `anims`, so erasing
      // from `running` does not disturb it, but `end` must not be read through after this.
      if (left < 1) running.erase(id);
    }
    // An effect erased just now still counts as shown for this pass, with its time at zero; the
    // next pass finds no end time and hides it.
    const bool shown = end != nullptr;
    for (const auto& sprite : anims) sprite->set_visible(shown);
    auto& countdown = grid->time[id];
    countdown.bar->set_visible(shown);
    countdown.text->set_visible(shown);
    if (shown) countdown.text->set_text(get_diff_time(std::max<Seconds>(left, 0)));
  }
}

// Replaces the star with a new one near the ruby figure, so there is one at a time however often
// the timer fires.
void svcItems::sparkle() {
  GUI.star->remove();
  // Offsets are shares of the screen's height: with `_H` at 1000 the star shifts by -8 to 10 on
  // each axis, on top of the fixed 30 downwards. The axes are drawn independently, which gives 25
  // places from five numbers.
  const auto pick = [this] { return game.engine.random.pick(star_offsets) * _H; };
  const double dx = pick();
  const double dy = pick();
  GUI.star = game.libANIMATION.play(GUI.top, "star", {.x = GUI.ruby->x() + dx, .y = GUI.ruby->y() + _H * 0.03 + dy}, 1);
}

}  // namespace brisolt
