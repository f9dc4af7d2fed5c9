/*
 * Draws the New Year tree with its seven slots and a second page with the event's rules, and lets
 * the player hang, swap and clear decorations and claim the box. The slot list in
 * game.CONFIG.new_year_tree is the one source of truth: attach_item() and detach_item() change it,
 * redraw and save, and refresh() sets the pictures from it. A tap on a slot runs through
 * press_slot(), and for an occupied slot through press_change(), to the choice panel, whose button
 * calls attach_item(). claim() asks the server for the box and swaps in a new slot list once the
 * reply succeeds.
 */
#include "events/svc_new_year_tree.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/rules/item_records.h"
#include "economy/svc_info_purch.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_res.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

const std::string folder = "new_year/";
// Width over height of the tree picture, so a tree 1000 high is 640 wide.
constexpr double tree_aspect = 640.0 / 1000;
// Heights of the slot rows as shares of _H below SAFE_Y. The left column uses the first three, the
// right column all four.
constexpr double row_y[] = {0.25, 0.365, 0.48, 0.595};
// How long after its opening the choice panel ignores a release on the veil behind it.
constexpr Millis panel_grace = 350;

std::string item_key(ItemId id) { return db_items().of(id); }

void complain(std::string_view what) { logging::warning("----------\n{}\n----------", what); }

// The resting scale is read before the first tween starts, because the second one has to return to
// it. A node at scale 1 grows to 1.12 in 100 ms and then shrinks back over the given time.
void pulse(Scope& scope, const Handle<>& node, Millis back = 100) {
  const Scale scale = node->scale();
  scope.tween(node, {.time = 100, .scale = Scale(scale.x * 1.12, scale.y * 1.12)});
  scope.tween(node, {.time = back, .delay = 100, .scale = scale});
}

}  // namespace

// Only an empty list is filled, so a tree that already has its slots is neither changed nor saved
// again. The success step runs in both cases, so whatever waits for it goes on.
void svcNewYearTree::set_slots_server(const LoadStep& step) {
  auto& slots = game.CONFIG.new_year_tree.slots;
  if (slots.empty()) {
    slots = new_year::generate_slots();
    save();
  }
  call(step.success);
}

// new_year::attach() checks the rules and changes the list in place. Both refusals only write to
// the log and return before the redraw and the save, so false means that nothing was stored.
bool svcNewYearTree::attach_item(ItemId id, std::optional<int> slot) {
  switch (new_year::attach(game.CONFIG.new_year_tree.slots, game.CONFIG.items.items, id, slot)) {
    case new_year::Attached::not_held:
      complain("The decoration cannot be hung: it is not in the inventory.");
      return false;
    case new_year::Attached::wrong_slot:
      complain("The decoration cannot be hung: the slot is for another kind.");
      return false;
    case new_year::Attached::hung: break;
  }
  // refresh() works on nodes that show() creates, so while the window is not showing only the data
  // changes.
  if (showed()) refresh();
  save();
  return true;
}

void svcNewYearTree::detach_item(int slot) {
  if (!new_year::detach(game.CONFIG.new_year_tree.slots, slot)) return complain("There is no such slot to clear.");
  if (showed()) refresh();
  save();
}

bool svcNewYearTree::go_to_gift() const { return new_year::complete(game.CONFIG.new_year_tree.slots); }

void svcNewYearTree::save() const { game.DATA.save(); }

// Nodes are added from back to front: background, firework, buttons, snow, tree, slots, frame and
// last the choice panel.
void svcNewYearTree::show() {
  // The slot list has to exist before refresh() reads it at the end.
  set_slots_server();
  slots_ = {};
  overlays_ = {};
  GR->add_image(folder + "background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  salute_ = game.libANIMATION.play(
      GR, "new_year.salut_tree", {.x = centerX, .y = SAFE_Y + _H * 0.25, .scale = Scale(_H * 0.0016), .alpha = 0.8}, 1);
  // The animation plays a single pass. Its end handler moves it and starts it again, which makes
  // an endless series of bursts, and refresh() decides whether they are seen.
  salute_->on_end([this] { check_salute(); });

  // The height follows the picture's 460 by 120, so a button 230 wide is 60 high. The caption
  // shrinks to 84% of the width, which keeps long translations inside the plate.
  const auto button = [&](const std::string& caption, double y, double width, const std::string& name) {
    const auto group = GR->add_group({.x = centerX, .y = SAFE_Y + _H * y, .name = name});
    group->add_image(folder + "btn_gift.png", {.width = width, .height = width * 120 / 460});
    group->add<ShadowedText>({.text = caption, .style = {.font = font_title, .size = width * 0.085}})
        ->shrink_to_fit({.width = width * 0.84});
    return group;
  };
  const auto gift = button(game.TEXTS("new_year.get_gift"), 0.79, _W * 0.55, "btn_gift");
  const auto rules = button(game.TEXTS("new_year.details"), 0.885, _W * 0.42, "btn_details");
  press(gift, [this, gift] {
    // claim() holds this lock until its reply has been dealt with, so a second tap meanwhile sends
    // no second request.
    if (!claiming_.free()) return;
    pulse(scope, gift, 200);
    claim();
  });
  press(rules, [this, rules] {
    pulse(scope, rules, 200);
    // The pulse takes 100 ms out and 200 ms back, so the rules open just as it ends.
    scope.after(300, [this] { game.SCENES.show<svcNewYearTreeInfo>(); });
  });

  snow_ = GR->add_group();
  draw_tree();
  for (int slot = 1; slot <= new_year::slot_count; ++slot) draw_slot(slot);
  add_frame({.title = game.TEXTS("new_year.title")});
  panel_ = GR->add_group({.name = "choice"});
  start_snow();
  // This comes last because it touches the box, icon and overlay of every slot as well as the
  // firework.
  refresh();
}

void svcNewYearTree::hide() { hide_select_item(); }

// Each overlay has the size of the tree picture and lies exactly over it, so no decoration needs a
// position of its own. All start hidden, and refresh() shows those whose slot is occupied.
void svcNewYearTree::draw_tree() {
  const double height = _H * 0.56;
  const double width = height * tree_aspect;
  tree_ = GR->add_group({.x = centerX, .y = SAFE_Y + _H * 0.44, .name = "tree"});
  tree_->add_image(folder + "tree.png", {.width = width, .height = height});
  // Entry 0 only fills the place, so that the slot number can serve as the index.
  static constexpr const char* overlays[] = {"", "star", "lights_1", "lights_2", "toy_1", "toy_2", "toy_3", "toy_4"};
  for (int slot = 1; slot <= new_year::slot_count; ++slot) {
    overlays_[static_cast<std::size_t>(slot)] =
        tree_->add_image(folder + overlays[slot] + ".png", {.width = width, .height = height, .visible = false});
  }
}

// Slots 1 to 3 form the left column and 4 to 7 the right one, before Mirror adjusts the side for
// the reading direction. Slot 5, for example, is on the right in row 1, at 0.365 of the height.
void svcNewYearTree::draw_slot(int slot) {
  const bool left = slot <= 3;
  const int row = left ? slot - 1 : slot - 4;
  const double size = _H * 0.095;
  const double x = centerX + Mirror(game).offset((left ? -1 : 1) * _H * 0.165);
  Slot& drawn = slots_[static_cast<std::size_t>(slot)];
  drawn.group = GR->add_group({.x = x, .y = SAFE_Y + _H * row_y[row], .name = "slot_" + std::to_string(slot)});
  drawn.box = drawn.group->add_image(folder + "box_" + std::string(key_of(new_year::kind_of_slot(slot))) + ".png",
                                     {.width = size, .height = size});
  drawn.icon = drawn.group->add_image("", {.fit_width = size * 0.7, .visible = false});
  // The icon covers the middle of the box, and the press handler is on the box, so touches have to
  // pass through the icon.
  drawn.icon->set_hit_testable(false);
  const double button = size * 0.42;
  drawn.clear = drawn.group->add_image(folder + "btn_clear.png", {.x = -size * 0.45,
                                                                  .y = size * 0.45,
                                                                  .width = button,
                                                                  .height = button,
                                                                  .visible = false,
                                                                  .name = "clear_" + std::to_string(slot)});
  drawn.change = drawn.group->add_image(folder + "btn_change.png", {.x = size * 0.45,
                                                                    .y = size * 0.45,
                                                                    .width = button,
                                                                    .height = button,
                                                                    .visible = false,
                                                                    .name = "change_" + std::to_string(slot)});
  press(drawn.box, [this, slot] { press_slot(slot); });
  press(drawn.clear, [this, slot] {
    // refresh() leaves the two small buttons as they are, so they are hidden here before the slot
    // is cleared.
    hide_slot_buttons();
    detach_item(slot);
  });
  press(drawn.change, [this, slot] { press_change(slot); });
}

// Slot numbers start at 1 and the list at 0, so slot 3 is read from element 2. A list shorter than
// the slot count counts as empty slots, and an item id of 0 means that nothing hangs there.
void svcNewYearTree::refresh() {
  const auto& slots = game.CONFIG.new_year_tree.slots;
  for (int slot = 1; slot <= new_year::slot_count; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    const ItemId held = index - 1 < slots.size() ? slots[index - 1] : 0;
    Slot& drawn = slots_[index];
    // An occupied slot shows the same active box whatever its kind. An empty one shows the box of
    // the kind it accepts.
    drawn.box->set_picture(held ? folder + "box_active.png"
                                : folder + "box_" + std::string(key_of(new_year::kind_of_slot(slot))) + ".png");
    drawn.icon->set_visible(held != 0);
    if (held) drawn.icon->set_picture(item_picture(held));
    overlays_[index]->set_visible(held != 0);
  }
  salute_->set_visible(go_to_gift());
}

// Clearing the buttons of all slots before one pair is shown keeps at most one pair open.
void svcNewYearTree::hide_slot_buttons() {
  for (int slot = 1; slot <= new_year::slot_count; ++slot) {
    slots_[static_cast<std::size_t>(slot)].clear->set_visible(false);
    slots_[static_cast<std::size_t>(slot)].change->set_visible(false);
  }
}

// An occupied slot shows its two buttons and the name of what hangs there. An empty one opens the
// choice panel, but only if a copy of the item for its kind is still free; otherwise a tip
// appears.
void svcNewYearTree::press_slot(int slot) {
  hide_slot_buttons();
  const Slot& drawn = slots_[static_cast<std::size_t>(slot)];
  pulse(scope, drawn.group);
  const auto& slots = game.CONFIG.new_year_tree.slots;
  const ItemId held = static_cast<std::size_t>(slot) <= slots.size() ? slots[static_cast<std::size_t>(slot - 1)] : 0;
  if (held) {
    drawn.clear->set_visible(true);
    drawn.change->set_visible(true);
    game.MINI_TIPS.show(game.TEXTS("inventory", item_key(held)));
    return;
  }
  const ItemId kind_item = new_year::item_of(new_year::kind_of_slot(slot));
  if (new_year::free_copies(slots, game.CONFIG.items.items, kind_item) <= 0) {
    return game.MINI_TIPS.show(game.TEXTS("playerInfo.err3"));
  }
  show_select_item(slot);
}

// The list is indexed without a bounds check, which relies on press_slot() showing the change
// button only for a slot that it found occupied in the list. A swap also needs a further free
// copy, beyond the one already hanging.
void svcNewYearTree::press_change(int slot) {
  hide_slot_buttons();
  const auto& slots = game.CONFIG.new_year_tree.slots;
  const ItemId held = slots[static_cast<std::size_t>(slot - 1)];
  if (new_year::free_copies(slots, game.CONFIG.items.items, held) <= 0) {
    return game.MINI_TIPS.show(game.TEXTS("playerInfo.err2"));
  }
  show_select_item(slot);
}

// The panel offers the one item that belongs to the slot's kind. Any former panel is cleared
// first, so two never lie on top of each other.
void svcNewYearTree::show_select_item(int slot) {
  hide_select_item();
  const Millis opened = game.engine.clock.steady();
  const auto veil = panel_->add_rect({FULL_W, FULL_H}, {.fill = black.with_alpha(0.3)}, {.x = centerX, .y = centerY});
  on_touch_up(veil, [this, opened] {
    // The panel can open while the finger is still down, and that release must not close it again.
    // A release after 200 ms is ignored, one after 350 ms closes the panel.
    if (game.engine.clock.steady() - opened >= panel_grace) hide_select_item();
  });
  const double width = _W * 0.86;
  const Pane pane(game, panel_->add_group({.x = centerX, .y = centerY}));
  // Everything in the pane is placed in the units of the 1048 wide box picture and scaled as a
  // whole. With _W at 1000 the pane is 860 wide and the scale about 0.82.
  pane.group->set_scale(Scale(width / 1048));
  // Without this, a touch on the box would reach the veil and close the panel.
  pane.image("interface/msg_box.png", {.width = 1048, .height = 680})->swallow_touches();
  const ItemId id = new_year::item_of(new_year::kind_of_slot(slot));
  const Amount free = new_year::free_copies(game.CONFIG.new_year_tree.slots, game.CONFIG.items.items, id);
  if (free <= 0) return;
  pane.image("new_year/item_cell.png", {.x = -330, .y = -20, .width = 220, .height = 220});
  pane.image(item_picture(id), {.x = -330, .y = -20, .fit_width = 180});
  pane.ink(persian_signs_after({"x", std::to_string(free)}, game.right_to_left()),
           {.x = -330, .y = 120, .size = 40, .color = rgb(0x3a2614), .font = font_dig});
  pane.ink(game.TEXTS("inventory", item_key(id)), {.x = -190,
                                                   .y = -190,
                                                   .size = 44,
                                                   .color = rgb(0x3a2614),
                                                   .room = 580,
                                                   .align = Align::left,
                                                   .font = font_title});
  pane.paragraph(game.TEXTS("inventory", item_key(id) + "_desc"),
                 {.x = 110, .y = -40, .size = 32, .color = rgb(0x3a2614), .room = 600, .align = Align::left}, 200);
  const auto select = pane.image("interface/msg_btn_green.png", {.x = 110, .y = 200, .name = "select_item"});
  pane.ink(game.TEXTS("obj_exchange_units.accept"),
           {.x = 110, .y = 200, .size = 40, .color = button_ink, .font = font_title});
  press(select, {.action =
                     [this, id, slot] {
                       // The item and the slot were captured by value, so clearing the panel first
                       // does not lose them.
                       hide_select_item();
                       attach_item(id, slot);
                     },
                 .sound = "ui/dress.mp3"});
}

void svcNewYearTree::hide_select_item() {
  // The group is first made in show(), so the handle may still be null here.
  if (panel_) panel_->clear();
}

// An incomplete tree is turned away here without a request. A failed reply leaves the slots
// untouched, so the player can try again.
void svcNewYearTree::claim() {
  if (!go_to_gift()) {
    game.MINI_TIPS.show(game.TEXTS("new_year.no_decorate"));
    return;
  }
  game.api.cgi_perform(game.cgi.gift.get_new_year_gift_user,
                       [this, opening = opening(), busy = claiming_.hold()](const Reply& reply) {
                         if (!reply.succeeded()) {
                           toast_failure(game, reply, "error_gift_level");
                           game.MINI_TIPS.widen();
                           return;
                         }
                         // The box is taken even if the tree has been left meanwhile.
                         game.CONFIG.new_year_tree.slots = new_year::generate_slots();
                         if (opening.alive()) refresh();
                         save();
                         game.CONFIG.items.update(reply.json["items"]);
                         const std::string caption = game.TEXTS("craft.received");
                         // A reply with a thing ends here, and its resources are not read. Both
                         // ways replace the table of things if the reply brings a readable one.
                         if (const auto thing = reply.get<ThingId>("thing")) {
                           game.infoPurch.buyThings({.capt = caption, .things = {{*thing, 1}}});
                           if (const auto things = read_things(reply.json["things"])) game.CONFIG.things = *things;
                           return;
                         }
                         Resources resources;
                         if (reply.read("resources", resources)) {
                           // This call comes while CONFIG.res still holds the amounts from before
                           // the gift. The reply's resources then replace them whole and are not
                           // added.
                           game.infoPurch.buyNewYearRes({.capt = caption, .resources = resources});
                           game.CONFIG.res = resources;
                           if (game.SCENES.is_showed(Scene::UP_PANEL)) game.SCENES.get<svcRes>().update(resources);
                         }
                         if (const auto things = read_things(reply.json["things"])) game.CONFIG.things = *things;
                       });
}

// Twenty draws a second with a chance of one in four give about five new flakes a second. Each
// lives between five and eight seconds, so some thirty are falling at a time.
void svcNewYearTree::start_snow() {
  scope.every(50, [this] {
    if (game.engine.random.between(1, 4) == 1) flake();
  });
}

void svcNewYearTree::flake() {
  auto& random = game.engine.random;
  const int radius = random.between(static_cast<int>(_H * 0.002), static_cast<int>(_H * 0.004));
  const double x = centerX - FULL_W / 2 + random.between(0, static_cast<int>(FULL_W));
  // Dividing by 10.0 keeps the fraction, which gives an opacity from 0.5 to 1.
  const double alpha = random.between(5, 10) / 10.0;
  const auto flake = snow_->add_circle(radius, {.fill = white}, {.x = x, .y = SAFE_Y - radius * 2.0, .alpha = alpha});
  // Small flakes count as distant and stop at half the height, while larger ones fall to 0.76 of
  // it. With _H at 1000 the radius is 2 to 4, and only a radius of 2 is far.
  const bool far = radius <= _H * 0.0028;
  // Each flake removes itself when its fall ends; otherwise the snow group would grow for as long
  // as the window is open.
  scope.tween(flake, {.time = 5000 + random.between(1, 3000),
                      .x = x + random.between(1, 80) - _H * 0.01,
                      .y = SAFE_Y + _H * (far ? 0.5 : 0.76),
                      .on_complete = [flake] { flake->remove(); }});
}

// Runs at the end of each burst. The next one is placed up to a tenth of _H to either side of the
// centre and between 19% and 30% of the height, and the pass count is set anew before it plays.
void svcNewYearTree::check_salute() {
  auto& random = game.engine.random;
  salute_->set_position(centerX + random.between(-static_cast<int>(_H * 0.1), static_cast<int>(_H * 0.1)),
                        SAFE_Y + _H * random.between(19, 30) / 100.0);
  salute_->set_passes(1);
  salute_->play();
}

void svcNewYearTreeInfo::show() {
  GR->add_image("new_year/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  // The veil darkens the background so that the white and gold text stands out.
  GR->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x141a26, 0.55)}, {.x = centerX, .y = centerY});
  GR->add<ShadowedText>({.text = game.TEXTS("new_year.event") + ":",
                         .style = {.font = font_title, .size = _H * 0.026, .color = colors::gold}},
                        {.x = centerX, .y = SAFE_Y + _H * 0.11});
  GR->add_text(game.TEXTS("new_year.decorate"),
               {.size = _H * 0.018, .color = white, .width = _W * 0.8, .height = _H * 0.13, .align = Align::center},
               {.x = centerX, .y = SAFE_Y + _H * 0.2});
  // The headings and the table below are placed from this line, so moving it moves them together.
  const double rule_y = SAFE_Y + _H * 0.31;
  GR->add_image("interface/polosa_gor1.png", {.x = centerX, .y = rule_y, .width = _W * 0.9, .height = _H * 0.008});
  // The headings stand over the prize table's own columns, the chances on the left and the gifts on the right, in
  // either reading direction: the table is one picture, which is not mirrored.
  GR->add_rect({_H * 0.002, _H * 0.05}, {.fill = colors::gold}, {.x = centerX - _W * 0.12, .y = rule_y + _H * 0.03});
  GR->add<ShadowedText>({.text = game.TEXTS("new_year.chance") + " (%)",
                         .style = {.font = font_title, .size = _H * 0.02, .color = colors::gold}},
                        {.x = centerX - _W * 0.3, .y = rule_y + _H * 0.03})
      ->shrink_to_fit({.width = _W * 0.28});
  GR->add<ShadowedText>({.text = game.TEXTS("new_year.reward") + ":",
                         .style = {.font = font_title, .size = _H * 0.02, .color = colors::gold}},
                        {.x = centerX + _W * 0.15, .y = rule_y + _H * 0.03})
      ->shrink_to_fit({.width = _W * 0.5});
  const double top = rule_y + _H * 0.065;
  const double height = SAFE_Y + _H * 0.97 - top;
  // The view is placed by its centre, hence half its height is added to the top edge. It fills the
  // space from below the headings down to 97% of the height.
  const auto view = game.scrollView.create(
      {.gr = GR, .width = _W * 0.9, .height = height, .x = centerX, .y = top + height / 2, .friction = 0.6});
  const double width = _W * 0.9;
  // The table keeps the proportions of its 972 by 1400 picture. The scroll size repeats the same
  // height, so its last row can be reached.
  view->content()->add_image("new_year/prize_table.jpg",
                             {.x = width / 2, .width = width, .height = width * 1400 / 972, .anchor = anchor::top});
  view->set_scroll_size({width, width * 1400 / 972});
  add_frame({.title = game.TEXTS("new_year.details")});
}

}  // namespace brisolt
